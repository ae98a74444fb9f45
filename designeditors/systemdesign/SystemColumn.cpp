/*
 * Decides by an item's type and the given flags whether it may be placed, and leaves route storing
 * and move commands to helpers of the base class.
 */
#include "SystemColumn.h"

#include "HWMappingItem.h"
#include "SWComponentItem.h"
#include "SWInterfaceItem.h"

#include <docmodel/designconfiguration/ColumnTypes.h>

SystemColumn::SystemColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout)
    : GraphicsColumn(desc, layout, true)
{
}

int SystemColumn::type() const
{
    return TYPE;
}

bool SystemColumn::isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const
{
    if (!item)
    {
        return false;
    }
    switch (item->type())
    {
    case HWMappingItem::TYPE:
    case SWComponentItem::TYPE:
        // The flags are a bit mask, so both kinds can be allowed at once; with just INTERFACE set,
        // the test gives 0 and the box is refused.
        return (allowedItems & ColumnTypes::COMPONENT) != 0;
    case SWInterfaceItem::TYPE:
        return (allowedItems & ColumnTypes::INTERFACE) != 0;
    default:
        return false;
    }
}

void SystemColumn::storeConnectionRoutes()
{
    storeAllConnectionRoutes();
}

QSharedPointer<QUndoCommand> SystemColumn::createMoveUndoCommand()
{
    return createMoveUndoCommandWithRoutes();
}
