/*
 * Drives the main window's slots that create HW, SW and system designs, then checks the documents,
 * view names, column layouts and open tab that result. The test functions each build their own
 * MainWindow and call onLibrarySearch before using a slot, so they share no window state. What
 * they do share is the fixture: init resets it and cleanup checks the scripted answers. Answers to
 * dialogs and message boxes are queued before the slot is called, because the slot opens them
 * while it runs. Functions ending in _data fill the table for the function of the same name, which
 * then runs once per row.
 */
#include "CreationFixture.h"

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <common/NewDesignDialog.h>
#include <common/TabDocument.h>
#include <common/VLNVEditor.h>
#include <library/HierarchyModel.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QtTest>

using MainWindowFixture::currentTab;
using MainWindowFixture::dialogs;
using MainWindowFixture::vlnvOf;

namespace
{
// The dialogs of the existing-component slots: a view name and a version, then OK.
ScriptedUserDialogs::DialogScript acceptDesignDialog(const QString& viewName, QString* proposed = nullptr)
{
    // The script runs later, when the dialog opens, so the view name is captured by value. The
    // string behind proposed is the caller's and has to outlive the dialog.
    return [viewName, proposed](QDialog& dialog) {
        // The cast is unchecked, so this script fits only slots that open a NewDesignDialog.
        auto& designDialog = static_cast<NewDesignDialog&>(dialog);
        // The suggestion must be read before setViewName replaces it. Callers that don't care
        // about it pass no pointer.
        if (proposed)
        {
            *proposed = designDialog.getViewName();
        }
        designDialog.setViewName(viewName);
        // The version typed here ends up in the names of the new documents, which is why the tests
        // look for designs ending in ":1.0".
        designDialog.findChild<VLNVEditor*>()->setVersion(QStringLiteral("1.0"));
        designDialog.accept();
    };
}

// Stands for the user cancelling. It needs nothing from the concrete dialog type, so it serves the
// HW, SW and system dialogs alike.
void rejectDialog(QDialog& dialog)
{
    dialog.reject();
}
}

// The creation slots of the main window for designs and systems, checked by reading the written
// documents back.
class tst_MainWindowDesignCreation : public CreationFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, but init and cleanup around each test function and, where
    // there is a table, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    void createDesignWritesComponentDesignAndConfiguration_data();
    void createDesignWritesComponentDesignAndConfiguration();
    void createSWDesignForNewComponent();
    void designForExistingComponent_data();
    void designForExistingComponent();
    void cancelledDesignDialogWritesNothing_data();
    void cancelledDesignDialogWritesNothing();
    void vanishedComponentIsReported_data();
    void vanishedComponentIsReported();
    void librarySignalsReachTheSlots_data();
    void librarySignalsReachTheSlots();
    void systemUnmappedCreatesSystemComponent();
    void systemMappedAddsNumberedSystemViews();
    void systemMappedImportsTheHWOfItsView();
    void systemDesignForExistingComponent();
};

void tst_MainWindowDesignCreation::initTestCase()
{
    setUp();
}

void tst_MainWindowDesignCreation::init()
{
    reset();
}

void tst_MainWindowDesignCreation::cleanup()
{
    // Runs even when a test stopped early at a failed check, so answers left over from one row are
    // noticed in that row.
    checkAnswered();
}

void tst_MainWindowDesignCreation::createDesignWritesComponentDesignAndConfiguration_data()
{
    // The enum travels as int, which spares it a metatype declaration. The test casts it back
    // before the call.
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<QString>("view");
    QTest::newRow("SoC gives structural") << int(CorvenaAttribute::SOC) << "structural";
    QTest::newRow("IP gives structural") << int(CorvenaAttribute::IP) << "structural";
    QTest::newRow("Board gives hierarchical") << int(CorvenaAttribute::BOARD) << "hierarchical";
}

void tst_MainWindowDesignCreation::createDesignWritesComponentDesignAndConfiguration()
{
    QFETCH(int, hierarchy);
    QFETCH(QString, view);
    MainWindow window;
    window.onLibrarySearch();
    // The hierarchy number goes into the library and folder name so that rows do not collide. A
    // value of 2, for example, gives abc:hw2:cpu.comp:1.0 in the folder hw2.
    const QString library = "hw" + QString::number(hierarchy);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "abc:" + library + ":cpu.comp:1.0");
    // The design names come from the component name with its ".comp" ending exchanged: cpu.comp
    // becomes cpu.design and cpu.designcfg.
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "abc:" + library + ":cpu.design:1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:" + library + ":cpu.designcfg:1.0");

    // Written one by one, each new document would rebuild the hierarchy.
    QSignalSpy hierarchyResets(window.library()->hierarchyModel(), &QAbstractItemModel::modelReset);

    // The spy above must exist before this call, as it counts only resets emitted after its
    // construction.
    window.createDesign(CorvenaAttribute::ProductHierarchy(hierarchy), CorvenaAttribute::MUTABLE, vlnv,
        folder(library));

    // Three documents are written, yet one reset at most is accepted. Zero passes too.
    QVERIFY(hierarchyResets.count() <= 1);

    auto component = readBack<Component>(window, vlnv);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    // A failed QVERIFY leaves the function, so these three checks guard the dereferences that
    // follow.
    QVERIFY(component);
    QVERIFY(design);
    QVERIFY(configuration);
    QCOMPARE(viewNames(*component), QStringList{view});
    // The chain runs from view to instantiation to configuration to design. The view holds only
    // the instantiation's name, built from configuration name and version: cpu.designcfg and 1.0
    // give cpu.designcfg_1.0.
    QCOMPARE(component->getViews()->first()->getDesignConfigurationInstantiationRef(),
        QStringLiteral("cpu.designcfg_1.0"));
    QCOMPARE(component->getDesignConfigurationInstantiations()->size(), 1);
    auto instantiation = component->getDesignConfigurationInstantiations()->first();
    QCOMPARE(instantiation->name(), QStringLiteral("cpu.designcfg_1.0"));
    QCOMPARE(*instantiation->getDesignConfigurationReference(), configurationVLNV);
    QCOMPARE(int(component->getHierarchy()), hierarchy);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::MUTABLE);
    QCOMPARE(component->getImplementation(), CorvenaAttribute::HW);
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::HW);
    QVERIFY(design->getColumns().isEmpty());
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QCOMPARE(configuration->getDesignConfigImplementation(), CorvenaAttribute::HW);
    // The list holds base class pointers, so one loop can check the version on three different
    // document types.
    for (const QSharedPointer<Document>& document : QList<QSharedPointer<Document>>{component, design, configuration})
    {
        QCOMPARE(document->getVersion(), QStringLiteral("3,4,0,0"));
    }
    QVERIFY(currentTab(window));
    // It is the design that ends up in the current tab, not the component or the configuration,
    // and it is open for editing.
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
    verifyNoBatchOpen(window);
}

void tst_MainWindowDesignCreation::createSWDesignForNewComponent()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "abc:sw:app.comp:1.0");
    // With the SW slot app.comp turns into app.swdesign and app.swdesigncfg, so HW and SW designs
    // of one component would not share a name.
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "abc:sw:app.swdesign:1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:sw:app.swdesigncfg:1.0");

    // This overload takes a folder and creates the component itself, without a dialog. The
    // overload with a single argument, used further down, extends a component that is already in
    // the library and asks for a view name.
    window.createSWDesign(vlnv, folder("swdesign"));

    auto component = readBack<Component>(window, vlnv);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(component);
    QVERIFY(design);
    QVERIFY(configuration);
    QCOMPARE(viewNames(*component), QStringList{"software"});
    QCOMPARE(component->getImplementation(), CorvenaAttribute::SW);
    // The slot is given no hierarchy, and HIERARCHY_COUNT is what the component then reads back
    // with.
    QCOMPARE(component->getHierarchy(), CorvenaAttribute::HIERARCHY_COUNT);
    QCOMPARE(component->getViews()->first()->getDesignConfigurationInstantiationRef(),
        QStringLiteral("app.swdesigncfg_1.0"));
    // The lists are compared element by element, so the order of the columns counts as well as
    // their names and numbers.
    QCOMPARE(columnsOf(*design),
        QStringList({"Low-level/2/319", "Middle-level/2/319", "High-level/2/319", "Out/0/119"}));
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::SW);
    QCOMPARE(configuration->getDesignConfigImplementation(), CorvenaAttribute::SW);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowDesignCreation::designForExistingComponent_data()
{
    // The kind picks the slot, the settings key and the expected title. The suffix goes into the
    // expected document names.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("columns");
    // IO appears twice, at both ends, so the expectation has to be a list and not a set.
    QTest::newRow("HW design") << "hw" << "acme:ip:timer:1.0" << "design"
                               << QStringList({"IO/0/119", "Buses/1/319", "Components/2/319", "IO/0/119"});
    // This row and the next go through the same slot. The component decides the layout: a HW
    // component gets two equal columns, a SW component the four that a new SW component gets too.
    QTest::newRow("SW design of a HW component") << "sw" << "ace:misc:widget:1.0" << "swdesign"
                                                 << QStringList({"Pre-mapped SW/2/319", "Pre-mapped SW/2/319"});
    QTest::newRow("SW design of a SW component")
        << "sw" << "acme:sw:stack:1.0" << "swdesign"
        << QStringList({"Low-level/2/319", "Middle-level/2/319", "High-level/2/319", "Out/0/119"});
}

void tst_MainWindowDesignCreation::designForExistingComponent()
{
    QFETCH(QString, kind);
    QFETCH(QString, component);
    QFETCH(QString, suffix);
    QFETCH(QStringList, columns);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV componentVLNV = TestLibrary::component(component);
    auto before = readBack<Component>(window, componentVLNV);
    // Two views already take the suggestion and its first number, in that order.
    for (const char* name : {"rtl_hier", "rtl_hier2"})
    {
        before->getViews()->append(QSharedPointer<View>::create(name));
    }
    // The slot receives only a VLNV, so the extra views have to be in the library before it is
    // called.
    QVERIFY(window.library()->writeModelToFile(before));
    // The settings supply the suggested name. As rtl_hier and rtl_hier2 are both taken, the dialog
    // should propose rtl_hier3; numbering starts at 2.
    QSettings().setValue(kind == "hw" ? "Policies/HWViewNames" : "Policies/SWViewNames", QStringList{"rtl_hier"});
    QString proposed;
    QString title;
    // Capturing by reference works because the dialog opens and closes inside the slot call below,
    // while these locals are still alive. The title is read first, before the script accepts the
    // dialog.
    dialogs().answerDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        acceptDesignDialog("newview", &proposed)(dialog);
    });

    if (kind == "hw")
    {
        window.createDesignForExistingComponent(componentVLNV);
    }
    else
    {
        window.createSWDesign(componentVLNV);
    }

    QCOMPARE(proposed, QStringLiteral("rtl_hier3"));
    QCOMPARE(title, kind == "hw" ? QStringLiteral("New HW Design") : QStringLiteral("New SW Design"));
    // For acme:ip:timer:1.0 the base is "acme:ip:timer.newview.", which leads to
    // acme:ip:timer.newview.design:1.0 and acme:ip:timer.newview.designcfg:1.0.
    const QString base = componentVLNV.getVendor() + ":" + componentVLNV.getLibrary() + ":"
        + componentVLNV.getName() + ".newview.";
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, base + suffix + ":1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, base + suffix + "cfg:1.0");
    auto after = readBack<Component>(window, componentVLNV);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(after);
    QVERIFY(design);
    QVERIFY(configuration);
    // The new view is expected at the end of the list, behind the ones that were there before.
    QCOMPARE(viewNames(*after).last(), QStringLiteral("newview"));
    QCOMPARE(after->getViews()->last()->getDesignConfigurationInstantiationRef(),
        configurationVLNV.getName() + "_1.0");
    // Follows the view through its instantiation to the configuration, so this fails if either
    // link is wrong.
    QCOMPARE(after->getHierRef("newview"), configurationVLNV);
    QCOMPARE(after->getVersion(), QStringLiteral("3,4,0,0"));
    // Both handlers must give the same path: adding a view must not move the component to another
    // file.
    QCOMPARE(window.library()->getPath(componentVLNV), library().handler()->getPath(componentVLNV));
    QCOMPARE(columnsOf(*design), columns);
    // The implementation follows the slot and not the component. The SW design of the HW component
    // ace:misc:widget is therefore expected to be SW.
    const auto implementation = kind == "hw" ? CorvenaAttribute::HW : CorvenaAttribute::SW;
    QCOMPARE(design->getDesignImplementation(), implementation);
    QCOMPARE(configuration->getDesignConfigImplementation(), implementation);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
    verifyNoBatchOpen(window);
}

void tst_MainWindowDesignCreation::cancelledDesignDialogWritesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("HW") << "hw";
    QTest::newRow("SW") << "sw";
    // Here "system" stands for createSystemDesign. In the table for missing components the same
    // word selects createSystem.
    QTest::newRow("system") << "system";
}

void tst_MainWindowDesignCreation::cancelledDesignDialogWritesNothing()
{
    QFETCH(QString, kind);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV componentVLNV = TestLibrary::component("acme:ip:soc:1.0");
    const QString path = window.library()->getPath(componentVLNV);
    // Reading inside a lambda closes the file again before the slot runs and lets the result be
    // const.
    const QByteArray bytes = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // One answer is enough, since the three conditions below exclude one another and a row calls
    // one slot.
    dialogs().answerDialog(rejectDialog);

    if (kind == "hw") window.createDesignForExistingComponent(componentVLNV);
    if (kind == "sw") window.createSWDesign(componentVLNV);
    if (kind == "system") window.createSystemDesign(componentVLNV);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Raw bytes are compared, so even a rewrite that parses to the same model but formats it
    // differently would be caught.
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(window.drawingBoard()->count(), 0);
    verifyNoBatchOpen(window);
}

void tst_MainWindowDesignCreation::vanishedComponentIsReported_data()
{
    // "systemDesign" selects createSystemDesign, which takes just the component, while "system"
    // selects createSystem with a view and a target VLNV.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("vlnv");
    QTest::newRow("HW design, missing") << "hw" << "acme:ip:gone:1.0";
    QTest::newRow("SW design, missing") << "sw" << "acme:ip:gone:1.0";
    QTest::newRow("system design, missing") << "systemDesign" << "acme:ip:gone:1.0";
    QTest::newRow("system mapped, missing") << "system" << "acme:ip:gone:1.0";
    // The catalog rows ask for the name of a catalog as if it were a component. They expect the
    // same message as for a name that does not exist.
    QTest::newRow("HW design, a catalog") << "hw" << "acme:catalogs:all:1.0";
    QTest::newRow("system mapped, a catalog") << "system" << "acme:catalogs:all:1.0";
}

void tst_MainWindowDesignCreation::vanishedComponentIsReported()
{
    QFETCH(QString, slot);
    QFETCH(QString, vlnv);
    MainWindow window;
    window.onLibrarySearch();
    // Created after the library search, so that messages from the search itself are not counted.
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    const VLNV componentVLNV = TestLibrary::component(vlnv);
    const VLNV sysVLNV = TestLibrary::component("acme:sys:lost:1.0");

    // No dialog answer is queued here: the slots are expected to report the error before they ask
    // for a view name.
    if (slot == "hw") window.createDesignForExistingComponent(componentVLNV);
    if (slot == "sw") window.createSWDesign(componentVLNV);
    if (slot == "systemDesign") window.createSystemDesign(componentVLNV);
    if (slot == "system") window.createSystem(componentVLNV, "structure", sysVLNV, folder("lost"));

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), "VLNV " + vlnv + " was not found in the library");
    QCOMPARE(window.drawingBoard()->count(), 0);
    // This matters for the createSystem rows, where lost.sysdesign is the name a design would have
    // been written under.
    QVERIFY(!window.library()->contains(vlnvOf(VLNV::DESIGN, "acme:sys:lost.sysdesign:1.0")));
    verifyNoBatchOpen(window);
}

void tst_MainWindowDesignCreation::librarySignalsReachTheSlots_data()
{
    QTest::addColumn<QString>("signal");
    // The number of message boxes the slot shows, and so of answers to queue. It is not the number
    // of error messages, which is one in every row.
    QTest::addColumn<int>("failedWrites");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("Error saving files to disk.");
    const QString missing = QStringLiteral("VLNV acme:ip:gone:1.0 was not found in the library");
    QTest::newRow("component") << "createComponent" << 1 << "Error saving file to disk.";
    // A bus leads to two boxes but still to a single error message.
    QTest::newRow("bus") << "createBus" << 2 << failed;
    QTest::newRow("abstraction") << "createAbsDef" << 1 << failed;
    QTest::newRow("COM definition") << "createComDef" << 1 << failed;
    QTest::newRow("API definition") << "createApiDef" << 1 << failed;
    // The design rows stop at the missing component, before anything is written, so no box needs
    // an answer.
    QTest::newRow("HW design") << "createDesignForExistingComponent" << 0 << missing;
    QTest::newRow("SW design") << "createSWDesign" << 0 << missing;
    QTest::newRow("system design") << "createSystemDesign" << 0 << missing;
}

void tst_MainWindowDesignCreation::librarySignalsReachTheSlots()
{
    QFETCH(QString, signal);
    QFETCH(int, failedWrites);
    QFETCH(QString, message);
    MainWindow window;
    window.onLibrarySearch();
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    LibraryHandler* lib = window.library();
    const VLNV vlnv = TestLibrary::component("acme:ip:gone:1.0");
    const QString blocked = blockedFolder();
    // The answers have to be queued before the signal is emitted, because the slot runs inside the
    // emit.
    for (int i = 0; i < failedWrites; ++i)
    {
        dialogs().answerButton(QMessageBox::Ok);
    }

    // The signals are emitted on the library handler instead of calling the slots, so a missing
    // connection shows up as zero errors.
    if (signal == "createComponent")
    {
        emit lib->createComponent(CorvenaAttribute::IP, CorvenaAttribute::FIXED, vlnv, blocked);
    }
    if (signal == "createBus") emit lib->createBus(vlnv, blocked);
    if (signal == "createAbsDef") emit lib->createAbsDef(vlnv, blocked, false);
    if (signal == "createComDef") emit lib->createComDef(vlnv, blocked);
    if (signal == "createApiDef") emit lib->createApiDef(vlnv, blocked);
    if (signal == "createDesignForExistingComponent") emit lib->createDesignForExistingComponent(vlnv);
    if (signal == "createSWDesign") emit lib->createSWDesign(vlnv);
    if (signal == "createSystemDesign") emit lib->createSystemDesign(vlnv);

    // Checked straight after the emit with no event loop in between, which holds only while the
    // connections are direct.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
}

void tst_MainWindowDesignCreation::systemUnmappedCreatesSystemComponent()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV sysVLNV = vlnvOf(VLNV::COMPONENT, "abc:sys:phone:1.0");
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "abc:sys:phone.sysdesign:1.0");
    const VLNV configurationVLNV = vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:sys:phone.sysdesigncfg:1.0");

    // An empty component VLNV and view name ask for an unmapped system. A new component is then
    // created under sysVLNV to carry the system view.
    window.createSystem(VLNV(), QString(), sysVLNV, folder("system"));

    auto component = readBack<Component>(window, sysVLNV);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(component);
    QVERIFY(design);
    QVERIFY(configuration);
    // None of these three values is passed in; they are what the slot gives a system component by
    // itself.
    QCOMPARE(component->getHierarchy(), CorvenaAttribute::PRODUCT);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::FIXED);
    QCOMPARE(component->getImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(component->getSystemViewNames(), QStringList{"system"});
    auto systemView = component->findSystemView(QStringLiteral("system"));
    QCOMPARE(systemView->getHierarchyRef(), configurationVLNV);
    // With no HW component behind it, the system view must not name a HW view.
    QVERIFY(systemView->getHWViewRef().isEmpty());
    QCOMPARE(columnsOf(*design), QStringList({"SW Components/2/379", "SW Components/2/379"}));
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(configuration->getDesignConfigImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowDesignCreation::systemMappedAddsNumberedSystemViews()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV hwVLNV = copyOfSoc(window, "mappedsoc");
    // Both rounds use the same HW component. The first adds the system view "system", the second
    // finds that name taken and adds "system2".
    for (const QString name : {"first", "second"})
    {
        const VLNV sysVLNV = vlnvOf(VLNV::COMPONENT, "abc:mapped:" + name + ":1.0");
        // sysVLNV lends only its name here: abc:mapped:second:1.0 gives the design
        // abc:mapped:second.sysdesign:1.0, although no component is created under it.
        window.createSystem(hwVLNV, "structure", sysVLNV, folder("mapped"));
        QVERIFY(window.library()->contains(vlnvOf(VLNV::DESIGN, "abc:mapped:" + name + ".sysdesign:1.0")));
        // No new component: the system views go to the HW component.
        QVERIFY(!window.library()->contains(sysVLNV));
    }

    auto component = readBack<Component>(window, hwVLNV);
    QCOMPARE(component->getSystemViewNames(), QStringList({"system", "system2"}));
    auto second = component->findSystemView(QStringLiteral("system2"));
    // Both system views map the HW view passed to the slot, so the numbering applies to the system
    // view's name and leaves this reference alone.
    QCOMPARE(second->getHWViewRef(), QStringLiteral("structure"));
    QCOMPARE(second->getHierarchyRef(), vlnvOf(VLNV::DESIGNCONFIGURATION, "abc:mapped:second.sysdesigncfg:1.0"));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), vlnvOf(VLNV::DESIGN, "abc:mapped:second.sysdesign:1.0"));
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowDesignCreation::systemMappedImportsTheHWOfItsView()
{
    MainWindow window;
    window.onLibrarySearch();
    LibraryHandler* lib = window.library();
    // board has the empty view "structure" of soc and a view "cpus" whose design holds a processor.
    const VLNV boardVLNV = copyOfSoc(window, "board");
    // The documents are built from the bottom up: core, the design that instantiates it, the
    // configuration of that design, and last the board view that leads to it.
    auto core = QSharedPointer<Component>::create(TestLibrary::component("acme:ip:core:1.0"));
    core->setImplementation(CorvenaAttribute::HW);
    core->getCpus()->append(QSharedPointer<Cpu>::create(QStringLiteral("cpu")));
    // New documents are written with a folder. The board, read back from the library further down,
    // is written without one.
    QVERIFY(lib->writeModelToFile(folder("board"), core));
    auto hwDesign = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:board.cpus.design:1.0"));
    hwDesign->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(
        QStringLiteral("core0"), QSharedPointer<ConfigurableVLNVReference>::create(core->getVlnv())));
    QVERIFY(lib->writeModelToFile(folder("board"), hwDesign));
    auto hwConfiguration = QSharedPointer<DesignConfiguration>::create(
        TestLibrary::designConfiguration("acme:ip:board.cpus.designcfg:1.0"));
    hwConfiguration->setDesignRef(hwDesign->getVlnv());
    QVERIFY(lib->writeModelToFile(folder("board"), hwConfiguration));
    auto board = readBack<Component>(window, boardVLNV);
    // The instantiation name need not follow the pattern of the created documents. What counts is
    // that the view refers to exactly this string.
    const QString instantiationName = QStringLiteral("cpus_design");
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(instantiationName);
    instantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(hwConfiguration->getVlnv()));
    board->getDesignConfigurationInstantiations()->append(instantiation);
    auto view = QSharedPointer<View>::create(QStringLiteral("cpus"));
    view->setDesignConfigurationInstantiationRef(instantiationName);
    board->getViews()->append(view);
    QVERIFY(lib->writeModelToFile(board));
    // Checks the setup itself: if the view did not lead to the configuration, the import below
    // would have nothing to find.
    QCOMPARE(board->getHierRef(QStringLiteral("cpus")), hwConfiguration->getVlnv());

    // Passing "cpus" instead of "structure" makes the slot follow that view to the HW design and
    // bring its instance core0 into the new system design.
    window.createSystem(boardVLNV, QStringLiteral("cpus"), TestLibrary::component("abc:gen:phone:1.0"),
        folder("generated"));

    auto design = readBack<Design>(window, vlnvOf(VLNV::DESIGN, "abc:gen:phone.sysdesign:1.0"));
    QVERIFY(design);
    QCOMPARE(design->getComponentInstances()->size(), 1);
    auto imported = design->getComponentInstances()->first();
    QCOMPARE(imported->getInstanceName(), QStringLiteral("core0"));
    QCOMPARE(*imported->getComponentRef(), core->getVlnv());
    // The instance keeps its name and component reference but is marked as imported, which sets it
    // apart from one added in the system design itself.
    QVERIFY(imported->isImported());
    // The import adds no columns; the layout equals that of an unmapped system.
    QCOMPARE(columnsOf(*design), QStringList({"SW Components/2/379", "SW Components/2/379"}));
    QCOMPARE(readBack<Component>(window, boardVLNV)->findSystemView(QStringLiteral("system"))->getHWViewRef(),
        QStringLiteral("cpus"));
}

void tst_MainWindowDesignCreation::systemDesignForExistingComponent()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV hwVLNV = copyOfSoc(window, "sysdesignsoc");
    auto before = readBack<Component>(window, hwVLNV);
    // Occupies the name that the settings suggest, so the dialog has to move on to "sys2".
    auto taken = QSharedPointer<SystemView>::create(QStringLiteral("sys"));
    before->setSystemViews(before->getSystemViews() << taken);
    QVERIFY(window.library()->writeModelToFile(before));
    // System views have a settings key of their own, apart from those for HW and SW view names.
    QSettings().setValue("Policies/SysViewNames", QStringList{"sys"});
    QString proposed;
    QString title;
    dialogs().answerDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        acceptDesignDialog("mapping", &proposed)(dialog);
    });

    window.createSystemDesign(hwVLNV);

    QCOMPARE(title, QStringLiteral("New System Design"));
    QCOMPARE(proposed, QStringLiteral("sys2"));
    // The design takes its name from the HW component and the typed view name: sysdesignsoc,
    // mapping and sysdesign.
    const VLNV designVLNV = vlnvOf(VLNV::DESIGN, "acme:ip:sysdesignsoc.mapping.sysdesign:1.0");
    const VLNV configurationVLNV =
        vlnvOf(VLNV::DESIGNCONFIGURATION, "acme:ip:sysdesignsoc.mapping.sysdesigncfg:1.0");
    auto after = readBack<Component>(window, hwVLNV);
    auto design = readBack<Design>(window, designVLNV);
    auto configuration = readBack<DesignConfiguration>(window, configurationVLNV);
    QVERIFY(design);
    QVERIFY(configuration);
    auto systemView = after->findSystemView(QStringLiteral("mapping"));
    QVERIFY(systemView);
    QCOMPARE(systemView->getHierarchyRef(), configurationVLNV);
    // The script types just a view name and a version, so the HW view "structure" is taken over
    // without being chosen.
    QCOMPARE(systemView->getHWViewRef(), QStringLiteral("structure"));
    QCOMPARE(columnsOf(*design), QStringList({"SW Components/2/379", "SW Components/2/379"}));
    QCOMPARE(design->getDesignImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(configuration->getDesignRef(), designVLNV);
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), designVLNV);
    QVERIFY(!currentTab(window)->isProtected());
    verifyNoBatchOpen(window);
}

// Supplies main() for the test program. The moc output has to be included after it because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_MainWindowDesignCreation)
#include "tst_MainWindowDesignCreation.moc"
