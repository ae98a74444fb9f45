/*
 * Drives the SystemDesignWidget tab through opening, refreshing, saving under a new name, adding
 * and dragging columns and deleting by key, and checks the tab, its diagram, the design model and
 * the files on disk afterwards. The helper functions fill one TestLibrary with small components
 * and designs; it is built once and shared by the tests, so a test that writes to it picks new
 * names or puts back what it changed. Dialogs are answered by scripts queued in
 * ScriptedUserDialogs before the action that opens them, and an answer left unused fails the test.
 * The deletion test compares text summaries of the design before and after the key press, then
 * again after undo and redo.
 */
#include "SystemCommandFixtures.h"

#include "designeditors/diagramkit/SceneMouse.h"
#include "support/ScriptedUserDialogs.h"

#include <designeditors/systemdesign/HWMappingItem.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWInterfaceItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>

#include <common/AssistedLineEdit.h>
#include <common/DockWindowFlag.h>
#include <common/IEditProvider.h>
#include <common/VLNVEditor.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryHandler.h>

#include <QComboBox>
#include <QDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace SystemDesignFixtures;
using SystemCommandFixtures::changes;
using SystemCommandFixtures::designSummary;

namespace
{
// The version is replaced after the VLNV is made, so component("stack") and component("stack",
// "draft") name two library entries that differ in nothing but version; the tab opens the first
// locked and the second unlocked.
VLNV component(const QString& name, const QString& version = QStringLiteral("1.0"))
{
    VLNV result = vlnv(VLNV::COMPONENT, name);
    result.setVersion(version);
    return result;
}

// Holds a reference to the design, not the design itself, so callers add both to the library for
// the tab to be able to follow it.
QSharedPointer<DesignConfiguration> configurationOf(const VLNV& configurationVLNV, const VLNV& designVLNV)
{
    auto configuration = QSharedPointer<DesignConfiguration>::create(configurationVLNV);
    configuration->setDesignRef(designVLNV);
    return configuration;
}

// A SW component whose view "software" opens its design through a configuration; its files
// lie in src and in a folder beside its own.
void addSoftwareDesign(TestLibrary& library, const QString& version)
{
    // The component's version becomes part of the design's name, while the design's own version
    // stays 1.0; hence the expected title "stack_draft.swdesign (1.0)". Without it, the two calls
    // in initTestCase would store two designs under one VLNV.
    const QString stem = QStringLiteral("stack_") + version;
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, stem + ".swdesign"));
    // Other tests count on exactly this content: the save-as test expects one instance in the
    // copy, and the column drag test watches the connection "up".
    addSW(*design, "drv", "driver");
    addApi(*design, "up", "drv.uart", "a");
    library.add(design, "stack");
    library.add(configurationOf(vlnv(VLNV::DESIGNCONFIGURATION, stem + ".swdesigncfg"), design->getVlnv()), "stack");

    auto top = topComponent("stack");
    top->setVlnv(component("stack", version));
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("software"));
    // The view knows its configuration by name alone. The path to the design runs from here to the
    // instantiation "software_cfg" below, on to the configuration's VLNV and from there to the
    // design, so both strings must stay equal.
    view->setDesignConfigurationInstantiationRef(QStringLiteral("software_cfg"));
    top->getModel()->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("software_cfg"));
    instantiation->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(
        vlnv(VLNV::DESIGNCONFIGURATION, stem + ".swdesigncfg")));
    top->getDesignConfigurationInstantiations()->append(instantiation);
    auto files = QSharedPointer<FileSet>::create(QStringLiteral("sources"));
    // The order matters, as the save-as test reads the second entry of the first file set. The
    // names are relative to the component's folder, and nothing here creates the files; the
    // save-as test writes src/main.c itself.
    files->getFiles()->append(QSharedPointer<File>::create(QStringLiteral("src/main.c")));
    files->getFiles()->append(QSharedPointer<File>::create(QStringLiteral("../shared/util.c")));
    top->getFileSets()->append(files);
    library.add(top, "stack/" + version);
}

// A system component whose system view "system" maps its design straight onto the HW design of
// its view "hw", which holds the CPU "cpu0".
void addSystemDesign(TestLibrary& library)
{
    auto hardware = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "board.design"));
    addHW(*hardware, "cpu0", "core");
    library.add(hardware, "board");

    // The system design gets no instances. The box "cpu0" that a tab shows for it stems from the
    // HW design above, which the system view reaches through its HW view.
    auto system = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "board.sysdesign"));
    library.add(system, "board");

    auto top = topComponent("board");
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("hw"));
    view->setDesignInstantiationRef(QStringLiteral("hw_design"));
    top->getModel()->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("hw_design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(hardware->getVlnv()));
    top->getDesignInstantiations()->append(instantiation);
    // "lost" here and the system view "gone" below can be found by name but refer to designs that
    // are not added to the library. The failure test uses them to tell a missing design from a
    // missing view.
    auto lostView = QSharedPointer<View>::create();
    lostView->setName(QStringLiteral("lost"));
    lostView->setDesignInstantiationRef(QStringLiteral("lost_design"));
    top->getModel()->getViews()->append(lostView);
    auto lost = QSharedPointer<DesignInstantiation>::create(QStringLiteral("lost_design"));
    lost->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGN, "missing.design")));
    top->getDesignInstantiations()->append(lost);

    auto systemView = QSharedPointer<SystemView>::create(QStringLiteral("system"));
    // The reference names the design itself with no configuration in between, which is the case
    // where save-as must write no configuration file.
    systemView->setHierarchyRef(system->getVlnv());
    // Matches the plain view above by name; the tab goes through it to get the hardware.
    systemView->setHWViewRef(QStringLiteral("hw"));
    auto goneView = QSharedPointer<SystemView>::create(QStringLiteral("gone"));
    goneView->setHierarchyRef(vlnv(VLNV::DESIGN, "missing.sysdesign"));
    goneView->setHWViewRef(QStringLiteral("hw"));
    top->setSystemViews({systemView, goneView});
    library.add(top, "board");
}

// Columns "Low" (drv, drv2), "Mid" (the imported imp), "Empty" and "Out" (a, c); "up", "down" as
// in the stack; "tmp" and "tmp2" meet at drv2's port "ghost", which the component lacks.
void keysDesign(Design& design)
{
    // The deletion rows spell out these column, instance and connection names in this order, so a
    // change here has to be carried over to their expected summaries.
    addColumn(design, "Low", ColumnTypes::COMPONENTS, 0);
    addColumn(design, "Mid", ColumnTypes::COMPONENTS, 1);
    addColumn(design, "Empty", ColumnTypes::COMPONENTS, 2);
    addColumn(design, "Out", ColumnTypes::IO, 3);
    addSW(design, "drv", "driver", QString(), QPointF(100, 100));
    addSW(design, "drv2", "driver", QString(), QPointF(100, 300));
    // The imported flag is what sets this instance apart from the other two: the delete key skips
    // it when it is selected itself, yet it goes along when its column is deleted.
    addSW(design, "imp", "driver", QString(), QPointF(300, 100))->setImported(true);
    addApi(design, "up", "drv.uart", "a");
    addCom(design, "down", "drv.tx", "c");
    // Both connections share one end, so removing that port takes both. The second also ends at
    // drv.uart, so deleting drv takes "up", "down" and "tmp2" and leaves "tmp" alone.
    addApi(design, "tmp", "drv2.ghost", "a");
    addApi(design, "tmp2", "drv2.ghost", "drv.uart");
}

// Builds the same chain of references as addSoftwareDesign, without files. The version "draft"
// lets the tab open unlocked, which the test of the neighbours' routes needs because it does not
// lift the protection itself.
void addKeysDesign(TestLibrary& library)
{
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "keys.swdesign"));
    keysDesign(*design);
    library.add(design, "keys");
    library.add(configurationOf(vlnv(VLNV::DESIGNCONFIGURATION, "keys.swdesigncfg"), design->getVlnv()), "keys");
    auto top = topComponent("stack");
    top->setVlnv(component("keys", "draft"));
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("software"));
    view->setDesignConfigurationInstantiationRef(QStringLiteral("software_cfg"));
    top->getModel()->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("software_cfg"));
    instantiation->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(
        vlnv(VLNV::DESIGNCONFIGURATION, "keys.swdesigncfg")));
    top->getDesignConfigurationInstantiations()->append(instantiation);
    library.add(top, "keys");
}

// "box:name", "port:instance.port", "top:name", "line:name", "column:name" or "note".
QGraphicsItem* findItem(DesignDiagram* diagram, const QString& key)
{
    // Splits at the first colon only: "port:drv2.ghost" gives the kind "port" and the name
    // "drv2.ghost", and a colon further on would stay in the name.
    const QString kind = key.section(QLatin1Char(':'), 0, 0);
    const QString name = key.section(QLatin1Char(':'), 1);
    for (QGraphicsItem* item : diagram->items())
    {
        // A cast to the wrong type yields null, and each branch below checks its pointer or the
        // item's type before reading a name. Ports and top interfaces are both endpoints, so the
        // type has to tell them apart.
        auto* box = dynamic_cast<ComponentItem*>(item);
        auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item);
        auto* line = dynamic_cast<GraphicsConnection*>(item);
        auto* column = dynamic_cast<GraphicsColumn*>(item);
        if ((kind == "box" && box && box->name() == name) ||
            (kind == "port" && item->type() == SWPortItem::TYPE && endpoint->getOwnerItem()->name() + "." + endpoint->name() == name) ||
            (kind == "top" && item->type() == SWInterfaceItem::TYPE && endpoint->name() == name) ||
            (kind == "line" && line && line->name() == name) || (kind == "column" && column && column->name() == name))
        {
            return item;
        }
    }
    // Null means that no item matched. Where several items share a name, the caller gets the first
    // one the scene lists, which is why deleteKey selects the other columns of that name itself.
    return nullptr;
}

// Entries in order, and without the port places, which an undo may store where none were.
QStringList sortedEntries(QStringList summary)
{
    // The longer alternative comes first so that "top api a" splits into the label "top api" and
    // the entry "a"; with the single word first, "top" would be taken as the label and "api a" as
    // an entry.
    static const QRegularExpression label(QStringLiteral("^(top \\w+|\\w+) ?(.*)$"));
    static const QRegularExpression places(QStringLiteral(" api\\[[^\\]]*\\] com\\[[^\\]]*\\]"));
    for (QString& line : summary)
    {
        const QRegularExpressionMatch match = label.match(line);
        // For "sw drv> api[] com[], imp> api[] com[]" the second capture loses both port place
        // parts and becomes "drv>, imp>", which splits into two entries. The places are removed
        // before the split so that a comma inside the brackets cannot cut an entry in two.
        QStringList entries = match.captured(2).remove(places).split(QStringLiteral(", "));
        entries.sort();
        line = match.captured(1) + QLatin1Char(' ') + entries.join(QStringLiteral(", "));
    }
    return summary;
}

QStringList mappingBoxes(DesignDiagram* diagram)
{
    QStringList names;
    for (QGraphicsItem* item : diagram->items())
    {
        if (item->type() == HWMappingItem::TYPE)
        {
            names.append(static_cast<HWMappingItem*>(item)->name());
        }
    }
    // The scene lists its items by stacking order, which says nothing about names; sorting lets
    // the caller compare with a fixed list.
    names.sort();
    return names;
}

// Fills the save-as dialog with the name and version and accepts it.
ScriptedUserDialogs::DialogScript saveAsAnswer(const QString& name, const QString& version)
{
    // Name and version are captured by copy because the script runs later, when the dialog opens,
    // and this function has returned by then. A failing QCOMPARE leaves just the lambda, before
    // the dialog is accepted.
    return [name, version](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save As"));
        // The fields are picked by position: the third takes the name and the fourth the version.
        // The first two keep what the dialog filled in, and the save-as tests rely on that for the
        // target folder they expect.
        const QList<AssistedLineEdit*> fields = dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>();
        fields.at(2)->setText(name);
        fields.at(3)->setText(version);
        dialog.accept();
    };
}
}

// Qt Test runs the private slots in the order of their declaration, and a test with a matching
// _data slot once per row. init and cleanup run around each row, initTestCase once before them
// all.
class tst_SystemDesignWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opens_data();
    void opens();
    void failsWithoutViewOrDesign_data();
    void failsWithoutViewOrDesign();
    void refreshUpdatesFromHardware();
    void saveAsWritesUnderNewComponent();
    void saveAsOfSystemDesignWithoutConfiguration();
    void failedSaveAsLeavesTab();
    void cancelledSaveAsChangesNothing();
    void addColumn_data();
    void addColumn();
    void columnDragReroutesWithOneUndo();
    void deleteKey_data();
    void deleteKey();
    void undoGivesTheNeighboursLinesTheirRoutes_data();
    void undoGivesTheNeighboursLinesTheirRoutes();

private:
    // Created in initTestCase and kept for all tests, so whatever one test writes into the library
    // is still there for the tests declared after it.
    QScopedPointer<TestLibrary> library_;
};

void tst_SystemDesignWidget::initTestCase()
{
    library_.reset(new TestLibrary);
    addComponents(*library_);
    addSoftwareDesign(*library_, "1.0");
    addSoftwareDesign(*library_, "draft");
    addSystemDesign(*library_);
    addKeysDesign(*library_);
    // Comes after everything has been added, so that the handler sees the complete library. The
    // save-as tests rescan for the same reason before they ask for the component just written.
    library_->handler()->rescanLibrary();
}

void tst_SystemDesignWidget::init()
{
    // Drops the answers and recorded requests of the previous row; deleteKey compares the full
    // list of requests and would otherwise count old ones.
    ScriptedUserDialogs::current().reset();
}

void tst_SystemDesignWidget::cleanup()
{
    // An answer still queued means that an expected dialog did not open. This is what makes the
    // number of answers a test queues part of what it checks.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

// The title shows the design's name and version, not the component's. The draw modes go with the
// lock: both locked rows expect 1, and the unlocked one already has the 59 that opens() expects of
// every row once the protection is lifted.
void tst_SystemDesignWidget::opens_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("view");
    QTest::addColumn<unsigned int>("docks");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<unsigned int>("drawModes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("implementation");

    QTest::newRow("SW design, released: locked") << true << component("stack") << "software" << 639u << true << 1u
                                                 << "stack_1.0.swdesign (1.0) [SW Design]" << 1;
    QTest::newRow("SW design, draft: unlocked") << true << component("stack", "draft") << "software" << 639u << false
                                                << 59u << "stack_draft.swdesign (1.0) [SW Design]" << 1;
    QTest::newRow("system design") << false << component("board") << "system" << 895u << true << 1u
                                   << "board.sysdesign (1.0) [System Design]" << 2;
}

void tst_SystemDesignWidget::opens()
{
    QFETCH(bool, onlySW);
    QFETCH(VLNV, vlnv);
    QFETCH(QString, view);
    SystemDesignWidget tab(onlySW, library_->handler(), nullptr);
    // Set up before setDesign so that messages sent during loading are counted too.
    QSignalSpy errors(&tab, &TabDocument::errorMessage);
    QVERIFY(tab.setDesign(vlnv, view));

    QTEST(tab.getSupportedWindows(), "docks");
    QTEST(tab.isProtected(), "locked");
    QTEST(tab.getSupportedDrawModes(), "drawModes");
    QTEST(tab.getTitle(), "title");
    QTEST(tab.getImplementation(), "implementation");
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(tab.getView()->scene(), static_cast<QGraphicsScene*>(tab.getDiagram()));
    QCOMPARE(errors.count(), 0);
    // Building the diagram must not count as an edit, or a tab would ask to be saved right after
    // opening.
    QVERIFY(!tab.isModified());

    // Lifting the protection must widen the draw modes at once, without reopening the design.
    tab.setProtection(false);
    QCOMPARE(tab.getSupportedDrawModes(), 59u);
}

// A message is expected only where the view, or the system view, exists but its design is missing
// from the library. An unknown view, a VLNV of another type and an unknown component make
// setDesign return false without a message.
void tst_SystemDesignWidget::failsWithoutViewOrDesign_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("SW: no such view") << true << component("stack") << "nowhere" << QStringList();
    QTest::newRow("system: no such system view") << false << component("board") << "software" << QStringList();
    // "hw" does exist in the board, but as a plain view; a system design tab searches the system
    // views alone.
    QTest::newRow("system: a view is no system view") << false << component("board") << "hw" << QStringList();
    QTest::newRow("SW: design not in the library") << true << component("board") << "lost"
                                                   << QStringList{"Component board did not contain a view"};
    QTest::newRow("system: design not in the library") << false << component("board") << "gone"
                                                       << QStringList{"Component board did not contain a view"};
    QTest::newRow("not a component") << true << vlnv(VLNV::DESIGN, "board.design") << "hw" << QStringList();
    QTest::newRow("not in the library") << true << component("ghost") << "software" << QStringList();
}

void tst_SystemDesignWidget::failsWithoutViewOrDesign()
{
    QFETCH(bool, onlySW);
    QFETCH(VLNV, vlnv);
    QFETCH(QString, view);
    QFETCH(QStringList, errors);
    SystemDesignWidget tab(onlySW, library_->handler(), nullptr);
    QStringList messages;
    // Collects the texts rather than a count, since the rows check their wording and number; an
    // empty list in a row means that no message may come at all.
    connect(&tab, &TabDocument::errorMessage, this, [&messages](const QString& text) { messages.append(text); });
    QVERIFY(!tab.setDesign(vlnv, view));
    QCOMPARE(messages, errors);
}

void tst_SystemDesignWidget::refreshUpdatesFromHardware()
{
    SystemDesignWidget tab(false, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("board"), "system"));
    QCOMPARE(mappingBoxes(tab.getDiagram()), QStringList({"cpu0"}));

    // A second CPU in the HW design shows up as a box at the next refresh.
    auto hardware = library_->handler()->getModel(vlnv(VLNV::DESIGN, "board.design")).dynamicCast<Design>();
    addHW(*hardware, "cpu1", "core");
    QVERIFY(library_->handler()->writeModelToFile(hardware));
    tab.refresh();
    QCOMPARE(mappingBoxes(tab.getDiagram()), QStringList({"cpu0", "cpu1"}));

    // Takes "cpu1" out again and writes the design back, because later tests open the same board
    // from the shared library.
    hardware->getComponentInstances()->removeLast();
    QVERIFY(library_->handler()->writeModelToFile(hardware));
}

void tst_SystemDesignWidget::saveAsWritesUnderNewComponent()
{
    // The fixture names the source files without creating them. Save-as can copy only a file that
    // exists, so src/main.c is written here, in the folder of the component's own XML file.
    const QString folder = QFileInfo(library_->handler()->getPath(component("stack"))).absolutePath();
    QDir().mkpath(folder + "/src");
    QDir().mkpath(folder + "/../shared");
    QFile source(folder + "/src/main.c");
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("int main(void) { return 0; }\n");
    source.close();

    // The released version opens locked; saving under another name has to work all the same.
    SystemDesignWidget tab(true, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("stack"), "software"));
    // Queued first because saveAs opens the dialog and returns only after it has been answered.
    ScriptedUserDialogs::current().answerDialog(saveAsAnswer("cpu.comp", "2.0"));
    QVERIFY(tab.saveAs());
    QCOMPARE(tab.getTitle(), QStringLiteral("cpu.comp (2.0) [SW Design]"));
    QVERIFY(!tab.isModified());

    const QString target = library_->path() + "/corvena.org/sys/cpu.comp/2.0";
    // The design and configuration names derive from the component's: "cpu.comp" loses its ".comp"
    // and gives "cpu.design" and "cpu.designcfg". Each file name then adds the version and ".xml".
    // src/main.c lies inside the component's folder and is copied with its relative path.
    for (const QString& file : {"cpu.comp.2.0.xml", "cpu.design.2.0.xml", "cpu.designcfg.2.0.xml", "src/main.c"})
    {
        QVERIFY2(QFileInfo::exists(target + "/" + file), qPrintable(file));
    }
    // A file outside the component's folder is not copied. The check on the file set below shows
    // what happens instead: the entry in the copy changes from the relative name to the full path
    // of the original, with the ".." folded away.
    QVERIFY(!QFileInfo::exists(target + "/../shared/util.c"));

    library_->handler()->rescanLibrary();
    VLNV saved = component("cpu.comp", "2.0");
    auto copy = library_->handler()->getModel(saved).dynamicCast<Component>();
    QVERIFY(copy);
    QCOMPARE(copy->getFileSets()->first()->getFiles()->at(1)->name(),
        QDir::cleanPath(folder + "/../shared/util.c"));
    auto configuration = library_->handler()
        ->getModel(VLNV(VLNV::DESIGNCONFIGURATION, "corvena.org", "sys", "cpu.designcfg", "2.0"))
        .dynamicCast<DesignConfiguration>();
    QVERIFY(configuration);
    // The copied configuration must point at the copied design; if it kept the old reference, the
    // new component would open and change the design of "stack".
    QCOMPARE(configuration->getDesignRef(), VLNV(VLNV::DESIGN, "corvena.org", "sys", "cpu.design", "2.0"));

    // The new component opens its own design; the tab goes on editing the copy.
    SystemDesignWidget reopened(true, library_->handler(), nullptr);
    QVERIFY(reopened.setDesign(saved, "software"));
    QCOMPARE(reopened.getIdentifyingVLNV(), VLNV(VLNV::DESIGN, "corvena.org", "sys", "cpu.design", "2.0"));
    QCOMPARE(reopened.getInstances().size(), 1);
    QCOMPARE(tab.getEditedComponent()->getVlnv(), saved);
    // Tab and diagram each hold the edited component, and both must have switched to the same
    // copy, or later edits and saves would work on different objects.
    QCOMPARE(tab.getDiagram()->getEditedComponent(), tab.getEditedComponent());
    QCOMPARE(tab.getIdentifyingVLNV(), VLNV(VLNV::DESIGN, "corvena.org", "sys", "cpu.design", "2.0"));
}

void tst_SystemDesignWidget::saveAsOfSystemDesignWithoutConfiguration()
{
    SystemDesignWidget tab(false, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("board"), "system"));
    ScriptedUserDialogs::current().answerDialog(saveAsAnswer("soc", "3.0"));
    QVERIFY(tab.saveAs());

    const QString target = library_->path() + "/corvena.org/sys/soc/3.0";
    // "soc" has no ".comp" to replace, so ".design" is simply appended to the name.
    QVERIFY(QFileInfo::exists(target + "/soc.design.3.0.xml"));
    QVERIFY(!QFileInfo::exists(target + "/soc.designcfg.3.0.xml"));
    library_->handler()->rescanLibrary();
    auto copy = library_->handler()->getModel(component("soc", "3.0")).dynamicCast<Component>();
    QVERIFY(copy);
    // Without a configuration in between, the system view's own hierarchy reference has to move to
    // the new design.
    QCOMPARE(copy->getHierSystemRef("system").getName(), QStringLiteral("soc.design"));
}

void tst_SystemDesignWidget::failedSaveAsLeavesTab()
{
    // A file where the target folder would go: nothing can be written there.
    QDir().mkpath(library_->path() + "/corvena.org/sys");
    QFile blocker(library_->path() + "/corvena.org/sys/blocked");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SystemDesignWidget tab(true, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("stack"), "software"));
    const QString title = tab.getTitle();
    const VLNV designVLNV = tab.getDiagram()->getDesign()->getVlnv();
    QStringList messages;
    connect(&tab, &TabDocument::errorMessage, this, [&messages](const QString& text) { messages.append(text); });

    ScriptedUserDialogs::current().answerDialog(saveAsAnswer("blocked", "1.0"));
    // The failed save brings up three message boxes, each needing its own answer; with fewer
    // boxes, cleanup would find an answer left over.
    for (int i = 0; i < 3; ++i)
    {
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    QVERIFY(!tab.saveAs());
    QCOMPARE(messages.last(), QStringLiteral("Error saving design to disk."));
    // After the failure the title, the component, the design in the diagram and the identifying
    // VLNV must all still be the old ones; a tab that had switched only in part would save to the
    // wrong place next time.
    QCOMPARE(tab.getTitle(), title);
    QCOMPARE(tab.getEditedComponent()->getVlnv(), component("stack"));
    QCOMPARE(tab.getDiagram()->getDesign()->getVlnv(), designVLNV);
    QCOMPARE(tab.getIdentifyingVLNV(), designVLNV);
}

void tst_SystemDesignWidget::cancelledSaveAsChangesNothing()
{
    SystemDesignWidget tab(true, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("stack"), "software"));
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    QVERIFY(!tab.saveAs());
    QCOMPARE(tab.getEditedComponent()->getVlnv(), component("stack"));
}

// An empty type stands for the system design, where the dialog hides the choice of type and the
// new column always holds components. For the SW design, the width and the content follow from the
// chosen type.
void tst_SystemDesignWidget::addColumn_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("contentType");
    QTest::newRow("SW design, IO") << true << "IO" << 119 << int(ColumnTypes::IO);
    QTest::newRow("SW design, components") << true << "Components" << 319 << int(ColumnTypes::COMPONENTS);
    QTest::newRow("system design asks the name only") << false << QString() << 379 << int(ColumnTypes::COMPONENTS);
}

void tst_SystemDesignWidget::addColumn()
{
    QFETCH(bool, onlySW);
    QFETCH(QString, type);
    SystemDesignWidget tab(onlySW, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(onlySW ? component("stack", "draft") : component("board"), onlySW ? "software" : "system"));
    const int before = tab.getDiagram()->getLayout()->getColumns().size();

    ScriptedUserDialogs::current().answerDialog([type](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Column"));
        QComboBox* types = dialog.findChild<QComboBox*>();
        // isHidden tells whether the box was hidden explicitly, so the check does not depend on
        // the dialog being on screen, as isVisible would.
        QCOMPARE(types->isHidden(), type.isEmpty());
        if (!type.isEmpty())
        {
            types->setCurrentText(type);
        }
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("Extra"));
        dialog.accept();
    });
    tab.addColumn();

    const QList<GraphicsColumn*> columns = tab.getDiagram()->getLayout()->getColumns();
    QCOMPARE(columns.size(), before + 1);
    // A new column goes to the end of the layout, where the checks on width and content type look
    // for it as well.
    QCOMPARE(columns.last()->name(), QStringLiteral("Extra"));
    QTEST(int(columns.last()->getColumnDesc()->getWidth()), "width");
    QTEST(int(columns.last()->getColumnDesc()->getContentType()), "contentType");
    QVERIFY(tab.isModified());

    // A rejected dialog must add nothing, so the count stays at one more than at the start.
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    tab.addColumn();
    QCOMPARE(tab.getDiagram()->getLayout()->getColumns().size(), before + 1);
}

void tst_SystemDesignWidget::columnDragReroutesWithOneUndo()
{
    SystemDesignWidget tab(true, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("stack", "draft"), "software"));
    // The mouse events go through the view, so the tab has to be shown, exposed and large enough
    // for the points of the drag.
    tab.resize(1400, 900);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    DesignDiagram* diagram = tab.getDiagram();
    GraphicsConnection* connection = nullptr;
    for (QGraphicsItem* item : diagram->items())
    {
        // Keeps the first connection found; the conditional skips the cast once there is one. The
        // stack design has a single connection, so this is "up".
        connection = connection ? connection : dynamic_cast<GraphicsConnection*>(item);
    }
    QVERIFY(connection);
    const QList<QPointF> routeBefore = connection->route();
    const QList<GraphicsColumn*> columnsBefore = diagram->getLayout()->getColumns();
    GraphicsColumn* first = columnsBefore.first();
    // A point in the column's header: half the width across and 15 down from its top edge.
    // Dragging has to start there to move the column.
    const QPointF header = first->scenePos() + QPointF(first->rect().width() / 2, 15);
    QGraphicsView* view = tab.getView();
    // Scrolls to the scene's top left corner, so that the header pressed below lies inside the
    // viewport.
    view->ensureVisible(QRectF(0, 0, 10, 10));

    SceneMouse mouse(*view);
    mouse.press(header);
    mouse.move(header + QPointF(200, 0));
    mouse.move(header + QPointF(400, 0));
    mouse.release(header + QPointF(400, 0));
    // Both checks guard the rest of the test: if the drag had changed neither the column order nor
    // the route, the comparisons after undo would pass without proving anything.
    QVERIFY(diagram->getLayout()->getColumns() != columnsBefore);
    QVERIFY(connection->route() != routeBefore);

    tab.getEditProvider()->undo();
    QCOMPARE(diagram->getLayout()->getColumns(), columnsBefore);
    QCOMPARE(connection->route(), routeBefore);
    // Nothing is left to undo after one step, so the column move and the new route were stored as
    // one command.
    QVERIFY(!tab.getEditProvider()->canUndo());
}

void tst_SystemDesignWidget::undoGivesTheNeighboursLinesTheirRoutes_data()
{
    QTest::addColumn<QString>("deleted");
    // Deleting drv moves drv2 up and with it the end of "tmp", the one line that survives.
    // Deleting the empty column removes no line but shifts "Out" and so the ends of "up", "tmp"
    // and "down".
    QTest::newRow("an instance, the one below it moving up") << "box:drv";
    QTest::newRow("an empty column, the column right of it moving left") << "column:Empty";
}

// A line dragged onto a track of its own, and a deletion that moves its end: undo gives every line
// the route it had, redo the routes the deletion left. Mouse and key go to the shown tab.
void tst_SystemDesignWidget::undoGivesTheNeighboursLinesTheirRoutes()
{
    QFETCH(QString, deleted);

    SystemDesignWidget tab(true, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("keys", "draft"), "software"));
    tab.resize(1400, 900);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    DesignDiagram* diagram = tab.getDiagram();
    // Writes each line as its name and route points, such as "tmp: 210,200 650,200". The result is
    // sorted because undo may put items back into the scene in another order.
    auto lines = [diagram]() {
        QStringList result;
        for (QGraphicsItem* item : diagram->items())
        {
            if (auto* line = dynamic_cast<GraphicsConnection*>(item))
            {
                QStringList points;
                for (const QPointF& point : line->route())
                {
                    points.append(QStringLiteral("%1,%2").arg(point.x()).arg(point.y()));
                }
                result.append(line->name() + ": " + points.join(' '));
            }
        }
        result.sort();
        return result;
    };
    // The user drags the vertical segment of "tmp" to a track of its own.
    SceneMouse mouse(*tab.getView());
    // The vertical part of "tmp" starts out at x 710 between y 200 and y 100, so y 150 hits its
    // middle. After the drag to x 650 the route reads 210,200 650,200 650,100 730,100.
    mouse.press(QPointF(710, 150));
    mouse.move(QPointF(680, 150));
    mouse.move(QPointF(650, 150));
    mouse.release(QPointF(650, 150));
    const QStringList before = lines();
    // Makes sure that the drag took hold; a route left at its default could be restored by routing
    // anew, and the test would miss a lost one.
    QVERIFY(before.contains("tmp: 210,200 650,200 650,100 730,100"));

    // The mouse press may have selected the line, and a mixed selection is not deleted, so the
    // chosen item has to be selected alone.
    diagram->clearSelection();
    findItem(diagram, deleted)->setSelected(true);
    QTest::keyClick(&tab, Qt::Key_Delete);
    const QStringList afterDeletion = lines();
    QVERIFY(afterDeletion != before);

    tab.getEditProvider()->undo();
    QCOMPARE(lines(), before);
    tab.getEditProvider()->redo();
    QCOMPARE(lines(), afterDeletion);
}

// The main function and the moc output can stand here, ahead of the last two definitions, because
// they need just the class declaration. The moc file is included since the Q_OBJECT class lives in
// this source file.
QTEST_MAIN(tst_SystemDesignWidget)

#include "tst_SystemDesignWidget.moc"

void tst_SystemDesignWidget::deleteKey_data()
{
    // "selection" takes the keys of findItem or the word "plain", "answers" the buttons to press,
    // and "asked" the warnings expected, in order. "removed" lists each changed summary line as
    // "old -> new"; an empty list means that nothing may change.
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("removed");

    const QStringList none;
    const QString hardware = QStringLiteral("The columns cannot be removed because they contain underlying HW. "
                                            "Move underlying HW components to another column before deletion.");
    const QString question =
        QStringLiteral("The columns are not empty. Do you want to delete the columns and all of their contents?");
    // Stored as an int because the column is declared as int, and Qt Test rejects a value of
    // another type, even an enum.
    const int del = Qt::Key_Delete;
    QTest::newRow("mixed selection") << true << false << del << QStringList{"box:drv", "line:up"} << none << none
        << none;
    QTest::newRow("locked tab") << true << true << del << QStringList{"box:drv"} << none << none << none;
    QTest::newRow("another key") << true << false << int(Qt::Key_Backspace) << QStringList{"box:drv"} << none << none
        << none;
    QTest::newRow("instance with its connections") << true << false << del << QStringList{"box:drv"} << none << none
        << QStringList{"api up: drv.uart - a, tmp: drv2.ghost - a, tmp2: drv2.ghost - drv.uart -> api tmp: drv2.ghost - a",
               "com down: drv.tx - c -> com ", "routes up, tmp, tmp2, down -> routes tmp",
               "sw drv> api[] com[], drv2> api[] com[], imp> api[] com[] -> sw drv2> api[] com[], imp> api[] com[]"};
    QTest::newRow("imported instance skipped") << true << false << del << QStringList{"box:imp"} << none << none << none;
    // "ghost" goes because the component does not define it, and takes "tmp" and "tmp2" with it.
    // "uart" is defined, so it stays even though it is selected, and so does "up".
    QTest::newRow("temporary port goes, defined port stays") << true << false << del
        << QStringList{"port:drv2.ghost", "port:drv.uart"} << none << none
        << QStringList{"api up: drv.uart - a, tmp: drv2.ghost - a, tmp2: drv2.ghost - drv.uart -> api up: drv.uart - a",
               "routes up, tmp, tmp2, down -> routes up, down"};
    // "up" and "tmp" end at the interface and go with it. "tmp2" joins two instance ports and
    // "down" ends at "c", so both remain. The interface also leaves the design's layouts and the
    // component itself.
    QTest::newRow("top interface with its connections") << true << false << del << QStringList{"top:a"} << none << none
        << QStringList{"api up: drv.uart - a, tmp: drv2.ghost - a, tmp2: drv2.ghost - drv.uart -> api tmp2: drv2.ghost - drv.uart",
               "routes up, tmp, tmp2, down -> routes tmp2, down", "layouts a, c -> layouts c", "top api a -> top api "};
    // The end's own removal takes its other connection, which is not removed a second time.
    QTest::newRow("connection and its temporary end") << true << false << del << QStringList{"line:tmp"} << none << none
        << QStringList{"api up: drv.uart - a, tmp: drv2.ghost - a, tmp2: drv2.ghost - drv.uart -> api up: drv.uart - a",
               "routes up, tmp, tmp2, down -> routes up, down"};
    // Removing either line already takes the shared port and the other line, so the outcome equals
    // that of the row above and the second selected line must not be removed twice.
    QTest::newRow("two connections on one temporary end") << true << false << del << QStringList{"line:tmp", "line:tmp2"}
        << none << none << QStringList{"api up: drv.uart - a, tmp: drv2.ghost - a, tmp2: drv2.ghost - drv.uart -> api up: drv.uart - a",
               "routes up, tmp, tmp2, down -> routes up, down"};
    // Both ends, drv.tx and "c", are defined, so nothing but the connection and its route goes.
    QTest::newRow("COM connection") << true << false << del << QStringList{"line:down"} << none << none
        << QStringList{"com down: drv.tx - c -> com ", "routes up, tmp, tmp2, down -> routes up, tmp, tmp2"};
    QTest::newRow("plain connection: only its invalid end goes") << true << false << del << QStringList{"plain"} << none
        << none
        << QStringList{"api up: drv.uart - a, tmp: drv2.ghost - a, tmp2: drv2.ghost - drv.uart -> api up: drv.uart - a",
               "routes up, tmp, tmp2, down -> routes up, down"};
    QTest::newRow("empty column without a question") << true << false << del << QStringList{"column:Empty"} << none
        << none << QStringList{"columns Low, Mid, Empty, Out -> columns Low, Mid, Out"};
    // One question covers both columns. The imported instance in "Mid" goes too, although it is
    // skipped when selected by itself.
    QTest::newRow("filled columns asked once") << true << false << del << QStringList{"column:Low", "column:Mid"}
        << QStringList{"Yes"} << QStringList{question}
        << QStringList{"api up: drv.uart - a, tmp: drv2.ghost - a, tmp2: drv2.ghost - drv.uart -> api ",
               "com down: drv.tx - c -> com ", "routes up, tmp, tmp2, down -> routes ",
               "sw drv> api[] com[], drv2> api[] com[], imp> api[] com[] -> sw ",
               "columns Low, Mid, Empty, Out -> columns Empty, Out"};
    QTest::newRow("filled column kept on no") << true << false << del << QStringList{"column:Low"} << QStringList{"No"}
        << QStringList{question} << none;
    // The fixture stores no columns in the system design, so this one appears when the tab opens
    // it. It holds the box of the CPU from the HW design, and the tab refuses with a message
    // instead of asking.
    QTest::newRow("column holding HW refused") << false << false << del << QStringList{"column:SW Components"}
        << QStringList{"Ok"} << QStringList{hardware} << none;
}

void tst_SystemDesignWidget::deleteKey()
{
    QFETCH(bool, onlySW);
    QFETCH(bool, locked);
    QFETCH(int, key);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, removed);

    SystemDesignWidget tab(onlySW, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(onlySW ? component("keys", "draft") : component("board"), onlySW ? "software" : "system"));
    // Set for both values, because the board opens locked; otherwise its row would test the lock
    // and not the refusal over HW.
    tab.setProtection(locked);
    DesignDiagram* diagram = tab.getDiagram();
    // The scene keeps a selection of one kind as the user makes it; a mixed one is made behind its back.
    QSignalBlocker blocker(diagram);
    // A plain line, as an imported SW design shows, from drv2's missing port to "a".
    GraphicsConnection* plain = nullptr;
    if (selection.contains("plain"))
    {
        plain = new GraphicsConnection(static_cast<ConnectionEndpoint*>(findItem(diagram, "port:drv2.ghost")),
            static_cast<ConnectionEndpoint*>(findItem(diagram, "top:a")), true, "plain", QString(), diagram);
        diagram->addItem(plain);
        plain->setSelected(true);
    }
    for (const QString& key : selection)
    {
        if (key == "plain")
        {
            continue;
        }
        QGraphicsItem* item = findItem(diagram, key);
        QVERIFY2(item, qPrintable(key));
        item->setSelected(true);
    }
    // Columns of one name are selected together.
    for (GraphicsColumn* column : diagram->getLayout()->getColumns())
    {
        // Keeps what is already selected and adds each further column of a listed name, since
        // findItem returned only the first.
        column->setSelected(column->isSelected() || selection.contains("column:" + column->name()));
    }
    // The scene's signals must flow again before the key press, which is to run under the same
    // conditions as in normal use.
    blocker.unblock();
    for (const QString& answer : answers)
    {
        ScriptedUserDialogs::current().answerButton(answer == "Yes" ? QMessageBox::Yes
                : answer == "No" ? QMessageBox::No : QMessageBox::Ok);
    }
    // Fetched once and used for all summaries, so deletion, undo and redo are compared on the same
    // two objects.
    const QSharedPointer<Design> design = diagram->getDesign();
    const QSharedPointer<Component> top = diagram->getEditedComponent();
    const QStringList before = designSummary(design, top);

    QTest::keyClick(&tab, Qt::Key(key));

    QStringList texts;
    for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
    {
        texts.append(request.message.text);
        QCOMPARE(request.message.icon, QMessageBox::Warning);
    }
    QCOMPARE(texts, asked);
    const QStringList after = designSummary(design, top);
    // Joined into one text so that a failure prints the changes themselves and not just the first
    // index that differs.
    QCOMPARE(changes(before, after).join('\n'), removed.join('\n'));
    if (plain)
    {
        // The plain line does not appear in the design's summary, so its survival can be seen only
        // by its still belonging to the scene.
        QCOMPARE(plain->scene(), static_cast<QGraphicsScene*>(diagram));
    }
    if (removed.isEmpty())
    {
        // With nothing deleted there is no command to undo, so the remaining checks do not apply.
        return;
    }
    QVERIFY(tab.getEditProvider()->canUndo());
    QVERIFY(tab.isModified());
    // A single undo must bring back everything the key press removed, including connections and
    // routes that went along with the selected item. The entries are sorted because restored ones
    // may come back at another position.
    tab.getEditProvider()->undo();
    QCOMPARE(sortedEntries(designSummary(design, top)).join('\n'), sortedEntries(before).join('\n'));
    // Back at the design as opened.
    QVERIFY(!tab.isModified());
    // Redo must reach the same state as the key press did, this time without a dialog, as no
    // answers are queued for it.
    tab.getEditProvider()->redo();
    QCOMPARE(sortedEntries(designSummary(design, top)).join('\n'), sortedEntries(after).join('\n'));
    QVERIFY(tab.isModified());
}
