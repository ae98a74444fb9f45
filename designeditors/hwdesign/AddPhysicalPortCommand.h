#pragma once

#include "PhysicalPortCommand.h"

// A port that the port maps of a draft interface name, added to the component's ports.
class AddPhysicalPortCommand : public PhysicalPortCommand
{
public:
    AddPhysicalPortCommand(QSharedPointer<Component> component, QSharedPointer<Port> port,
        QUndoCommand* parent = nullptr);

    // The port is added once, however often redone.
    void redo() override;
    void undo() override;
};
