#include "SWPortAddCommand.h"

#include "SWPortItem.h"
#include "SystemComponentItem.h"

#include <docmodel/design/ComponentInstance.h>

#include <QGraphicsScene>

SWPortAddCommand::SWPortAddCommand(SystemComponentItem* item, QPointF position, QUndoCommand* parent)
    : QUndoCommand(parent), item_(item), position_(position), port_(nullptr), scene_(item->scene())
{
}

SWPortAddCommand::SWPortAddCommand(SystemComponentItem* item, SWPortItem* port, QUndoCommand* parent)
    : QUndoCommand(parent), item_(item), port_(port), scene_(item->scene())
{
}

SWPortAddCommand::~SWPortAddCommand()
{
    if (ownsPort_)
    {
        delete port_;
    }
}

void SWPortAddCommand::undo()
{
    item_->removePort(port_);
    // A draft instance's ports are read back from these entries: one left behind would bring the
    // port back with the next load.
    const QSharedPointer<ComponentInstance> instance = item_->getComponentInstance();
    if (port_->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED)
    {
        instance->removeApiInterfacePosition(port_->name());
        instance->removeComInterfacePosition(port_->name());
    }
    if (port_->scene())
    {
        port_->scene()->removeItem(port_);
    }
    ownsPort_ = true;
    QUndoCommand::undo();
    movedRoutes_.restore();
}

void SWPortAddCommand::redo()
{
    movedRoutes_.record(scene_, [this]() {
        if (port_)
        {
            item_->addPort(port_);
            // Only a typed port has its place stored by the box; an untyped one is kept as a new
            // port is.
            if (port_->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED)
            {
                item_->getComponentInstance()->updateApiInterfacePosition(port_->name(), port_->pos());
            }
        }
        else
        {
            port_ = item_->addPort(position_);
        }
    });
    ownsPort_ = false;
}

SWPortItem* SWPortAddCommand::port() const
{
    return port_;
}
