/*
 * Shows the catalog's categories and entries as a tree and turns keys, menu choices and selections
 * into work on the model. Adding, removing and opening leave as signals carrying an index, while
 * paste and clear write cells through the model's setData, and copy and cut go through
 * CellClipboard. The actions work on the selection, taken either as cells in tree order or as one
 * index per entry row.
 */
#include "CatalogFileView.h"

#include "CatalogFileModel.h"

#include <common/ActionLock.h>
#include <common/CellClipboard.h>
#include <common/CellEditorSnapshot.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <tuple>

namespace
{
// Categories first by their own row, entries after their category.
std::tuple<int, int, int> treeOrder(const QModelIndex& index)
{
    // The -1 puts a category before its own entries: a cell of category 3 in column 0 gives (3,
    // -1, 0), and the first entry below it gives (3, 0, 0).
    const QModelIndex parent = index.parent();
    return parent.isValid() ? std::make_tuple(parent.row(), index.row(), index.column())
                            : std::make_tuple(index.row(), -1, index.column());
}

bool before(const QModelIndex& first, const QModelIndex& second)
{
    return treeOrder(first) < treeOrder(second);
}
}

CatalogFileView::CatalogFileView(QWidget* parent)
    : QTreeView(parent),
      addAction_(tr("Add row"), this),
      removeAction_(tr("Remove row"), this),
      openAction_(tr("Open"), this),
      cutAction_(tr("Cut"), this),
      copyAction_(tr("Copy"), this),
      pasteAction_(tr("Paste"), this),
      clearAction_(tr("Clear"), this),
      expandAllAction_(tr("Expand all"), this),
      collapseAllAction_(tr("Collapse all"), this)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // onRemoveAction depends on this mode: with gaps in the selection, taking the top row again
    // and again would remove rows that are not selected.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setDropIndicatorShown(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setIndentation(10);

    setupAction(addAction_, QKeySequence::InsertLineSeparator);
    setupAction(removeAction_, QKeySequence(Qt::SHIFT + Qt::Key_Delete));
    setupAction(openAction_, QKeySequence());
    setupAction(copyAction_, QKeySequence::Copy);
    setupAction(pasteAction_, QKeySequence::Paste);
    setupAction(cutAction_, QKeySequence::Cut);
    setupAction(clearAction_, QKeySequence::Delete);
    setupAction(expandAllAction_, QKeySequence());
    setupAction(collapseAllAction_, QKeySequence());
    // Shift+Return as well as the keypad's Shift+Enter.
    addAction_.setShortcuts(QKeySequence::InsertLineSeparator);
    for (QAction* reading : {&openAction_, &copyAction_, &expandAllAction_, &collapseAllAction_})
    {
        ActionLock::keepWhileLocked(*reading);
    }

    connect(&addAction_, &QAction::triggered, this, &CatalogFileView::onAddAction);
    connect(&removeAction_, &QAction::triggered, this, &CatalogFileView::onRemoveAction);
    connect(&openAction_, &QAction::triggered, this, &CatalogFileView::onOpenAction);
    connect(&copyAction_, &QAction::triggered, this, &CatalogFileView::onCopyAction);
    connect(&pasteAction_, &QAction::triggered, this, &CatalogFileView::onPasteAction);
    connect(&cutAction_, &QAction::triggered, this, &CatalogFileView::onCutAction);
    connect(&clearAction_, &QAction::triggered, this, &CatalogFileView::onClearAction);
    connect(&expandAllAction_, &QAction::triggered, this, &CatalogFileView::expandAll);
    connect(&collapseAllAction_, &QAction::triggered, this, &CatalogFileView::collapseAll);
}

// What the menu offers depends on the row at the position: a category row or empty space gets
// adding, expanding and collapsing, an entry row the removal and cell actions too. Deleting the
// menu leaves the actions alive, as they belong to the view.
QMenu* CatalogFileView::createContextMenu(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    const bool entry = index.isValid() && index.parent().isValid();
    auto* menu = new QMenu(this);
    // Entries of categories 0 to 3, from catalogs to components, can be opened; for the later ones
    // the action is left out.
    if (entry && index.parent().row() <= CatalogFileModel::COMPONENTS)
    {
        openAction_.setEnabled(selectedIndexes().size() == 1);
        menu->addAction(&openAction_);
        menu->addSeparator();
    }
    menu->addAction(&addAction_);
    if (entry)
    {
        menu->addAction(&removeAction_);
        menu->addSeparator();
        menu->addAction(&cutAction_);
        menu->addAction(&copyAction_);
        menu->addAction(&pasteAction_);
        menu->addAction(&clearAction_);
    }
    menu->addSeparator();
    menu->addAction(&expandAllAction_);
    menu->addAction(&collapseAllAction_);
    return menu;
}

// The map's key of category and row both merges the cells of a row and sorts the result. Selected
// cells in columns 4 and 1 of one row yield the index in column 1; category rows are skipped.
QModelIndexList CatalogFileView::selectedRows() const
{
    QMap<std::pair<int, int>, QModelIndex> rows;
    for (const QModelIndex& index : selectedIndexes())
    {
        if (!index.parent().isValid())
        {
            continue;
        }
        const auto key = std::make_pair(index.parent().row(), index.row());
        const auto known = rows.constFind(key);
        if (known == rows.constEnd() || index.column() < known.value().column())
        {
            rows.insert(key, index);
        }
    }
    return rows.values();
}

void CatalogFileView::drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, options, index);
    painter->save();
    painter->setPen(QPen(QBrush(Qt::lightGray), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(options.rect.bottomLeft(), options.rect.bottomRight());
    painter->restore();
}

void CatalogFileView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    // popup returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void CatalogFileView::onAddAction()
{
    const QModelIndexList selection = selectionInTreeOrder();
    // With nothing selected the signal still goes out, carrying an invalid index.
    emit addItem(selection.isEmpty() ? QModelIndex() : selection.first());
    clearSelection();
}

// The selection is contiguous within a category, so removing its topmost row once per
// selected row removes exactly the selected rows.
void CatalogFileView::onRemoveAction()
{
    const QModelIndexList rows = selectedRows();
    if (rows.isEmpty())
    {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QMap<int, QModelIndexList> byCategory;
    for (const QModelIndex& row : rows)
    {
        byCategory[row.parent().row()].append(row);
    }
    for (auto category = byCategory.cbegin(); category != byCategory.cend(); ++category)
    {
        // Removing a row makes the collected indexes stale, so a new index is built from plain
        // numbers for each signal. With rows 2, 3 and 4 selected, row 2 is removed three times.
        // This needs the receiver to remove the row before the emit returns, as a direct
        // connection does.
        const int top = category.value().first().row();
        const int column = category.value().first().column();
        for (int i = 0; i < category.value().size(); ++i)
        {
            emit removeItem(model()->index(top, column, model()->index(category.key(), 0)));
        }
    }
    clearSelection();
    setCurrentIndex(QModelIndex());
    QApplication::restoreOverrideCursor();
}

void CatalogFileView::onCopyAction()
{
    if (currentIndex().isValid())
    {
        CellClipboard::copyCells(*model(), selectionInTreeOrder(), false);
    }
}

void CatalogFileView::onCutAction()
{
    CellClipboard::copyCells(*model(), selectionInTreeOrder(), true);
}

// Lines go to the selected rows, then to the rows below the last of them; no row is added.
void CatalogFileView::onPasteAction()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QModelIndexList rows = selectedRows();
    if (!rows.isEmpty())
    {
        // text() takes the subtype by reference, so it needs a named variable. Empty lines are
        // dropped and use up no row.
        QString subtype = QStringLiteral("plain");
        const QStringList lines =
            QApplication::clipboard()->text(subtype).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int startColumn = rows.first().column();
        QModelIndex parent = rows.first().parent();
        int row = rows.first().row();
        int nextSelected = 1;
        for (const QString& line : lines)
        {
            if (row < 0)
            {
                break;
            }
            const QStringList cells = line.split(QLatin1Char('\t'));
            // Cells past the last column are dropped: four cells pasted from column 2 fill columns
            // 2, 3 and 4.
            for (int i = 0; i < cells.size() && startColumn + i < CatalogFileModel::COLUMN_COUNT; ++i)
            {
                model()->setData(model()->index(row, startColumn + i, parent), cells.at(i), Qt::EditRole);
            }
            // With rows 1 and 2 selected in a category of five, four lines fill rows 1 to 4; a
            // fifth finds row at -1 and ends the paste. Rows after the selection stay in the last
            // selected row's category.
            if (nextSelected < rows.size())
            {
                parent = rows.at(nextSelected).parent();
                row = rows.at(nextSelected).row();
                ++nextSelected;
            }
            else
            {
                row = row + 1 < model()->rowCount(parent) ? row + 1 : -1;
            }
        }
    }
    QApplication::restoreOverrideCursor();
}

void CatalogFileView::onClearAction()
{
    for (const QModelIndex& index : selectedIndexes())
    {
        model()->setData(index, QVariant(), Qt::EditRole);
    }
}

void CatalogFileView::onOpenAction()
{
    const QModelIndexList selection = selectedIndexes();
    if (selection.size() == 1)
    {
        emit openItem(selection.first());
    }
}

// The action is added to the view so that its shortcut works without a menu. WidgetShortcut limits
// it to the time the view itself has focus, so an open cell editor keeps Delete and Copy for its
// text. setShortcut replaces the whole shortcut list, so giving an action several keys has to
// follow this call.
void CatalogFileView::setupAction(QAction& action, const QKeySequence& shortcut)
{
    addAction(&action);
    action.setShortcut(shortcut);
    action.setShortcutContext(Qt::WidgetShortcut);
}

// selectedIndexes promises no order, so the cells are sorted here for copying and for finding the
// topmost one. Unlike in selectedRows, category cells stay in.
QModelIndexList CatalogFileView::selectionInTreeOrder() const
{
    QModelIndexList selection = selectedIndexes();
    std::sort(selection.begin(), selection.end(), before);
    return selection;
}

bool CatalogFileView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return CellEditorSnapshot::edit(this, index, trigger, event,
        [&] { return QTreeView::edit(index, trigger, event); });
}

void CatalogFileView::commitData(QWidget* editor)
{
    CellEditorSnapshot::commit(editor, [&] { QTreeView::commitData(editor); });
}
