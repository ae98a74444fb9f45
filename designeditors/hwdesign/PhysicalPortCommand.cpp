/*
 * Both helpers edit the component's shared port list in place. Ports are matched by object, not by
 * name, so adding one already listed changes nothing.
 */
#include "PhysicalPortCommand.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

PhysicalPortCommand::PhysicalPortCommand(QSharedPointer<Component> component, QSharedPointer<Port> port,
    QUndoCommand* parent)
    : QUndoCommand(parent), component_(component), port_(port)
{
}

void PhysicalPortCommand::addPort()
{
    if (!component_->getPorts()->contains(port_))
    {
        component_->getPorts()->append(port_);
    }
}

void PhysicalPortCommand::removePort()
{
    component_->getPorts()->removeOne(port_);
}
