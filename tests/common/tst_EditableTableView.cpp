/*
 * Tests the actions, keys, dragging, context menu and csv files of EditableTableView on a table
 * whose view rows run opposite to its source rows. The view asks for row changes by signals:
 * SortedTable connects addItem to TextTable, so added rows really appear, while removals and moves
 * are only counted. Cell texts go through the proxy to TextTable::setData. With threeRows(), view
 * row 0 is source row 2, so an index that was not mapped shows as a wrong row.
 */
#include "support/ScriptedUserDialogs.h"

#include <common/ActionLock.h>
#include <common/EditableTableView.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// A table of texts that adds and removes rows on the view's signals, as the pages' models do.
class TextTable : public QAbstractTableModel
{
public:
    TextTable(QList<QStringList> rows, QStringList headers) : rows_(rows), headers_(headers) {}

    // The table is flat: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_.size(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : headers_.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
        {
            return QVariant();
        }
        // A row may hold fewer texts than there are headers, as after addRow(); value() gives an
        // empty text for the missing ones, while at() needs a row that exists.
        return rows_.at(index.row()).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? headers_.value(section) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Only column 0 can lose its editable flag, which lets a test see where the view puts the
        // current cell then.
        return index.column() == 0 && firstColumnReadOnly ? flags : flags | Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
        {
            return false;
        }
        QStringList& row = rows_[index.row()];
        // Fills the row up to full width, or the assignment below would reach past its end.
        // Writing column 2 of a new row first appends three empty texts, then replaces the third.
        while (row.size() < headers_.size())
        {
            row.append(QString());
        }
        row[index.column()] = value.toString();
        // The proxy learns of the new text only by this signal, and sorts and repaints by it.
        emit dataChanged(index, index);
        return true;
    }
    // Takes a source index: a valid one inserts before its row, an invalid one appends. With three
    // rows an invalid index gives row 3.
    void addRow(const QModelIndex& index)
    {
        const int row = index.isValid() ? index.row() : rows_.size();
        // Must come before the list changes, since the proxy brings its row mapping up to date
        // from this pair of calls.
        beginInsertRows(QModelIndex(), row, row);
        rows_.insert(row, QStringList());
        endInsertRows();
    }
    // Gives the rows in source order, filled up with empty texts in a copy, so that expected
    // values can be written as full rows.
    QList<QStringList> rows() const
    {
        QList<QStringList> padded = rows_;
        for (QStringList& row : padded)
        {
            while (row.size() < headers_.size())
            {
                row.append(QString());
            }
        }
        return padded;
    }

    bool firstColumnReadOnly = false;

private:
    QList<QStringList> rows_;
    QStringList headers_;
};

// The view behind a proxy sorted descending by column 0, so view and source rows differ.
struct SortedTable
{
    explicit SortedTable(QList<QStringList> rows, QStringList headers = {"Name", "Value", "Description"})
        : model(rows, headers)
    {
        proxy.setSourceModel(&model);
        // A proxy sorts dynamically by default, so a name written to column 0 can move its row in
        // the view at once.
        proxy.sort(0, Qt::DescendingOrder);
        view.setModel(&proxy);
        // Sender and receiver share a thread, so addRow() runs inside the emit and the row is
        // there when the view goes on.
        QObject::connect(&view, &EditableTableView::addItem, &model, [this](const QModelIndex& i) { model.addRow(i); });
    }

    // Takes view rows, not source rows. The current cell is set with NoUpdate, as otherwise it
    // could replace the selection just made.
    void select(int top, int left, int bottom, int right)
    {
        view.selectionModel()->select(QItemSelection(proxy.index(top, left), proxy.index(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
        view.selectionModel()->setCurrentIndex(proxy.index(top, left), QItemSelectionModel::NoUpdate);
    }

    // Destroyed in reverse order: the view first, then the proxy, then the model it reads.
    TextTable model;
    QSortFilterProxyModel proxy;
    EditableTableView view;
};

// A view that adds actions of its own, as the pages' views do.
class ViewWithOwnActions : public EditableTableView
{
public:
    ViewWithOwnActions() : edit(QStringLiteral("Make signal"), this), look(QStringLiteral("Show signal"), this)
    {
        // Only this action is marked as one that stays on, so the lock has to switch off the
        // other.
        ActionLock::keepWhileLocked(look);
    }

    // The actions are members and also children of the view. They are destroyed before the base
    // class, leaving its list of children, so they are not deleted twice.
    QAction edit;
    QAction look;
};

QStringList enabledActions(const QWidget& view)
{
    QStringList texts;
    // Direct children only, which leaves out actions that belong to widgets inside the view.
    for (QAction* action : view.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (action->isEnabled())
        {
            texts << action->text();
        }
    }
    return texts;
}

// In source order; SortedTable shows them as c, b, a.
QList<QStringList> threeRows()
{
    return {{"a", "1", "x"}, {"b", "2", "y"}, {"c", "3", "z"}};
}
}

class tst_EditableTableView : public QObject
{
    Q_OBJECT

private slots:
    // The clipboard is shared by the whole application, so a text copied in one test would
    // otherwise be there for the next one to paste.
    void init() { ScriptedUserDialogs::current().reset(); QApplication::clipboard()->clear(); }

    void addEmitsOncePerSelectedRowWithSourceIndex();
    void addSelectsColumnOneWhenColumnZeroIsReadOnly();
    void addWithoutSelectionAppends();
    void removeEmitsFirstIndexOncePerRow();
    void copyEndsEveryRowWithLineBreak();
    void cutClearsTheCells();
    void paste_data();
    void paste();
    void keysReachTheActions();
    void addRowKeys_data();
    void addRowKeys();
    void lockSwitchesOffEveryEditingAction();
    void keysAfterAClickBelowTheRows_data();
    void keysAfterAClickBelowTheRows();
    void dragMovesSourceRows();
    void contextMenuEntries();
    void csvRoundTripKeepsSpecialCells();
    void csvImportMatchesColumns();
    void unopenableCsvGivesCriticalBox_data();
    void unopenableCsvGivesCriticalBox();
};

void tst_EditableTableView::addEmitsOncePerSelectedRowWithSourceIndex()
{
    SortedTable table(threeRows());
    QSignalSpy added(&table.view, &EditableTableView::addItem);
    table.select(0, 1, 1, 2); // view rows 0 and 1 are source rows 2 ("c") and 1 ("b")
    // A call by name also reaches slots that are not public. A renamed slot would still compile
    // and show only as a failed check.
    QMetaObject::invokeMethod(&table.view, "onAddAction");

    // Four cells are selected but they lie in two rows, so two signals are due.
    QCOMPARE(added.count(), 2);
    const QModelIndex position = added.first().first().value<QModelIndex>();
    // The signal must carry an index of the source model, while the view's own current index,
    // checked below, stays one of the proxy.
    QCOMPARE(position.model(), static_cast<const QAbstractItemModel*>(&table.model));
    QCOMPARE(position.row(), 2);
    QCOMPARE(table.view.currentIndex().model(), static_cast<const QAbstractItemModel*>(&table.proxy));
    QCOMPARE(table.view.currentIndex().column(), 0);
    QCOMPARE(table.proxy.mapToSource(table.view.currentIndex()).row(), 2);
}

void tst_EditableTableView::addSelectsColumnOneWhenColumnZeroIsReadOnly()
{
    SortedTable table(threeRows());
    table.model.firstColumnReadOnly = true;
    // The current cell starts in column 0, so finding it in column 1 proves that adding a row
    // moved it.
    table.select(1, 0, 1, 0);
    QMetaObject::invokeMethod(&table.view, "onAddAction");
    QCOMPARE(table.view.currentIndex().column(), 1);
}

void tst_EditableTableView::addWithoutSelectionAppends()
{
    SortedTable table(threeRows());
    QSignalSpy added(&table.view, &EditableTableView::addItem);
    QMetaObject::invokeMethod(&table.view, "onAddAction");
    QCOMPARE(added.count(), 1);
    // An invalid index is how the view asks for a row at the end; addRow() then puts it at source
    // row 3.
    QVERIFY(!added.first().first().value<QModelIndex>().isValid());
    QCOMPARE(table.model.rowCount(), 4);
    QVERIFY(table.view.currentIndex().isValid());
    QCOMPARE(table.proxy.mapToSource(table.view.currentIndex()).row(), 3);
}

void tst_EditableTableView::removeEmitsFirstIndexOncePerRow()
{
    SortedTable table(threeRows());
    QSignalSpy removed(&table.view, &EditableTableView::removeItem);
    // Nothing is selected yet, so no signal may come.
    QMetaObject::invokeMethod(&table.view, "onRemoveAction");
    QCOMPARE(removed.count(), 0);

    // View rows 1 and 2 are source rows 1 and 0. Both signals carry source row 1, the first index,
    // not one row each. No slot removes anything here, so the table keeps its three rows.
    table.select(1, 0, 2, 2);
    QMetaObject::invokeMethod(&table.view, "onRemoveAction");
    QCOMPARE(removed.count(), 2);
    for (const auto& arguments : removed)
    {
        QCOMPARE(arguments.first().value<QModelIndex>().row(), 1);
    }
    QVERIFY(!table.view.currentIndex().isValid());
}

void tst_EditableTableView::copyEndsEveryRowWithLineBreak()
{
    SortedTable table(threeRows());
    table.select(0, 0, 1, 2);
    QMetaObject::invokeMethod(&table.view, "onCopyAction");
    // Rows are copied in view order, c before b, with tabs between cells and a line break after
    // the last row too.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("c\t3\tz\nb\t2\ty\n"));
}

void tst_EditableTableView::cutClearsTheCells()
{
    SortedTable table(threeRows());
    // View row 2 is source row 0. Its name in column 0 is not selected and so must survive the
    // cut.
    table.select(2, 1, 2, 2);
    QMetaObject::invokeMethod(&table.view, "onCutAction");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1\tx\n"));
    QCOMPARE(table.model.rows().first(), QStringList({"a", "", ""}));
}

void tst_EditableTableView::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<QStringList>>("expected");

    // The block starts at view row 1, which is b: b gets 7 and 8, the next row down, a, gets 9 and
    // 10, and the third line finds no row left.
    QTest::newRow("block at a cell, rows past the end dropped") << "7\t8\n9\t10\n11\t12\n" << 1 << 1
        << QList<QStringList>({{"a", "9", "10"}, {"b", "7", "8"}, {"c", "3", "z"}});
    // View row 2 is a. The empty part between two tabs overwrites its value with an empty text,
    // and the 7 has no fourth column to go to.
    QTest::newRow("empty middle part kept, blank lines skipped") << "\n5\t\t6\t7\n\n" << 2 << 0
        << QList<QStringList>({{"5", "", "6"}, {"b", "2", "y"}, {"c", "3", "z"}});
    // View row 0 is c. The name b already belongs to another row, so the pasted one becomes b_1.
    QTest::newRow("taken name renamed") << "b\n" << 0 << 0
        << QList<QStringList>({{"a", "1", "x"}, {"b", "2", "y"}, {"b_1", "3", "z"}});
    // The row of -1 tells the test to select nothing.
    QTest::newRow("no selection writes nothing") << "q\tr\n" << -1 << -1 << threeRows();
}

void tst_EditableTableView::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QList<QStringList>, expected);
    SortedTable table(threeRows());
    QApplication::clipboard()->setText(clipboard);
    if (row >= 0)
    {
        table.select(row, column, row, column);
    }
    QMetaObject::invokeMethod(&table.view, "onPasteAction");
    QCOMPARE(table.model.rows(), expected);
    // Dynamic sorting has to be on after a paste, or later edits would no longer move rows to
    // their sorted place.
    QVERIFY(table.proxy.dynamicSortFilter());
}

void tst_EditableTableView::keysReachTheActions()
{
    SortedTable table(threeRows());
    table.view.show();
    QApplication::setActiveWindow(&table.view);
    // Shortcuts work only in the active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    table.view.setFocus();
    table.select(0, 0, 0, 1);
    QTest::keySequence(&table.view, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("c\t3\n"));

    QSignalSpy added(&table.view, &EditableTableView::addItem);
    QTest::keySequence(&table.view, QKeySequence(QKeySequence::InsertLineSeparator));
    QCOMPARE(added.count(), 1);

    // The new row may have changed the selection, so one row is chosen afresh for the removal.
    table.select(1, 0, 1, 0);
    QSignalSpy removed(&table.view, &EditableTableView::removeItem);
    // Shift+Delete removes the row; Delete alone is the key for clearing cells.
    QTest::keyClick(&table.view, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(removed.count(), 1);
}

void tst_EditableTableView::addRowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Shift+Return, the key of every keyboard") << int(Qt::Key_Return);
    QTest::newRow("Shift+Enter of the keypad") << int(Qt::Key_Enter);
}

void tst_EditableTableView::addRowKeys()
{
    QFETCH(int, key);
    SortedTable table(threeRows());
    table.view.show();
    QApplication::setActiveWindow(&table.view);
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    table.view.setFocus();
    QSignalSpy added(&table.view, &EditableTableView::addItem);

    // Nothing was selected, so one press has to give one signal and one more row, whichever of the
    // two keys sent it.
    QTest::keyClick(&table.view, Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(added.count(), 1);
    QCOMPARE(table.model.rowCount(), 4);
}

// Locked, the view keeps what reads: copying and exporting, its own and a derived view's that
// say they read; everything else goes off and comes back on unlocking, except what was off.
void tst_EditableTableView::lockSwitchesOffEveryEditingAction()
{
    ViewWithOwnActions view;
    const QStringList all = enabledActions(view);
    QVERIFY(all.contains("Make signal"));
    for (QAction* action : view.actions())
    {
        // Switched off by hand before the lock, to see that unlocking does not switch it on.
        if (action->text() == "Import csv-file")
        {
            action->setEnabled(false);
        }
    }

    view.setEditingLocked(true);
    // The list follows the order in which the actions were made, so the derived view's action
    // comes last.
    QCOMPARE(enabledActions(view), QStringList({"Copy", "Export csv-file", "Copy element", "Show signal"}));
    QVERIFY(view.isEditingLocked());

    view.setEditingLocked(false);
    QStringList unlocked = all;
    unlocked.removeOne("Import csv-file");
    QCOMPARE(enabledActions(view), unlocked);
}

void tst_EditableTableView::keysAfterAClickBelowTheRows_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("copy") << QKeySequence(QKeySequence::Copy);
    QTest::newRow("cut") << QKeySequence(QKeySequence::Cut);
    QTest::newRow("paste") << QKeySequence(QKeySequence::Paste);
    QTest::newRow("clear") << QKeySequence(Qt::Key_Delete);
    QTest::newRow("remove") << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
}

void tst_EditableTableView::keysAfterAClickBelowTheRows()
{
    QFETCH(QKeySequence, keys);
    SortedTable table(threeRows());
    table.view.resize(400, 300);
    table.view.show();
    QApplication::setActiveWindow(&table.view);
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    // This text guards both ways: a copy or cut without cells would replace it, and a paste
    // without a cell would bring it into the table.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QSignalSpy removed(&table.view, &EditableTableView::removeItem);

    // The click below the rows clears the selection and, in this view, the current cell too.
    const QRect cell = table.view.visualRect(table.proxy.index(1, 1));
    // The first click makes a cell current, so that the second one has something to clear.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(table.view.currentIndex().isValid());
    // Five pixels above the bottom of a view 300 high, which is well below its three rows.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(cell.center().x(), table.view.viewport()->height() - 5));
    QVERIFY(table.view.selectionModel()->selectedIndexes().isEmpty());

    // With no cell chosen, all of these keys must leave the rows and the clipboard alone and ask
    // for no removal.
    QTest::keySequence(&table.view, keys);
    QCOMPARE(table.model.rows(), threeRows());
    QCOMPARE(removed.count(), 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void tst_EditableTableView::dragMovesSourceRows()
{
    SortedTable table(threeRows());
    table.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    QSignalSpy moved(&table.view, &EditableTableView::moveItem);
    const QPoint start = table.view.visualRect(table.proxy.index(0, 0)).center();
    const QPoint target = table.view.visualRect(table.proxy.index(2, 0)).center();

    QTest::mousePress(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // For a move the button that caused the event is none, while the left one is given as held;
    // that makes it a drag.
    QMouseEvent move(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table.view.viewport(), &move);

    QCOMPARE(moved.count(), 1);
    // Dragging from view row 0 to view row 2 is reported as source row 2 to source row 0.
    QCOMPARE(moved.first().at(0).value<QModelIndex>().row(), 2);
    QCOMPARE(moved.first().at(1).value<QModelIndex>().row(), 0);
    QCOMPARE(moved.first().at(0).value<QModelIndex>().model(), static_cast<const QAbstractItemModel*>(&table.model));

    table.view.setItemsDraggable(false);
    // The same gesture with dragging switched off must leave the count at the one signal from
    // before.
    QTest::mousePress(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QApplication::sendEvent(table.view.viewport(), &move);
    QCOMPARE(moved.count(), 1);
}

void tst_EditableTableView::contextMenuEntries()
{
    SortedTable table(threeRows());
    table.view.resize(400, 300);
    // Writes a separator as "-" and deletes the menu, which belongs to whoever asked for it. A
    // menu can therefore be passed in only once.
    const auto texts = [](QMenu* menu) {
        QStringList entries;
        for (QAction* action : menu->actions())
        {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        delete menu;
        return entries;
    };
    const QPoint onCell = table.view.visualRect(table.proxy.index(0, 0)).center();
    // A point near the bottom of the view, where there is no row.
    const QPoint empty(5, 290);

    // Away from the cells only adding a row makes sense, and the csv entries stay out until they
    // are enabled.
    QCOMPARE(texts(table.view.createContextMenu(empty)), QStringList({"Add row"}));
    table.view.setImportExportEnabled(true);
    table.view.setElementCopyEnabled(true);
    QCOMPARE(texts(table.view.createContextMenu(onCell)),
        QStringList({"Add row", "Remove row", "Clear", "Cut", "Copy", "Paste", "-", "Copy element", "-",
            "Import csv-file", "Export csv-file"}));
    // Copying an element needs a cell, so its entry is missing here although it is enabled.
    QCOMPARE(texts(table.view.createContextMenu(empty)),
        QStringList({"Add row", "-", "Import csv-file", "Export csv-file"}));
}

void tst_EditableTableView::csvRoundTripKeepsSpecialCells()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("table.csv");
    SortedTable source({{"a", "1;2", "say \"hi\""}, {"b", "two\nlines", ""}},
        {"Name", "Value", "Long\ndescription"});
    source.view.onCSVExport(path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Rows are written in view order, b before a, with a separator after the last cell too. Cells
    // holding a separator, a quote or a line break are put in quotes, with inner quotes doubled,
    // while a line break in a header becomes a space.
    QCOMPARE(file.readAll(),
        QByteArray("Name;Value;Long description;\n"
                   "b;\"two\nlines\";;\n"
                   "a;\"1;2\";\"say \"\"hi\"\"\";\n"));

    SortedTable target({}, {"Name", "Value", "Description"});
    target.view.onCSVImport(path);
    // The import adds rows in file order, so the source model now holds b first, and the quoted
    // cells come back exactly as they were.
    QCOMPARE(target.model.rows(),
        QList<QStringList>({{"b", "two\nlines", ""}, {"a", "1;2", "say \"hi\""}}));
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

void tst_EditableTableView::csvImportMatchesColumns()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("short.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Name;Value;\nn;1;extra;more;\n\nonly;\n");
    // Closing writes the buffered text out, so that the import finds all of it.
    file.close();

    SortedTable target({}, {"Name", "Value", "Description"});
    target.view.onCSVImport(path);
    // The first line is taken as the header. In the next one "extra" fills the third column,
    // though the file's header names two, and "more" has no column. The blank line gives an empty
    // row, and the short one is filled with empty cells.
    QCOMPARE(target.model.rows(),
        QList<QStringList>({{"n", "1", "extra"}, {"", "", ""}, {"only", "", ""}}));
}

void tst_EditableTableView::unopenableCsvGivesCriticalBox_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("text");
    QTest::newRow("import") << false << "Could not open file %1 for reading";
    // The file system's reason follows.
    QTest::newRow("export") << true << "Could not open file %1 for writing. No such file or directory.";
}

void tst_EditableTableView::unopenableCsvGivesCriticalBox()
{
    QFETCH(bool, exporting);
    QFETCH(QString, text);
    QTemporaryDir folder;
    // The folder "missing" does not exist, so the path can be opened neither for reading nor for
    // writing.
    const QString path = folder.filePath("missing/table.csv");
    auto& dialogs = ScriptedUserDialogs::current();
    // Has to be set before the call below, since the message box opens inside it.
    dialogs.answerButton(QMessageBox::Ok);
    SortedTable table(threeRows());
    if (exporting)
    {
        table.view.onCSVExport(path);
    }
    else
    {
        table.view.onCSVImport(path);
    }
    QCOMPARE(dialogs.requests().size(), 1);
    const auto message = dialogs.requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QStringLiteral("Error opening file"));
    // The expected text keeps a %1 in the test data, as the path is known only once the folder is
    // made.
    QCOMPARE(message.text, text.arg(path));
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A failed import or export must leave the table as it was and no file behind.
    QCOMPARE(table.model.rows(), threeRows());
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(tst_EditableTableView)
#include "tst_EditableTableView.moc"
