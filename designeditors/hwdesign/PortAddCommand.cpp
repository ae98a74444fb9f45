/*
 * Puts a new bus port on an instance and takes it off again. Ownership follows the picture: the
 * instance has the port while the command is done, the command while it is undone.
 */
#include "PortAddCommand.h"

#include "BusPortItem.h"
#include "HWComponentItem.h"

#include <QGraphicsScene>

#include <cmath>

PortAddCommand::PortAddCommand(HWComponentItem* component, const QPointF& scenePosition)
    : QUndoCommand(),
      component_(component),
      position_(std::round(scenePosition.x() / 10.0) * 10.0, std::round(scenePosition.y() / 10.0) * 10.0),
      scene_(component->scene())
{
}

PortAddCommand::~PortAddCommand()
{
    if (ownsPort_)
    {
        delete port_;
    }
}

void PortAddCommand::redo()
{
    movedRoutes_.record(scene_, [this]() {
        if (!port_)
        {
            port_ = component_->addPort(position_);
        }
        else
        {
            component_->addPort(port_);
        }
    });
    ownsPort_ = false;
}

void PortAddCommand::undo()
{
    component_->removePort(port_);
    if (scene_ && port_->scene() == scene_)
    {
        scene_->removeItem(port_);
    }
    ownsPort_ = true;
    QUndoCommand::undo();
    // Comes last, once the port is gone.
    movedRoutes_.restore();
}
