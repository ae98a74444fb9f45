/*
 * Tests the COM definition tab on documents kept in one library that initTestCase() creates for
 * the whole run, while init() just clears the scripted dialog answers. openTab() adds a document
 * the first time its name and version are asked for, and later calls open what the library then
 * holds. Documents and removals thus outlive a test, so test functions use different names to stay
 * independent. Edits go through the tables' models or through real mouse and key events, and the
 * results are checked on the tab, in the library and on disk.
 */
#include "DefinitionTabFixture.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/EditableListView.h>
#include <common/EditableTableView.h>
#include <common/ListManager.h>
#include <common/ListManagerModel.h>
#include <definitioneditors/ComDefinitionEditor.h>
#include <definitioneditors/ComPropertyEditor.h>
#include <definitioneditors/ComPropertyModel.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <library/LibraryHandler.h>

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QPointer>
#include <QtTest>

using namespace DefinitionTabFixture;

namespace
{
// The version defaults to "draft" because a draft opens unlocked, which most tests need in order
// to edit.
VLNV comVlnv(const QString& name, const QString& version = QStringLiteral("draft"))
{
    return VLNV(VLNV::COMDEFINITION, "corvena.org", "sw", name, version);
}

// Keeps the order of the list, so a comparison also catches properties that have changed places.
QStringList propertyNames(const QList<QSharedPointer<ComProperty>>& properties)
{
    QStringList names;
    for (const QSharedPointer<ComProperty>& property : properties)
    {
        names.append(property->name());
    }
    return names;
}
}

// The COM definition tab: lock, edits written through the library, save as, refresh, and rows
// removed from a sorted table.
class tst_ComDefinitionEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lockedUnlessDraft_data();
    void lockedUnlessDraft();
    void editValidateSaveAndReadBack();
    void failedSaveStaysModified();
    void saveAs();
    void failedSaveAsKeepsTheDocument();
    void refresh();
    void removeFromASortedTable();
    void showRequestsHelp();
    void closedWhileACellIsEdited_data();
    void closedWhileACellIsEdited();
    void cellLeftUnchangedLeavesTheTabUnmodified_data();
    void cellLeftUnchangedLeavesTheTabUnmodified();

private:
    ComDefinitionEditor* openTab(const QString& name, const QString& version = QStringLiteral("draft"));

    // Shared by all tests of the run. A new test should pick a name of its own, or it finds the
    // document as an earlier test left it.
    QScopedPointer<TestLibrary> library_;
};

void tst_ComDefinitionEditor::initTestCase()
{
    library_.reset(new TestLibrary);
}

void tst_ComDefinitionEditor::init()
{
    ScriptedUserDialogs::current().reset();
}

// The tab has no parent, so the caller owns it and must delete it. The result is null when the
// library gives no COM definition for the VLNV.
ComDefinitionEditor* tst_ComDefinitionEditor::openTab(const QString& name, const QString& version)
{
    const VLNV vlnv = comVlnv(name, version);
    if (!library_->handler()->contains(vlnv))
    {
        auto com = QSharedPointer<ComDefinition>::create(vlnv);
        com->setTransferTypes({"packet"});
        // The names are out of alphabetical order, so a sorted view differs from the stored list:
        // a_port comes first by name but second in the document.
        for (const char* propertyName : {"b_node", "a_port", "c_rate"})
        {
            auto property = QSharedPointer<ComProperty>::create();
            property->setName(propertyName);
            com->addProperty(property);
        }
        library_->add(com);
    }
    // The tab gets the model the library hands out, not the object built above, so a document that
    // is already there is opened in the same way as a new one.
    const auto copy = library_->handler()->getModel(vlnv).dynamicCast<ComDefinition>();
    return copy ? new ComDefinitionEditor(nullptr, library_->handler(), copy) : nullptr;
}

void tst_ComDefinitionEditor::lockedUnlessDraft_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("locked");

    QTest::newRow("release") << "1.0" << true;
    QTest::newRow("draft") << "draft" << false;
}

void tst_ComDefinitionEditor::lockedUnlessDraft()
{
    QFETCH(QString, version);
    QFETCH(bool, locked);
    QScopedPointer<ComDefinitionEditor> tab(openTab("lock", version));
    QCOMPARE(tab->getFlags(), 8u);
    QCOMPARE(tab->getTitle(), "lock (" + version + ") [COM Definition]");
    // The lock is set by the constructor: no setProtection() call is made here, and the version
    // alone decides.
    QCOMPARE(tab->isProtected(), locked);
    // Locked, the tab is still read: its tables keep their selection, only edits stop.
    QVERIFY(tab->isEnabled());
    EditableTableView* properties = tab->findChild<ComPropertyEditor*>()->view();
    QCOMPARE(properties->isEditingLocked(), locked);
    QCOMPARE(tab->findChild<ListManager*>()->view()->isEditingLocked(), locked);
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab.data()));
    const QModelIndex first = properties->model()->index(0, 0);
    // A click must select the cell in both rows of data; the double click after it may open an
    // editor in the draft alone.
    QTest::mouseClick(properties->viewport(), Qt::LeftButton, {}, properties->visualRect(first).center());
    QVERIFY(properties->selectionModel()->isSelected(first));
    QTest::mouseDClick(properties->viewport(), Qt::LeftButton, {}, properties->visualRect(first).center());
    // An open cell editor is a widget on the viewport.
    QCOMPARE(properties->viewport()->findChildren<QWidget*>().isEmpty(), locked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

void tst_ComDefinitionEditor::editValidateSaveAndReadBack()
{
    QScopedPointer<ComDefinitionEditor> tab(openTab("saved"));
    ListManagerModel* types = tab->findChild<ListManager*>()->model();
    types->addItem(QModelIndex());
    // The document starts with the one transfer type "packet" at row 0, so the added row is row 1.
    QVERIFY(types->setData(types->index(1), "stream"));
    ComPropertyModel* properties = tab->findChild<ComPropertyEditor*>()->model();
    QVERIFY(properties->setData(properties->index(0, ComPropertyModel::DEFAULT_VALUE), "7"));
    QVERIFY(tab->isModified());

    QVector<QString> errors;
    QVERIFY2(tab->validate(errors), qPrintable(QStringList(errors.toList()).join("\n")));
    QVERIFY(tab->save());
    QVERIFY(!tab->isModified());

    const auto reread = library_->handler()->getModel(comVlnv("saved")).dynamicCast<ComDefinition>();
    QCOMPARE(*reread->getTransferTypes(), QStringList({"packet", "stream"}));
    QCOMPARE(reread->getProperties()->first()->getDefaultValue(), QStringLiteral("7"));
    // Saving must keep the stored order as well as the names.
    QCOMPARE(propertyNames(*reread->getProperties()), QStringList({"b_node", "a_port", "c_rate"}));

    // One property left unfilled is enough to make the whole document invalid.
    properties->onAddItem(QModelIndex());
    QVERIFY(!tab->validate(errors));
}

void tst_ComDefinitionEditor::failedSaveStaysModified()
{
    QScopedPointer<ComDefinitionEditor> tab(openTab("unwritable"));
    // An edit is needed first, so that the last check can tell a kept modified state from a tab
    // that was unmodified all along.
    tab->findChild<ComPropertyEditor*>()->model()->onAdd();
    const QString path = library_->handler()->getPath(comVlnv("unwritable"));
    // The file gives way to a directory of the same name, which cannot be opened for writing, so
    // the save fails under any user account.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!tab->save());
    QVERIFY(tab->isModified());
}

void tst_ComDefinitionEditor::saveAs()
{
    QScopedPointer<ComDefinitionEditor> tab(openTab("copied"));
    ComPropertyModel* properties = tab->findChild<ComPropertyEditor*>()->model();
    properties->setData(properties->index(0, ComPropertyModel::NAME), "renamed");

    // The first answer makes save as fail, and the renamed property must survive it, since the
    // second attempt is expected to write that same edit.
    answerSaveAs(QString());
    QVERIFY(!tab->saveAs());
    QVERIFY(tab->isModified());

    answerSaveAs("2.0");
    QVERIFY(tab->saveAs());
    QCOMPARE(tab->getDocumentVLNV(), comVlnv("copied", "2.0"));
    QCOMPARE(tab->getTitle(), QStringLiteral("copied (2.0) [COM Definition]"));
    QVERIFY(QFileInfo::exists(savedAsPath(library_->path(), comVlnv("copied", "2.0"))));
    const auto copy = library_->handler()->getModel(comVlnv("copied", "2.0")).dynamicCast<ComDefinition>();
    QCOMPARE(copy->getProperties()->first()->name(), QStringLiteral("renamed"));
    // The rename was saved under 2.0 and not under the draft, so the draft in the library must
    // still start with b_node. A copy that shared its properties with the original would show
    // "renamed" here too.
    const auto original = library_->handler()->getModel(comVlnv("copied")).dynamicCast<ComDefinition>();
    QCOMPARE(original->getProperties()->first()->name(), QStringLiteral("b_node"));
}

void tst_ComDefinitionEditor::failedSaveAsKeepsTheDocument()
{
    QScopedPointer<ComDefinitionEditor> tab(openTab("blocked"));
    tab->findChild<ComPropertyEditor*>()->model()->onAdd();
    // Blocks the path the 3.0 file would take, so the dialog is accepted and the failure comes
    // from the write.
    QVERIFY(QDir().mkpath(savedAsPath(library_->path(), comVlnv("blocked", "3.0"))));
    answerSaveAs("3.0");
    QVERIFY(!tab->saveAs());
    QCOMPARE(tab->getDocumentVLNV(), comVlnv("blocked"));
    QVERIFY(tab->isModified());
    // The tab must still be bound to the draft, whose own path is not blocked.
    QVERIFY(tab->save());
}

void tst_ComDefinitionEditor::refresh()
{
    QScopedPointer<ComDefinitionEditor> tab(openTab("refreshed"));
    ComPropertyModel* properties = tab->findChild<ComPropertyEditor*>()->model();
    // Three stored properties and one added make four rows; the refresh must return to the three
    // that were saved.
    properties->onAdd();
    tab->refresh();
    QVERIFY(!tab->isModified());
    QCOMPARE(properties->rowCount(), 3);

    properties->onAdd();
    // With the document gone there is nothing to read again. The refresh reports one error and
    // leaves the four rows and the modified state, so no unsaved work is lost.
    library_->handler()->removeObject(comVlnv("refreshed"));
    QSignalSpy errors(tab.data(), &TabDocument::errorMessage);
    tab->refresh();
    QCOMPARE(errors.count(), 1);
    QVERIFY(tab->isModified());
    QCOMPARE(properties->rowCount(), 4);
}

void tst_ComDefinitionEditor::removeFromASortedTable()
{
    QScopedPointer<ComDefinitionEditor> tab(openTab("sorted"));
    auto* editor = tab->findChild<ComPropertyEditor*>();
    EditableTableView* view = editor->view();
    // Sorting makes the rows of the view and of the document differ: a_port is row 0 in the view
    // but row 1 in the list. Removing by the view's row number would take b_node and leave a_port
    // and c_rate.
    view->sortByColumn(ComPropertyModel::NAME, Qt::AscendingOrder);
    const QModelIndex shownFirst = view->model()->index(0, ComPropertyModel::NAME);
    QCOMPARE(shownFirst.data().toString(), QStringLiteral("a_port"));

    // Both the current index and the selection are set, so the result does not depend on which of
    // them the action reads.
    view->setCurrentIndex(shownFirst);
    view->selectionModel()->select(shownFirst, QItemSelectionModel::ClearAndSelect);
    const QAction* remove = nullptr;
    for (const QAction* action : view->actions())
    {
        if (action->text() == QStringLiteral("Remove row"))
        {
            remove = action;
        }
    }
    QVERIFY(remove);
    const_cast<QAction*>(remove)->trigger();
    QCOMPARE(propertyNames(editor->getProperties()), QStringList({"b_node", "c_rate"}));
    QVERIFY(tab->isModified());
}

void tst_ComDefinitionEditor::showRequestsHelp()
{
    QScopedPointer<ComDefinitionEditor> tab(openTab("help"));
    // The request comes from showing the tab, so the spy must exist before show().
    QSignalSpy help(tab.data(), &TabDocument::helpUrlRequested);
    tab->show();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("definitions/comdefinition.html"));
}

void tst_ComDefinitionEditor::closedWhileACellIsEdited_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("onBoard");

    // An empty text means that the cell's editor is opened but nothing is typed into it.
    QTest::newRow("window, name typed into") << int(ComPropertyModel::NAME) << "renamed" << false;
    QTest::newRow("window, name opened only") << int(ComPropertyModel::NAME) << QString() << false;
    QTest::newRow("window, type typed into") << int(ComPropertyModel::TYPE) << "custom" << false;
    QTest::newRow("window, required") << int(ComPropertyModel::REQUIRED) << QString() << false;
    QTest::newRow("on a board, name typed into") << int(ComPropertyModel::NAME) << "renamed" << true;
    QTest::newRow("on a board, type typed into") << int(ComPropertyModel::TYPE) << "custom" << true;
}

// A tab is closed by deleting it, whatever cell editor is open in it: shown on its own, as a
// window, or as the page of a tab widget, as the drawing board holds it.
void tst_ComDefinitionEditor::closedWhileACellIsEdited()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, onBoard);
    QTabWidget board;
    // Held by a plain pointer because deleting the tab is the step under test. The tab widget is
    // no owner to rely on either: the tab is deleted while the board still exists.
    auto* tab = openTab("editing");
    QWidget* window = tab;
    if (onBoard)
    {
        board.addTab(tab, tab->getTitle());
        window = &board;
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Without an active window there would be no focus widget, and the open editor could not be
    // found.
    window->activateWindow();
    EditableTableView* view = tab->findChild<ComPropertyEditor*>()->view();
    const QModelIndex cell = view->model()->index(0, column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor);
    QVERIFY(view->viewport()->isAncestorOf(editor));
    if (!typed.isEmpty())
    {
        QTest::keyClicks(editor, typed);
    }
    // Attached after the typing, so it records the deletion alone. A title change then would mean
    // that the closing editor still wrote into a tab being destroyed. The spy can be read after
    // its sender is gone.
    QSignalSpy titles(tab, &TabDocument::titleChanged);

    QPointer<EditableTableView> shownView(view);
    delete tab;
    QVERIFY(shownView.isNull());
    // Deleting a page removes it from its QTabWidget. In the window rows the board had no page to
    // begin with.
    QCOMPARE(board.count(), 0);
    QCOMPARE(titles.count(), 0);
    // Events posted during the deletion are delivered now, so one that still needs the deleted tab
    // would do its harm inside this test.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void tst_ComDefinitionEditor::cellLeftUnchangedLeavesTheTabUnmodified_data()
{
    QTest::addColumn<bool>("propertyTable");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::newRow("property's name, Enter") << true << int(ComPropertyModel::NAME) << int(Qt::Key_Return);
    QTest::newRow("property's type, Tab") << true << int(ComPropertyModel::TYPE) << int(Qt::Key_Tab);
    QTest::newRow("property's default, Tab") << true << int(ComPropertyModel::DEFAULT_VALUE) << int(Qt::Key_Tab);
    QTest::newRow("transfer type, Enter") << false << 0 << int(Qt::Key_Return);
}

// A cell opened by a double click and left as it was changes nothing: the tab stays unmodified.
void tst_ComDefinitionEditor::cellLeftUnchangedLeavesTheTabUnmodified()
{
    QFETCH(bool, propertyTable);
    QFETCH(int, column);
    QFETCH(int, key);
    QScopedPointer<ComDefinitionEditor> tab(openTab("unchanged"));
    QVERIFY(!tab->isProtected());
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab.data()));
    tab->activateWindow();
    // The two views have different pointer types, and the conditional operator needs a common one,
    // hence the cast to the base class.
    QAbstractItemView* view = propertyTable
        ? static_cast<QAbstractItemView*>(tab->findChild<ComPropertyEditor*>()->view())
        : tab->findChild<ListManager*>()->view();
    const QModelIndex cell = view->model()->index(0, column);
    const QString before = cell.data().toString();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // Follows the first cell's editor alone. After Tab the focus moves on to another editor, which
    // must not be mistaken for this one.
    QPointer<QWidget> editor = QApplication::focusWidget();
    QVERIFY(editor && view->viewport()->isAncestorOf(editor));
    // Tab closes the cell's editor and opens the next cell's.
    QTest::keyClick(editor, Qt::Key(key));
    // Closed editors are deleted through the event loop, so the check polls until the editor is
    // gone or hidden.
    QTRY_VERIFY(editor.isNull() || !editor->isVisible());
    QCOMPARE(cell.data().toString(), before);
    QVERIFY(!tab->isModified());
}

QTEST_MAIN(tst_ComDefinitionEditor)
#include "tst_ComDefinitionEditor.moc"
