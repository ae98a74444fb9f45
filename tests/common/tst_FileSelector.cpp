/*
 * Checks two combo boxes that list parts of a component: one its files, narrowed by suffix
 * filters, the other its master bus interfaces. Each test builds a small component in memory,
 * fills the selector with refresh and compares the item texts. Signal spies tell a choice made
 * through the current index, which is signalled, from refresh and the select methods, which have
 * to stay silent.
 */
#include "support/WidgetTexts.h"

#include <common/FileSelector.h>
#include <common/InterfaceSelector.h>

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <QSignalSpy>
#include <QtTest>

namespace
{
QSharedPointer<Component> componentWithFiles()
{
    auto component = QSharedPointer<Component>::create();
    auto rtl = QSharedPointer<FileSet>::create("rtl");
    // For the filter "v", top.vhd and notes.V are the near misses: one has a longer suffix, the
    // other differs only in case.
    for (const char* name : {"top.v", "core.sv", "top.vhd", "", "notes.V"})
    {
        rtl->getFiles()->append(QSharedPointer<File>::create(name));
    }
    auto sim = QSharedPointer<FileSet>::create("sim");
    sim->getFiles()->append(QSharedPointer<File>::create("tb.sv"));
    component->getFileSets()->append(rtl);
    component->getFileSets()->append(sim);
    return component;
}

}

// The file and interface selectors share the rule that only the user's choices are signalled.
class tst_FileSelector : public QObject
{
    Q_OBJECT

private slots:
    // The spy keeps signal arguments as QVariants, so the pointer type is registered before any
    // test runs.
    void initTestCase() { qRegisterMetaType<QSharedPointer<FileSet>>(); }
    void filtersBySuffixCaseSensitively();
    void reportsFileSetOfChoice();
    void programmaticSelectionEmitsNothing();
    void interfaceSelectorListsMasters();
};

void tst_FileSelector::filtersBySuffixCaseSensitively()
{
    FileSelector selector(componentWithFiles());
    selector.refresh();
    QCOMPARE(itemTexts(selector), QStringList({"", "top.v", "core.sv", "top.vhd", "notes.V", "tb.sv"}));

    selector.addFilter("v");
    selector.addFilter("sv");
    // Filters add up and act at once, without another refresh. The whole suffix has to match,
    // which leaves top.vhd out.
    QCOMPARE(itemTexts(selector), QStringList({"", "top.v", "core.sv", "tb.sv"}));

    selector.clearFilters();
    selector.addFilter("V");
    QCOMPARE(itemTexts(selector), QStringList({"", "notes.V"}));
}

void tst_FileSelector::reportsFileSetOfChoice()
{
    auto component = componentWithFiles();
    FileSelector selector(component);
    selector.refresh();
    QSignalSpy spy(&selector, &FileSelector::fileSelected);

    // Setting the index stands in for the user's choice. The index is looked up by text, so the
    // test does not depend on the file's position.
    selector.setCurrentIndex(itemTexts(selector).indexOf("tb.sv"));
    selector.setCurrentIndex(0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("tb.sv"));
    // The very same file set object is expected, the second one of the component, since tb.sv
    // belongs to "sim".
    QCOMPARE(spy.at(0).at(1).value<QSharedPointer<FileSet>>(), component->getFileSets()->at(1));
    QVERIFY(spy.at(1).at(1).value<QSharedPointer<FileSet>>().isNull());
}

void tst_FileSelector::programmaticSelectionEmitsNothing()
{
    FileSelector selector(componentWithFiles());
    selector.refresh();
    QSignalSpy spy(&selector, &FileSelector::fileSelected);

    selector.selectFile("core.sv");
    QCOMPARE(selector.currentText(), QStringLiteral("core.sv"));
    // Filling the list again must keep the selected file and must not signal the changes made on
    // the way.
    selector.refresh();
    QCOMPARE(selector.currentText(), QStringLiteral("core.sv"));
    // An unknown file falls back to the first entry, whereas the interface selector below ends
    // with no selection, index -1.
    selector.selectFile("missing.v");
    QCOMPARE(selector.currentIndex(), 0);
    QCOMPARE(spy.count(), 0);
}

void tst_FileSelector::interfaceSelectorListsMasters()
{
    auto component = QSharedPointer<Component>::create();
    const QList<QPair<QString, General::InterfaceMode>> interfaces{{"m0", General::MASTER},
        {"s0", General::SLAVE}, {"m1", General::MASTER}, {"mm", General::MIRROREDMASTER}};
    for (const auto& entry : interfaces)
    {
        auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(entry.first);
        busInterface->setInterfaceMode(entry.second);
        component->getBusInterfaces()->append(busInterface);
    }

    InterfaceSelector selector(component);
    QSignalSpy spy(&selector, &InterfaceSelector::interfaceSelected);
    selector.refresh();
    // Mirrored masters do not count as masters, so "mm" is left out along with the slave.
    QCOMPARE(itemTexts(selector), QStringList({"m0", "m1"}));
    selector.selectInterface("m1");
    QCOMPARE(selector.currentText(), QStringLiteral("m1"));
    // Names are matched with their case, so "M0" does not find "m0".
    selector.selectInterface("M0");
    QCOMPARE(selector.currentIndex(), -1);
    QCOMPARE(spy.count(), 0);

    // The index is -1 at this point, so 0 is a real change; a combo box does not signal an index
    // it already has.
    selector.setCurrentIndex(0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("m0"));
}

QTEST_MAIN(tst_FileSelector)
#include "tst_FileSelector.moc"
