/*
 * Drives an HWDesignWidget through its public calls and checks what it shows, what it asks the
 * user and what it leaves on disk. A temporary library is filled afresh before each test, and a
 * tab opened on one of its components reads and writes the files there. Modal dialogs, message
 * boxes and file choosers are answered from the shared ScriptedUserDialogs script, so a test
 * queues its answers, in the order the questions will come, before the call that raises them.
 * Results are read from the tab and its diagram, from signal spies set up just before the call
 * under test, and from the library's models and files. After each test the tab is destroyed and
 * the script must have no answer left.
 */
#include "designeditors/diagramkit/SceneMouse.h"
#include "support/FolderCopy.h"
#include "support/SchemaCheck.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/DockWindowFlag.h>
#include <common/IEditProvider.h>
#include <common/NewObjectDialog.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWConnectionEndpoint.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/OffPageConnectorItem.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// The refresh signal spied on below carries this pointer type. QSignalSpy stores arguments as
// QVariants, so the type has to be known to the meta-type system; initTestCase adds the run-time
// registration.
Q_DECLARE_METATYPE(const HWDesignWidget*)

namespace
{
// The strings read vendor:library:name:version. The name endings matter: tests of new designs and
// of save as expect ".comp" to give way to ".design" and ".designcfg".
const VLNV BOARD = TestLibrary::component("acme:ip:board.comp:1.0");
const VLNV BOARD_DESIGN = TestLibrary::design("acme:ip:board.design:1.0");
const VLNV BOARD_CONFIGURATION = TestLibrary::designConfiguration("acme:ip:board.designcfg:1.0");
const VLNV BOARD_FLAT_DESIGN = TestLibrary::design("acme:ip:board.flat.design:1.0");

// A component with a view through a configuration ("structural", whose component instantiation
// names the module board_top), a view straight onto a design ("flat"), a view whose design
// reference names the configuration ("indirect"), a flat view and two files: one below its folder
// and one beside it.
QSharedPointer<Component> boardComponent()
{
    auto component = QSharedPointer<Component>::create(BOARD);
    component->setImplementation(CorvenaAttribute::HW);

    // Views refer to instantiations by name, so "structural_cfg" and "rtl" here must match the
    // names given to the instantiation objects further down.
    auto structural = QSharedPointer<View>::create(QStringLiteral("structural"));
    structural->setDesignConfigurationInstantiationRef(QStringLiteral("structural_cfg"));
    structural->setComponentInstantiationRef(QStringLiteral("rtl"));
    auto flat = QSharedPointer<View>::create(QStringLiteral("flat"));
    flat->setDesignInstantiationRef(QStringLiteral("flat_design"));
    // This view carries both kinds of reference, which lets opening() check that the configuration
    // wins over the design.
    auto both = QSharedPointer<View>::create(QStringLiteral("both"));
    both->setDesignConfigurationInstantiationRef(QStringLiteral("structural_cfg"));
    both->setDesignInstantiationRef(QStringLiteral("flat_design"));
    auto indirect = QSharedPointer<View>::create(QStringLiteral("indirect"));
    indirect->setDesignInstantiationRef(QStringLiteral("indirect_design"));
    // A view with a component instantiation and no design or configuration reference: it has no
    // hierarchy to open.
    auto rtl = QSharedPointer<View>::create(QStringLiteral("rtl"));
    rtl->setComponentInstantiationRef(QStringLiteral("rtl"));
    component->getViews()->append({structural, flat, both, indirect, rtl});

    // Shared by the views "structural" and "rtl". Its module name is what findEntityName() returns
    // for "structural" and what the proposed VHDL file is named after.
    auto implementation = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("rtl"));
    implementation->setModuleName(QStringLiteral("board_top"));
    component->getComponentInstantiations()->append(implementation);
    auto configurationInstantiation =
        QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("structural_cfg"));
    configurationInstantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(BOARD_CONFIGURATION));
    component->getDesignConfigurationInstantiations()->append(configurationInstantiation);
    auto designInstantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("flat_design"));
    designInstantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(BOARD_FLAT_DESIGN));
    component->getDesignInstantiations()->append(designInstantiation);
    // A design instantiation that points at a configuration's VLNV: opening must follow it through
    // the configuration to BOARD_DESIGN, not take it for a design.
    auto indirectInstantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("indirect_design"));
    indirectInstantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(BOARD_CONFIGURATION));
    component->getDesignInstantiations()->append(indirectInstantiation);

    auto sources = QSharedPointer<FileSet>::create(QStringLiteral("sources"));
    // Both names are relative to the component's folder. The first lies below it and is copied by
    // save as; the second climbs out of it with ".." and is not, so the copy has to point back at
    // it.
    sources->addFile(QSharedPointer<File>::create(QStringLiteral("src/board.vhd"), QStringLiteral("vhdlSource")));
    sources->addFile(QSharedPointer<File>::create(QStringLiteral("../shared/common.vhd"), QStringLiteral("vhdlSource")));
    component->getFileSets()->append(sources);
    return component;
}

// Tests count this one instance after a load or a save as, to tell that the design's content came
// through and not just an empty design with the right VLNV.
QSharedPointer<Design> designWithTimer(const VLNV& vlnv)
{
    auto design = QSharedPointer<Design>::create(vlnv);
    design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(QStringLiteral("timer_0"),
        QSharedPointer<ConfigurableVLNVReference>::create(TestLibrary::component("acme:ip:timer:1.0"))));
    return design;
}

// Makes the parent folders first, because QFile::open creates no folders, and replaces any earlier
// content. A failed QVERIFY marks the test as failed but returns from this helper only.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so a comparison with non-empty expected text also
// fails when the file is missing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ways a save as is made to fail. The values travel through the test data as int, which spares
// the enum a meta-type declaration.
enum SaveAsFailure { Cancelled, FolderBlocked, ConfigurationTaken };

// Answers the save-as dialog with the VLNV; when blocked, a plain file stands where the dialog's
// folder would be made.
void answerSaveAs(const VLNV& vlnv, bool blockFolder = false)
{
    // The lambda runs later, when saveAs() opens its dialog and this function has long returned;
    // hence the captures by value.
    ScriptedUserDialogs::current().answerDialog([vlnv, blockFolder](QDialog& dialog) {
        auto* objectDialog = qobject_cast<NewObjectDialog*>(&dialog);
        QVERIFY(objectDialog);
        QCOMPARE(dialog.windowTitle(), QString("Save As"));
        // Save as proposes no version, so the user has to choose one.
        QVERIFY(objectDialog->getVLNV().getVersion().isEmpty());
        objectDialog->setVLNV(vlnv);
        // The folder has to follow the VLNV just set before getPath() is read below, or the
        // blocking file would stand at the place of the old proposal.
        objectDialog->updateDirectory();
        if (blockFolder)
        {
            writeFile(objectDialog->getPath(), "not a folder");
        }
        objectDialog->accept();
    });
}

// Fills the column dialog: name, type, and for a custom column the allowed items.
void answerColumn(const QString& name, const QString& type, unsigned int allowedItems)
{
    // Captures by value for the same reason as in answerSaveAs: the dialog opens after this
    // function has returned.
    ScriptedUserDialogs::current().answerDialog([=](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QString("Add Column"));
        dialog.findChild<QLineEdit*>()->setText(name);
        auto* types = dialog.findChild<QComboBox*>();
        // findText gives -1 for a text that is not offered, which clears the selection, so a
        // renamed type shows up as a wrong column in the test and not as a crash.
        types->setCurrentIndex(types->findText(type));
        // Bit i of the mask stands for check box i in the order findChildren returns them: 12 is
        // binary 1100, so boxes 2 and 3 are ticked and boxes 0 and 1 are cleared.
        const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
        for (int i = 0; i < boxes.size(); ++i)
        {
            boxes.at(i)->setChecked(allowedItems & (1u << i));
        }
        dialog.accept();
    });
}

// The requests without the library scan's progress dialogs.
QList<ScriptedUserDialogs::Request> questionsAndChoosers(const QList<ScriptedUserDialogs::Request>& requests)
{
    // Keeps the order of the remaining requests; the VHDL tests rely on it when they pick the file
    // chooser by index. Scripted dialogs of the tests' own are dropped too, since they are of the
    // same kind.
    QList<ScriptedUserDialogs::Request> result;
    for (const ScriptedUserDialogs::Request& request : requests)
    {
        if (request.kind != ScriptedUserDialogs::Dialog)
        {
            result.append(request);
        }
    }
    return result;
}

// Compares endings only, so it does not matter which folder part the component stores in front of
// the file name.
bool listsFileEndingWith(const Component& component, const QString& end)
{
    for (const QSharedPointer<FileSet>& fileSet : *component.getFileSets())
    {
        for (const QString& name : fileSet->getFileNames())
        {
            if (name.endsWith(end))
            {
                return true;
            }
        }
    }
    return false;
}

// Every box, port and top-level item of the tab's diagram with its place, one line each.
QStringList picture(const HWDesignWidget& tab)
{
    // Two pictures can be compared as lists: equal lists mean the same names at the same scene
    // places. Positions are scene positions, so a port that moved along with its box counts as
    // moved.
    QStringList lines;
    for (QGraphicsItem* item : tab.getDiagram()->items())
    {
        if (auto* instance = dynamic_cast<HWComponentItem*>(item))
        {
            lines.append(QString("instance %1 at %2,%3 height %4").arg(instance->name())
                .arg(instance->scenePos().x()).arg(instance->scenePos().y()).arg(instance->rect().height()));
        }
        else if (auto* endpoint = dynamic_cast<HWConnectionEndpoint*>(item))
        {
            // Off-page connectors are endpoints as well but are no ports of a box or of the top
            // component, so they are left out.
            if (endpoint->type() == OffPageConnectorItem::TYPE)
            {
                continue;
            }
            // A port on a box is written with the box's name, as in "port timer_0.irq at 10,20";
            // an endpoint without an owner belongs to the top component and gets "top." instead.
            const QString owner = endpoint->getOwnerItem() ? endpoint->getOwnerItem()->name() + "." : QString("top.");
            lines.append(QString("port %1%2 at %3,%4").arg(owner, endpoint->name())
                .arg(endpoint->scenePos().x()).arg(endpoint->scenePos().y()));
        }
    }
    // The scene returns items by stacking order, which may differ between two diagrams of the same
    // design. Sorting makes the comparison depend on names and places alone.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Takes the first argument of each recorded signal, in order of emission. Comparing the whole list
// checks the texts and their number at once, and an empty list says that nothing was reported.
QStringList texts(const QSignalSpy& spy)
{
    QStringList result;
    for (const QList<QVariant>& arguments : spy)
    {
        result.append(arguments.first().toString());
    }
    return result;
}
}

// The HW design tab: how it is built, which views it opens and under what title, the design it
// creates for a component, new columns, save as and VHDL generation.
class tst_HWDesignWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each test function and around
    // each row of its data, so no row sees files left by another.
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void opening_data();
    void opening();
    void openingClearsTheModifiedMarkAndForwardsChanges();
    void vlnvsOfOtherKindsOpenNothing_data();
    void vlnvsOfOtherKindsOpenNothing();
    void designForComponent_data();
    void designForComponent();
    void designForNewComponent();
    void designForNewComponentFailures_data();
    void designForNewComponentFailures();
    void addColumn_data();
    void addColumn();

    void saveAsWritesTheCopyWithItsFiles();
    void saveAsOfAFlatDesignRepointsTheDesign();
    void saveAsWithoutADesignAsksNothing();
    void failedSaveAsLeavesTheTab_data();
    void failedSaveAsLeavesTheTab();
    void secondSaveKeepsTheDesignText();
    void savesKeepTheOrderOfTheInterfaces();
    void savedLayoutReopensAsSaved();

    void entityName();
    void vhdlProposalIsNamedAfterTheModuleOrTheComponent_data();
    void vhdlProposalIsNamedAfterTheModuleOrTheComponent();
    void vhdlGeneration_data();
    void vhdlGeneration();
    void vhdlRecordingThatCannotBeWritten();
    void vhdlStopsWhenTheSaveBeforeItFails();

private:
    // Replaces tab_ by a new tab on BOARD and returns null if the view does not open. Callers wrap
    // it in QVERIFY so that a failed opening ends the test at once.
    HWDesignWidget* openBoard(const QString& view = QStringLiteral("structural"));

    // The tab works on the library's handler, so the library has to outlive it. Members are
    // destroyed in reverse order of declaration, which is why tab_ comes second; cleanup also
    // drops the tab before init replaces the library.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<HWDesignWidget> tab_;
};

void tst_HWDesignWidget::initTestCase()
{
    // Qt looks a signal's argument types up by name at run time, which needs this registration in
    // addition to the declaration at the top.
    qRegisterMetaType<const HWDesignWidget*>();
}

void tst_HWDesignWidget::init()
{
    // The script is one object shared by all tests, so it starts over here in case an earlier test
    // ended early with answers still queued.
    ScriptedUserDialogs::current().reset();
    library_.reset(new TestLibrary);
    QVERIFY(library_->add(boardComponent(), "board"));
    QVERIFY(library_->add(designWithTimer(BOARD_DESIGN), "board"));
    QVERIFY(library_->add(designWithTimer(BOARD_FLAT_DESIGN), "board"));
    // The chain that "structural" opens is now complete: component, configuration, design. The
    // flat design added above is reached without a configuration.
    auto configuration = QSharedPointer<DesignConfiguration>::create(BOARD_CONFIGURATION);
    configuration->setDesignRef(BOARD_DESIGN);
    QVERIFY(library_->add(configuration, "board"));
    // The files named in the component's file set must exist on disk for save as to copy them.
    // Seen from the folder "board", "../shared/common.vhd" is this library's "shared/common.vhd".
    writeFile(library_->path() + "/board/src/board.vhd", "-- board\n");
    writeFile(library_->path() + "/shared/common.vhd", "-- common\n");
}

// The tab goes first, while its library still exists. An answer left over means that a question
// the test expected was not asked, and that fails the test even if all its own checks passed.
void tst_HWDesignWidget::cleanup()
{
    tab_.reset();
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

HWDesignWidget* tst_HWDesignWidget::openBoard(const QString& view)
{
    // The new widget is built before reset() destroys the old one, so two tabs exist for a moment
    // on the same library. After a failed opening tab_ still holds the unopened widget.
    tab_.reset(new HWDesignWidget(library_->handler(), nullptr));
    if (!tab_->setDesign(BOARD, view))
    {
        return nullptr;
    }
    return tab_.data();
}

void tst_HWDesignWidget::construction()
{
    HWDesignWidget tab(library_->handler(), nullptr);

    QCOMPARE(tab.getSupportedWindows(), 3839u);
    QCOMPARE(tab.getImplementation(), 0);
    auto* diagram = qobject_cast<HWDesignDiagram*>(tab.getDiagram());
    QVERIFY(diagram);
    QCOMPARE(tab.getView()->scene(), diagram);
    // A new tab can be edited until setProtection(true) is called.
    QVERIFY(!diagram->isProtected());
    QCOMPARE(diagram->getMode(), MODE_SELECT);

    // Protection is set both ways explicitly, so each expected number of draw modes stands next to
    // the state it belongs to: 63 when unprotected, 1 when protected.
    tab.setProtection(false);
    QCOMPARE(tab.getSupportedDrawModes(), 63u);
    tab.setProtection(true);
    QCOMPARE(tab.getSupportedDrawModes(), 1u);
}

void tst_HWDesignWidget::opening_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("configuration");

    QTest::newRow("through a configuration") << "structural" << "board.design (1.0) [HW Design]"
        << BOARD_CONFIGURATION.toString();
    // A design opened directly has no configuration; opening() turns the null pointer into an
    // empty string, which this row expects.
    QTest::newRow("straight onto a design") << "flat" << "board.flat.design (1.0) [HW Design]" << QString();
    // The view also names the flat design, so a title of "board.flat.design" here would mean that
    // the design reference was taken first.
    QTest::newRow("both references: the configuration's") << "both" << "board.design (1.0) [HW Design]"
        << BOARD_CONFIGURATION.toString();
    QTest::newRow("a design reference naming a configuration") << "indirect" << "board.design (1.0) [HW Design]"
        << BOARD_CONFIGURATION.toString();
}

void tst_HWDesignWidget::opening()
{
    QFETCH(QString, view);
    QVERIFY(openBoard(view));

    QTEST(tab_->getTitle(), "title");
    // The pointer is null for the flat view. Mapping it to an empty string lets one column cover
    // both cases without dereferencing null.
    const QSharedPointer<DesignConfiguration> configuration = tab_->getDiagram()->getDesignConfiguration();
    QTEST(configuration ? configuration->getVlnv().toString() : QString(), "configuration");
    QCOMPARE(tab_->getDiagram()->getDesign()->getComponentInstances()->size(), 1);
    // The document a tab stands for is the component, even though the title names the design
    // shown.
    QCOMPARE(tab_->getDocumentVLNV(), BOARD);
    QCOMPARE(tab_->getOpenViewName(), view);
}

void tst_HWDesignWidget::openingClearsTheModifiedMarkAndForwardsChanges()
{
    QVERIFY(openBoard());
    // Marked before the spies exist, so this change is not counted and the single modifiedChanged
    // expected below is the one that clears the mark.
    tab_->setModified(true);
    QSignalSpy modified(tab_.data(), &TabDocument::modifiedChanged);
    QSignalSpy changedWhileLoading(tab_.data(), &TabDocument::contentChanged);

    // Loads a second time into the same tab. Filling the diagram must not look like an edit by the
    // user, hence no contentChanged until the load is over.
    QVERIFY(tab_->setDesign(BOARD, "structural"));
    QCOMPARE(changedWhileLoading.count(), 0);
    QVERIFY(!tab_->isModified());
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.first().first().toBool(), false);
    QVERIFY(!tab_->getTitle().endsWith('*'));

    // After the load, every content change of the diagram marks the tab, through one connection.
    QSignalSpy changes(tab_.data(), &TabDocument::contentChanged);
    emit tab_->getDiagram()->contentChanged();
    QCOMPARE(changes.count(), 1);
    QVERIFY(tab_->isModified());
}

void tst_HWDesignWidget::vlnvsOfOtherKindsOpenNothing_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("view");

    QTest::newRow("a design, no view") << BOARD_DESIGN << QString();
    QTest::newRow("a design, a view") << BOARD_DESIGN << "structural";
    QTest::newRow("a configuration, no view") << BOARD_CONFIGURATION << QString();
    // This VLNV is typed as a component yet is not in the library, and it opens nothing.
    // designForNewComponent passes one of type INVALID instead, and there the dialog for a new
    // component appears.
    QTest::newRow("a component not in the library, no view") << TestLibrary::component("acme:ip:gone:1.0")
        << QString();
}

void tst_HWDesignWidget::vlnvsOfOtherKindsOpenNothing()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, view);
    // No answer is queued, as these cases must be turned down without asking the user anything.
    HWDesignWidget tab(library_->handler(), nullptr);

    QVERIFY(!tab.setDesign(vlnv, view));
    // A refused opening leaves no half-set identity behind: both VLNVs are still empty.
    QVERIFY(tab.getComponentVLNV().isEmpty());
    QVERIFY(tab.getIdentifyingVLNV().isEmpty());
}

void tst_HWDesignWidget::designForComponent_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");

    QTest::newRow("a trailing .comp is dropped") << "acme:ip:cpu.comp:1.0" << QString() << "acme:ip:cpu.design:1.0"
        << "acme:ip:cpu.designcfg:1.0";
    // Both parts go: "a.comp.b.comp" becomes "a.b", and ".design" and ".designcfg" are appended to
    // that.
    QTest::newRow("every .comp is dropped") << "acme:ip:a.comp.b.comp:1.0" << QString()
        << "acme:ip:a.b.design:1.0" << "acme:ip:a.b.designcfg:1.0";
    QTest::newRow("a name without .comp") << "acme:ip:timer:1.0" << QString() << "acme:ip:timer.design:1.0"
        << "acme:ip:timer.designcfg:1.0";
    // The counter goes into the version and not into the name: with cpu.design 1.0 taken, the new
    // design is cpu.design 1.0_2. The configuration's VLNV is free, so it stays at 1.0.
    QTest::newRow("a taken design gets a counter, the configuration not") << "acme:ip:cpu.comp:1.0"
        << "acme:ip:cpu.design:1.0" << "acme:ip:cpu.design:1.0_2" << "acme:ip:cpu.designcfg:1.0";
}

void tst_HWDesignWidget::designForComponent()
{
    QFETCH(QString, component);
    QFETCH(QString, existing);
    const VLNV componentVLNV = TestLibrary::component(component);
    // A row may name a component the test library holds already; adding one is needed only when it
    // does not.
    if (!library_->handler()->contains(componentVLNV))
    {
        auto created = QSharedPointer<Component>::create(componentVLNV);
        created->setImplementation(CorvenaAttribute::HW);
        QVERIFY(library_->add(created));
    }
    if (!existing.isEmpty())
    {
        QVERIFY(library_->add(QSharedPointer<Design>::create(TestLibrary::design(existing))));
    }
    HWDesignWidget tab(library_->handler(), nullptr);

    // An empty view name on a component without a hierarchy makes the tab create a design, a
    // configuration and a view, and open them straight away.
    QVERIFY(tab.setDesign(componentVLNV, QString()));

    QFETCH(QString, design);
    QFETCH(QString, configuration);
    const VLNV designVLNV = TestLibrary::design(design);
    const VLNV configurationVLNV = TestLibrary::designConfiguration(configuration);
    QVERIFY(library_->handler()->contains(designVLNV));
    QVERIFY(library_->handler()->contains(configurationVLNV));
    // The new view is called "structural", although the caller named none.
    QCOMPARE(tab.getOpenViewName(), QString("structural"));
    QCOMPARE(tab.getIdentifyingVLNV(), designVLNV);
    QCOMPARE(tab.getTitle(), QString("%1 (%2) [HW Design]").arg(designVLNV.getName(), designVLNV.getVersion()));

    // The component on disk names the configuration through the new view's instantiation.
    const auto written = library_->handler()->getModel(componentVLNV).dynamicCast<Component>();
    // dynamicCast gives null for a missing model or one of another kind, so this check must come
    // before the pointer is used.
    QVERIFY(written);
    QCOMPARE(written->getHierRef("structural"), configurationVLNV);
    QCOMPARE(written->getDesignConfigurationInstantiations()->last()->name(),
        QString("structural_design_configuration"));
    QCOMPARE(library_->handler()->getModel(configurationVLNV).dynamicCast<DesignConfiguration>()->getDesignRef(),
        designVLNV);

    // Versions are NMTOKENs: the one with a counter too.
    SKIP_WITHOUT_SCHEMA();
    for (const VLNV& vlnv : {componentVLNV, designVLNV, configurationVLNV})
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(readFile(library_->handler()->getPath(vlnv)), &report), qPrintable(report));
    }
}

void tst_HWDesignWidget::designForNewComponent()
{
    const VLNV asked = TestLibrary::component("acme:ip:fresh.comp:1.0");
    ScriptedUserDialogs::current().answerDialog([asked](QDialog& dialog) {
        auto* objectDialog = qobject_cast<NewObjectDialog*>(&dialog);
        QVERIFY(objectDialog);
        QCOMPARE(objectDialog->getVLNV().getName(), QString("fresh.comp"));
        // Chooses a firmness in the dialog, so the test can tell below that the user's choice
        // reaches the new component.
        objectDialog->setAttributes(CorvenaAttribute::IP, CorvenaAttribute::FIXED);
        objectDialog->accept();
    });
    HWDesignWidget tab(library_->handler(), nullptr);

    // The INVALID type stands for a component that does not exist yet. The dialog starts from the
    // name given here, and accepting it creates the component, then the design and configuration.
    QVERIFY(tab.setDesign(VLNV(VLNV::INVALID, "acme", "ip", "fresh.comp", "1.0"), QString()));

    QCOMPARE(tab.getComponentVLNV(), asked);
    QCOMPARE(tab.getEditedComponent()->getFirmness(), CorvenaAttribute::FIXED);
    QVERIFY(library_->handler()->contains(TestLibrary::design("acme:ip:fresh.design:1.0")));
    QCOMPARE(tab.getTitle(), QString("fresh.design (1.0) [HW Design]"));
}

void tst_HWDesignWidget::designForNewComponentFailures_data()
{
    QTest::addColumn<bool>("blockFolder");
    QTest::addColumn<QStringList>("errors");

    // Cancelling is the user's choice and no error, so the expected list of messages is empty.
    QTest::newRow("dialog cancelled") << false << QStringList();
    QTest::newRow("folder is a plain file") << true << QStringList{"Error saving design to disk."};
}

void tst_HWDesignWidget::designForNewComponentFailures()
{
    QFETCH(bool, blockFolder);
    const VLNV asked(VLNV::INVALID, "acme", "ip", "blocked.comp", "1.0");
    ScriptedUserDialogs::current().answerDialog([blockFolder](QDialog& dialog) {
        auto* objectDialog = qobject_cast<NewObjectDialog*>(&dialog);
        if (!blockFolder)
        {
            dialog.reject();
            return;
        }
        // A plain file at the dialog's path makes it impossible to create a folder of that name,
        // so saving fails on any platform without changing permissions.
        writeFile(objectDialog->getPath(), "not a folder");
        objectDialog->accept();
    });
    // This message box comes only after the dialog above is accepted, so its answer is queued
    // second. On the cancelled row it must not be queued, or cleanup would find it left over.
    if (blockFolder)
    {
        // The library says that it cannot make the folder.
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    HWDesignWidget tab(library_->handler(), nullptr);
    QSignalSpy errors(&tab, &TabDocument::errorMessage);

    QVERIFY(!tab.setDesign(asked, QString()));

    QTEST(texts(errors), "errors");
    QVERIFY(tab.getComponentVLNV().isEmpty());
    // Nothing may be registered for documents that were not written, neither the component nor its
    // design.
    QVERIFY(!library_->handler()->contains(TestLibrary::component("acme:ip:blocked.comp:1.0")));
    QVERIFY(!library_->handler()->contains(TestLibrary::design("acme:ip:blocked.design:1.0")));
}

void tst_HWDesignWidget::addColumn_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<unsigned int>("ticked");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<unsigned int>("allowedItems");
    QTest::addColumn<unsigned int>("width");

    // For the two fixed types no box is ticked, and the allowed items follow from the type: 1 for
    // IO and 2 for components. An IO column is also narrower, 119 against 319.
    QTest::newRow("IO") << "IO" << 0u << int(ColumnTypes::IO) << 1u << 119u;
    QTest::newRow("components") << "Components" << 0u << int(ColumnTypes::COMPONENTS) << 2u << 319u;
    QTest::newRow("custom, all four boxes") << "Custom" << 15u << int(ColumnTypes::CUSTOM) << 15u << 319u;
    // For a custom column the ticked mask passes through unchanged: 12 goes into the dialog and 12
    // is expected in the column.
    QTest::newRow("custom, channels and bridges") << "Custom" << 12u << int(ColumnTypes::CUSTOM) << 12u << 319u;
}

void tst_HWDesignWidget::addColumn()
{
    QFETCH(QString, type);
    QFETCH(unsigned int, ticked);
    QVERIFY(openBoard());
    // The number of columns the design starts with is read and not assumed, so the test depends
    // only on the difference.
    const int columnsBefore = tab_->getDiagram()->getLayout()->getColumns().size();

    answerColumn("added", type, ticked);
    tab_->addColumn();

    const QList<GraphicsColumn*> columns = tab_->getDiagram()->getLayout()->getColumns();
    QCOMPARE(columns.size(), columnsBefore + 1);
    const QSharedPointer<ColumnDesc> desc = columns.last()->getColumnDesc();
    QCOMPARE(desc->name(), QString("added"));
    QTEST(int(desc->getContentType()), "contentType");
    QTEST(desc->getAllowedItems(), "allowedItems");
    QTEST(desc->getWidth(), "width");
    // The column is added through the edit history, so the user can take it back.
    QVERIFY(tab_->getEditProvider()->canUndo());

    // A rejected dialog adds nothing.
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    tab_->addColumn();
    QCOMPARE(tab_->getDiagram()->getLayout()->getColumns().size(), columnsBefore + 1);
}

void tst_HWDesignWidget::saveAsWritesTheCopyWithItsFiles()
{
    QVERIFY(openBoard());
    tab_->setModified(true);
    const VLNV copyVLNV = TestLibrary::component("acme:ip:copy.comp:2.0");
    answerSaveAs(copyVLNV);

    QVERIFY(tab_->saveAs());

    // After a save as the title names the component, whereas after opening it names the design.
    // The exact text also shows that no mark for unsaved changes is left, though the tab was
    // modified before.
    QCOMPARE(tab_->getTitle(), QString("copy.comp (2.0) [HW Design]"));
    QCOMPARE(tab_->getComponentVLNV(), copyVLNV);
    // The names follow the component's: "copy.comp" 2.0 gives "copy.design" 2.0 and
    // "copy.designcfg" 2.0, each stored as name.version.xml in the copy's folder.
    QCOMPARE(tab_->getIdentifyingVLNV(), TestLibrary::design("acme:ip:copy.design:2.0"));
    const QString folder = QFileInfo(library_->handler()->getPath(copyVLNV)).absolutePath();
    QVERIFY(QFileInfo::exists(folder + "/copy.design.2.0.xml"));
    QVERIFY(QFileInfo::exists(folder + "/copy.designcfg.2.0.xml"));
    QCOMPARE(readFile(folder + "/src/board.vhd"), QByteArray("-- board\n"));

    // Read back: only the open view's instantiation names the new configuration; the file beside
    // the old folder is kept where it is.
    library_->handler()->rescanLibrary();
    // Fetched after the rescan, so the checks see what the files on disk hold and not objects the
    // tab still has in memory.
    const auto copy = library_->handler()->getModel(copyVLNV).dynamicCast<Component>();
    QVERIFY(copy);
    QCOMPARE(copy->getHierRef("structural"), TestLibrary::designConfiguration("acme:ip:copy.designcfg:2.0"));
    QCOMPARE(copy->getHierRef("flat"), BOARD_FLAT_DESIGN);
    const QStringList files = copy->getFileSets()->first()->getFileNames();
    // The file below the old folder was copied along, so its relative name stays valid. The one
    // beside the folder was not, so its name must now lead to the original; cleanPath removes any
    // ".." before comparing.
    QCOMPARE(files.first(), QString("src/board.vhd"));
    QCOMPARE(QDir::cleanPath(files.last()), QDir::cleanPath(library_->path() + "/shared/common.vhd"));
    const auto configuration = library_->handler()->getModel(
        TestLibrary::designConfiguration("acme:ip:copy.designcfg:2.0")).dynamicCast<DesignConfiguration>();
    // The copied configuration has to name the copied design. If it still named BOARD_DESIGN,
    // edits to the copy would end up in the original.
    QCOMPARE(configuration->getDesignRef(), TestLibrary::design("acme:ip:copy.design:2.0"));
    QCOMPARE(library_->handler()->getModel(TestLibrary::design("acme:ip:copy.design:2.0"))
                 .dynamicCast<Design>()->getComponentInstances()->size(), 1);

    // The originals stay as they were.
    QCOMPARE(library_->handler()->getModel(BOARD).dynamicCast<Component>()->getHierRef("structural"),
        BOARD_CONFIGURATION);

    // Later saves write the copy and the new configuration.
    tab_->getEditedComponent()->setDescription("saved later");
    QVERIFY(tab_->save());
    QCOMPARE(library_->handler()->getModel(copyVLNV).dynamicCast<Component>()->getDescription(),
        QString("saved later"));
    QVERIFY(library_->handler()->getModel(BOARD).dynamicCast<Component>()->getDescription().isEmpty());

    SKIP_WITHOUT_SCHEMA();
    for (const QString& file : {"copy.comp.2.0.xml", "copy.design.2.0.xml", "copy.designcfg.2.0.xml"})
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(readFile(folder + "/" + file), &report), qPrintable(report));
    }
}

void tst_HWDesignWidget::saveAsOfAFlatDesignRepointsTheDesign()
{
    QVERIFY(openBoard("flat"));
    // A name without ".comp" is used as it is, so the design is called "flatcopy.design".
    const VLNV copyVLNV = TestLibrary::component("acme:ip:flatcopy:1.0");
    answerSaveAs(copyVLNV);

    QVERIFY(tab_->saveAs());

    library_->handler()->rescanLibrary();
    const auto copy = library_->handler()->getModel(copyVLNV).dynamicCast<Component>();
    // The view opened is the one repointed. "structural" keeps its old configuration, and none is
    // created, because the flat view had none to copy.
    QCOMPARE(copy->getHierRef("flat"), TestLibrary::design("acme:ip:flatcopy.design:1.0"));
    QCOMPARE(copy->getHierRef("structural"), BOARD_CONFIGURATION);
    QVERIFY(!library_->handler()->contains(TestLibrary::designConfiguration("acme:ip:flatcopy.designcfg:1.0")));
    QCOMPARE(tab_->getTitle(), QString("flatcopy (1.0) [HW Design]"));
}

void tst_HWDesignWidget::saveAsWithoutADesignAsksNothing()
{
    // A tab on which setDesign() was not called. Save as returns false before any dialog opens; no
    // answer is queued for one.
    HWDesignWidget tab(library_->handler(), nullptr);
    QSignalSpy errors(&tab, &TabDocument::errorMessage);

    QVERIFY(!tab.saveAs());

    QVERIFY(errors.isEmpty());
    QVERIFY(tab.getComponentVLNV().isEmpty());
}

void tst_HWDesignWidget::failedSaveAsLeavesTheTab_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("othersWritten");
    QTest::newRow("dialog cancelled") << int(Cancelled) << false;
    // The folder cannot be made, so none of the documents gets written.
    QTest::newRow("target folder is a plain file") << int(FolderBlocked) << false;
    // Here the folder is fine and just one file is refused. The save as counts as failed as a
    // whole, although the design and the component have been written.
    QTest::newRow("configuration's file taken: the other two are still written") << int(ConfigurationTaken)
        << true;
}

void tst_HWDesignWidget::failedSaveAsLeavesTheTab()
{
    QFETCH(int, failure);
    QFETCH(bool, othersWritten);
    QVERIFY(openBoard());
    tab_->setModified(true);
    const QString title = tab_->getTitle();
    const VLNV copyVLNV = TestLibrary::component("acme:ip:blocked.comp:1.0");
    QString folder;
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    if (failure == Cancelled)
    {
        dialogs.answerDialog([](QDialog& dialog) { dialog.reject(); });
    }
    else if (failure == FolderBlocked)
    {
        answerSaveAs(copyVLNV, true);
        // The library cannot make the folder for any of the three documents.
        for (int i = 0; i < 3; ++i)
        {
            dialogs.answerButton(QMessageBox::Ok);
        }
    }
    else
    {
        // folder is captured by reference because the test reads it afterwards; that is sound
        // since the lambda runs inside saveAs(), while the variable is alive. The VLNV is captured
        // by value.
        dialogs.answerDialog([&folder, copyVLNV](QDialog& dialog) {
            auto* objectDialog = qobject_cast<NewObjectDialog*>(&dialog);
            objectDialog->setVLNV(copyVLNV);
            objectDialog->updateDirectory();
            folder = objectDialog->getPath();
            // The path is the file name that save as will give the configuration: "blocked.comp"
            // 1.0 becomes "blocked.designcfg.1.0.xml". The content serves below to show that the
            // file was left alone.
            writeFile(folder + "/blocked.designcfg.1.0.xml", "someone else's file");
            objectDialog->accept();
        });
        // Not replaced: the configuration is not written.
        dialogs.answerButton(QMessageBox::No);
    }
    QSignalSpy errors(tab_.data(), &TabDocument::errorMessage);

    QVERIFY(!tab_->saveAs());

    // Works in both directions: the message must be there for the two real failures and must be
    // absent after a cancel.
    QCOMPARE(texts(errors).contains("Error saving design to disk."), failure != Cancelled);
    if (othersWritten)
    {
        QVERIFY(QFileInfo::exists(folder + "/blocked.design.1.0.xml"));
        QVERIFY(QFileInfo::exists(folder + "/blocked.comp.1.0.xml"));
        QCOMPARE(readFile(folder + "/blocked.designcfg.1.0.xml"), QByteArray("someone else's file"));
    }
    // Title, modified mark, component and design must all be the old ones, even where part of the
    // copy reached the disk; otherwise the next save would mix the two sets of documents.
    QCOMPARE(tab_->getTitle(), title);
    QVERIFY(tab_->isModified());
    QCOMPARE(tab_->getComponentVLNV(), BOARD);
    QCOMPARE(tab_->getDiagram()->getDesign()->getVlnv(), BOARD_DESIGN);
    QCOMPARE(tab_->getIdentifyingVLNV(), BOARD_DESIGN);

    // The tab still saves the documents it was opened with.
    QVERIFY(tab_->save());
    QVERIFY(!tab_->isModified());
}

void tst_HWDesignWidget::secondSaveKeepsTheDesignText()
{
    // What a load adds (routes, a temporary port, visibility records) is written once.
    auto design = library_->handler()->getModel(BOARD_DESIGN).dynamicCast<Design>();
    design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(QStringLiteral("timer_1"),
        QSharedPointer<ConfigurableVLNVReference>::create(TestLibrary::component("acme:ip:timer:1.0"))));
    auto link = QSharedPointer<Interconnection>::create(QStringLiteral("link"),
        QSharedPointer<ActiveInterface>::create(QStringLiteral("timer_0"), QStringLiteral("ctrl")));
    link->getActiveInterfaces()->append(
        QSharedPointer<ActiveInterface>::create(QStringLiteral("timer_1"), QStringLiteral("ctrl")));
    design->getInterconnections()->append(link);
    // Ties the port "irq" of timer_0 to the constant "1", a connection with a single end on an
    // instance.
    auto tie = QSharedPointer<AdHocConnection>::create(QStringLiteral("tie"));
    tie->setTiedValue(QStringLiteral("1"));
    tie->getInternalPortReferences()->append(
        QSharedPointer<PortReference>::create(QStringLiteral("irq"), QStringLiteral("timer_0")));
    design->getAdHocConnections()->append(tie);
    QVERIFY(library_->handler()->writeModelToFile(design));

    // The first save also stores the places of the instances; a stored place is written after the
    // other layout data of its instance.
    QVERIFY(openBoard());
    QVERIFY(tab_->save());
    // Opening creates a new widget, so the load runs again from the file just written. Saving
    // twice on one tab would not show what a load adds.
    QVERIFY(openBoard());
    QVERIFY(tab_->save());
    const QString path = library_->handler()->getPath(BOARD_DESIGN);
    // The reference is the text after the second save, when stored places have settled into their
    // final order. The third round must reproduce it byte for byte.
    const QByteArray saved = readFile(path);

    QVERIFY(openBoard());
    QVERIFY(tab_->save());
    // Compared as text, so that a failure prints readable XML.
    QCOMPARE(QString::fromUtf8(readFile(path)), QString::fromUtf8(saved));
}

// The top component's interfaces stay in the order the component gives them, save after save;
// one drawn in the diagram comes after them.
void tst_HWDesignWidget::savesKeepTheOrderOfTheInterfaces()
{
    auto board = library_->handler()->getModel(BOARD).dynamicCast<Component>();
    // Deliberately neither in ascending nor in descending alphabetical order, so that any sorting
    // by name on the way to the file shows up.
    const QStringList order {"west", "east", "north", "south"};
    for (const QString& name : order)
    {
        auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(name);
        board->getBusInterfaces()->append(busInterface);
    }
    QVERIFY(library_->handler()->writeModelToFile(board));
    QVERIFY(openBoard());
    // The window needs a real size and has to be exposed before the mouse events, so that the view
    // maps scene points to places inside its viewport.
    tab_->resize(1200, 800);
    tab_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab_.data()));
    tab_->setMode(MODE_INTERFACE);
    SceneMouse mouse(*tab_->getView());
    // Press and release at the same scene point, in interface mode, place a new interface in the
    // free area there; the check below expects it under the name "bus".
    mouse.press(QPointF(60, 500));
    mouse.release(QPointF(60, 500));

    // Repeated because an order could also change from one save to the next, for example by being
    // reversed each time.
    for (int save = 0; save < 3; ++save)
    {
        QVERIFY(tab_->save());
        const auto written = library_->handler()->getModel(BOARD).dynamicCast<Component>();
        QVERIFY(written);
        QCOMPARE(written->getBusInterfaceNames(), order + QStringList {"bus"});
    }
}

// The example soc.design, whose layout no one stored: saved and opened again, every instance and
// every port stands where it stood, each port at a place of its own.
void tst_HWDesignWidget::savedLayoutReopensAsSaved()
{
    // The examples are copied into the temporary library, so the saves below change the copies and
    // leave the source tree alone. The rescan then makes the library aware of the copied files.
    const QString examples = QFINDTESTDATA("../../../examples/corvena.org");
    QVERIFY(!examples.isEmpty());
    for (const QString& folder : QStringList {"ip", "interface"})
    {
        QVERIFY(copyFolder(examples + "/" + folder, library_->path() + "/examples/" + folder));
    }
    library_->handler()->rescanLibrary();
    const VLNV soc(VLNV::COMPONENT, "corvena.org", "ip", "soc", "1.0");

    HWDesignWidget first(library_->handler(), nullptr);
    QVERIFY(first.setDesign(soc, "structural"));
    const QStringList shown = picture(first);
    // Guards against a trivial pass: two empty diagrams would also compare equal.
    QVERIFY(shown.size() > 4);
    QStringList places;
    for (const QString& line : shown)
    {
        if (line.startsWith("port "))
        {
            // Drops the port's name and keeps owner and place: "port timer_0.irq at 10,20" gives
            // "port timer_0" and "at 10,20". Two ports of one owner at the same spot thus become
            // equal strings.
            places.append(line.section('.', 0, 0) + line.section(' ', 2));
        }
    }
    // A set drops duplicates, so equal sizes mean that no two ports share a place.
    QCOMPARE(QSet<QString>(places.cbegin(), places.cend()).size(), places.size());
    QVERIFY(first.save());

    // The first round checks what the first tab saved. The second checks the save of a reopened
    // tab, which could shift items even if the first save was right.
    for (int reopening = 0; reopening < 2; ++reopening)
    {
        HWDesignWidget again(library_->handler(), nullptr);
        QVERIFY(again.setDesign(soc, "structural"));
        QCOMPARE(picture(again), shown);
        QVERIFY(again.save());
    }
}

void tst_HWDesignWidget::entityName()
{
    QVERIFY(openBoard());
    QCOMPARE(tab_->findEntityName(), QString("board_top"));
    // The flat view refers to no component instantiation, so there is no module name to find and
    // the result is empty.
    QVERIFY(openBoard("flat"));
    QVERIFY(tab_->findEntityName().isEmpty());
}

// The file proposed is named after the open view's module, else after the component, never ".vhd"
// alone; it lies in the component's folder.
void tst_HWDesignWidget::vhdlProposalIsNamedAfterTheModuleOrTheComponent_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("the module of the open view") << "structural" << "board_top.vhd";
    // The full name of the component is kept, including its ".comp".
    QTest::newRow("the component without a module") << "flat" << "board.comp.vhd";
}

void tst_HWDesignWidget::vhdlProposalIsNamedAfterTheModuleOrTheComponent()
{
    QFETCH(QString, view);
    QFETCH(QString, proposed);
    QVERIFY(openBoard(view));
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // An empty path is what a cancelled file chooser returns, so the test sees the proposal
    // without generating anything.
    dialogs.answerPath(QString());

    tab_->onVhdlGenerate();

    const QList<ScriptedUserDialogs::Request> requests = questionsAndChoosers(dialogs.requests());
    // Exactly one request: the tab is unmodified, so it does not ask about saving, and after the
    // cancel it does not ask about recording.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().directory,
        QFileInfo(library_->handler()->getPath(BOARD)).absolutePath() + "/" + proposed);
}

void tst_HWDesignWidget::vhdlGeneration_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("recordAnswer");
    QTest::addColumn<bool>("listed");

    QTest::newRow("unmodified, recorded") << false << int(QMessageBox::Yes) << false;
    // The file is generated all the same; only the component and its file on disk stay as they
    // are.
    QTest::newRow("unmodified, not recorded") << false << int(QMessageBox::No) << false;
    QTest::newRow("modified and saved first") << true << int(QMessageBox::Yes) << false;
    // NoButton stands for "no question expected": src/board.vhd is already in the component's file
    // set, so there is nothing to record.
    QTest::newRow("a file the component lists asks nothing") << false << int(QMessageBox::NoButton) << true;
}

void tst_HWDesignWidget::vhdlGeneration()
{
    QFETCH(bool, modified);
    QFETCH(int, recordAnswer);
    const auto record = QMessageBox::StandardButton(recordAnswer);
    QFETCH(bool, listed);
    QVERIFY(openBoard());
    const QString componentPath = library_->handler()->getPath(BOARD);
    const QString folder = QFileInfo(componentPath).absolutePath();
    const QString output = listed ? folder + "/src/board.vhd" : folder + "/board_top.vhd";
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // The answers are queued in the order of the questions: save the changes, choose the file,
    // record it. The first is asked only for a modified tab and the last only for a file not yet
    // listed.
    if (modified)
    {
        tab_->setModified(true);
        dialogs.answerButton(QMessageBox::Yes);
    }
    dialogs.answerPath(output);
    if (record != QMessageBox::NoButton)
    {
        dialogs.answerButton(record);
    }
    // Taken before generation, to compare with the file afterwards.
    const QByteArray componentText = readFile(componentPath);
    // refresh is overloaded, so qOverload has to pick the one that passes the widget.
    QSignalSpy refreshed(tab_.data(), qOverload<const HWDesignWidget*>(&HWDesignWidget::refresh));
    QSignalSpy errors(tab_.data(), &TabDocument::errorMessage);

    tab_->onVhdlGenerate();

    QCOMPARE(texts(errors), QStringList());
    QVERIFY(!tab_->isModified());
    const QList<ScriptedUserDialogs::Request> requests = questionsAndChoosers(dialogs.requests());
    // The question about saving comes before the chooser if the tab is modified, which moves the
    // chooser from index 0 to 1.
    const ScriptedUserDialogs::Request& chooser = requests.at(modified ? 1 : 0);
    QCOMPARE(chooser.kind, ScriptedUserDialogs::SaveFile);
    QCOMPARE(chooser.caption, QString("Set the directory where the vhdl file is created to"));
    QCOMPARE(chooser.filter, QString("Vhdl files (*.vhd)"));
    // The proposal is the module's name even on the row where the user then picks another file.
    QCOMPARE(chooser.directory, folder + "/board_top.vhd");
    // The sum of the questions expected: 3 for "modified and saved first", which has all of them,
    // and 1 for the listed file, where only the chooser appears.
    QCOMPARE(requests.size(), (modified ? 1 : 0) + 1 + (record != QMessageBox::NoButton ? 1 : 0));
    if (record != QMessageBox::NoButton)
    {
        QCOMPARE(requests.last().message.title, QString("Save generated file to metadata?"));
    }
    // The architecture is named after the open view.
    QVERIFY(readFile(output).contains("architecture structural of "));

    const bool recorded = record == QMessageBox::Yes;
    QCOMPARE(refreshed.count(), recorded ? 1 : 0);
    const auto onDisk = library_->handler()->getModel(BOARD).dynamicCast<Component>();
    // The model is fetched from the library after generation; on the row with the listed file it
    // must not contain board_top.vhd either, since the output went to another file.
    QCOMPARE(onDisk->hasFile("board_top.vhd"), recorded);
    // On the modified row the save before generation may rewrite the component's file, so its text
    // is compared only when nothing had a reason to write it.
    if (!recorded && !modified)
    {
        QCOMPARE(readFile(componentPath), componentText);
    }

    // The generated file is also analysed by the ghdl tool where that is installed; elsewhere the
    // test ends here with its own checks passed.
    if (QStandardPaths::findExecutable("ghdl").isEmpty())
    {
        return;
    }
    QTemporaryDir work;
    QProcess ghdl;
    // Error output is merged into the normal output, so a failure message shows what the tool
    // complained about.
    ghdl.setProcessChannelMode(QProcess::MergedChannels);
    // Analysis writes its library files into the temporary folder and not into the directory the
    // test was started from.
    ghdl.start(QStandardPaths::findExecutable("ghdl"), {"-a", "--std=93", "--workdir=" + work.path(), output});
    QVERIFY(ghdl.waitForFinished(-1));
    QVERIFY2(ghdl.exitCode() == 0, ghdl.readAll().constData());
}

void tst_HWDesignWidget::vhdlRecordingThatCannotBeWritten()
{
    QVERIFY(openBoard());
    const QString componentPath = library_->handler()->getPath(BOARD);
    const QString output = QFileInfo(componentPath).absolutePath() + "/board_top.vhd";
    // A folder where the component's file was: the component cannot be written back.
    QVERIFY(QFile::remove(componentPath));
    QVERIFY(QDir().mkpath(componentPath));
    // Only two answers are needed: the tab is unmodified, so the question about saving first is
    // not asked.
    ScriptedUserDialogs::current().answerPath(output);
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
    QSignalSpy refreshed(tab_.data(), qOverload<const HWDesignWidget*>(&HWDesignWidget::refresh));
    QSignalSpy errors(tab_.data(), &TabDocument::errorMessage);

    tab_->onVhdlGenerate();

    // No refresh is announced for a change that did not reach the disk.
    QCOMPARE(refreshed.count(), 0);
    QVERIFY(!errors.isEmpty());
    // The new file entry stays in the component held in memory, and the modified mark tells that
    // it is not on disk yet.
    QVERIFY(tab_->isModified());
    QVERIFY(listsFileEndingWith(*tab_->getEditedComponent(), "board_top.vhd"));
}

// The save the user asked for fails: the tab says so once and neither generates nor records.
void tst_HWDesignWidget::vhdlStopsWhenTheSaveBeforeItFails()
{
    QVERIFY(openBoard());
    tab_->setModified(true);
    const QString componentPath = library_->handler()->getPath(BOARD);
    // The tab has loaded the component already, so it can go on working; only writing to this path
    // fails, because a folder now stands there.
    QVERIFY(QFile::remove(componentPath));
    QVERIFY(QDir().mkpath(componentPath));
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.answerButton(QMessageBox::Yes);
    QSignalSpy errors(tab_.data(), &TabDocument::errorMessage);

    tab_->onVhdlGenerate();

    const QList<ScriptedUserDialogs::Request> requests = questionsAndChoosers(dialogs.requests());
    // One request in total: after the failed save neither the file chooser nor the question about
    // recording appears.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().message.title, QString("Save changes to file?"));
    // The whole list is compared, so a second report of the same failure would be noticed.
    QCOMPARE(texts(errors), QStringList("Error saving design to disk."));
    QVERIFY(tab_->isModified());
}

// Supplies a main() that builds the application object the widgets need and runs the test class.
// The .moc file included below is required because a class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(tst_HWDesignWidget)
#include "tst_HWDesignWidget.moc"
