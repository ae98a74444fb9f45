/*
 * Checks three combo boxes for their entries, for how they match a given value and for when they
 * emit. Values set from code go in through a setter, and the index, text and signal spies show the
 * outcome. The setters differ: choosing a mode by enum or a file type by name is silent, while
 * choosing a mode by name emits.
 */
#include <common/BooleanComboBox.h>
#include <common/FileTypeSelector.h>
#include <common/InterfaceModeSelector.h>

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// Lets the enum travel in a QVariant, which the spy uses to store signal arguments and value() to
// read them back.
Q_DECLARE_METATYPE(General::InterfaceMode)

class tst_InterfaceModeSelector : public QObject
{
    Q_OBJECT

private slots:
    void modesWithoutMonitor();
    void modeByNameIgnoresCaseAndEmits();
    void fileTypesComeFromSettingsAndSelectEmitsNothing();
    void booleanValues_data();
    void booleanValues();
};

// Without the monitor entry there are six modes and none is selected at first. Asking for the
// absent MONITOR leaves "slave" selected.
void tst_InterfaceModeSelector::modesWithoutMonitor()
{
    InterfaceModeSelector selector(nullptr, QSharedPointer<BusInterface>(), false);
    QCOMPARE(selector.count(), 6);
    QCOMPARE(selector.currentIndex(), -1);
    QVERIFY(selector.property("mandatoryField").toBool());
    QSignalSpy selected(&selector, &InterfaceModeSelector::modeSelected);
    selector.setMode(General::SLAVE);
    QCOMPARE(selector.currentText(), QStringLiteral("slave"));
    selector.setMode(General::MONITOR);
    QCOMPARE(selector.currentText(), QStringLiteral("slave"));
    QCOMPARE(selected.count(), 0);
}

// "MASTER" finds the first entry despite its case and emits once. An unknown name changes neither
// the selection nor the signal count.
void tst_InterfaceModeSelector::modeByNameIgnoresCaseAndEmits()
{
    // Registered before the spy is created, so that the spy can record the enum argument.
    qRegisterMetaType<General::InterfaceMode>();
    InterfaceModeSelector selector(nullptr, QSharedPointer<BusInterface>(), true);
    QCOMPARE(selector.count(), 7);
    QSignalSpy selected(&selector, &InterfaceModeSelector::modeSelected);
    selector.setMode(QStringLiteral("MASTER"));
    QCOMPARE(selector.currentIndex(), 0);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<General::InterfaceMode>(), General::MASTER);
    selector.setMode(QStringLiteral("nothing"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selector.currentIndex(), 0);
}

void tst_InterfaceModeSelector::fileTypesComeFromSettingsAndSelectEmitsNothing()
{
    {
        QSettings settings;
        settings.setValue("FileTypes/vhdlSource/Extensions", "vhd");
        settings.setValue("FileTypes/asmSource/Extensions", "s");
        settings.setValue("FileTypes/Binary/Extensions", "bin");
    }
    FileTypeSelector selector;
    QSignalSpy selected(&selector, &FileTypeSelector::fileTypeSelected);
    selector.refresh();
    QStringList items;
    for (int i = 0; i < selector.count(); ++i)
    {
        items << selector.itemText(i);
    }
    // The order ignores case and is not the order of writing: a case-sensitive sort would put
    // "Binary" before "asmSource".
    QCOMPARE(items, QStringList({"asmSource", "Binary", "vhdlSource"}));
    // Matching is by exact case here, so "binary" does not find "Binary" and becomes a fourth
    // entry, selected without a signal.
    selector.selectFileType("binary");
    QCOMPARE(selector.count(), 4);
    QCOMPARE(selector.currentText(), QStringLiteral("binary"));
    QCOMPARE(selected.count(), 0);
    selector.setCurrentIndex(0);
    QCOMPARE(selected.count(), 1);
}

// Index 2 stands for no value and reads back as an empty string. Any capital letter is enough to
// miss, as the "True" row shows.
void tst_InterfaceModeSelector::booleanValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("true") << "true" << 0 << "true";
    QTest::newRow("false") << "false" << 1 << "false";
    QTest::newRow("capital True is not set") << "True" << 2 << "";
}

void tst_InterfaceModeSelector::booleanValues()
{
    QFETCH(QString, value);
    QFETCH(int, index);
    QFETCH(QString, readBack);
    BooleanComboBox box;
    box.setCurrentValue(value);
    QCOMPARE(box.currentIndex(), index);
    QCOMPARE(box.getCurrentValue(), readBack);
}

QTEST_MAIN(tst_InterfaceModeSelector)
#include "tst_InterfaceModeSelector.moc"
