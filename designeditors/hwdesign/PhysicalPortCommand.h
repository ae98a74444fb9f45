#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class Component;
class Port;

// A port of a component's port list added or removed together with a design change.
class PhysicalPortCommand : public QUndoCommand
{
protected:
    PhysicalPortCommand(QSharedPointer<Component> component, QSharedPointer<Port> port, QUndoCommand* parent);

    void addPort();
    // The first entry holding the port object.
    void removePort();

private:
    QSharedPointer<Component> component_;
    QSharedPointer<Port> port_;
};
