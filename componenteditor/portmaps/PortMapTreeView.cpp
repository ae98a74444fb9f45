/*
 * Turns the user's actions on the port map tree into signals and cell edits. The selection belongs
 * to whatever model the view shows, possibly a sorting proxy, so the handlers fetch it through
 * sortedSourceSelection() or toSource() before passing it on. Top-level rows are logical ports and
 * rows beneath them are port maps; isLogicalPortRow() makes that distinction for the context menu
 * and the handlers. Handlers that change several items hold persistent indexes, because each
 * change can move or remove the rows still to come.
 */
#include "PortMapTreeView.h"

#include "PortMappingTableView.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QMimeData>
#include <QSet>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace
{
QAction* createAction(const QString& text, const QString& tip, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    return action;
}

// Cells (1,0), (0,2), (0,1) sort to (0,1), (0,2), (1,0). Row numbers count within a parent, and
// the parent isn't compared.
bool byRowThenColumn(const QModelIndex& left, const QModelIndex& right)
{
    return left.row() != right.row() ? left.row() < right.row() : left.column() < right.column();
}
}

PortMapTreeView::PortMapTreeView(QWidget* parent) :
    ConfigurableElementsView(parent),
    removeAllAction_(createAction(tr("Remove all port maps"), tr("Remove all port maps."), this)),
    addAction_(createAction(tr("Add port map"), tr("Add a new port map to the selected logical port."), this)),
    expandAllAction_(createAction(tr("Expand all"), tr("Expand all port maps."), this)),
    collapseAllAction_(createAction(tr("Collapse all"), tr("Collapse all port maps."), this)),
    autoConnectAction_(createAction(tr("Auto connect"),
        tr("Automatically create a port map from this logical signal and physical port."), this))
{
    connect(removeAllAction_, &QAction::triggered, this, &PortMapTreeView::onRemoveAllPortMaps, Qt::UniqueConnection);
    connect(addAction_, &QAction::triggered, this, &PortMapTreeView::onAddPortMap, Qt::UniqueConnection);
    connect(expandAllAction_, &QAction::triggered, this, &PortMapTreeView::onExpandAll, Qt::UniqueConnection);
    connect(collapseAllAction_, &QAction::triggered, this, &PortMapTreeView::onCollapseAll, Qt::UniqueConnection);
    connect(autoConnectAction_, &QAction::triggered, this, &PortMapTreeView::onAutoConnect, Qt::UniqueConnection);

    QAction* removeAction = ConfigurableElementsView::removeAction();
    removeAction->setText(tr("Remove port map"));
    removeAction->setToolTip(tr("Remove the selected port map."));
    removeAction->setStatusTip(tr("Remove the selected port map."));
    // The inherited remove action is reused, so the base slot must be taken off it first;
    // otherwise one trigger would run both onRemoveItem() and onRemovePortMap().
    disconnect(removeAction, &QAction::triggered, this, &ConfigurableElementsView::onRemoveItem);
    connect(removeAction, &QAction::triggered, this, &PortMapTreeView::onRemovePortMap, Qt::UniqueConnection);

    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(false);
    setSortingEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    // DropOnly lets the tree take dropped names without its own cells ever being dragged.
    setDragDropMode(QAbstractItemView::DropOnly);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Over a logical port the menu offers removing all its port maps and auto connect, over a port map
// only its own removal. Over empty space only the expand and collapse actions remain. The menu is
// a child of the view, so it lives at most as long as the view does.
QMenu* PortMapTreeView::createContextMenu(const QPoint& position)
{
    const QModelIndex clicked = indexAt(position);
    auto* menu = new QMenu(this);
    if (clicked.isValid())
    {
        menu->addAction(addAction_);
        // The click position yields an index of the view's model, hence the mapping before the
        // test.
        if (isLogicalPortRow(toSource(clicked)))
        {
            menu->addAction(removeAllAction_);
            menu->addAction(autoConnectAction_);
        }
        else
        {
            menu->addAction(removeAction());
        }
        menu->addSeparator();
    }
    menu->addAction(expandAllAction_);
    menu->addAction(collapseAllAction_);
    return menu;
}

void PortMapTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete)
    {
        ConfigurableElementsView::keyPressEvent(event);
        return;
    }
    if (!selectionModel() || !model())
    {
        return;
    }
    // Clearing a logical name moves its port map and may hide a row: the cells are held so that
    // each write finds its cell where it now stands, and cells that went away are skipped.
    QList<QPersistentModelIndex> cells;
    for (const QModelIndex& index : sortedSourceSelection())
    {
        cells.append(QPersistentModelIndex(index));
    }
    for (const QPersistentModelIndex& cell : cells)
    {
        if (cell.isValid())
        {
            // The cells belong to the source model, so the write goes to the model each cell
            // names; model() may be the proxy, which can't take foreign indexes. The cast is
            // needed because an index gives out its model as const.
            const_cast<QAbstractItemModel*>(cell.model())->setData(cell, QString(), Qt::EditRole);
        }
    }
}

void PortMapTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && (event->buttons() & Qt::LeftButton) && model() && itemDelegate(index))
    {
        QStyleOptionViewItem option = viewOptions();
        // The general view options carry no cell rectangle, so it is filled in here for a delegate
        // that checks the mouse position against the cell. Index and model() match, as both are
        // the view's own and neither is mapped.
        option.rect = visualRect(index);
        itemDelegate(index)->editorEvent(event, model(), option, index);
    }
    ConfigurableElementsView::mouseMoveEvent(event);
}

void PortMapTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    // The source is null for a drag from another application, and the cast then fails, so only
    // drags from a port name table are accepted here.
    if (qobject_cast<PortMappingTableView*>(event->source()) && event->mimeData() &&
        event->mimeData()->hasFormat(QStringLiteral("text/plain")))
    {
        event->setDropAction(event->proposedAction());
        event->accept();
    }
    ConfigurableElementsView::dragEnterEvent(event);
}

void PortMapTreeView::onRemoveAllPortMaps()
{
    if (!selectionModel() || !selectionModel()->hasSelection())
    {
        return;
    }
    // Override cursors stack up, so every path after this line must reach the restore call; the
    // early return comes before it for that reason.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex& index : sortedSourceSelection())
    {
        rows.append(QPersistentModelIndex(index));
    }
    // The rows are collected before this call, which empties the selection they come from. Being
    // persistent, they follow their items while the receivers of the signal remove others, and a
    // row that has vanished fails isValid() below.
    clearSelection();
    for (const QPersistentModelIndex& row : rows)
    {
        if (row.isValid() && isLogicalPortRow(row))
        {
            emit removeAllChildItemsFromIndex(row);
        }
    }
    setCurrentIndex(QModelIndex());
    QApplication::restoreOverrideCursor();
}

void PortMapTreeView::onRemovePortMap()
{
    if (!selectionModel() || !selectionModel()->hasSelection())
    {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QModelIndexList selected = sortedSourceSelection();
    // The first cell in sorted order decides: if it lies on a logical port nothing is removed,
    // though the selection is still cleared.
    if (!selected.isEmpty() && selected.first().isValid() && !isLogicalPortRow(selected.first()))
    {
        emit removeItem(selected.first());
    }
    clearSelection();
    setCurrentIndex(QModelIndex());
    QApplication::restoreOverrideCursor();
}

void PortMapTreeView::onAddPortMap()
{
    const QModelIndexList selected = sortedSourceSelection();
    const QModelIndex position = selected.isEmpty() ? QModelIndex() : selected.first();
    // One port map is requested for each distinct selected row number. Three cells in row 2 and
    // three in row 5 give the set {2, 5} and so two signals, both with the first selected cell as
    // position. With nothing selected, one signal goes out with an invalid position.
    QSet<int> rows;
    for (const QModelIndex& index : selected)
    {
        rows.insert(index.row());
    }
    const int count = std::max(1, int(rows.size()));
    // A receiver may insert rows during the loop; the persistent index keeps pointing at the same
    // item for the next pass.
    const QPersistentModelIndex target(position);
    for (int i = 0; i < count; ++i)
    {
        emit addItem(target);
    }
}

void PortMapTreeView::onExpandAll()
{
    expandAll();
}

void PortMapTreeView::onCollapseAll()
{
    collapseAll();
}

void PortMapTreeView::onAutoConnect()
{
    QStringList logicalSignals;
    if (selectionModel())
    {
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
        {
            const QModelIndex source = toSource(index);
            if (isLogicalPortRow(source))
            {
                // The name is taken from column 0 of the row, whichever cell of it is selected.
                // Port map rows are skipped, so the list can be empty, and it is emitted even
                // then.
                logicalSignals.append(source.sibling(source.row(), 0).data(Qt::DisplayRole).toString());
            }
        }
    }
    emit autoConnecteLogicalSignals(logicalSignals);
}

QModelIndex PortMapTreeView::toSource(const QModelIndex& index) const
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(model());
    // mapToSource() accepts only indexes of the proxy itself. An index of another model, or a view
    // without a proxy, gets its index back unchanged.
    if (proxy && index.model() == proxy)
    {
        return proxy->mapToSource(index);
    }
    return index;
}

QModelIndexList PortMapTreeView::sortedSourceSelection() const
{
    QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // Sorting comes before mapping, so the order is the one shown on screen and not that of the
    // source rows.
    std::sort(selected.begin(), selected.end(), byRowThenColumn);
    QModelIndexList sources;
    for (const QModelIndex& index : selected)
    {
        sources.append(toSource(index));
    }
    return sources;
}

bool PortMapTreeView::isLogicalPortRow(const QModelIndex& sourceIndex) const
{
    return sourceIndex.isValid() && !sourceIndex.parent().isValid();
}
