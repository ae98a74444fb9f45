#include "SystemDesignFixtures.h"

#include "designeditors/diagramkit/SceneMouse.h"
#include "support/ScriptedUserDialogs.h"

#include <designeditors/systemdesign/HWMappingItem.h>
#include <designeditors/systemdesign/SWComponentItem.h>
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
#include <QSignalSpy>
#include <QtTest>

using namespace SystemDesignFixtures;

namespace
{
VLNV component(const QString& name, const QString& version = QStringLiteral("1.0"))
{
    VLNV result = vlnv(VLNV::COMPONENT, name);
    result.setVersion(version);
    return result;
}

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
    const QString stem = QStringLiteral("stack_") + version;
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, stem + ".swdesign"));
    addSW(*design, "drv", "driver");
    addApi(*design, "up", "drv.uart", "a");
    library.add(design, "stack");
    library.add(configurationOf(vlnv(VLNV::DESIGNCONFIGURATION, stem + ".swdesigncfg"), design->getVlnv()), "stack");

    auto top = topComponent("stack");
    top->setVlnv(component("stack", version));
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("software"));
    view->setDesignConfigurationInstantiationRef(QStringLiteral("software_cfg"));
    top->getModel()->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("software_cfg"));
    instantiation->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(
        vlnv(VLNV::DESIGNCONFIGURATION, stem + ".swdesigncfg")));
    top->getDesignConfigurationInstantiations()->append(instantiation);
    auto files = QSharedPointer<FileSet>::create(QStringLiteral("sources"));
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
    auto lostView = QSharedPointer<View>::create();
    lostView->setName(QStringLiteral("lost"));
    lostView->setDesignInstantiationRef(QStringLiteral("lost_design"));
    top->getModel()->getViews()->append(lostView);
    auto lost = QSharedPointer<DesignInstantiation>::create(QStringLiteral("lost_design"));
    lost->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGN, "missing.design")));
    top->getDesignInstantiations()->append(lost);

    auto systemView = QSharedPointer<SystemView>::create(QStringLiteral("system"));
    systemView->setHierarchyRef(system->getVlnv());
    systemView->setHWViewRef(QStringLiteral("hw"));
    auto goneView = QSharedPointer<SystemView>::create(QStringLiteral("gone"));
    goneView->setHierarchyRef(vlnv(VLNV::DESIGN, "missing.sysdesign"));
    goneView->setHWViewRef(QStringLiteral("hw"));
    top->setSystemViews({systemView, goneView});
    library.add(top, "board");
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
    names.sort();
    return names;
}

// Fills the save-as dialog with the name and version and accepts it.
ScriptedUserDialogs::DialogScript saveAsAnswer(const QString& name, const QString& version)
{
    return [name, version](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save As"));
        const QList<AssistedLineEdit*> fields = dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>();
        fields.at(2)->setText(name);
        fields.at(3)->setText(version);
        dialog.accept();
    };
}
}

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

private:
    QScopedPointer<TestLibrary> library_;
};

void tst_SystemDesignWidget::initTestCase()
{
    library_.reset(new TestLibrary);
    addComponents(*library_);
    addSoftwareDesign(*library_, "1.0");
    addSoftwareDesign(*library_, "draft");
    addSystemDesign(*library_);
    library_->handler()->rescanLibrary();
}

void tst_SystemDesignWidget::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_SystemDesignWidget::cleanup()
{
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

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
    QSignalSpy errors(&tab, &TabDocument::errorMessage);
    QVERIFY(tab.setDesign(vlnv, view));

    QTEST(tab.getSupportedWindows(), "docks");
    QTEST(tab.isProtected(), "locked");
    QTEST(tab.getSupportedDrawModes(), "drawModes");
    QTEST(tab.getTitle(), "title");
    QTEST(tab.getImplementation(), "implementation");
    QCOMPARE(tab.getView()->scene(), static_cast<QGraphicsScene*>(tab.getDiagram()));
    QCOMPARE(errors.count(), 0);
    QVERIFY(!tab.isModified());

    tab.setProtection(false);
    QCOMPARE(tab.getSupportedDrawModes(), 59u);
}

void tst_SystemDesignWidget::failsWithoutViewOrDesign_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("SW: no such view") << true << component("stack") << "nowhere" << QStringList();
    QTest::newRow("system: no such system view") << false << component("board") << "software" << QStringList();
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

    hardware->getComponentInstances()->removeLast();
    QVERIFY(library_->handler()->writeModelToFile(hardware));
}

void tst_SystemDesignWidget::saveAsWritesUnderNewComponent()
{
    const QString folder = QFileInfo(library_->handler()->getPath(component("stack"))).absolutePath();
    QDir().mkpath(folder + "/src");
    QDir().mkpath(folder + "/../shared");
    QFile source(folder + "/src/main.c");
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("int main(void) { return 0; }\n");
    source.close();

    SystemDesignWidget tab(true, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("stack"), "software"));
    ScriptedUserDialogs::current().answerDialog(saveAsAnswer("cpu.comp", "2.0"));
    QVERIFY(tab.saveAs());
    QCOMPARE(tab.getTitle(), QStringLiteral("cpu.comp (2.0) [SW Design]"));
    QVERIFY(!tab.isModified());

    const QString target = library_->path() + "/corvena.org/sys/cpu.comp/2.0";
    for (const QString& file : {"cpu.comp.2.0.xml", "cpu.design.2.0.xml", "cpu.designcfg.2.0.xml", "src/main.c"})
    {
        QVERIFY2(QFileInfo::exists(target + "/" + file), qPrintable(file));
    }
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
    QCOMPARE(configuration->getDesignRef(), VLNV(VLNV::DESIGN, "corvena.org", "sys", "cpu.design", "2.0"));

    // The new component opens its own design; the tab goes on editing the copy.
    SystemDesignWidget reopened(true, library_->handler(), nullptr);
    QVERIFY(reopened.setDesign(saved, "software"));
    QCOMPARE(reopened.getIdentifyingVLNV(), VLNV(VLNV::DESIGN, "corvena.org", "sys", "cpu.design", "2.0"));
    QCOMPARE(reopened.getInstances().size(), 1);
    QCOMPARE(tab.getEditedComponent()->getVlnv(), saved);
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
    QVERIFY(QFileInfo::exists(target + "/soc.design.3.0.xml"));
    QVERIFY(!QFileInfo::exists(target + "/soc.designcfg.3.0.xml"));
    library_->handler()->rescanLibrary();
    auto copy = library_->handler()->getModel(component("soc", "3.0")).dynamicCast<Component>();
    QVERIFY(copy);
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
    for (int i = 0; i < 3; ++i)
    {
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    QVERIFY(!tab.saveAs());
    QCOMPARE(messages.last(), QStringLiteral("Error saving design to disk."));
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
    QCOMPARE(columns.last()->name(), QStringLiteral("Extra"));
    QTEST(int(columns.last()->getColumnDesc()->getWidth()), "width");
    QTEST(int(columns.last()->getColumnDesc()->getContentType()), "contentType");
    QVERIFY(tab.isModified());

    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    tab.addColumn();
    QCOMPARE(tab.getDiagram()->getLayout()->getColumns().size(), before + 1);
}

void tst_SystemDesignWidget::columnDragReroutesWithOneUndo()
{
    SystemDesignWidget tab(true, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("stack", "draft"), "software"));
    tab.resize(1400, 900);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    DesignDiagram* diagram = tab.getDiagram();
    GraphicsConnection* connection = nullptr;
    for (QGraphicsItem* item : diagram->items())
    {
        connection = connection ? connection : dynamic_cast<GraphicsConnection*>(item);
    }
    QVERIFY(connection);
    const QList<QPointF> routeBefore = connection->route();
    const QList<GraphicsColumn*> columnsBefore = diagram->getLayout()->getColumns();
    GraphicsColumn* first = columnsBefore.first();
    const QPointF header = first->scenePos() + QPointF(first->rect().width() / 2, 15);
    QGraphicsView* view = tab.getView();
    view->ensureVisible(QRectF(0, 0, 10, 10));

    SceneMouse mouse(*view);
    mouse.press(header);
    mouse.move(header + QPointF(200, 0));
    mouse.move(header + QPointF(400, 0));
    mouse.release(header + QPointF(400, 0));
    QVERIFY(diagram->getLayout()->getColumns() != columnsBefore);
    QVERIFY(connection->route() != routeBefore);

    tab.getEditProvider()->undo();
    QCOMPARE(diagram->getLayout()->getColumns(), columnsBefore);
    QCOMPARE(connection->route(), routeBefore);
    QVERIFY(!tab.getEditProvider()->canUndo());
}

QTEST_MAIN(tst_SystemDesignWidget)

#include "tst_SystemDesignWidget.moc"
