/*
 * Shows or hides an ad-hoc port of a design or of a component instance. The constructor finds or
 * creates the port's item and, for hiding, records its scene position and prepares child commands
 * that delete its connections. redo() and undo() then pass the wanted state to apply(), which
 * updates the source and the item. Children run first in redo() and last in undo(), so the
 * connections are dealt with while the item is visible.
 */
#include "AdHocVisibilityChangeCommand.h"

#include "AdHocConnectionDeleteCommand.h"
#include "AdHocConnectionItem.h"
#include "AdHocInterfaceItem.h"
#include "AdHocItem.h"
#include "HWComponentItem.h"

#include <designeditors/framework/AdHocEnabled.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/IGraphicsItemStack.h>

AdHocVisibilityChangeCommand::AdHocVisibilityChangeCommand(AdHocEnabled* source, const QString& portName,
    bool newVisibility, QUndoCommand* parent) :
    QUndoCommand(parent),
    source_(source),
    portName_(portName),
    newVisibility_(newVisibility),
    oldVisibility_(source && source->isPortAdHocVisible(portName))
{
    if (!source_)
    {
        return;
    }
    HWConnectionEndpoint* item = source_->getDiagramAdHocPort(portName_);
    if (!item)
    {
        item = source_->createAdhocItem(portName_);
        // The item exists from now on, before redo() has run, so it must not show yet if the port
        // was hidden.
        if (item && !oldVisibility_)
        {
            item->setVisible(false);
        }
    }
    item_ = qobject_cast<AdHocItem*>(item);
    if (item_ && !newVisibility_)
    {
        // Taken while the item still stands in its place, before redo() hides it.
        hiddenScenePosition_ = item_->scenePos();
        createConnectionDeleteCommands();
    }
}

void AdHocVisibilityChangeCommand::undo()
{
    apply(oldVisibility_);
    if (item_ && oldVisibility_ && !newVisibility_ && item_->type() == AdHocInterfaceItem::TYPE &&
        item_->parentItem())
    {
        // setPos() expects the parent's coordinates, and the parent may have moved since the scene
        // position was taken.
        item_->setPos(item_->parentItem()->mapFromScene(hiddenScenePosition_));
        if (auto* stack = dynamic_cast<IGraphicsItemStack*>(item_->parentItem()))
        {
            stack->onMoveItem(item_);
        }
    }
    QUndoCommand::undo();
}

void AdHocVisibilityChangeCommand::createConnectionDeleteCommands()
{
    // An instance's port keeps its connections while hidden.
    auto* diagram = dynamic_cast<DesignDiagram*>(source_);
    if (!diagram)
    {
        return;
    }
    QList<GraphicsConnection*> connections = item_->getConnections();
    if (ConnectionEndpoint* connector = item_->getOffPageConnector())
    {
        // The off-page connector keeps a list of its own, and its connections have to go with the
        // port too.
        connections.append(connector->getConnections());
    }
    for (GraphicsConnection* connection : connections)
    {
        if (auto* adHocConnection = dynamic_cast<AdHocConnectionItem*>(connection))
        {
            // Not a leak: passing this as parent makes the new command a child, which QUndoCommand
            // owns, redoes and undoes.
            new AdHocConnectionDeleteCommand(diagram, adHocConnection, this);
        }
    }
}

void AdHocVisibilityChangeCommand::redo()
{
    QUndoCommand::redo();
    apply(newVisibility_);
}

void AdHocVisibilityChangeCommand::apply(bool visible)
{
    if (!source_)
    {
        return;
    }
    auto* instance = dynamic_cast<HWComponentItem*>(source_);
    if (item_ && !visible)
    {
        hiddenPosition_ = item_->pos();
    }
    else if (item_ && instance && instance->getAdHocPort(portName_) != item_)
    {
        // Hiding took the item out of the instance's stacks.
        item_->setPos(hiddenPosition_);
        instance->addPort(item_);
    }
    source_->setPortAdHocVisible(portName_, item_, visible);
    // Null when no ad-hoc item could be found or made; the source has then still been told of the
    // visibility.
    if (item_)
    {
        item_->setVisible(visible);
    }
}
