/*
 * Drives the API definition tab through its child widgets and models, and checks the outcome in
 * the widgets, in the tab's signals and in what the library holds afterwards. One library serves
 * the whole run: initTestCase() creates it with a COM definition, and openTab() adds a small API
 * definition the first time a name is asked for. What a test saves or removes therefore stays,
 * which is why each test works under a name of its own. Some tests select a function by calling
 * the editor's slot directly; those about mouse, keys or column widths show the tab and click.
 */
#include "DefinitionTabFixture.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"
#include "support/WidgetTexts.h"

#include <common/EditableListView.h>
#include <common/EditableTableView.h>
#include <common/ListManager.h>
#include <common/ListManagerModel.h>
#include <common/VLNVEditor.h>
#include <definitioneditors/ApiDefinitionEditor.h>
#include <definitioneditors/ApiFunctionEditor.h>
#include <definitioneditors/ApiFunctionModel.h>
#include <definitioneditors/ApiFunctionParameterDelegate.h>
#include <definitioneditors/ApiFunctionParameterModel.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <library/LibraryHandler.h>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QPointer>
#include <QtTest>

using namespace DefinitionTabFixture;

namespace
{
// Identifies the COM definition added by initTestCase(); tests set it as the tab's reference to
// get COM data.
const VLNV COM_VLNV(VLNV::COMDEFINITION, "corvena.org", "sw", "mcapi_com", "1.0");

// The default version gives a tab that opens unlocked, so tests that edit leave it out; "1.0"
// gives a locked one.
VLNV apiVlnv(const QString& name, const QString& version = QStringLiteral("draft"))
{
    return VLNV(VLNV::APIDEFINITION, "corvena.org", "sw", name, version);
}

QStringList functionNames(const ApiDefinition& api)
{
    QStringList names;
    for (const QSharedPointer<ApiFunction>& function : *api.getFunctions())
    {
        names.append(function->name());
    }
    return names;
}
}

// The API definition tab: lock, data types and COM data reaching the function editor,
// validate, save, save as and refresh through the library.
class tst_ApiDefinitionEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lockedUnlessDraft_data();
    void lockedUnlessDraft();
    void lockedTabIsReadButNotChanged();
    void dataTypeReachesBothCombos();
    void comReferenceResolvedAtOnce();
    void validateSaveAndReadBack();
    void failedSaveStaysModified();
    void saveAsWritesTheCopy();
    void failedSaveAsKeepsTheDocument();
    void refreshDropsEdits();
    void refreshOfAMissingDocumentKeepsEdits();
    void showRequestsHelp();
    void firstFunctionFromThePlaceholderIsShown();
    void closedWhileACellIsEdited_data();
    void closedWhileACellIsEdited();
    void parameterColumnsOpenWideEnoughForTheirCells();
    void cellLeftUnchangedLeavesTheTabUnmodified_data();
    void cellLeftUnchangedLeavesTheTabUnmodified();

private:
    ApiDefinitionEditor* openTab(const QString& name, const QString& version = QStringLiteral("draft"));
    // Finds the function editor by its type among the tab's children, so no accessor of the tab is
    // needed.
    static ApiFunctionEditor* functions(ApiDefinitionEditor& tab);
    // Shows the tab and clicks the first function of its list, as a user picks it; false when the
    // tab is not shown.
    static bool showWithFirstFunctionClicked(ApiDefinitionEditor& tab);

    QScopedPointer<TestLibrary> library_;
};

// Runs once, before the first test. The property name "node_id" is what
// comReferenceResolvedAtOnce() later expects among the offered sources.
void tst_ApiDefinitionEditor::initTestCase()
{
    library_.reset(new TestLibrary);
    auto com = QSharedPointer<ComDefinition>::create(COM_VLNV);
    com->setTransferTypes({"packet"});
    auto property = QSharedPointer<ComProperty>::create();
    property->setName("node_id");
    com->addProperty(property);
    QVERIFY(library_->add(com));
}

// Runs before each test function and data row, so dialog answers set up by one do not reach the
// next.
void tst_ApiDefinitionEditor::init()
{
    ScriptedUserDialogs::current().reset();
}

// The caller owns the returned tab, which has no parent. The result is null when the handler gives
// no API definition for the name.
ApiDefinitionEditor* tst_ApiDefinitionEditor::openTab(const QString& name, const QString& version)
{
    const VLNV vlnv = apiVlnv(name, version);
    // Added only when missing: a document that a test put there beforehand, or saved earlier under
    // the same name, is opened as it is.
    if (!library_->handler()->contains(vlnv))
    {
        auto api = QSharedPointer<ApiDefinition>::create(vlnv);
        // Tests count on this content: one data type "port_t" and one function "open_port"
        // returning "int", with one parameter "port". A second function or parameter here would
        // break their counts and name lists.
        api->setDataTypes({"port_t"});
        auto function = QSharedPointer<ApiFunction>::create();
        function->setName("open_port");
        function->setDescription("Opens a port.");
        function->setReturnValueType("int");
        auto parameter = QSharedPointer<ApiFunctionParameter>::create();
        parameter->setName("port");
        parameter->setType("port_t");
        function->addParam(parameter);
        api->getFunctions()->append(function);
        library_->add(api);
    }
    const auto copy = library_->handler()->getModel(vlnv).dynamicCast<ApiDefinition>();
    return copy ? new ApiDefinitionEditor(nullptr, library_->handler(), copy) : nullptr;
}

ApiFunctionEditor* tst_ApiDefinitionEditor::functions(ApiDefinitionEditor& tab)
{
    return tab.findChild<ApiFunctionEditor*>();
}

bool tst_ApiDefinitionEditor::showWithFirstFunctionClicked(ApiDefinitionEditor& tab)
{
    tab.resize(1000, 700);
    tab.show();
    // Item positions are asked for below, so the window has to be on screen and laid out first.
    if (!QTest::qWaitForWindowExposed(&tab))
    {
        return false;
    }
    ApiFunctionEditor* editor = functions(tab);
    EditableListView* list = editor->functionList();
    // The click goes to the viewport because visualRect() is given in its coordinates and item
    // views take their mouse events there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
        list->visualRect(editor->functionModel()->index(0)).center());
    return true;
}

void tst_ApiDefinitionEditor::lockedUnlessDraft_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("locked");

    QTest::newRow("release") << "1.0" << true;
    QTest::newRow("draft") << "draft" << false;
}

void tst_ApiDefinitionEditor::lockedUnlessDraft()
{
    QFETCH(QString, version);
    QFETCH(bool, locked);
    QScopedPointer<ApiDefinitionEditor> tab(openTab("lock", version));
    QCOMPARE(tab->getFlags(), 8u);
    QCOMPARE(tab->getTitle(), "lock (" + version + ") [API Definition]");
    QCOMPARE(tab->isProtected(), locked);
    // Locking makes the fields read-only but must not disable the tab, or its content could no
    // longer be selected and copied.
    QVERIFY(tab->isEnabled());
    // findChild() returns the first line edit inside the function editor, which is the
    // description; the other tests rely on this too.
    auto* description = functions(*tab)->findChild<QLineEdit*>();
    QCOMPARE(description->isReadOnly(), locked);
    QVERIFY(!tab->isModified());

    // Between them the two rows cover both directions: the release is unlocked here and the draft
    // is locked.
    tab->setProtection(!locked);
    QCOMPARE(description->isReadOnly(), !locked);
}

// A locked tab is read as an unlocked one is: a click selects a function and shows its details
// and parameters, a parameter is copied; typing, keys and clicks that would edit change nothing
// until the tab is unlocked.
void tst_ApiDefinitionEditor::lockedTabIsReadButNotChanged()
{
    // Version "1.0" makes the tab open locked.
    QScopedPointer<ApiDefinitionEditor> tab(openTab("reading", "1.0"));
    QVERIFY(tab->isProtected());
    QVERIFY(showWithFirstFunctionClicked(*tab));
    ApiFunctionEditor* editor = functions(*tab);
    EditableListView* list = editor->functionList();

    auto* description = editor->findChild<QLineEdit*>();
    auto* returnType = editor->findChild<QComboBox*>();
    QCOMPARE(description->text(), QStringLiteral("Opens a port."));
    QCOMPARE(returnType->currentText(), QStringLiteral("int"));
    auto* table = editor->findChild<EditableTableView*>();
    QCOMPARE(table->model()->rowCount(), 1);

    const QModelIndex name = table->model()->index(0, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(name).center());
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // trimmed() limits the check to the cell's text, whatever line end the copy adds.
    QCOMPARE(QApplication::clipboard()->text().trimmed(), QStringLiteral("port"));

    // From here each step tries to edit in another way: typing, Delete, double clicks, and a key
    // on the combo box. The checks that nothing changed follow together at the end.
    QTest::keyClicks(description, "x");
    QTest::keyClick(table, Qt::Key_Delete);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(name).center());
    // An open cell editor would be a child of the viewport, so having no children shows that the
    // double click opened none.
    QVERIFY(table->viewport()->findChildren<QWidget*>().isEmpty());
    // Five pixels above the bottom edge is below the only function, in the empty part of the list.
    // The function count further down shows that nothing was added there.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 5));
    QTest::mouseClick(returnType, Qt::LeftButton);
    QTest::keyClick(returnType, Qt::Key_Down);
    QCOMPARE(description->text(), QStringLiteral("Opens a port."));
    QCOMPARE(returnType->currentText(), QStringLiteral("int"));
    QCOMPARE(name.data().toString(), QStringLiteral("port"));
    QCOMPARE(editor->functionModel()->functionCount(), 1);
    QVERIFY(!tab->isModified());

    tab->setProtection(false);
    // The same field now takes a key, which shows that the typing before was refused because of
    // the lock and not lost on its way.
    QTest::keyClicks(description, "!");
    QCOMPARE(description->text(), QStringLiteral("Opens a port.!"));
    QVERIFY(tab->isModified());
}

void tst_ApiDefinitionEditor::dataTypeReachesBothCombos()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("types"));
    ApiFunctionEditor* editor = functions(*tab);
    // Stands in for a click on the list. The detail fields belong to the selected function, so one
    // has to be selected before they are edited.
    editor->selectionFunctionChanged(editor->functionModel()->index(0));
    auto* returnType = editor->findChild<QComboBox*>();
    // A return type that is in no list, so refilling the combo box could easily lose it.
    returnType->setEditText("my_status_t");
    QVERIFY(tab->isModified());
    // Cleared so that the next isModified() can only be due to the new data type.
    tab->setModified(false);
    // Created after the return type was typed, so it counts only edits reported while the combo
    // box is refilled.
    QSignalSpy functionEdits(editor, &ApiFunctionEditor::contentChanged);

    ListManagerModel* types = tab->findChild<ListManager*>()->model();
    // Row 0 holds "port_t", so the item added is row 1.
    types->addItem(QModelIndex());
    QVERIFY(types->setData(types->index(1), "Packet"));
    QVERIFY(tab->isModified());

    // Refilling the combo keeps the typed type and is no edit of it.
    QCOMPARE(functionEdits.count(), 0);
    QCOMPARE(returnType->currentText(), QStringLiteral("my_status_t"));
    QCOMPARE(editor->functionModel()->functionAt(editor->functionModel()->index(0))->getReturnValueType(),
        QStringLiteral("my_status_t"));
    const QStringList offered = itemTexts(*returnType);
    // The return type combo and the parameter type column must offer the same list in the same
    // order. It holds the definition's own types, with the late "Packet" first, and also types
    // such as "unsigned short" that the definition does not name.
    QCOMPARE(offered, editor->parameterDelegate()->typeList());
    QCOMPARE(offered.first(), QStringLiteral("Packet"));
    QVERIFY(offered.contains("port_t"));
    QVERIFY(offered.contains("unsigned short"));
}

void tst_ApiDefinitionEditor::comReferenceResolvedAtOnce()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("com"));
    ApiFunctionEditor* editor = functions(*tab);
    editor->selectionFunctionChanged(editor->functionModel()->index(0));
    const QModelIndex source = editor->parameterModel()->index(0, ApiFunctionParameterModel::SOURCE);
    // Makes a new cell editor on each call, so each list shows what the delegate offers at that
    // moment.
    const auto sourceItems = [&]() {
        // Declared before the combo box so that it is destroyed after it. The other way round, the
        // parent would delete its child and the scoped pointer would delete it again.
        QWidget parent;
        QScopedPointer<QWidget> combo(editor->parameterDelegate()->createEditor(&parent, QStyleOptionViewItem(), source));
        return itemTexts(*qobject_cast<QComboBox*>(combo.data()));
    };
    // Without a COM definition only the empty choice and "Name" are offered.
    QCOMPARE(sourceItems(), QStringList({"", "Name"}));

    // No save or event loop runs between setting the reference and the next check: the COM
    // properties must be there on return.
    tab->findChild<VLNVEditor*>()->setVLNV(COM_VLNV);
    QCOMPARE(sourceItems(), QStringList({"", "Name", "node_id"}));
    QVERIFY(tab->isModified());

    // An API definition in the reference's place gives no COM data.
    tab->findChild<VLNVEditor*>()->setVLNV(apiVlnv("com"));
    QCOMPARE(sourceItems(), QStringList({"", "Name"}));
}

void tst_ApiDefinitionEditor::validateSaveAndReadBack()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("saved"));
    ApiFunctionEditor* editor = functions(*tab);
    editor->functionModel()->addItem(QModelIndex());
    // The function just added is row 1, behind "open_port". It has to be selected first, as
    // descriptionEdited() writes to the selected function.
    editor->selectionFunctionChanged(editor->functionModel()->index(1));
    editor->descriptionEdited("sends");
    tab->findChild<VLNVEditor*>()->setVLNV(COM_VLNV);
    QVERIFY(tab->isModified());

    QVector<QString> errors;
    QVERIFY2(tab->validate(errors), qPrintable(QStringList(errors.toList()).join("\n")));
    // validate() returns false for a list that already holds a message, even though the same
    // document passed a moment ago. A caller has to hand in an empty list to learn about the
    // document alone.
    errors.append("an earlier message");
    QVERIFY(!tab->validate(errors));

    QSignalSpy saved(tab.data(), &TabDocument::documentSaved);
    QVERIFY(tab->save());
    QVERIFY(!tab->isModified());
    QCOMPARE(saved.count(), 1);

    // Asks the library again instead of the tab, so the comparison covers what save() handed over.
    const auto reread = library_->handler()->getModel(apiVlnv("saved")).dynamicCast<ApiDefinition>();
    QCOMPARE(functionNames(*reread), QStringList({"open_port", "function"}));
    QCOMPARE(reread->getFunctions()->at(1)->getDescription(), QStringLiteral("sends"));
    QCOMPARE(reread->getComDefinitionRef(), COM_VLNV);
    QCOMPARE(*reread->getDataTypes(), QStringList{"port_t"});

    // A second function of the same name.
    editor->functionModel()->addItem(QModelIndex());
    // Without this the earlier message alone would make validate() fail, and the duplicate name
    // would go untested.
    errors.clear();
    QVERIFY(!tab->validate(errors));
    QVERIFY(!errors.isEmpty());
}

void tst_ApiDefinitionEditor::failedSaveStaysModified()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("unwritable"));
    functions(*tab)->functionModel()->addItem(QModelIndex());
    const QString path = library_->handler()->getPath(apiVlnv("unwritable"));
    QVERIFY(QFile::remove(path));
    // A directory now stands where the file was. It cannot be opened as a file for writing,
    // whatever rights the user running the test has, so the save must fail.
    QVERIFY(QDir().mkpath(path));

    QVERIFY(!tab->save());
    QVERIFY(tab->isModified());
    // The last error has to name the path, so that the user learns which file could not be
    // written.
    QVERIFY(library_->errors().last().contains(path));
}

void tst_ApiDefinitionEditor::saveAsWritesTheCopy()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("copied"));
    const QString original = library_->handler()->getPath(apiVlnv("copied"));
    QFile originalFile(original);
    QVERIFY(originalFile.open(QIODevice::ReadOnly));
    // Taken before the edit and both save-as attempts, to compare with at the end.
    const QByteArray originalBytes = originalFile.readAll();
    functions(*tab)->functionModel()->addItem(QModelIndex());

    // The first attempt yields no copy: the tab must stay modified and keep its own name.
    answerSaveAs(QString());
    QVERIFY(!tab->saveAs());
    QVERIFY(tab->isModified());
    QCOMPARE(tab->getDocumentVLNV(), apiVlnv("copied"));

    answerSaveAs("2.0");
    QVERIFY(tab->saveAs());
    // After success the tab stands for the copy: its name, title and modified state all follow the
    // new version.
    QCOMPARE(tab->getDocumentVLNV(), apiVlnv("copied", "2.0"));
    QCOMPARE(tab->getTitle(), QStringLiteral("copied (2.0) [API Definition]"));
    QVERIFY(!tab->isModified());
    QVERIFY(QFileInfo::exists(savedAsPath(library_->path(), apiVlnv("copied", "2.0"))));
    const auto copy = library_->handler()->getModel(apiVlnv("copied", "2.0")).dynamicCast<ApiDefinition>();
    QCOMPARE(functionNames(*copy), QStringList({"open_port", "function"}));
    // Back to the start, as the first readAll() left the position at the end. The added function
    // may be only in the copy, so the original's bytes must be the same as before.
    QVERIFY(originalFile.seek(0));
    QCOMPARE(originalFile.readAll(), originalBytes);
}

void tst_ApiDefinitionEditor::failedSaveAsKeepsTheDocument()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("blocked"));
    functions(*tab)->functionModel()->addItem(QModelIndex());
    // A directory at the path the copy would get makes writing it fail.
    QVERIFY(QDir().mkpath(savedAsPath(library_->path(), apiVlnv("blocked", "3.0"))));

    answerSaveAs("3.0");
    QVERIFY(!tab->saveAs());
    QCOMPARE(tab->getDocumentVLNV(), apiVlnv("blocked"));
    // The asterisk marks unsaved changes: the failed attempt leaves the edit pending under the old
    // name.
    QCOMPARE(tab->getTitle(), QStringLiteral("blocked (draft) [API Definition]*"));
    // The failed copy must not stay registered in the library, where it would point to a document
    // that was not written.
    QVERIFY(!library_->handler()->contains(apiVlnv("blocked", "3.0")));

    // The tab's own file is still the one saved.
    QVERIFY(tab->save());
    const auto reread = library_->handler()->getModel(apiVlnv("blocked")).dynamicCast<ApiDefinition>();
    QCOMPARE(functionNames(*reread), QStringList({"open_port", "function"}));
}

void tst_ApiDefinitionEditor::refreshDropsEdits()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("refreshed"));
    functions(*tab)->functionModel()->addItem(QModelIndex());
    QSignalSpy refreshed(tab.data(), &TabDocument::refreshed);
    // The added function was not saved, so reading the document again leaves only "open_port" and
    // an unmodified tab.
    tab->refresh();
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(!tab->isModified());
    QCOMPARE(functions(*tab)->functionModel()->functionCount(), 1);
    QCOMPARE(tab->getTitle(), QStringLiteral("refreshed (draft) [API Definition]"));
}

void tst_ApiDefinitionEditor::refreshOfAMissingDocumentKeepsEdits()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("removed"));
    functions(*tab)->functionModel()->addItem(QModelIndex());
    // Takes the document out of the library while the tab is open, so refresh() has nothing to
    // load.
    library_->handler()->removeObject(apiVlnv("removed"));

    QSignalSpy errors(tab.data(), &TabDocument::errorMessage);
    QSignalSpy refreshed(tab.data(), &TabDocument::refreshed);
    tab->refresh();
    // The failure is told by one error naming the document, not by refreshed(). Both functions
    // stay, since the tab now holds the only copy of the edit.
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().first().toString().contains("corvena.org:sw:removed:draft"));
    QVERIFY(tab->isModified());
    QCOMPARE(functions(*tab)->functionModel()->functionCount(), 2);
}

void tst_ApiDefinitionEditor::showRequestsHelp()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("help"));
    // The spy must exist before show(), because the request is sent while the tab is being shown.
    QSignalSpy help(tab.data(), &TabDocument::helpUrlRequested);
    tab->show();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("definitions/apidefinition.html"));
}

void tst_ApiDefinitionEditor::firstFunctionFromThePlaceholderIsShown()
{
    QScopedPointer<ApiDefinitionEditor> tab(openTab("placeholder"));
    ApiFunctionEditor* editor = functions(*tab);
    ApiFunctionModel* model = editor->functionModel();
    editor->functionList()->setCurrentIndex(model->index(0));
    // Removes the only function. Row 0 stays in the list as a placeholder without a function
    // behind it, so the detail fields have nothing to edit and are disabled.
    model->remove(model->index(0));
    auto* description = editor->findChild<QLineEdit*>();
    QVERIFY(!description->isEnabled());

    // The placeholder is made current before it gets a name. Naming it creates the function in the
    // same row, so the current row does not change and the editor has to take up the function
    // without such a change.
    editor->functionList()->setCurrentIndex(model->index(0));
    QVERIFY(model->setData(model->index(0), "first"));
    QVERIFY(description->isEnabled());
    QVERIFY(editor->parameterModel()->function());
    QCOMPARE(editor->parameterModel()->function()->name(), QStringLiteral("first"));
}

void tst_ApiDefinitionEditor::closedWhileACellIsEdited_data()
{
    QTest::addColumn<bool>("parameterTable");

    QTest::newRow("parameter name") << true;
    QTest::newRow("function name") << false;
}

// A tab shown on its own is closed by deleting it while a cell of one of its tables is edited.
void tst_ApiDefinitionEditor::closedWhileACellIsEdited()
{
    QFETCH(bool, parameterTable);
    // A plain pointer, because deleting the tab halfway through is what this test is about.
    auto* tab = openTab("editing");
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab));
    // The cell editor is found below as the focus widget, which needs the window to be active.
    tab->activateWindow();
    ApiFunctionEditor* editor = functions(*tab);
    editor->selectionFunctionChanged(editor->functionModel()->index(0));
    // The cast gives both branches a common type; the two view classes do not convert to each
    // other.
    QAbstractItemView* view = parameterTable ? static_cast<QAbstractItemView*>(editor->findChild<EditableTableView*>())
                                             : editor->findChild<EditableListView*>();
    QVERIFY(view);
    const QModelIndex cell = view->model()->index(0, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QWidget* cellEditor = QApplication::focusWidget();
    QVERIFY(cellEditor);
    // Makes sure that the focus is in a cell of this view and not in some other field.
    QVERIFY(view->viewport()->isAncestorOf(cellEditor));
    // The text is left uncommitted: neither Enter nor Tab follows, so the editor is still open
    // when the tab is deleted.
    QTest::keyClicks(cellEditor, "renamed");
    // Watches from here on, so only titles sent while the tab is being destroyed are counted.
    // There must be none, even though an edit was under way.
    QSignalSpy titles(tab, &TabDocument::titleChanged);

    QPointer<QAbstractItemView> shownView(view);
    delete tab;
    // The pointer clears itself when the view is destroyed, which shows that the view went with
    // its tab.
    QVERIFY(shownView.isNull());
    QCOMPARE(titles.count(), 0);
    // Lets events still in the queue run now, so one that reached for the deleted widgets would
    // show up in this test and not in a later one.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The parameters come with the function a click selects, after the table was made for an empty
// model.
void tst_ApiDefinitionEditor::parameterColumnsOpenWideEnoughForTheirCells()
{
    // Put into the library before openTab() is called, which then finds "timer" there and does not
    // add its own small definition.
    auto api = QSharedPointer<ApiDefinition>::create(apiVlnv("timer"));
    api->setDataTypes({"timer_count_t"});
    auto function = QSharedPointer<ApiFunction>::create();
    function->setName("timer_start");
    // The names and the type are long, so that widths chosen while the table was still empty would
    // probably not do.
    for (const QString& name : {QStringLiteral("timer_channel_index"), QStringLiteral("timer_count")})
    {
        auto parameter = QSharedPointer<ApiFunctionParameter>::create();
        parameter->setName(name);
        parameter->setType("timer_count_t");
        function->addParam(parameter);
    }
    api->getFunctions()->append(function);
    QVERIFY(library_->add(api));
    QScopedPointer<ApiDefinitionEditor> tab(openTab("timer"));
    QVERIFY(showWithFirstFunctionClicked(*tab));

    EditableTableView* table = functions(*tab)->findChild<EditableTableView*>();
    QCOMPARE(table->model()->rowCount(), 2);
    // The width the header and the cells need; the last column takes what the table leaves.
    const QAbstractItemView& cells = *table;
    for (int column = 0; column < table->model()->columnCount() - 1; ++column)
    {
        // Called through the base class, where sizeHintForColumn() is public; QTableView makes it
        // protected. On failure the message is the column's header.
        QVERIFY2(table->columnWidth(column) >= cells.sizeHintForColumn(column),
            qPrintable(table->model()->headerData(column, Qt::Horizontal).toString()));
    }
}

// The two keys close a cell editor in different ways: Enter only commits, while Tab also moves on
// to the next cell.
void tst_ApiDefinitionEditor::cellLeftUnchangedLeavesTheTabUnmodified_data()
{
    QTest::addColumn<bool>("parameterTable");
    QTest::addColumn<int>("key");
    QTest::newRow("parameter's name, Enter") << true << int(Qt::Key_Return);
    QTest::newRow("parameter's name, Tab") << true << int(Qt::Key_Tab);
    QTest::newRow("function's name, Enter") << false << int(Qt::Key_Return);
    QTest::newRow("function's name, Tab") << false << int(Qt::Key_Tab);
}

// A cell opened by a double click and left as it was changes nothing: the tab stays unmodified.
void tst_ApiDefinitionEditor::cellLeftUnchangedLeavesTheTabUnmodified()
{
    QFETCH(bool, parameterTable);
    QFETCH(int, key);
    // The four data rows share this document. That works because the test changes nothing and does
    // not save.
    QScopedPointer<ApiDefinitionEditor> tab(openTab("unchanged"));
    QVERIFY(!tab->isProtected());
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab.data()));
    tab->activateWindow();
    ApiFunctionEditor* editor = functions(*tab);
    editor->selectionFunctionChanged(editor->functionModel()->index(0));
    QAbstractItemView* view = parameterTable ? static_cast<QAbstractItemView*>(editor->findChild<EditableTableView*>())
                                             : editor->findChild<EditableListView*>();
    const QModelIndex cell = view->model()->index(0, 0);
    const QString before = cell.data().toString();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // A tracking pointer, as the view may delete the cell editor once it closes.
    QPointer<QWidget> cellEditor = QApplication::focusWidget();
    QVERIFY(cellEditor && view->viewport()->isAncestorOf(cellEditor));
    // Tab closes the cell's editor and opens the next cell's.
    QTest::keyClick(cellEditor, Qt::Key(key));
    // The editor may go only after control returns to the event loop, so this waits until it is
    // deleted or at least hidden. With Tab, the next cell's editor may already be open by then, so
    // the check is on this one and not on the viewport's children.
    QTRY_VERIFY(cellEditor.isNull() || !cellEditor->isVisible());
    // Closing hands the same text back to the model. Neither the cell nor the modified state may
    // react to a value that is no different.
    QCOMPARE(cell.data().toString(), before);
    QVERIFY(!tab->isModified());
}

// Provides main() with a QApplication, which widgets and the clipboard need. The moc output is
// included below because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_ApiDefinitionEditor)
#include "tst_ApiDefinitionEditor.moc"
