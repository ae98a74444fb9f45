/*
 * Checks the catalog's file tree by triggering the view's own actions and comparing the model, the
 * selection and the clipboard with fixed texts. Each test starts from a new library, catalog and
 * editor built by init(), with components a, b and c, designs d1 and d2, and the editor unlocked.
 * Tests mark cells through select() or selectAcross() and run an action by its text through
 * trigger(). entries() flattens the model to lines such as "Designs/acme:ip:d2:1.0/d2.xml", so one
 * comparison shows both what changed and what stayed.
 */
#include "CatalogFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <definitioneditors/CatalogEditor.h>
#include <definitioneditors/catalog/CatalogFileView.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

using namespace CatalogFixture;

namespace
{
// Takes over the menu and deletes it, so the caller cannot use it afterwards. A separator is
// listed as "-". openEnabled is written only when the menu has an "Open" entry, so the caller must
// give it a start value.
QStringList menuTexts(QMenu* menu, bool* openEnabled = nullptr)
{
    QStringList entries;
    for (QAction* action : menu->actions())
    {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (openEnabled && action->text() == "Open")
        {
            *openEnabled = action->isEnabled();
        }
    }
    delete menu;
    return entries;
}
}

// The catalog's file tree as its tab shows it: context menus, the row actions, and cell texts
// through the clipboard, unlocked and locked.
class tst_CatalogFileView : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void actionsAndShortcuts();
    void contextMenus_data();
    void contextMenus();
    void selectedRows();
    void copyAndCut();
    void pasteFillsRowsBelowAndAddsNone();
    void addRow_data();
    void addRow();
    void removeAcrossCategories();
    void lockedTreeOnlyShows();

private:
    QModelIndex cell(int category, int row, int column) const;
    void select(const QModelIndex& from, const QModelIndex& to);
    // A selection from a row of one category to a row of a later one, as a drag makes it.
    void selectAcross(int fromCategory, int fromRow, int toCategory, int toRow, int firstColumn, int lastColumn);
    void trigger(const QString& text);

    QScopedPointer<TestLibrary> library_;
    // Declared after library_ so that it is destroyed first when the test object goes: it was
    // given the library's handler.
    QScopedPointer<CatalogEditor> editor_;
    CatalogFileView* view_ = nullptr;
};

// Qt Test runs this before each test function and each data row, so the edits of one do not reach
// the next.
void tst_CatalogFileView::init()
{
    ScriptedUserDialogs::current().reset();
    library_.reset(new TestLibrary);
    auto catalog = library_->handler()->getModel(CATALOG).dynamicCast<Catalog>();
    for (const QString name : {"a", "b", "c"})
    {
        catalog->getComponents()->append(entry(vlnv(VLNV::COMPONENT, "acme:ip:" + name + ":1.0"), name + ".xml"));
    }
    for (const QString name : {"d1", "d2"})
    {
        catalog->getDesigns()->append(entry(vlnv(VLNV::DESIGN, "acme:ip:" + name + ":1.0"), name + ".xml"));
    }
    // The entries are written before the editor opens, so the file and the catalog in memory agree
    // at the start.
    QVERIFY(library_->handler()->writeModelToFile(catalog));
    editor_.reset(new CatalogEditor(library_->handler(), catalog, nullptr));
    editor_->setProtection(false);
    view_ = editor_->fileView();
    view_->resize(600, 600);
    // The clipboard belongs to the application, not to the view; text from an earlier test would
    // still be there.
    QApplication::clipboard()->clear();
}

// Categories are the top-level rows and entries their children, so the category's index in column
// 0 is the parent.
QModelIndex tst_CatalogFileView::cell(int category, int row, int column) const
{
    return view_->model()->index(row, column, view_->model()->index(category, 0));
}

void tst_CatalogFileView::select(const QModelIndex& from, const QModelIndex& to)
{
    // Setting the current index changes the selection as well, so it comes first and the rectangle
    // then replaces it. Both corners need the same parent, since one selection range cannot span
    // two.
    view_->setCurrentIndex(from);
    view_->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
}

// Builds one range per parent: the first category from fromRow to its end, the category rows after
// it up to toCategory, and the last category from its top to toRow. From row 1 of Components to
// row 0 of Designs this gives b and c, the Designs row itself, and d1. A category in between would
// add only its own row, not its entries.
void tst_CatalogFileView::selectAcross(int fromCategory, int fromRow, int toCategory, int toRow, int firstColumn,
    int lastColumn)
{
    QAbstractItemModel* model = view_->model();
    QItemSelection selection;
    const QModelIndex first = model->index(fromCategory, 0);
    selection.select(model->index(fromRow, firstColumn, first),
        model->index(model->rowCount(first) - 1, lastColumn, first));
    selection.select(model->index(fromCategory + 1, firstColumn), model->index(toCategory, lastColumn));
    const QModelIndex last = model->index(toCategory, 0);
    selection.select(model->index(0, firstColumn, last), model->index(toRow, lastColumn, last));
    view_->setCurrentIndex(model->index(fromRow, firstColumn, first));
    view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// The text must match exactly. When no action has it, nothing happens and nothing is reported.
void tst_CatalogFileView::trigger(const QString& text)
{
    for (QAction* action : view_->actions())
    {
        if (action->text() == text)
        {
            action->trigger();
        }
    }
}

void tst_CatalogFileView::actionsAndShortcuts()
{
    QStringList texts;
    QList<QKeySequence> shortcuts;
    for (QAction* action : view_->actions())
    {
        texts << action->text();
        shortcuts << action->shortcut();
        // With this context a key works only while the view itself has the focus, so the same keys
        // stay free for other widgets of the window.
        QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
    }
    QCOMPARE(texts, QStringList({"Add row", "Remove row", "Open", "Copy", "Paste", "Cut", "Clear", "Expand all",
                        "Collapse all"}));
    // shortcut() gives only the first binding of an action; the further ones of "Add row" are
    // checked through shortcuts() below. "Add row" must stay first in the list for that.
    QCOMPARE(shortcuts, QList<QKeySequence>({QKeySequence(QKeySequence::InsertLineSeparator),
                            QKeySequence(Qt::SHIFT + Qt::Key_Delete), QKeySequence(), QKeySequence(QKeySequence::Copy),
                            QKeySequence(QKeySequence::Paste), QKeySequence(QKeySequence::Cut),
                            QKeySequence(QKeySequence::Delete), QKeySequence(), QKeySequence()}));
    // Shift+Return is the laptop's key; the keypad's Enter is the first binding.
    QVERIFY(view_->actions().first()->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_Return)));
    QVERIFY(view_->actions().first()->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_Enter)));
    QCOMPARE(view_->indentation(), 10);
    QCOMPARE(view_->dragDropMode(), QAbstractItemView::DropOnly);
    QVERIFY(view_->viewport()->acceptDrops());
}

// A row of -1 stands for the category itself. "selected" is the last column of the selection, not
// a count: entries start at column 1, so 1 selects one cell and 2 selects two.
void tst_CatalogFileView::contextMenus_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("openEnabled");

    const QStringList entryMenu{"Add row", "Remove row", "-", "Cut", "Copy", "Paste", "Clear", "-", "Expand all",
        "Collapse all"};
    QTest::newRow("a component, one cell selected") << int(CatalogFileModel::COMPONENTS) << 0 << 1
        << QStringList({"Open", "-"}) + entryMenu << true;
    QTest::newRow("a component, two cells selected") << int(CatalogFileModel::COMPONENTS) << 0 << 2
        << QStringList({"Open", "-"}) + entryMenu << false;
    // There is no "Open" entry here, so the expected false is the start value that menuTexts()
    // leaves alone.
    QTest::newRow("a design opens nowhere") << int(CatalogFileModel::DESIGNS) << 1 << 1 << entryMenu << false;
    QTest::newRow("a category") << int(CatalogFileModel::DESIGNS) << -1 << 1
                                << QStringList{"Add row", "-", "Expand all", "Collapse all"} << false;
}

void tst_CatalogFileView::contextMenus()
{
    QFETCH(int, category);
    QFETCH(int, row);
    QFETCH(int, selected);
    const QModelIndex index = row < 0 ? view_->model()->index(category, 0) : cell(category, row, 1);
    select(index, index.sibling(index.row(), selected));
    bool openEnabled = false;
    // The menu has to be read before openEnabled is compared, because menuTexts() fills it in.
    QTEST(menuTexts(view_->createContextMenu(view_->visualRect(index).center()), &openEnabled), "entries");
    QTEST(openEnabled, "openEnabled");
}

// Expects one index per selected entry, at the first selected column, which is 2 here. The Designs
// row is part of the selection too, but being a category it must not be listed.
void tst_CatalogFileView::selectedRows()
{
    selectAcross(CatalogFileModel::COMPONENTS, 1, CatalogFileModel::DESIGNS, 0, 2, 4);
    const QModelIndexList rows = view_->selectedRows();
    QStringList texts;
    for (const QModelIndex& row : rows)
    {
        texts << row.parent().data().toString() + ":" + QString::number(row.row()) + ":" + QString::number(row.column());
    }
    QCOMPARE(texts, QStringList({"Components:1:2", "Components:2:2", "Designs:0:2"}));
}

// Copied cells are joined by tabs and each row ends in a newline. Cut empties only the selected
// cells: with columns 2 and 3 selected, name and version go while the rows and their other cells
// stay.
void tst_CatalogFileView::copyAndCut()
{
    select(cell(CatalogFileModel::COMPONENTS, 0, 0), cell(CatalogFileModel::COMPONENTS, 1, 4));
    trigger("Copy");
    QCOMPARE(QApplication::clipboard()->text(), QString("acme\tip\ta\t1.0\ta.xml\nacme\tip\tb\t1.0\tb.xml\n"));

    select(cell(CatalogFileModel::DESIGNS, 0, 2), cell(CatalogFileModel::DESIGNS, 1, 3));
    trigger("Cut");
    QCOMPARE(QApplication::clipboard()->text(), QString("d1\t1.0\nd2\t1.0\n"));
    QCOMPARE(entries(*view_->model()).filter("Designs/"),
        QStringList({"Designs/acme:ip::/d1.xml", "Designs/acme:ip::/d2.xml"}));
}

// Pasting starts at name and version of row 1. The x line fills b, the blank line is skipped
// without using up a row, and the y line fills c. The z and w lines find no row left and are
// dropped.
void tst_CatalogFileView::pasteFillsRowsBelowAndAddsNone()
{
    QApplication::clipboard()->setText("x\t2.0\n\ny\t3.0\nz\t4.0\nw\t5.0\n");
    select(cell(CatalogFileModel::COMPONENTS, 1, 2), cell(CatalogFileModel::COMPONENTS, 1, 2));
    trigger("Paste");
    QCOMPARE(entries(*view_->model()).filter("Components/"),
        QStringList({"Components/acme:ip:a:1.0/a.xml", "Components/acme:ip:x:2.0/b.xml",
            "Components/acme:ip:y:3.0/c.xml"}));

    QApplication::clipboard()->clear();
    trigger("Paste");
    QCOMPARE(entries(*view_->model()).filter("Components/").size(), 3);
}

// A category of -1 means that nothing is selected. The added row shows as ":::" and "/" because
// all four parts of its name and its file are empty.
void tst_CatalogFileView::addRow_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("added");

    QTest::newRow("on a design") << int(CatalogFileModel::DESIGNS) << 0 << "Designs/:::/";
    QTest::newRow("on a category") << int(CatalogFileModel::CATALOGS) << -1 << "Catalogs/:::/";
    QTest::newRow("nothing selected: under Unknown") << -1 << -1 << "Unknown/:::/";
}

void tst_CatalogFileView::addRow()
{
    QFETCH(int, category);
    QFETCH(int, row);
    QFETCH(QString, added);
    const QStringList before = entries(*view_->model());
    if (category >= 0)
    {
        const QModelIndex index = row < 0 ? view_->model()->index(category, 0) : cell(category, row, 0);
        select(index, index);
    }
    trigger("Add row");

    const QStringList after = entries(*view_->model());
    QCOMPARE(after.size(), before.size() + 1);
    QVERIFY(after.contains(added));
    // Adding a row also has to leave nothing selected, whatever was selected before.
    QVERIFY(view_->selectionModel()->selectedIndexes().isEmpty());
}

// Of a, b, c, d1 and d2 the selection covers b, c and d1, so a and d2 remain. The selected Designs
// row must survive, as d2 still hangs below it.
void tst_CatalogFileView::removeAcrossCategories()
{
    selectAcross(CatalogFileModel::COMPONENTS, 1, CatalogFileModel::DESIGNS, 0, 0, 4);
    trigger("Remove row");
    QCOMPARE(entries(*view_->model()),
        QStringList({"Components/acme:ip:a:1.0/a.xml", "Designs/acme:ip:d2:1.0/d2.xml"}));
    QVERIFY(!view_->currentIndex().isValid());
    // An override cursor set during the removal must have been restored by now.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_CatalogFileView::lockedTreeOnlyShows()
{
    const auto enabledActions = [this]() {
        QStringList texts;
        for (QAction* action : view_->actions())
        {
            if (action->isEnabled())
            {
                texts << action->text();
            }
        }
        return texts;
    };
    editor_->setProtection(true);
    QCOMPARE(enabledActions(), QStringList({"Open", "Copy", "Expand all", "Collapse all"}));
    const QStringList before = entries(*view_->model());
    // Gives "Paste" something to write, so that an unchanged tree is due to the lock and not to an
    // empty clipboard.
    QApplication::clipboard()->setText("x\ty\n");
    select(cell(CatalogFileModel::COMPONENTS, 0, 0), cell(CatalogFileModel::COMPONENTS, 1, 1));
    for (const char* action : {"Paste", "Clear", "Cut", "Remove row", "Add row"})
    {
        // Selected again for each action, so that each has a target whatever the one before did to
        // the selection.
        select(cell(CatalogFileModel::COMPONENTS, 0, 0), cell(CatalogFileModel::COMPONENTS, 1, 1));
        trigger(action);
    }
    QCOMPARE(entries(*view_->model()), before);
    QVERIFY(!editor_->isModified());

    // One row now instead of two, so the expected text can only come from this copy.
    select(cell(CatalogFileModel::COMPONENTS, 0, 0), cell(CatalogFileModel::COMPONENTS, 0, 1));
    trigger("Copy");
    QCOMPARE(QApplication::clipboard()->text(), QString("acme\tip\n"));
    // Collapsing first makes sure that "Expand all" has something to open.
    trigger("Collapse all");
    QVERIFY(!view_->isExpanded(view_->model()->index(CatalogFileModel::COMPONENTS, 0)));
    trigger("Expand all");
    QVERIFY(view_->isExpanded(view_->model()->index(CatalogFileModel::COMPONENTS, 0)));

    editor_->setProtection(false);
    // Equal sizes are enough, as the enabled actions are picked from the same list.
    QCOMPARE(enabledActions().size(), view_->actions().size());
}

QTEST_MAIN(tst_CatalogFileView)
#include "tst_CatalogFileView.moc"
