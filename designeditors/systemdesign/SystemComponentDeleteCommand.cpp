/*
 * Takes an instance box out of its stack, the scene and the design, along with the connections at
 * its ports. The connection deletions are child commands: redo runs them before the box leaves,
 * and undo reverts them after it is back, so they find the ports in place. In both directions the
 * design is updated before the signal is emitted, so listeners to the removal no longer find the
 * instance there.
 */
#include "SystemComponentDeleteCommand.h"

#include "ApiConnectionDeleteCommand.h"
#include "ApiGraphicsConnection.h"
#include "ComConnectionDeleteCommand.h"
#include "ComGraphicsConnection.h"
#include "SWPortItem.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/IGraphicsItemStack.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QGraphicsScene>
#include <QSet>

// The stack and the scene are remembered here because the box can no longer be asked for them once
// removed. stack_ is null when the parent is not a stack, and undo then returns the box to the
// scene directly.
SystemComponentDeleteCommand::SystemComponentDeleteCommand(ComponentItem* item, QSharedPointer<Design> design,
    QUndoCommand* parent)
    : QObject(), QUndoCommand(parent), item_(item), stack_(dynamic_cast<IGraphicsItemStack*>(item->parentItem())),
      scene_(item->scene()), design_(design)
{
}

SystemComponentDeleteCommand::~SystemComponentDeleteCommand()
{
    if (ownsItem_)
    {
        delete item_;
    }
}

void SystemComponentDeleteCommand::undo()
{
    if (stack_)
    {
        stack_->addItem(item_, false);
    }
    else if (scene_ && item_->scene() != scene_)
    {
        scene_->addItem(item_);
    }
    movedRoutes_.restore();
    ownsItem_ = false;
    if (const auto software = item_->getComponentInstance().dynamicCast<SWInstance>())
    {
        QList<QSharedPointer<SWInstance>> instances = design_->getSWInstances();
        instances.append(software);
        design_->setSWInstances(instances);
    }
    else if (item_->getComponentInstance())
    {
        design_->getComponentInstances()->append(item_->getComponentInstance());
    }
    // Emitted before the base class undoes the children, so the deleted connections are not yet
    // restored when listeners are called.
    emit componentInstantiated(item_);
    QUndoCommand::undo();
}

void SystemComponentDeleteCommand::redo()
{
    // The children are created at the first redo, from the connections the ports have at that
    // moment. Later redos reuse them; without the flag each redo would add another set of
    // deletions for the same connections.
    if (firstRun_)
    {
        createConnectionDeletions();
        firstRun_ = false;
    }
    QUndoCommand::redo();
    movedRoutes_.record(scene_, [this]() {
        if (stack_)
        {
            stack_->removeItem(item_);
        }
        // Leaving the stack may already have taken the box out of the scene, so the scene is asked
        // for again and not assumed.
        if (item_->scene())
        {
            item_->scene()->removeItem(item_);
        }
    });
    ownsItem_ = true;
    if (const auto software = item_->getComponentInstance().dynamicCast<SWInstance>())
    {
        QList<QSharedPointer<SWInstance>> instances = design_->getSWInstances();
        instances.removeAll(software);
        design_->setSWInstances(instances);
    }
    else if (item_->getComponentInstance())
    {
        design_->getComponentInstances()->removeAll(item_->getComponentInstance());
    }
    emit componentInstanceRemoved(item_);
}

void SystemComponentDeleteCommand::createConnectionDeletions()
{
    // A connection between two ports of this box turns up at both of them, and the set keeps it
    // from getting two delete commands.
    QSet<GraphicsConnection*> covered;
    for (QGraphicsItem* child : item_->childItems())
    {
        if (child->type() != SWPortItem::TYPE)
        {
            continue;
        }
        auto* port = static_cast<SWPortItem*>(child);
        QList<GraphicsConnection*> connections = port->getConnections();
        if (ConnectionEndpoint* connector = port->getOffPageConnector())
        {
            connections.append(connector->getConnections());
        }
        for (GraphicsConnection* connection : connections)
        {
            if (covered.contains(connection))
            {
                continue;
            }
            covered.insert(connection);
            if (connection->type() == ApiGraphicsConnection::TYPE)
            {
                new ApiConnectionDeleteCommand(static_cast<ApiGraphicsConnection*>(connection), design_, this);
            }
            else if (connection->type() == ComGraphicsConnection::TYPE)
            {
                new ComConnectionDeleteCommand(static_cast<ComGraphicsConnection*>(connection), design_, this);
            }
        }
    }
}
