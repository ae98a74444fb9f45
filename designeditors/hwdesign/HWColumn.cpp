/*
 * Decides which items a HW design column accepts by matching the item's kind against the column's
 * flag bits, and passes route storing and move undo on to the base class's variants that cover
 * connection routes.
 */
#include "HWColumn.h"

#include "AdHocInterfaceItem.h"
#include "BusInterfaceItem.h"
#include "HWComponentItem.h"

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ColumnTypes.h>

HWColumn::HWColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout)
    : GraphicsColumn(desc, layout, true)
{
}

int HWColumn::type() const
{
    return TYPE;
}

bool HWColumn::isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const
{
    if (!item)
    {
        return false;
    }
    if (item->type() == BusInterfaceItem::TYPE || item->type() == AdHocInterfaceItem::TYPE)
    {
        return (allowedItems & ColumnTypes::INTERFACE) != 0;
    }
    if (item->type() != HWComponentItem::TYPE)
    {
        return false;
    }

    QSharedPointer<Component> component =
        dynamic_cast<HWComponentItem*>(item)->getComponentModel();
    // Without a valid VLNV the kind of component is not judged, so one matching flag of the three
    // is enough.
    if (!component->getVlnv().isValid())
    {
        return (allowedItems & (ColumnTypes::COMPONENT | ColumnTypes::CHANNEL | ColumnTypes::BRIDGE)) != 0;
    }
    // The tests are alternatives: a bridge that is not a bus fits a BRIDGE column and a COMPONENT
    // column alike.
    return (component->isBridge() && (allowedItems & ColumnTypes::BRIDGE)) ||
        (component->isChannel() && (allowedItems & ColumnTypes::CHANNEL)) ||
        (!component->isBus() && (allowedItems & ColumnTypes::COMPONENT));
}

void HWColumn::storeConnectionRoutes()
{
    storeAllConnectionRoutes();
}

QSharedPointer<QUndoCommand> HWColumn::createMoveUndoCommand()
{
    return createMoveUndoCommandWithRoutes();
}
