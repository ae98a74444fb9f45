#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/ComponentEditor.h>
#include <docmodel/component/Component.h>
#include <pluginhost/PluginManager.h>

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CorvenaAttribute::Implementation)

namespace
{
const VLNV componentVLNV(VLNV::COMPONENT, QStringLiteral("acme"), QStringLiteral("ip"), QStringLiteral("uart"),
    QStringLiteral("1.0"));

QSharedPointer<Component> component(CorvenaAttribute::Implementation implementation)
{
    QSharedPointer<Component> component(new Component(componentVLNV));
    component->setImplementation(implementation);
    return component;
}
}

class tst_ComponentEditor : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScriptedUserDialogs::current().reset(); }

    void rowNamesOfTheFilters();
    void implementation_data();
    void implementation();
    void commandsOfLaterVersionsRefuseWithANotice();
    void refreshTakesTheLibrarysCopy();

private:
    PluginManager plugins_;
};

void tst_ComponentEditor::rowNamesOfTheFilters()
{
    QCOMPARE(ComponentEditor::getHwItemNames(), QStringList({"File_sets", "Choices", "Parameters", "Memory_maps",
        "Address_spaces", "Instantiations", "Views", "Software_views", "System_views", "Ports", "Bus_interfaces",
        "Channels", "Remap_states", "Cpus", "Other_clock_drivers", "COM_interfaces", "Software_properties"}));
    QCOMPARE(ComponentEditor::getSwItemNames(), QStringList({"File_sets", "Choices", "Parameters",
        "Software_views", "COM_interfaces", "API_interfaces", "Software_properties"}));
}

void tst_ComponentEditor::implementation_data()
{
    QTest::addColumn<CorvenaAttribute::Implementation>("implementation");
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<QString>("title");

    QTest::newRow("HW") << CorvenaAttribute::HW << true << "uart (1.0) [HW Component]";
    QTest::newRow("SW") << CorvenaAttribute::SW << false << "uart (1.0) [SW Component]";
    QTest::newRow("system") << CorvenaAttribute::SYSTEM << false << "uart (1.0) [Unmapped System]";
}

void tst_ComponentEditor::implementation()
{
    QFETCH(CorvenaAttribute::Implementation, implementation);
    FakeLibrary library;
    ComponentEditor editor(&library, plugins_, component(implementation), nullptr);

    QTEST(editor.isHWImplementation(), "hardware");
    QTEST(editor.getTitle(), "title");
    QCOMPARE(editor.objectName(), QString("ComponentEditor"));
    QCOMPARE(editor.getRelatedVLNVs(), QList<VLNV>({componentVLNV}));
}

void tst_ComponentEditor::commandsOfLaterVersionsRefuseWithANotice()
{
    FakeLibrary library;
    ComponentEditor editor(&library, plugins_, component(CorvenaAttribute::HW), nullptr);
    QSignalSpy notices(&editor, &TabDocument::noticeMessage);
    QSignalSpy saved(&editor, &TabDocument::documentSaved);

    editor.openItem({"Views", "rtl"});
    QVERIFY(!editor.onVhdlGenerate());
    QVERIFY(!editor.saveAs());

    QCOMPARE(notices.count(), 2);
    QCOMPARE(saved.count(), 0);
    QVERIFY(!editor.isModified());
    QVERIFY(!library.contains(componentVLNV));
}

void tst_ComponentEditor::refreshTakesTheLibrarysCopy()
{
    FakeLibrary library;
    QSharedPointer<Component> stored = component(CorvenaAttribute::SW);
    library.add(stored);
    ComponentEditor editor(&library, plugins_, component(CorvenaAttribute::HW), nullptr);
    QSignalSpy refreshed(&editor, &TabDocument::refreshed);

    editor.refresh();

    QCOMPARE(refreshed.count(), 1);
    QVERIFY(!editor.isHWImplementation());
    QCOMPARE(editor.getTitle(), QString("uart (1.0) [SW Component]"));
}

QTEST_MAIN(tst_ComponentEditor)
#include "tst_ComponentEditor.moc"
