/*
 * Builds the signal table's context menu and turns a removal into one removeItem signal per
 * selected row, carrying an index of the source model. The extra action emits a signal without
 * arguments, so the receiver has to look up the selection itself.
 */
#include "BusPortsView.h"

#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QSortFilterProxyModel>

#include <algorithm>

BusPortsView::BusPortsView(QWidget* parent)
    : EditableTableView(parent),
      addSignalOptionsAction_(tr("Add signal options"), this)
{
    addAction(&addSignalOptionsAction_);
    connect(&addSignalOptionsAction_, &QAction::triggered, this, &BusPortsView::addSignalOptions);
}

void BusPortsView::setImportExportEnabled(bool enabled)
{
    EditableTableView::setImportExportEnabled(enabled);
    // Kept here as well because createContextMenu decides from it whether to list import and
    // export.
    importExportEnabled_ = enabled;
}

QMenu* BusPortsView::createContextMenu(const QPoint& position)
{
    // Over empty space the index is invalid, and the entries that need a row are left out.
    const bool onItem = indexAt(position).isValid();
    auto* menu = new QMenu(this);
    if (onItem)
    {
        menu->addAction(&addSignalOptionsAction_);
        menu->addSeparator();
    }
    menu->addAction(tableAction(TableAction::AddRow));
    if (onItem)
    {
        menu->addAction(tableAction(TableAction::RemoveRow));
        menu->addAction(tableAction(TableAction::Clear));
        menu->addAction(tableAction(TableAction::Copy));
    }
    menu->addAction(tableAction(TableAction::Paste));
    if (importExportEnabled_)
    {
        menu->addSeparator();
        menu->addAction(tableAction(TableAction::Import));
        menu->addAction(tableAction(TableAction::Export));
    }
    return menu;
}

// The table is sorted, so rows next to each other on screen need not be next to each other in
// the model: each selected row is removed by its own index, the lowest last.
void BusPortsView::onRemoveAction()
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(model());
    QSet<int> selectedRows;
    for (const QModelIndex& index : selectedIndexes())
    {
        // Several selected cells of one row collapse into one number, so each row is removed once.
        selectedRows.insert(proxy ? proxy->mapToSource(index).row() : index.row());
    }
    if (selectedRows.isEmpty())
    {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<int> rows = selectedRows.values();
    // With rows 2 and 5 selected, removing 5 first leaves 2 in place; removing 2 first would shift
    // 5 to 4.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    QAbstractItemModel* source = proxy ? proxy->sourceModel() : model();
    for (int row : rows)
    {
        emit removeItem(source->index(row, 0));
    }
    clearSelection();
    setCurrentIndex(QModelIndex());
    QApplication::restoreOverrideCursor();
}
