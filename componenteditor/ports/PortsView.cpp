/*
 * Adds a submenu for bus creation to the port table's context menu and reports the chosen ports by
 * signal. A right click builds a fresh menu through createContextMenu(), which borrows the two
 * member actions. Their triggered signals lead to slots that read the selection at that moment and
 * emit the port names.
 */
#include "PortsView.h"

#include "PortsModel.h"

#include <expressions/editors/ParameterTableSetup.h>

#include <QContextMenuEvent>
#include <QMenu>

PortsView::PortsView(QWidget* parent) :
    EditableTableView(parent),
    createNewBusAction_(tr("Create new bus definition"), this),
    createExistingBusAction_(tr("Use existing bus definition"), this)
{
    connect(&createNewBusAction_, &QAction::triggered, this, &PortsView::onCreateNewBus, Qt::UniqueConnection);
    connect(&createExistingBusAction_, &QAction::triggered, this, &PortsView::onCreateExistingBus,
        Qt::UniqueConnection);

    ParameterTableSetup::setUpRowHeader(this);
}

QMenu* PortsView::createContextMenu(const QPoint& position)
{
    QMenu* menu = EditableTableView::createContextMenu(position);
    if (!indexAt(position).isValid())
    {
        return menu;
    }

    // The bus commands go between the cell actions and the CSV actions.
    QAction* before = nullptr;
    // With the import action at position 5, the submenu goes in front of action 4. If the import
    // action is absent (-1) or first, before stays null and Qt appends at the end.
    const QList<QAction*> actions = menu->actions();
    const int importAt = actions.indexOf(tableAction(TableAction::Import));
    if (importAt > 0)
    {
        before = actions.at(importAt - 1);
    }

    auto* busMenu = new QMenu(tr("New bus interface"), menu);
    busMenu->addAction(&createNewBusAction_);
    busMenu->addAction(&createExistingBusAction_);
    menu->insertSeparator(before);
    menu->insertMenu(before, busMenu);
    return menu;
}

void PortsView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    // popup() returns at once, so the menu has to delete itself on closing; the two bus actions
    // belong to the view and outlive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void PortsView::onCreateNewBus()
{
    emit createBus(selectedPortNames());
}

void PortsView::onCreateExistingBus()
{
    emit createExistingBus(selectedPortNames());
}

QStringList PortsView::selectedPortNames() const
{
    QStringList names;
    if (!selectionModel())
    {
        return names;
    }
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
    {
        const QString name = index.sibling(index.row(), PortsModel::NAME).data(Qt::DisplayRole).toString();
        if (!names.contains(name))
        {
            names.append(name);
        }
    }
    return names;
}
