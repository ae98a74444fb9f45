/*
 * Deletes a column by creating child commands for what hangs on it in the constructor, then taking
 * the column out of the layout and the design. Redo runs the children first, while the column is
 * still in place; undo puts the column back first, so that the children have somewhere to restore
 * their boxes. QUndoCommand runs children in creation order and undoes them in reverse, which
 * makes the order in the constructor matter.
 */
#include "SystemColumnDeleteCommand.h"

#include "ApiConnectionDeleteCommand.h"
#include "ApiGraphicsConnection.h"
#include "ComConnectionDeleteCommand.h"
#include "ComGraphicsConnection.h"
#include "SWComponentItem.h"
#include "SWInterfaceItem.h"
#include "SWPortItem.h"
#include "SystemComponentDeleteCommand.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QSet>

namespace
{
// The column's own description; by name only when the design does not hold that object, since
// two columns may share a name.
QSharedPointer<ColumnDesc> findDescription(const Design& design, const GraphicsColumn& column)
{
    const QList<QSharedPointer<ColumnDesc>> descriptions = design.getColumns();
    const QSharedPointer<ColumnDesc> own = column.getColumnDesc();
    if (own && descriptions.contains(own))
    {
        return own;
    }
    for (const QSharedPointer<ColumnDesc>& description : descriptions)
    {
        if (description->name() == column.name())
        {
            return description;
        }
    }
    // A null result makes undo and redo leave the design's columns alone.
    return QSharedPointer<ColumnDesc>();
}

QList<GraphicsConnection*> connectionsWithOffPage(ConnectionEndpoint* endpoint)
{
    QList<GraphicsConnection*> connections = endpoint->getConnections();
    // Lines attached to the off-page connector are listed there and not at the endpoint, so they
    // would be missed without this.
    if (ConnectionEndpoint* connector = endpoint->getOffPageConnector())
    {
        connections.append(connector->getConnections());
    }
    return connections;
}
}

SystemColumnDeleteCommand::SystemColumnDeleteCommand(GraphicsColumnLayout* layout, GraphicsColumn* column,
    QSharedPointer<Design> design, QUndoCommand* parent)
    : QUndoCommand(parent), layout_(layout), column_(column), design_(design),
      columnDesc_(findDescription(*design, *column))
{
    // Shared by all endpoints of the column. A connection between two ports stacked here is
    // reached from both ends: the first visit creates its delete command, the second one skips it.
    QSet<GraphicsConnection*> covered;
    auto deleteConnections = [this, &covered](ConnectionEndpoint* endpoint) {
        for (GraphicsConnection* connection : connectionsWithOffPage(endpoint))
        {
            if (covered.contains(connection))
            {
                continue;
            }
            covered.insert(connection);
            if (connection->type() == ApiGraphicsConnection::TYPE)
            {
                // Passing this as the parent makes QUndoCommand keep, run and delete the child, so
                // the pointer need not be stored.
                new ApiConnectionDeleteCommand(static_cast<ApiGraphicsConnection*>(connection), design_, this);
            }
            else if (connection->type() == ComGraphicsConnection::TYPE)
            {
                new ComConnectionDeleteCommand(static_cast<ComGraphicsConnection*>(connection), design_, this);
            }
        }
    };

    for (QGraphicsItem* child : column_->childItems())
    {
        if (child->type() == SWComponentItem::TYPE)
        {
            auto* component = static_cast<SWComponentItem*>(child);
            for (QGraphicsItem* part : component->childItems())
            {
                if (part->type() == SWPortItem::TYPE)
                {
                    deleteConnections(static_cast<SWPortItem*>(part));
                }
            }
            // Association lines are queued ahead of their component, so undo brings the component
            // back before them.
            for (Association* association : component->getAssociations())
            {
                new AssociationRemoveCommand(association, association->scene(), this);
            }
            new SystemComponentDeleteCommand(component, design_, this);
        }
        else if (child->type() == SWInterfaceItem::TYPE)
        {
            // The interface gets no command of its own: it remains a child of the column and
            // leaves with it.
            deleteConnections(static_cast<SWInterfaceItem*>(child));
        }
    }
}

SystemColumnDeleteCommand::~SystemColumnDeleteCommand()
{
    if (ownsColumn_)
    {
        delete column_;
    }
}

void SystemColumnDeleteCommand::undo()
{
    layout_->addColumn(column_, false);
    movedRoutes_.restore();
    ownsColumn_ = false;
    if (columnDesc_)
    {
        design_->addColumn(columnDesc_);
    }
    QUndoCommand::undo();
}

void SystemColumnDeleteCommand::redo()
{
    QUndoCommand::redo();
    // The scene is read from the column before the lambda takes the column out of the layout.
    movedRoutes_.record(column_->scene(), [this]() { layout_->removeColumn(column_); });
    if (columnDesc_)
    {
        design_->removeColumn(columnDesc_);
    }
    ownsColumn_ = true;
}
