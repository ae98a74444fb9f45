/*
 * Drives the editor tab of a component from outside, partly with simulated keys and clicks and
 * partly by direct calls, and checks its tree rows, pages, lock, filters, saves, refresh and VHDL
 * generation. init() gives each test and data row a fresh library and cleared workspace settings;
 * a fixture then reaches the tab through open(), or as XML that a test writes into the library
 * folder and has rescanned. The tab works on the component in edited_, so tests look there for
 * what a page changed, and on disk for what a save wrote. Dialogs are scripted: an answer is
 * queued before the call that raises the dialog, and cleanup() fails the test if one is left over.
 * The check macros return just from the function they stand in, so callers of checking helpers ask
 * QTest::currentTestFailed() before they go on.
 */
#include "memoryMaps/PageProbe.h"
#include "support/CarriageReturnLibrary.h"
#include "support/CarriageReturns.h"
#include "support/CellWalk.h"
#include "support/FocusWalk.h"
#include "support/MixedTexts.h"
#include "support/NamedPipe.h"
#include "support/SchemaCheck.h"
#include "support/ScriptedUserDialogs.h"
#include "support/SmallDisk.h"
#include "support/TestLibrary.h"
#include "support/XmlLeaves.h"
#include "support/XmlTexts.h"

#include <common/CorvenaAttributeEditor.h>
#include <common/NameGroupEditor.h>
#include <common/VLNVEditor.h>
#include <componenteditor/ComponentEditor.h>
#include <componenteditor/ComponentEditorGroupSlot.h>
#include <componenteditor/general/GeneralEditor.h>
#include <componenteditor/memoryMaps/SingleFieldEditor.h>
#include <componenteditor/ports/PortsEditor.h>
#include <componenteditor/ports/PortsModel.h>
#include <componenteditor/treeStructure/ComponentTreeView.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>
#include <expressions/editors/ParameterReferenceTree.h>
#include <expressions/editors/ParametersEditor.h>
#include <expressions/editors/ParametersModel.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QtTest>

#include <functional>

// QTest::addColumn and QFETCH carry values through QVariant, which has to know these types. The
// macro must stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(CorvenaAttribute::Implementation)
Q_DECLARE_METATYPE(CellWalk::Opening)
Q_DECLARE_METATYPE(CellWalk::Leaving)

namespace
{
ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

// The default version is the identity of the usual fixture; the Save As tests pass "2.0" to name
// the copy they expect.
VLNV timerVLNV(const QString& version = "1.0")
{
    return VLNV(VLNV::COMPONENT, "acme", "ip", "timer", version);
}

// The value id is derived from the name, so another parameter can refer to this one by text:
// "width" gets "uuid_width", which clearedValueLowersTheUsageCount() uses in the expression
// "uuid_width * 2". Two parameters of one name also share their id.
QSharedPointer<Parameter> parameter(const QString& name, const QString& value)
{
    auto added = QSharedPointer<Parameter>::create();
    added->setName(name);
    added->setValueId("uuid_" + name);
    added->setValue(value);
    return added;
}

// The direction is fixed to input, as the tests that use this port depend on its name and not on
// its direction.
QSharedPointer<Port> port(const QString& name)
{
    return QSharedPointer<Port>::create(name, DirectionTypes::IN);
}

// Reads column 0 of one level: with no parent the top rows of the tree, with a group's index the
// rows directly below it. Deeper rows are left out, so tests can compare the result with a full
// list.
QStringList rowTexts(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        texts.append(model->index(row, 0, parent).data().toString());
    }
    return texts;
}

// Searches column 0 from the first top row through all nested rows and returns the first hit, with
// case and the whole text having to match. A missing row gives an invalid index, which is how the
// filter tests recognise a hidden row. If two rows share a text, the earlier one in tree order
// wins.
QModelIndex rowOf(const QAbstractItemModel* model, const QString& text)
{
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
        Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

// Gives the Save As dialog the version and presses its OK.
void saveAsVersion(QDialog& dialog, const QString& version)
{
    // The fourth line edit takes the version, while vendor, library and name keep what the dialog
    // offers. With "2.0" the timer is thus saved as acme:ip:timer:2.0. The text has to be in place
    // before the button is pressed.
    dialog.findChild<VLNVEditor*>()->findChildren<QLineEdit*>().at(3)->setText(version);
    // The button is found by a part of its text without regard to case, so a shortcut mark or
    // other words around "OK" do not hide it.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        if (button->text().contains("OK", Qt::CaseInsensitive))
        {
            button->click();
        }
    }
}

// Creates the missing parent folders and replaces an existing file. The file is closed when the
// function ends, so the content is on disk before the caller continues. A failed open marks the
// test as failed but returns just from here; the caller runs on.
void writeFile(const QString& path, const QByteArray& content = "-- source\n")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives an empty array both for an empty file and for one that can't be opened, so a caller that
// expects content notices a missing file through its own comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A component of another tool with the memory map "map" of the block "block", its register
// "control" and the register's field "mode"; the content of each goes after its size.
QByteArray memoryComponent(const QByteArray& block, const QByteArray& reg, const QByteArray& field)
{
    // Each argument has to be whole elements or nothing, placed where the schema allows them:
    // block content goes before the register, register content before the field, field content
    // last. The saves made from this file are validated where a schema checker is available, so a
    // wrong order would fail there. The identity acme:ip:flags:1.0 must agree with the one
    // saveTwiceAfterADisplayName() looks up.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
        "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd\">"
        "<ipxact:vendor>acme</ipxact:vendor><ipxact:library>ip</ipxact:library><ipxact:name>flags</ipxact:name>"
        "<ipxact:version>1.0</ipxact:version><ipxact:memoryMaps><ipxact:memoryMap><ipxact:name>map</ipxact:name>"
        "<ipxact:addressBlock><ipxact:name>block</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>"
        "<ipxact:range>4</ipxact:range><ipxact:width>32</ipxact:width>" + block + "<ipxact:register><ipxact:name>"
        "control</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>32</ipxact:size>" + reg +
        "<ipxact:field><ipxact:name>mode</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>2"
        "</ipxact:bitWidth>" + field + "</ipxact:field></ipxact:register></ipxact:addressBlock>"
        "<ipxact:addressUnitBits>8</ipxact:addressUnitBits></ipxact:memoryMap></ipxact:memoryMaps>"
        "</ipxact:component>\n";
}

// Builds the settings key of one row's filter. The group "HW/IP" and the row "Ports" give
// "Workspaces/Default/ComponentEditorFilters/HW/IP/Ports". "Default" has to be the workspace that
// init() makes current, or the tab would read other keys.
QString filterKey(const QString& group, const QString& row)
{
    return "Workspaces/Default/ComponentEditorFilters/" + group + "/" + row;
}
}

// QtTest runs the private slots as tests, takes the rows of a test from the slot with the same
// name and "_data", and calls init() and cleanup() around each row. The helpers below stand
// outside the slots so that they aren't run as tests. Those that check something return void and
// hand results back by reference, because QVERIFY and QCOMPARE expand to a bare return.
class tst_ComponentEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowNamesOfTheFilters();
    void rowsPerImplementation_data();
    void rowsPerImplementation();
    void layoutOfANewTab();
    void rowsShowContentAndErrors_data();
    void rowsShowContentAndErrors();
    void rowsTurnValidAfterAFixOnAnotherPage();
    void filtersHideRowsOfTheirGroup_data();
    void filtersHideRowsOfTheirGroup();
    void hierarchyChangeAppliesItsFilters();
    void pagesFollowTheLock();
    void openItemShowsTheNamedRow();
    void saveWritesOrReports();
    void saveWritesTextsWholeWithTheirComments_data();
    void saveWritesTextsWholeWithTheirComments();
    // A field's write value constraint whose flag the file states false (or true) in a word of
    // its own: the field's page shows what it means, and a save after an edit beside it keeps it.
    void saveKeepsTheWordOfAWriteConstraintFlag_data();
    void saveKeepsTheWordOfAWriteConstraintFlag();
    // A block's, register's or field's flag that the file states in a boolean's word: the page
    // shows its value, and a save after an edit beside it keeps the word.
    void saveKeepsTheWordsOfMemoryFlags_data();
    void saveKeepsTheWordsOfMemoryFlags();
    void saveWritesCarriageReturnsAsOtherReadersReadThem_data();
    void saveWritesCarriageReturnsAsOtherReadersReadThem();
    // A component of every element kind whose texts hold carriage returns, saved through its tab:
    // showing each page and tabbing through all its fields marks nothing changed, and a second
    // save writes the same bytes, each text as other readers read it in the file.
    void focusWalkAfterASaveChangesNothing_data();
    void focusWalkAfterASaveChangesNothing();
    // The same component: the editor of every editable cell of every table of every page opened
    // as the user does and left without typing marks nothing changed, and a second save writes
    // the same bytes.
    void cellEditorsLeftAsShownChangeNothing_data();
    void cellEditorsLeftAsShownChangeNothing();
    // A file whose port direction stands with blanks, line breaks or a comment around the word:
    // the tab's ports page shows the port as the word says.
    void portsPageShowsTheDirectionAWordWithBlanksGives_data();
    void portsPageShowsTheDirectionAWordWithBlanksGives();
    void saveKeepsAFileEditedOnDiskUnlessTold_data();
    void saveKeepsAFileEditedOnDiskUnlessTold();
    void saveAsCopiesTheFiles();
    void saveAsSaysWhyACopyFails_data();
    void saveAsSaysWhyACopyFails();
    void failedSaveAsKeepsTheComponent();
    void refreshReloadsAndKeepsTheLock();
    void refreshWithoutTheComponentKeepsTheTree();
    void vhdlOfAHierarchicalComponentIsRefused();
    void vhdlIsRecordedOnConsent_data();
    void vhdlIsRecordedOnConsent();
    void vhdlStopsWhenTheSaveBeforeItFails();
    void clearedValueLowersTheUsageCount();
    void referenceTreeOpensModeless();
    void interfaceFromThePortsPageGetsARow();
    void errorsOfRowsAreShownInAWarning();

private:
    ComponentEditor* open(const QSharedPointer<Component>& component);
    QSharedPointer<Component> timer(CorvenaAttribute::Implementation implementation = CorvenaAttribute::HW);
    void saveWithAnEditedAuthor(const QString& path, QByteArray& saved);
    void saveTwiceAfterADisplayName(const QByteArray& original, const QString& row,
        const std::function<void(QWidget*)>& look, QByteArray& saved);
    void openSavedCarriageReturnComponent(const VLNV& vlnv, QByteArray& saved);
    void forEveryPage(const std::function<void(QWidget*, const QString&)>& visit);
    void verifySavedAsBefore(const VLNV& vlnv, const QByteArray& saved);

    // Made anew by init() for each test or data row. It has to outlive the tab, which is built on
    // its handler.
    QScopedPointer<TestLibrary> library_;
    // One plugin host serves the whole run. It is declared before the tab, so it is destroyed
    // after it.
    PluginManager plugins_;
    // The tab under test. A test that opens it several times resets it in between, so that the
    // next one starts from what the library holds.
    QScopedPointer<ComponentEditor> editor_;
    // The tab's own copy.
    QSharedPointer<Component> edited_;
};

// Runs before each test and each data row.
void tst_ComponentEditor::init()
{
    QSettings settings;
    // Settings outlive a test, so a filter stored by an earlier one would hide rows in this one.
    // The removal must come first: it deletes the whole group, the name of the current workspace
    // included.
    settings.remove("Workspaces");
    settings.setValue("Workspaces/CurrentWorkspace", "Default");
    library_.reset(new TestLibrary());
    // The library's scan runs its progress dialog: only what the tab asks counts.
    dialogs().reset();
}

// Runs after a failed test too. The tab goes first because it works on the library's handler, and
// the library with its folder goes last.
void tst_ComponentEditor::cleanup()
{
    editor_.reset();
    edited_.clear();
    library_.reset();
    // An answer still queued means that a dialog the test counted on did not come up, which the
    // test itself may not have noticed.
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

// The hierarchy is part of the fixture's contract: the filters of a hardware component are looked
// up by it, so this timer obeys the keys under "HW/IP" until a test changes its hierarchy.
QSharedPointer<Component> tst_ComponentEditor::timer(CorvenaAttribute::Implementation implementation)
{
    auto component = QSharedPointer<Component>::create(timerVLNV());
    component->setImplementation(implementation);
    component->setHierarchy(CorvenaAttribute::IP);
    return component;
}

// Opens the tab on the copy in edited_, types an author on its general page, saves through the
// tab and closes it; saved receives what the save wrote to the path.
void tst_ComponentEditor::saveWithAnEditedAuthor(const QString& path, QByteArray& saved)
{
    editor_.reset(new ComponentEditor(library_->handler(), plugins_, edited_, nullptr));
    QSignalSpy errors(editor_.data(), &TabDocument::errorMessage);
    // A new tab is locked and its pages are disabled, so without this the typed author would not
    // reach the field.
    editor_->setProtection(false);
    editor_->show();
    QLineEdit* author = nullptr;
    // The page has several group boxes, and the title picks out the right one; its first line edit
    // is the author. The conditional keeps a hit while the remaining boxes are passed.
    for (QGroupBox* box : editor_->findChild<GeneralEditor*>()->findChildren<QGroupBox*>())
    {
        author = box->title() == "Copyright information" ? box->findChild<QLineEdit*>() : author;
    }
    QVERIFY(author);
    // The typed text replaces the old one instead of being added to it. On a second round the file
    // already holds "Ann Author", and it must hold just that again for the two saves to be
    // comparable.
    QTest::keySequence(author, QKeySequence::SelectAll);
    QTest::keyClicks(author, "Ann Author");
    // Shows that the text went from the page into the component before the save is judged.
    QCOMPARE(edited_->getAuthor(), QString("Ann Author"));
    QVERIFY(editor_->isModified());
    QVERIFY(editor_->save());
    QCOMPARE(errors.count(), 0);
    saved = readFile(path);
    editor_.reset();
}

// Writes the file of another tool into the library; then, twice, opens the tab on the library's
// copy of it, shows the page of the row, hands the page to look, types the element's display name
// on it, saves through the tab and closes it. The saves must be the same, keep every text as other
// readers read it and validate; saved receives the first.
void tst_ComponentEditor::saveTwiceAfterADisplayName(const QByteArray& original, const QString& row,
    const std::function<void(QWidget*)>& look, QByteArray& saved)
{
    // The same identity that memoryComponent() writes into its XML; with another one the lookup
    // below would find nothing.
    const VLNV vlnv(VLNV::COMPONENT, "acme", "ip", "flags", "1.0");
    const QString path = library_->path() + "/acme/flags.xml";
    writeFile(path, original);
    // The file was put into the folder without the handler's knowledge, so it has to be scanned
    // in. The scan shows a progress dialog, which the reset below removes from the record.
    library_->handler()->rescanLibrary();
    dialogs().reset();

    QByteArray saves[2];
    // Two rounds catch what one can't: a text that is altered a little on each reading and writing
    // would make the second save differ from the first.
    for (QByteArray& save : saves)
    {
        edited_ = library_->handler()->getModel(vlnv).dynamicCast<Component>();
        QVERIFY(edited_);
        editor_.reset(new ComponentEditor(library_->handler(), plugins_, edited_, nullptr));
        QSignalSpy errors(editor_.data(), &TabDocument::errorMessage);
        editor_->setProtection(false);
        editor_->show();
        auto tree = editor_->findChild<ComponentTreeView*>();
        // Making the row current puts its page into the slot, from which the next line takes it.
        tree->setCurrentIndex(rowOf(tree->model(), row));
        QWidget* page = editor_->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget();
        // The callback may hold checks of its own, and these return just from the callback. The
        // test's state is therefore asked right after it, before the page is changed.
        look(page);
        QVERIFY(!QTest::currentTestFailed());

        // In the name group the second line edit is the display name; the first would rename the
        // element.
        QLineEdit* displayName = page->findChild<NameGroupEditor*>()->findChildren<QLineEdit*>().at(1);
        QTest::keySequence(displayName, QKeySequence::SelectAll);
        QTest::keyClicks(displayName, "Shown");
        QVERIFY(editor_->isModified());
        QVERIFY(editor_->save());
        QCOMPARE(errors.count(), 0);
        save = readFile(path);
        editor_.reset();
    }
    QVERIFY2(saves[0].contains("<ipxact:displayName>Shown</ipxact:displayName>"), saves[0].constData());
    QCOMPARE(QString::fromUtf8(saves[1]), QString::fromUtf8(saves[0]));
    // The typed display name is new in the save, so the two lists of texts can't simply be equal.
    // What is asked is whether a text of the original is lacking after the save, and the failure
    // message lists those that are.
    const QStringList changed = XmlLeaves::missing(XmlTexts::of(original), XmlTexts::of(saves[0]));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    // Where no schema checker is available this part is skipped silently, so a pass there says
    // nothing about the validity of the saved file.
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(saves[0], &report), qPrintable(report));
    }
    saved = saves[0];
}

// Puts the fixture into the library, fetches it back into edited_ and builds the tab on that. What
// the test does to its own component object after this call is not what the tab shows; changes
// have to go through edited_ or the pages.
ComponentEditor* tst_ComponentEditor::open(const QSharedPointer<Component>& component)
{
    // The test library holds a timer of its own: the fixture takes its place.
    if (library_->handler()->contains(component->getVlnv()))
    {
        // The function returns a pointer, so the check macros with their bare return can't be used
        // here. A failed write is just logged, and the test then fails on the content of the
        // library's own timer.
        if (!library_->handler()->writeModelToFile(component))
        {
            qWarning("The fixture was not written.");
        }
    }
    else
    {
        library_->add(component);
    }
    edited_ = library_->handler()->getModel(component->getVlnv()).dynamicCast<Component>();
    editor_.reset(new ComponentEditor(library_->handler(), plugins_, edited_, nullptr));
    return editor_.data();
}

void tst_ComponentEditor::rowNamesOfTheFilters()
{
    // These names end the settings keys of the filters and so have underscores where the rows have
    // blanks: "Memory_maps" hides the row "Memory maps". The lists are compared with their order.
    QCOMPARE(ComponentEditor::getHwItemNames(), QStringList({"File_sets", "Choices", "Parameters", "Memory_maps",
        "Address_spaces", "Instantiations", "Views", "Software_views", "System_views", "Ports", "Bus_interfaces",
        "Channels", "Remap_states", "Cpus", "Other_clock_drivers", "COM_interfaces", "Software_properties"}));
    QCOMPARE(ComponentEditor::getSwItemNames(), QStringList({"File_sets", "Choices", "Parameters",
        "Software_views", "COM_interfaces", "API_interfaces", "Software_properties"}));
}

// The rows are the top level of the tree from top to bottom, so a new group has to be added here
// at its exact place. The title is made of the name, the version and the kind of component.
void tst_ComponentEditor::rowsPerImplementation_data()
{
    QTest::addColumn<CorvenaAttribute::Implementation>("implementation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("HW") << CorvenaAttribute::HW << "timer (1.0) [HW Component]"
        << QStringList({"General", "File sets", "Choices", "Parameters", "Memory maps", "Address spaces",
               "Instantiations", "Views", "System views", "Ports", "Bus interfaces", "Channels", "Remap states",
               "Cpus", "Other clock drivers", "COM interfaces", "Software properties"});
    QTest::newRow("SW") << CorvenaAttribute::SW << "timer (1.0) [SW Component]"
        << QStringList({"General", "File sets", "Instantiations", "Views", "API interfaces", "COM interfaces",
               "Software properties"});
    // Differs from the software component in one row: "System views" stands where that one has
    // "API interfaces".
    QTest::newRow("SYS") << CorvenaAttribute::SYSTEM << "timer (1.0) [Unmapped System]"
        << QStringList({"General", "File sets", "Instantiations", "Views", "System views", "COM interfaces",
               "Software properties"});
}

void tst_ComponentEditor::rowsPerImplementation()
{
    QFETCH(CorvenaAttribute::Implementation, implementation);
    ComponentEditor* editor = open(timer(implementation));

    // QTEST compares with the column of the given name in the current data row, which saves
    // fetching it into a variable.
    QTEST(rowTexts(editor->findChild<ComponentTreeView*>()->model()), "rows");
    QTEST(editor->getTitle(), "title");
    QCOMPARE(editor->isHWImplementation(), implementation == CorvenaAttribute::HW);
    // The tab relates to its own component alone, so the main window's lookups by identity meet
    // one entry.
    QCOMPARE(editor->getRelatedVLNVs(), QList<VLNV>({timerVLNV()}));
    QCOMPARE(editor->getDocumentVLNV(), timerVLNV());
    QVERIFY(editor->getFlags() & TabDocument::ProtectionSupport);
    QCOMPARE(editor->getMinZoomLevel(), 100);
    QCOMPARE(editor->getMaxZoomLevel(), 100);
}

void tst_ComponentEditor::layoutOfANewTab()
{
    ComponentEditor* editor = open(timer());

    QCOMPARE(editor->objectName(), QString("ComponentEditor"));
    auto navigation = editor->findChild<QSplitter*>("NavigationSplitter");
    QVERIFY(navigation && editor->findChild<QSplitter*>("EditorVisualizerSplitter"));
    QVERIFY(editor->findChild<QAbstractItemModel*>("ComponentEditorTreeModel"));
    // The width is added up so that the splitter gets exactly 900 pixels for its two parts: two
    // margins of 5, the handle, 180 and 720. With a handle of 6 pixels the window is 916 wide.
    // Another width would make the splitter share out the difference and the sizes below would not
    // match.
    editor->resize(5 + 180 + navigation->handleWidth() + 720 + 5, 600);
    editor->show();
    // The splitter has its final sizes once the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(navigation->sizes(), QList<int>({180, 720}));
    QCOMPARE(editor->layout()->contentsMargins(), QMargins(5, 5, 5, 5));
    auto editorSlot = editor->findChild<ComponentEditorGroupSlot*>("EditorSlot");
    QVERIFY(qobject_cast<GeneralEditor*>(editorSlot->getWidget()));
    // The general page has nothing to draw, so the second slot must stay empty.
    QVERIFY(!editor->findChild<ComponentEditorGroupSlot*>("VisualizerSlot")->getWidget());
    // The tab opens locked until the main window applies its choice.
    QVERIFY(!editorSlot->getWidget()->isEnabled());
}

// Bold says that a row has content, red that something in it is invalid, and the two are
// independent: "rtl" is red without being bold, "Ports" bold without being red. A group turns red
// with an invalid row below it, as "Views" does because of "rtl".
void tst_ComponentEditor::rowsShowContentAndErrors_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("General") << "General" << true << QColor(Qt::black);
    QTest::newRow("repeated parameter names") << "Parameters" << true << QColor(Qt::red);
    QTest::newRow("valid ports") << "Ports" << true << QColor(Qt::black);
    QTest::newRow("empty choices") << "Choices" << false << QColor(Qt::black);
    QTest::newRow("views with an invalid one") << "Views" << true << QColor(Qt::red);
    QTest::newRow("a view without references") << "structure" << false << QColor(Qt::black);
    QTest::newRow("view of a missing instantiation") << "rtl" << false << QColor(Qt::red);
    QTest::newRow("bus interface without a bus") << "apb" << false << QColor(Qt::red);
    QTest::newRow("interfaces") << "Bus interfaces" << true << QColor(Qt::red);
    QTest::newRow("empty memory maps") << "Memory maps" << false << QColor(Qt::black);
}

void tst_ComponentEditor::rowsShowContentAndErrors()
{
    QFETCH(QString, row);
    QSharedPointer<Component> component = timer();
    // The second "width" repeats a name, which makes the whole "Parameters" row red.
    component->getParameters()->append({parameter("width", "8"), parameter("width", "4")});
    // One name starts with the other, yet they differ, so the ports have to count as valid.
    component->getPorts()->append({port("clk"), port("clk_fast")});
    auto flat = QSharedPointer<View>::create("rtl");
    // The reference leads to an instantiation the component doesn't have, which makes this view
    // invalid. The view "structure" below refers to nothing and stays valid.
    flat->setComponentInstantiationRef("missing");
    auto hierarchical = QSharedPointer<View>::create("structure");
    component->getViews()->append({flat, hierarchical});
    // It has a name but no bus, which is enough to turn its own row and its group's row red.
    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName("apb");
    component->getBusInterfaces()->append(busInterface);
    ComponentEditor* editor = open(component);
    const QAbstractItemModel* model = editor->findChild<ComponentTreeView*>()->model();

    const QModelIndex index = rowOf(model, row);
    QVERIFY(index.isValid());
    QTEST(index.data(Qt::FontRole).value<QFont>().bold(), "bold");
    QTEST(index.data(Qt::ForegroundRole).value<QColor>(), "colour");
}

// The remap state names the port "enable", which the component lacks until its misspelt port is
// renamed on the Ports page: the state's row and its group's row turn black on screen at once.
void tst_ComponentEditor::rowsTurnValidAfterAFixOnAnotherPage()
{
    QSharedPointer<Component> component = timer();
    component->getPorts()->append(port("enabel"));
    auto state = QSharedPointer<RemapState>::create("running");
    auto condition = QSharedPointer<RemapPort>::create("enable");
    condition->setValue("1");
    state->getRemapPorts()->append(condition);
    component->getRemapStates()->append(state);
    ComponentEditor* editor = open(component);
    editor->setProtection(false);
    editor->resize(1200, 800);
    editor->show();
    // The name is typed into whichever widget has the focus, and QApplication::focusWidget() gives
    // none unless the window is active.
    QApplication::setActiveWindow(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    auto tree = editor->findChild<ComponentTreeView*>();
    // Persistent indexes stay on their rows if the model inserts or removes others while the test
    // edits a different page.
    const QPersistentModelIndex group = rowOf(tree->model(), "Remap states");
    tree->expand(group);
    const QPersistentModelIndex stateRow = rowOf(tree->model(), "running");
    // Has the rows drawn while the state is still invalid. From here on a view repaints them when
    // the model reports them changed, and that report is what the test waits for.
    tree->viewport()->repaint();
    QCOMPARE(stateRow.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(group.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QList<QPersistentModelIndex> repainted;
    connect(tree->model(), &QAbstractItemModel::dataChanged, this,
        [&repainted](const QModelIndex& first, const QModelIndex& last) {
            // One signal may cover a range of rows. Each is noted by its cell in column 0, the
            // column of the two indexes it is compared with later.
            for (int row = first.row(); row <= last.row(); ++row)
            {
                repainted.append(first.sibling(row, 0));
            }
        });

    tree->setCurrentIndex(rowOf(tree->model(), "Ports"));
    auto* ports = editor->findChild<PortsEditor*>()->findChild<QTableView*>();
    QModelIndex name;
    // The cell is looked up by its text rather than taken as row 0, so the test doesn't depend on
    // how the table arranges its rows.
    for (int row = 0; row < ports->model()->rowCount(); ++row)
    {
        if (ports->model()->index(row, PortsModel::NAME).data().toString() == "enabel")
        {
            name = ports->model()->index(row, PortsModel::NAME);
        }
    }
    QVERIFY(name.isValid());
    const QPoint onName = ports->visualRect(name).center();
    // The click makes the cell current, as a user would, before the double click opens its editor.
    QTest::mouseClick(ports->viewport(), Qt::LeftButton, Qt::NoModifier, onName);
    QTest::mouseDClick(ports->viewport(), Qt::LeftButton, Qt::NoModifier, onName);
    QWidget* nameEditor = QApplication::focusWidget();
    // Qt's item views place a cell editor inside their viewport. The check makes sure that the
    // typing goes into such an editor and not into another widget that has the focus.
    QVERIFY(nameEditor && nameEditor->parentWidget() == ports->viewport());
    QTest::keySequence(nameEditor, QKeySequence::SelectAll);
    QTest::keyClicks(nameEditor, "enable");
    QTest::keyClick(nameEditor, Qt::Key_Return);
    QCOMPARE(edited_->getPorts()->first()->name(), QString("enable"));

    // The report may come through the event loop, so the check is repeated while events are
    // processed, until it holds or the time limit passes.
    QTRY_VERIFY(repainted.contains(stateRow) && repainted.contains(group));
    QCOMPARE(stateRow.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(group.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

// A key in "hidden" is the group, then the row's name with underscores. For hardware the group is
// "HW" and the hierarchy, otherwise "SW" alone. "absent" are rows that must be gone, "present"
// rows that must have stayed.
void tst_ComponentEditor::filtersHideRowsOfTheirGroup_data()
{
    QTest::addColumn<CorvenaAttribute::Implementation>("implementation");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QStringList>("present");

    // The timer is hardware at the IP level, so the first two keys apply. "HW/Chip/Views" belongs
    // to another hierarchy and "SW/Cpus" to another kind of component, hence "Views" and "Cpus"
    // stay.
    QTest::newRow("HW by its hierarchy") << CorvenaAttribute::HW
        << QStringList({"HW/IP/Ports", "HW/IP/Memory_maps", "HW/Chip/Views", "SW/Cpus"})
        << QStringList({"Ports", "Memory maps"}) << QStringList({"Views", "Cpus", "Choices"});
    QTest::newRow("a nested row of a hidden name") << CorvenaAttribute::HW << QStringList({"HW/IP/rtl"})
        << QStringList({"rtl"}) << QStringList({"Views", "gate"});
    // The fixture's two parameters named "width" make this row invalid, and an invalid row is
    // shown despite its filter so that the error can be found.
    QTest::newRow("an invalid row stays") << CorvenaAttribute::HW << QStringList({"HW/IP/Parameters"})
        << QStringList() << QStringList({"Parameters"});
    // The same kind of row under an "HW/IP" key has no effect here: "Views" goes by the "SW" key,
    // "File sets" stays.
    QTest::newRow("system by the SW keys") << CorvenaAttribute::SYSTEM
        << QStringList({"SW/Views", "HW/IP/File_sets"}) << QStringList({"Views"}) << QStringList({"File sets"});
}

void tst_ComponentEditor::filtersHideRowsOfTheirGroup()
{
    QFETCH(CorvenaAttribute::Implementation, implementation);
    QFETCH(QStringList, hidden);
    QSettings settings;
    for (const QString& key : hidden)
    {
        // Splits the key at its last slash: "HW/IP/Ports" becomes "HW/IP" and "Ports", and
        // "SW/Cpus" becomes "SW" and "Cpus". The stored false means hidden.
        settings.setValue(filterKey(key.section('/', 0, -2), key.section('/', -1)), false);
    }
    // A filter stored as true must act like one that isn't stored, so "Choices" is expected among
    // the rows.
    settings.setValue(filterKey("HW/IP", "Choices"), true);
    QSharedPointer<Component> component = timer(implementation);
    component->getParameters()->append({parameter("width", "8"), parameter("width", "4")});
    component->getViews()->append({QSharedPointer<View>::create("rtl"), QSharedPointer<View>::create("gate")});
    // The filters have to be stored by now, because the tab applies them while it is built; the
    // checks that follow make no further call.
    ComponentEditor* editor = open(component);
    const QAbstractItemModel* model = editor->findChild<ComponentTreeView*>()->model();

    QFETCH(QStringList, absent);
    QFETCH(QStringList, present);
    for (const QString& row : absent)
    {
        QVERIFY2(!rowOf(model, row).isValid(), qPrintable(row));
    }
    for (const QString& row : present)
    {
        QVERIFY2(rowOf(model, row).isValid(), qPrintable(row));
    }

    for (const QString& key : hidden)
    {
        settings.setValue(filterKey(key.section('/', 0, -2), key.section('/', -1)), true);
    }
    // Storing the keys doesn't touch the open tab. This call makes it read them again, and the
    // hidden rows must return without the tab being reopened.
    editor->applySettings(settings);
    for (const QString& row : absent)
    {
        QVERIFY2(rowOf(model, row).isValid(), qPrintable(row));
    }
}

void tst_ComponentEditor::hierarchyChangeAppliesItsFilters()
{
    QSettings settings;
    // The timer opens at the IP level, so this filter has no effect until the hierarchy is
    // changed.
    settings.setValue(filterKey("HW/Chip", "Ports"), false);
    ComponentEditor* editor = open(timer());
    editor->setProtection(false);
    const QAbstractItemModel* model = editor->findChild<ComponentTreeView*>()->model();
    QVERIFY(rowOf(model, "Ports").isValid());
    QSignalSpy changed(editor, &TabDocument::contentChanged);

    auto general = editor->findChild<GeneralEditor*>();
    // The enumerator serves as the index, so the entries of this combo box have to stand in the
    // order of the enumeration. The change must hide the row at once, without applySettings().
    general->findChild<CorvenaAttributeEditor*>()->findChildren<QComboBox*>().first()->setCurrentIndex(
        CorvenaAttribute::CHIP);

    QVERIFY(!rowOf(model, "Ports").isValid());
    QVERIFY(changed.count() > 0);
    QVERIFY(editor->isModified());
}

void tst_ComponentEditor::pagesFollowTheLock()
{
    ComponentEditor* editor = open(timer());
    auto view = editor->findChild<ComponentTreeView*>();
    auto editorSlot = editor->findChild<ComponentEditorGroupSlot*>("EditorSlot");

    // Starts on a locked page other than the first one, so that both a page in the slot and one
    // out of it can be followed through the unlocking below.
    view->setCurrentIndex(rowOf(view->model(), "Ports"));
    QVERIFY(qobject_cast<PortsEditor*>(editorSlot->getWidget()));
    QVERIFY(!editorSlot->getWidget()->isEnabled());

    editor->setProtection(false);
    QVERIFY(editorSlot->getWidget()->isEnabled());
    QVERIFY(!editor->isProtected());
    // The General page was out of the slot while the lock changed: it follows all the same.
    view->setCurrentIndex(rowOf(view->model(), "General"));
    QVERIFY(qobject_cast<GeneralEditor*>(editorSlot->getWidget()));
    QVERIFY(editorSlot->getWidget()->isEnabled());
}

// A path names a group and then an item below it.
void tst_ComponentEditor::openItemShowsTheNamedRow()
{
    QSharedPointer<Component> component = timer();
    component->getViews()->append(QSharedPointer<View>::create("rtl"));
    ComponentEditor* editor = open(component);
    auto view = editor->findChild<ComponentTreeView*>();

    // The group is found although its case differs from the row's "Views", and it is expanded so
    // that the item below can be seen.
    editor->openItem({"VIEWS", "rtl"});
    QVERIFY(view->isExpanded(rowOf(view->model(), "Views")));

    editor->openItem({"Ports"});
    QVERIFY(qobject_cast<PortsEditor*>(editor->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget()));
    // A name without a row must leave the page shown before in the slot, neither emptying it nor
    // going back to the general page.
    editor->openItem({"nothing"});
    QVERIFY(qobject_cast<PortsEditor*>(editor->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget()));
}

void tst_ComponentEditor::saveWritesOrReports()
{
    ComponentEditor* editor = open(timer());
    editor->setModified(true);
    QSignalSpy errors(editor, &TabDocument::errorMessage);
    QSignalSpy saved(editor, &TabDocument::documentSaved);

    // The first save is the good case: it is reported once and clears the mark of unsaved changes.
    QVERIFY(editor->save());
    QCOMPARE(saved.count(), 1);
    QVERIFY(!editor->isModified());

    const QString path = library_->handler()->getPath(timerVLNV());
    QVERIFY(QFile::remove(path));
    // A folder in the place of the file makes writing fail even for the superuser, whom file
    // permissions would not stop.
    QVERIFY(QDir().mkdir(path));
    editor->setModified(true);
    QVERIFY(!editor->save());
    QCOMPARE(errors.last().first().toString(), QString("Component was not saved to disk."));
    // The mark must survive the failed save, or the user could close the tab without being asked
    // and lose the changes.
    QVERIFY(editor->isModified());
}

void tst_ComponentEditor::saveWritesTextsWholeWithTheirComments_data()
{
    MixedTexts::addRows();
}

// A file of another tool opened, edited in another field, saved, closed, opened, edited and saved
// again through the tab.
void tst_ComponentEditor::saveWritesTextsWholeWithTheirComments()
{
    // "text" is the raw content as it stands in the file, "value" what the component must give for
    // it, and "written" what the save has to contain.
    QFETCH(QString, field);
    QFETCH(QByteArray, text);
    QFETCH(QString, value);
    QFETCH(QString, written);
    const QString path = library_->path() + "/acme/texts.xml";
    writeFile(path, MixedTexts::component(field, text));
    library_->handler()->rescanLibrary();
    dialogs().reset();

    QByteArray saves[2];
    for (QByteArray& saved : saves)
    {
        edited_ = library_->handler()->getModel(MixedTexts::vlnv()).dynamicCast<Component>();
        QVERIFY(edited_);
        // Checked in both rounds: the first reads the foreign file, the second the tab's own
        // output.
        QCOMPARE(MixedTexts::valueOf(edited_, field), value);
        saveWithAnEditedAuthor(path, saved);
        // A failed check in the helper returned just from there, and "saved" may then be empty.
        // Going on would add misleading failures.
        if (QTest::currentTestFailed())
        {
            return;
        }
    }
    QVERIFY2(QString::fromUtf8(saves[0]).contains(written), saves[0].constData());
    QCOMPARE(QString::fromUtf8(saves[1]), QString::fromUtf8(saves[0]));
    // Another reader takes every text of the file as it took it before the save.
    const QStringList changed =
        XmlLeaves::missing(XmlTexts::of(MixedTexts::component(field, text)), XmlTexts::of(saves[0]));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
}

// "flag" is the element's name, "text" its raw content and "shown" the choice the page must offer.
// A flag that is false means the same as no constraint, whichever of the two elements states it,
// and 0 and 1 count as false and true.
void tst_ComponentEditor::saveKeepsTheWordOfAWriteConstraintFlag_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("write as read false") << QByteArray("writeAsRead") << QByteArray("false") << "No constraints";
    QTest::newRow("write as read 0 with blanks") << QByteArray("writeAsRead") << QByteArray(" 0 ") << "No constraints";
    QTest::newRow("use enumerated values false with line breaks") << QByteArray("useEnumeratedValues")
        << QByteArray("\n\t\tfalse\n\t") << "No constraints";
    QTest::newRow("use enumerated values 0") << QByteArray("useEnumeratedValues") << QByteArray("0")
        << "No constraints";
    QTest::newRow("write as read 1") << QByteArray("writeAsRead") << QByteArray("1") << "Write as read";
    QTest::newRow("use enumerated values true with a comment") << QByteArray("useEnumeratedValues")
        << QByteArray("<!--c-->true") << "Use enumerated values";
}

// A file of another tool opened, its field shown, the field's display name typed, saved, closed,
// and all of it again.
void tst_ComponentEditor::saveKeepsTheWordOfAWriteConstraintFlag()
{
    QFETCH(QByteArray, flag);
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    // Access, enumerated values and write constraint follow each other in the order the schema
    // sets, since the saves of this file are validated where a checker is available.
    const QByteArray original = memoryComponent("", "",
        "<ipxact:access>read-write</ipxact:access><ipxact:enumeratedValues><ipxact:enumeratedValue "
        "usage=\"read-write\"><ipxact:name>idle</ipxact:name><ipxact:value>0</ipxact:value>"
        "</ipxact:enumeratedValue></ipxact:enumeratedValues><ipxact:writeValueConstraint><ipxact:" + flag + ">" +
        text + "</ipxact:" + flag + "></ipxact:writeValueConstraint>");

    QByteArray saved;
    saveTwiceAfterADisplayName(original, "mode", [&shown](QWidget* page) {
        QVERIFY(qobject_cast<SingleFieldEditor*>(page));
        QCOMPARE(formField<QComboBox>(page, "Write value constraint:")->currentText(), shown);
        // The minimum belongs to a constraint by limits, so with none of these flags may it be
        // open for input.
        QVERIFY(!formField<QWidget>(page, "Write constraint minimum, f(x):")->isEnabled());
    }, saved);
    if (QTest::currentTestFailed())
    {
        return;
    }
    // The spaces around the word may be tidied, but the word has to stay: a flag stated as 0 must
    // be saved as 0 and not as false, though both mean the same.
    const QString element = "<ipxact:" + flag + ">" + XmlTexts::collapsed(QString::fromUtf8(text)) + "</ipxact:" +
        flag + ">";
    QVERIFY2(QString::fromUtf8(saved).contains(element), saved.constData());
}

void tst_ComponentEditor::saveKeepsTheWordsOfMemoryFlags_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("reg");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("element");

    // One entry for each flag: the start of the data row's name, the tree row whose page shows it,
    // the label on that page, and its XML element.
    struct Flag
    {
        const char* name;
        const char* row;
        const char* label;
        const char* element;
    };
    const Flag flags[] = {{"a block's volatile", "block", "Volatile:", "ipxact:volatile"},
        {"a register's volatile", "control", "Volatile:", "ipxact:volatile"},
        {"a field's volatile", "mode", "Volatile:", "ipxact:volatile"},
        {"a field's testable", "mode", "Testable:", "ipxact:testable"}};
    for (const Flag& flag : flags)
    {
        // The four spellings a boolean may have in XML. With four flags this gives sixteen data
        // rows, such as "a block's volatile 1".
        for (const QByteArray& word : {QByteArray("1"), QByteArray("0"), QByteArray("true"), QByteArray("false")})
        {
            const QByteArray element = "<" + QByteArray(flag.element) + ">" + word + "</" + flag.element + ">";
            // Decides which argument of memoryComponent() gets the element: 0 for the block, 1 for
            // the register "control", 2 for the field "mode". The other two stay empty. The
            // comparison needs a QLatin1String, since two plain character pointers would be
            // compared by address.
            const int place = flag.row == QLatin1String("block") ? 0 : flag.row == QLatin1String("control") ? 1 : 2;
            QTest::newRow(qPrintable(QString("%1 %2").arg(flag.name, QString::fromUtf8(word))))
                << (place == 0 ? element : QByteArray()) << (place == 1 ? element : QByteArray())
                << (place == 2 ? element : QByteArray()) << flag.row << flag.label << element;
        }
    }
}

// A file of another tool opened, the element's page shown, its display name typed, saved, closed,
// and all of it again: the page shows the flag's value, and the file keeps the flag's word.
void tst_ComponentEditor::saveKeepsTheWordsOfMemoryFlags()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, reg);
    QFETCH(QByteArray, field);
    QFETCH(QString, row);
    QFETCH(QString, label);
    QFETCH(QByteArray, element);
    // Both 1 and true count as true. The brackets in the search make sure that the whole content
    // of the element is compared.
    const bool isTrue = element.contains(">1<") || element.contains(">true<");

    QByteArray saved;
    saveTwiceAfterADisplayName(memoryComponent(block, reg, field), row, [&label, isTrue](QWidget* page) {
        QCOMPARE(formField<QComboBox>(page, label)->currentText(), QString(isTrue ? "true" : "false"));
    }, saved);
    if (QTest::currentTestFailed())
    {
        return;
    }
    // The exact element is looked for, word included, so a save that turned 1 into true would fail
    // although the value is the same.
    QVERIFY2(saved.contains(element), saved.constData());
}

void tst_ComponentEditor::saveWritesCarriageReturnsAsOtherReadersReadThem_data()
{
    CarriageReturns::addRows({{"", CarriageReturns::Shape::Plain}});
}

// A file written on another system opened, edited in another field and saved through the tab,
// twice.
void tst_ComponentEditor::saveWritesCarriageReturnsAsOtherReadersReadThem()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, form);
    const QString path = library_->path() + "/acme/returns.xml";
    const QByteArray original = CarriageReturns::component(place, form);
    writeFile(path, original);
    library_->handler()->rescanLibrary();
    dialogs().reset();

    QByteArray saves[2];
    for (QByteArray& saved : saves)
    {
        edited_ = library_->handler()->getModel(CarriageReturns::vlnv()).dynamicCast<Component>();
        QVERIFY(edited_);
        saveWithAnEditedAuthor(path, saved);
        // Stops at the first failed round, as the comparisons below need both saves.
        if (QTest::currentTestFailed())
        {
            return;
        }
    }
    CarriageReturns::verifyReadAlike(original, saves[0], place);
    QCOMPARE(QString::fromUtf8(saves[1]), QString::fromUtf8(saves[0]));
}

// The two kinds of component have different rows in their trees, so together they reach pages that
// one alone would not.
void tst_ComponentEditor::focusWalkAfterASaveChangesNothing_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::newRow("a HW component") << CarriageReturnLibrary::board();
    QTest::newRow("a SW component") << CarriageReturnLibrary::driver();
}

void tst_ComponentEditor::focusWalkAfterASaveChangesNothing()
{
    QFETCH(VLNV, vlnv);
    QByteArray saved;
    openSavedCarriageReturnComponent(vlnv, saved);
    if (QTest::currentTestFailed())
    {
        return;
    }
    // Rows are gathered instead of failing at the first one, so the message names each page that
    // marked a change.
    QStringList marked;
    forEveryPage([&](QWidget* page, const QString& row) {
        FocusWalk::throughEveryTab(page);
        if (editor_->isModified())
        {
            marked.append(row);
            // Takes the mark back so that the next page is judged by its own behaviour and not
            // blamed for this one.
            editor_->setModified(false);
        }
    });
    QVERIFY2(marked.isEmpty(), qPrintable("marked changed by: " + marked.join(", ")));
    verifySavedAsBefore(vlnv, saved);
}

// Two components, two ways to open a cell and two ways to leave it give eight rows, such as "a HW
// component, double click, Tab".
void tst_ComponentEditor::cellEditorsLeftAsShownChangeNothing_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<CellWalk::Opening>("opening");
    QTest::addColumn<CellWalk::Leaving>("leaving");
    const QVector<QPair<QString, CellWalk::Opening>> openings{{"double click", CellWalk::Opening::DoubleClick},
        {"F2", CellWalk::Opening::EditKey}};
    const QVector<QPair<QString, CellWalk::Leaving>> leavings{{"Tab", CellWalk::Leaving::Tab},
        {"a click elsewhere", CellWalk::Leaving::ClickElsewhere}};
    for (const VLNV& vlnv : {CarriageReturnLibrary::board(), CarriageReturnLibrary::driver()})
    {
        for (const auto& opening : openings)
        {
            for (const auto& leaving : leavings)
            {
                // addRow() formats like printf, so its arguments must be plain character pointers;
                // qPrintable() provides them for as long as the call lasts.
                QTest::addRow("a %s component, %s, %s", vlnv == CarriageReturnLibrary::board() ? "HW" : "SW",
                    qPrintable(opening.first), qPrintable(leaving.first))
                    << vlnv << opening.second << leaving.second;
            }
        }
    }
}

void tst_ComponentEditor::cellEditorsLeftAsShownChangeNothing()
{
    QFETCH(VLNV, vlnv);
    QFETCH(CellWalk::Opening, opening);
    QFETCH(CellWalk::Leaving, leaving);
    QByteArray saved;
    openSavedCarriageReturnComponent(vlnv, saved);
    if (QTest::currentTestFailed())
    {
        return;
    }
    // Lets the walk ask whether the tab counts as changed and take that mark back, so that it can
    // tell which cell was the cause.
    const CellWalk::Document document{[this] { return editor_->isModified(); },
        [this] { editor_->setModified(false); }};
    QStringList changed;
    int opened = 0;
    forEveryPage([&](QWidget* page, const QString& row) {
        QStringList onPage;
        opened += CellWalk::throughEveryTab(page, document, onPage, opening, leaving);
        for (const QString& cell : onPage)
        {
            changed.append(row + ": " + cell);
        }
    });
    // The failure message gives just the numbers, so the cells are logged one by one first, each
    // with the row of its page.
    for (const QString& cell : changed)
    {
        qInfo().noquote() << "changed by" << cell;
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QString("%1 of %2 cells changed").arg(changed.size()).arg(opened)));
    // Without a lower limit the test would also pass if the walk opened nothing. The hardware
    // component must yield at least 100 opened cells, the software one at least 5.
    QVERIFY(opened >= (vlnv == CarriageReturnLibrary::board() ? 100 : 5));
    verifySavedAsBefore(vlnv, saved);
}

// Opens the tab on the component of the carriage return library and saves it; saved receives
// what the save wrote.
void tst_ComponentEditor::openSavedCarriageReturnComponent(const VLNV& vlnv, QByteArray& saved)
{
    QVERIFY(CarriageReturnLibrary::write(library_->path()));
    library_->handler()->rescanLibrary();
    dialogs().reset();
    edited_ = library_->handler()->getModel(vlnv).dynamicCast<Component>();
    QVERIFY(edited_);
    editor_.reset(new ComponentEditor(library_->handler(), plugins_, edited_, nullptr));
    editor_->setProtection(false);
    // The walks need cells and fields on screen and a window that can hold the focus, hence the
    // large size and the wait for activation below.
    editor_->resize(1400, 900);
    editor_->show();
    QApplication::setActiveWindow(editor_.data());
    QVERIFY(QTest::qWaitForWindowActive(editor_.data()));
    // Opening alone must not count as a change; otherwise the walks could not tell their own
    // effect apart.
    QVERIFY(!editor_->isModified());
    // Saved although nothing was changed. The later comparison is with this output and not with
    // the original file, whose layout may differ from what the tab writes.
    QVERIFY(editor_->save());
    saved = readFile(library_->handler()->getPath(vlnv));
}

// Shows each row of the tab's tree, its page in the slot, and hands the page to visit.
void tst_ComponentEditor::forEveryPage(const std::function<void(QWidget*, const QString&)>& visit)
{
    auto tree = editor_->findChild<ComponentTreeView*>();
    tree->expandAll();
    // A queue that starts with the invisible root. Each shown row is appended to it, so the tree
    // is walked level by level.
    QModelIndexList rows{QModelIndex()};
    while (!rows.isEmpty())
    {
        const QModelIndex parent = rows.takeFirst();
        // The count is read again for each row, since a visit may change the tree.
        for (int row = 0; row < tree->model()->rowCount(parent); ++row)
        {
            // Persistent, because the index is used again after the visit, when rows above it may
            // have come or gone.
            const QPersistentModelIndex index = tree->model()->index(row, 0, parent);
            tree->setCurrentIndex(index);
            QWidget* page = editor_->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget();
            // Each row must bring a page of its own. A failure ends the walk here, but the caller
            // goes on to its own checks.
            QVERIFY2(page, qPrintable(index.data().toString()));
            visit(page, index.data().toString());
            tree->expandAll();
            rows.append(index);
        }
    }
}

// A second save writes what the first one did, each text as other readers read it in the file.
void tst_ComponentEditor::verifySavedAsBefore(const VLNV& vlnv, const QByteArray& saved)
{
    QVERIFY(editor_->save());
    const QString path = library_->handler()->getPath(vlnv);
    QCOMPARE(QString::fromUtf8(readFile(path)), QString::fromUtf8(saved));
    // Done just where another reader is found on the machine. The comparison goes back to the
    // original texts, since two equal saves could both have lost the same one.
    if (CarriageReturnLibrary::otherReaderFound())
    {
        QCOMPARE(CarriageReturnLibrary::otherReaderTexts(saved),
            CarriageReturnLibrary::otherReaderTexts(CarriageReturnLibrary::original(vlnv)));
    }
}

void tst_ComponentEditor::portsPageShowsTheDirectionAWordWithBlanksGives_data()
{
    MixedTexts::addDirectionShapes();
}

void tst_ComponentEditor::portsPageShowsTheDirectionAWordWithBlanksGives()
{
    QFETCH(QByteArray, direction);
    // The content of the direction element is the one thing that varies; init() gives each data
    // row a new library, so the file name can be the same as in other tests.
    writeFile(library_->path() + "/acme/texts.xml", MixedTexts::component("port direction", direction));
    library_->handler()->rescanLibrary();
    dialogs().reset();
    edited_ = library_->handler()->getModel(MixedTexts::vlnv()).dynamicCast<Component>();
    QVERIFY(edited_);
    editor_.reset(new ComponentEditor(library_->handler(), plugins_, edited_, nullptr));
    editor_->show();

    auto tree = editor_->findChild<ComponentTreeView*>();
    tree->setCurrentIndex(rowOf(tree->model(), "Ports"));
    auto* page = qobject_cast<PortsEditor*>(editor_->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget());
    QVERIFY(page);
    const QAbstractItemModel* ports = page->findChild<QTableView*>()->model();
    QCOMPARE(ports->rowCount(), 1);
    QCOMPARE(ports->index(0, PortsModel::NAME).data().toString(), QString("clk"));
    // The expected word is the same for each shape, because the shapes differ in what surrounds
    // the word and not in the word itself.
    QCOMPARE(ports->index(0, PortsModel::DIRECTION).data().toString(), QString("out"));
}

void tst_ComponentEditor::saveKeepsAFileEditedOnDiskUnlessTold_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("kept") << false;
    QTest::newRow("overwritten") << true;
}

// The file was edited in another editor after the tab read it: the tab's Save asks, and keeps the
// file and the tab's changes unsaved unless told to overwrite.
void tst_ComponentEditor::saveKeepsAFileEditedOnDiskUnlessTold()
{
    QFETCH(bool, overwrite);
    ComponentEditor* editor = open(timer());
    // Changed directly in the component, which no page reports, so the mark of unsaved changes has
    // to be set by hand on the next line.
    edited_->setDescription("edited in the tab");
    editor->setModified(true);
    const QString path = library_->handler()->getPath(timerVLNV());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // A comment after the root element leaves the XML well formed; the file differs from what the
    // tab has read, and that is all the test needs.
    file.write("<!-- edited in another editor -->\n");
    // Closing flushes the added line, so it is on disk when the tab compares the file and when the
    // test takes its own copy.
    file.close();
    QFile edited(path);
    QVERIFY(edited.open(QIODevice::ReadOnly));
    const QByteArray onDisk = edited.readAll();
    edited.close();
    dialogs().answerButton(overwrite ? QMessageBox::Yes : QMessageBox::No);
    QSignalSpy errors(editor, &TabDocument::errorMessage);

    // save() reports whether the file was written, so declining the question counts as a failed
    // save, with the usual error message and the changes still marked.
    QCOMPARE(editor->save(), overwrite);

    QCOMPARE(dialogs().requests().size(), 1);
    QVERIFY(dialogs().requests().first().message.text.startsWith("File " + path + " has changed on disk"));
    QCOMPARE(editor->isModified(), !overwrite);
    QVERIFY(edited.open(QIODevice::ReadOnly));
    const QByteArray after = edited.readAll();
    if (overwrite)
    {
        QVERIFY(after.contains("edited in the tab"));
        QVERIFY(!after.contains("edited in another editor"));
        QCOMPARE(errors.count(), 0);
    }
    else
    {
        // Compared byte by byte with the copy taken before the save: declining must not touch the
        // file at all.
        QCOMPARE(after, onDisk);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QString("Component was not saved to disk."));
    }
}

void tst_ComponentEditor::saveAsCopiesTheFiles()
{
    QSharedPointer<Component> component = timer();
    auto fileSet = QSharedPointer<FileSet>::create("rtl");
    // Each name stands for one case: a path that leaves the component's folder, one inside it, a
    // web address, an absolute path, and one inside it whose copy is going to fail.
    for (const QString& name : QStringList{"../shared/pkg.vhd", "src/timer.vhd", "https://acme.example/timer.pdf",
             "/opt/vendor.test/cells.v", "gen/out.vhd"})
    {
        fileSet->getFiles()->append(QSharedPointer<File>::create(name));
    }
    component->getFileSets()->append(fileSet);
    ComponentEditor* editor = open(component);
    const QString source = QFileInfo(library_->handler()->getPath(timerVLNV())).absolutePath();
    writeFile(source + "/../shared/pkg.vhd");
    writeFile(source + "/src/timer.vhd");
    writeFile(source + "/gen/out.vhd");
    // The copy goes into a folder made of vendor, library, name and version, below the library's
    // path.
    const QString target = library_->path() + "/acme/ip/timer/2.0";
    // A plain file where the folder of gen/out.vhd must go: no copy there, for root too.
    writeFile(target + "/gen");
    QSignalSpy errors(editor, &TabDocument::errorMessage);
    dialogs().answerDialog([](QDialog& dialog) { saveAsVersion(dialog, "2.0"); });

    // True although one file could not be copied: the component itself was written, and the failed
    // file is reported as an error message.
    QVERIFY(editor->saveAs());

    QCOMPARE(editor->getDocumentVLNV(), timerVLNV("2.0"));
    QCOMPARE(editor->getTitle(), QString("timer (2.0) [HW Component]"));
    QVERIFY(QFile::exists(target + "/src/timer.vhd"));
    // The file outside the component's folder stays where it is, and the absolute path is not
    // rebuilt below the new folder.
    QVERIFY(!QFile::exists(target + "/shared/pkg.vhd") && !QDir(target + "/opt").exists());
    QCOMPARE(errors.count(), 1);
    // Mended: the message gave no reason.
    QCOMPARE(errors.first().first().toString(), QString("The file %1 could not be copied to %2. Not a directory.")
        .arg(QDir::cleanPath(source + "/gen/out.vhd"), target + "/gen/out.vhd"));
    auto written = library_->handler()->getModel(timerVLNV("2.0")).dynamicCast<Component>();
    QVERIFY(written);
    // The reference that left the folder would point elsewhere from the new place, so it becomes
    // an absolute path with its ".." resolved. The others stay as they were, including
    // "gen/out.vhd", whose copy failed.
    QCOMPARE(written->getFileSets()->first()->getFileNames(), QStringList({
        QDir::cleanPath(source + "/../shared/pkg.vhd"), "src/timer.vhd", "https://acme.example/timer.pdf",
        "/opt/vendor.test/cells.v", "gen/out.vhd"}));
    QCOMPARE(written->getHierarchy(), CorvenaAttribute::IP);
    // The original keeps its references.
    auto original = library_->handler()->getModel(timerVLNV()).dynamicCast<Component>();
    QCOMPARE(original->getFileSets()->first()->getFileNames().first(), QString("../shared/pkg.vhd"));
}

// "reasons" lists the error messages in order. The first entry holds just the end of its message,
// because the paths before it are known when the test runs.
void tst_ComponentEditor::saveAsSaysWhyACopyFails_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("reasons");
    // Mended: the copy opened the pipe and the tab froze for good.
    QTest::newRow("a named pipe in the file set") << "pipe" << QStringList{"Is a named pipe, not a regular file."};
    // Mended: the folder that could not be made was reported as a missing file.
    QTest::newRow("a read-only file system") << "read-only"
        << QStringList({"Read-only file system.", "Component was not saved to disk."});
}

void tst_ComponentEditor::saveAsSaysWhyACopyFails()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, reasons);
    QSharedPointer<Component> component = timer();
    auto fileSet = QSharedPointer<FileSet>::create("rtl");
    fileSet->getFiles()->append(QSharedPointer<File>::create("src/timer.vhd"));
    component->getFileSets()->append(fileSet);
    ComponentEditor* editor = open(component);
    const QString source = QFileInfo(library_->handler()->getPath(timerVLNV())).absolutePath();
    const QString target = library_->path() + "/acme/ip/timer/2.0";
    // Both are declared outside the branches so that they last until the end of the test; only one
    // of them is set up in a run.
    NamedPipe pipe;
    SmallDisk disk;
    if (failure == "pipe")
    {
        QVERIFY(QDir().mkpath(source + "/src"));
        QVERIFY(pipe.make(source + "/src/timer.vhd"));
    }
    else
    {
        writeFile(source + "/src/timer.vhd");
        if (!disk.mount(target, 64) || !disk.makeReadOnly())
        {
            QSKIP("Only the superuser can mount the read-only file system.");
        }
    }
    QSignalSpy errors(editor, &TabDocument::errorMessage);
    dialogs().answerDialog([](QDialog& dialog) { saveAsVersion(dialog, "2.0"); });

    // With the pipe just one source can't be copied and the component is still written. On the
    // read-only target the component's own file can't be written either, so the whole Save As
    // fails.
    QCOMPARE(editor->saveAs(), failure == "pipe");

    QStringList shown;
    for (const QList<QVariant>& error : errors)
    {
        shown.append(error.first().toString());
    }
    // Completes the first reason with the two paths. The lists are then compared as a whole, so an
    // additional message would fail the test too.
    reasons.first().prepend(QString("The file %1 could not be copied to %2. ")
                                .arg(source + "/src/timer.vhd", target + "/src/timer.vhd"));
    QCOMPARE(shown, reasons);
    QVERIFY(!QFileInfo::exists(target + "/src/timer.vhd"));
    // Opening a pipe for reading waits until someone writes to it, so the file's kind has to be
    // found out before it is opened.
    QVERIFY(!pipe.wasOpened());
}

void tst_ComponentEditor::failedSaveAsKeepsTheComponent()
{
    ComponentEditor* editor = open(timer(CorvenaAttribute::SW));
    // A folder with the name of the file to be written makes the save of version 3.0 fail, for the
    // superuser too.
    QVERIFY(QDir().mkpath(library_->path() + "/acme/ip/timer/3.0/timer.3.0.xml"));
    QSignalSpy errors(editor, &TabDocument::errorMessage);
    QString title;
    // The title is taken while the dialog is open, as it can't be asked after saveAs() has
    // returned.
    dialogs().answerDialog([&title](QDialog& dialog) {
        title = dialog.windowTitle();
        saveAsVersion(dialog, "3.0");
    });

    QVERIFY(!editor->saveAs());

    QCOMPARE(title, QString("Save As"));
    QCOMPARE(errors.last().first().toString(), QString("Component was not saved to disk."));
    // The new version must not stick to the tab: after the failure it still stands for 1.0, in its
    // identity and in its title.
    QCOMPARE(editor->getDocumentVLNV(), timerVLNV());
    QCOMPARE(editor->getTitle(), QString("timer (1.0) [SW Component]"));

    // The user leaves the dialog without choosing, which returns false as well and changes
    // nothing.
    dialogs().answerDialog([](QDialog& dialog) { dialog.reject(); });
    QVERIFY(!editor->saveAs());
    QCOMPARE(editor->getDocumentVLNV(), timerVLNV());
}

void tst_ComponentEditor::refreshReloadsAndKeepsTheLock()
{
    ComponentEditor* editor = open(timer());
    editor->setProtection(false);
    // A second copy, changed and written without the tab knowing, stands for a change made
    // elsewhere. The port "irq" is then in the file but not in the tab.
    auto stored = library_->handler()->getModel(timerVLNV()).dynamicCast<Component>();
    stored->getPorts()->append(port("irq"));
    QVERIFY(library_->handler()->writeModelToFile(stored));
    editor->setModified(true);
    // Both signals write into one list, so the order can be checked: the mark of unsaved changes
    // must be gone before the refresh is announced.
    QStringList events;
    connect(editor, &TabDocument::modifiedChanged, this,
        [&events](bool modified) { events.append(modified ? "modified" : "unmodified"); });
    connect(editor, &TabDocument::refreshed, this, [&events] { events.append("refreshed"); });

    editor->refresh();

    QCOMPARE(events, QStringList({"unmodified", "refreshed"}));
    QVERIFY(!editor->isProtected());
    // Qt gives a null pointer when no override cursor is set, so a waiting cursor left behind
    // would show here.
    QVERIFY(!QApplication::overrideCursor());
    auto view = editor->findChild<ComponentTreeView*>();
    // The row is bold because it has content, which proves that the port was read from the file;
    // before the refresh there was none.
    QVERIFY(rowOf(view->model(), "Ports").data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(qobject_cast<GeneralEditor*>(editor->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget()));
    // The pages are built again by the refresh, so the unlocked state has to be passed on to the
    // new ones.
    QVERIFY(editor->findChild<GeneralEditor*>()->isEnabled());
}

void tst_ComponentEditor::refreshWithoutTheComponentKeepsTheTree()
{
    ComponentEditor* editor = open(timer());
    auto view = editor->findChild<ComponentTreeView*>();
    const QStringList rows = rowTexts(view->model());
    QVERIFY(QFile::remove(library_->handler()->getPath(timerVLNV())));
    // Removing the file isn't enough, since the handler may still know the component; the scan
    // makes it forget.
    library_->handler()->rescanLibrary();
    QSignalSpy errors(editor, &TabDocument::errorMessage);
    QSignalSpy refreshed(editor, &TabDocument::refreshed);

    editor->refresh();

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QString("VLNV acme:ip:timer:1.0 was not found in the library"));
    QCOMPARE(refreshed.count(), 0);
    // With nothing to load, the tab must keep its rows and page instead of ending up empty, and
    // must not announce a refresh.
    QCOMPARE(rowTexts(view->model()), rows);
    QVERIFY(editor->findChild<ComponentEditorGroupSlot*>("EditorSlot")->getWidget());
    QVERIFY(!QApplication::overrideCursor());
}

void tst_ComponentEditor::vhdlOfAHierarchicalComponentIsRefused()
{
    ComponentEditor* editor = open(library_->handler()->getModel(TestLibrary::component("acme:ip:soc:1.0"))
                                       .dynamicCast<Component>());
    dialogs().answerButton(QMessageBox::Ok);

    QVERIFY(!editor->onVhdlGenerate());

    // One dialog in total: the refusal comes before a file name is asked for.
    QCOMPARE(dialogs().requests().size(), 1);
    const UserDialogs::Message& message = dialogs().requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.title, QString("Corvena component editor"));
    QCOMPARE(message.text, QString("This component contains hierarchical views so you must open it in a design "
                                   "editor and run the vhdl generator there."));
}

// "answer" is what the user chooses, "listed" whether the component already names the file,
// "writable" whether its XML can be saved. "questions" counts the dialogs after the file chooser.
// "result" says whether the file was recorded in the component and not whether it was generated:
// it is false after "No" although the file exists.
void tst_ComponentEditor::vhdlIsRecordedOnConsent_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("notSaved");

    QTest::newRow("recorded on Yes") << "Yes" << false << true << true << 1 << false;
    QTest::newRow("not recorded on No") << "No" << false << true << false << 1 << false;
    QTest::newRow("already listed, not asked") << "" << true << true << false << 0 << false;
    QTest::newRow("recording not written") << "Yes" << false << false << false << 1 << true;
    QTest::newRow("file chooser cancelled") << "cancel" << false << true << false << 0 << false;
}

void tst_ComponentEditor::vhdlIsRecordedOnConsent()
{
    QFETCH(QString, answer);
    QFETCH(bool, listed);
    QFETCH(bool, writable);
    QSharedPointer<Component> component = timer();
    component->getPorts()->append(port("clk"));
    if (listed)
    {
        auto fileSet = QSharedPointer<FileSet>::create("vhdl");
        fileSet->getFiles()->append(QSharedPointer<File>::create("timer.vhd"));
        component->getFileSets()->append(fileSet);
    }
    ComponentEditor* editor = open(component);
    const QString xmlPath = library_->handler()->getPath(timerVLNV());
    const QString output = QFileInfo(xmlPath).absolutePath() + "/timer.vhd";
    if (!writable)
    {
        // Replaces the component's file with a folder, so the VHDL file can be created beside it
        // but recording it in the component fails.
        QVERIFY(QFile::remove(xmlPath));
        QVERIFY(QDir().mkdir(xmlPath));
    }
    // A null path is what a cancelled file chooser gives.
    dialogs().answerPath(answer == "cancel" ? QString() : output);
    // A button is queued just for the rows that expect the question. In the others it would never
    // be fetched, and cleanup() would fail the test.
    if (answer == "Yes" || answer == "No")
    {
        dialogs().answerButton(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No);
    }
    QSignalSpy errors(editor, &TabDocument::errorMessage);

    QTEST(editor->onVhdlGenerate(), "result");

    const ScriptedUserDialogs::Request& chooser = dialogs().requests().first();
    QCOMPARE(chooser.kind, ScriptedUserDialogs::SaveFile);
    QCOMPARE(chooser.caption, QString("Set the directory where the vhdl file is created to"));
    // The chooser must suggest a file named after the component in the folder of its XML file,
    // which is the path the test answers with.
    QCOMPARE(chooser.directory, output);
    QCOMPARE(chooser.filter, QString("Vhdl files (*.vhd)"));
    // The chooser is taken off the count. The cast is needed because QTEST compares with a column
    // of type int.
    QTEST(int(dialogs().requests().size() - 1), "questions");
    if (dialogs().requests().size() > 1)
    {
        QCOMPARE(dialogs().requests().at(1).message.title, QString("Save generated file to metadata?"));
        QCOMPARE(dialogs().requests().at(1).message.text,
            QString("Would you like to save the generated vhdl-file to IP-Xact metadata?"));
        QCOMPARE(dialogs().requests().at(1).message.defaultButton, QMessageBox::Yes);
    }
    // The file is generated in each case but the cancelled one, also when it isn't recorded or the
    // recording fails.
    QCOMPARE(QFile::exists(output), answer != "cancel");
    QFETCH(bool, notSaved);
    QCOMPARE(errors.count() > 0 && errors.last().first().toString() == "Component was not saved to disk.", notSaved);
}

// The save the user asked for fails: the tab says so once and generates nothing from the
// unsaved state.
void tst_ComponentEditor::vhdlStopsWhenTheSaveBeforeItFails()
{
    ComponentEditor* editor = open(timer());
    // Unsaved changes make the tab ask for a save before it generates anything.
    editor->setModified(true);
    const QString path = library_->handler()->getPath(timerVLNV());
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    dialogs().answerButton(QMessageBox::Yes);
    QSignalSpy errors(editor, &TabDocument::errorMessage);

    QVERIFY(!editor->onVhdlGenerate());

    // The question about saving stays the only dialog, so the file chooser did not come up after
    // the failed save.
    QCOMPARE(dialogs().requests().size(), 1);
    QCOMPARE(dialogs().requests().first().message.title, QString("Save changes to file?"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QString("Component was not saved to disk."));
    QVERIFY(editor->isModified());
}

void tst_ComponentEditor::clearedValueLowersTheUsageCount()
{
    QSharedPointer<Component> component = timer();
    QSharedPointer<Parameter> width = parameter("width", "8");
    // Set to 2 although one expression refers to the parameter. The expected 1 thus shows that
    // clearing the expression lowers the stored number by one; a fresh count would give 0.
    width->setAttribute("usageCount", "2");
    component->getParameters()->append({width, parameter("depth", "uuid_width * 2")});
    ComponentEditor* editor = open(component);
    editor->setProtection(false);
    editor->openItem({"Parameters"});
    auto page = editor->findChild<ParametersEditor*>();
    QVERIFY(page);
    auto model = page->findChild<ParametersModel*>();
    QVERIFY(model);

    // Row 1 is "depth", whose value names the id of "width". The empty variant is what clearing
    // the cell hands to the model.
    QVERIFY(model->setData(model->index(1, ParametersModel::VALUE), QVariant(), Qt::EditRole));

    QCOMPARE(edited_->getParameters()->first()->getAttribute("usageCount"), QString("1"));
    QVERIFY(edited_->getParameters()->last()->getValue().isEmpty());
}

void tst_ComponentEditor::referenceTreeOpensModeless()
{
    QSharedPointer<Component> component = timer();
    component->getParameters()->append(parameter("width", "8"));
    ComponentEditor* editor = open(component);

    // Called twice in a row: the second call is reached because the first dialog doesn't block,
    // and it opens a dialog of its own instead of reusing the first.
    editor->openReferenceTree("uuid_width");
    editor->openReferenceTree("uuid_width");

    const QList<QDialog*> opened = editor->findChildren<QDialog*>();
    QCOMPARE(opened.size(), 2);
    // The title shows the parameter's name, so the id passed in has been resolved.
    QCOMPARE(opened.first()->windowTitle(), QString("References to width"));
    QCOMPARE(opened.first()->minimumSize(), QSize(600, 400));
    QVERIFY(!opened.first()->isModal() && opened.first()->isVisible());
    QVERIFY(opened.first()->findChild<ParameterReferenceTree*>());
    // The windows belong to the tab itself and are not asked for through the scripted user
    // dialogs.
    QVERIFY(dialogs().requests().isEmpty());
}

void tst_ComponentEditor::interfaceFromThePortsPageGetsARow()
{
    QSharedPointer<Component> component = timer();
    component->getPorts()->append(port("clk"));
    ComponentEditor* editor = open(component);
    editor->openItem({"Ports"});
    auto page = editor->findChild<PortsEditor*>();
    auto view = editor->findChild<ComponentTreeView*>();
    // The wizard names the interface that the page has appended, and is finished.
    dialogs().answerDialog([this](QDialog& wizard) {
        // The page has already appended the new interface when the wizard opens, so the last one
        // in the list is the one to name.
        edited_->getBusInterfaces()->last()->setName("clk_if");
        wizard.accept();
    });

    // Calls the slot by its name through Qt's meta-object system and gives false if there is none
    // with these arguments. Both objects live in this thread, so the call runs directly and the
    // wizard is finished when it returns.
    QVERIFY(QMetaObject::invokeMethod(page, "onCreateInterface", Q_ARG(QStringList, QStringList({"clk"}))));

    const QModelIndex interfaces = rowOf(view->model(), "Bus interfaces");
    QCOMPARE(rowTexts(view->model(), interfaces), QStringList({"clk_if"}));
    QVERIFY(view->isExpanded(interfaces));
    // The interface has a name but no bus, so its new row is red from the start, like the one in
    // rowsShowContentAndErrors().
    QCOMPARE(view->model()->index(0, 0, interfaces).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

void tst_ComponentEditor::errorsOfRowsAreShownInAWarning()
{
    ComponentEditor* editor = open(timer());
    dialogs().answerButton(QMessageBox::Ok);

    // Stands for a row that reports an error. The slot is called by name, and the answer must be
    // queued before, since the call returns after the warning has been closed.
    QVERIFY(QMetaObject::invokeMethod(editor, "onErrorDialog", Q_ARG(QString, "The view could not be opened.")));

    const UserDialogs::Message& message = dialogs().requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QString("Component editor"));
    QCOMPARE(message.text, QString("The view could not be opened."));
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(tst_ComponentEditor)
#include "tst_ComponentEditor.moc"
