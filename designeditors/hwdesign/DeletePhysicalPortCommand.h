#pragma once

#include "PhysicalPortCommand.h"

// A port that goes with a deleted interface or port item, taken out of the component's ports.
class DeletePhysicalPortCommand : public PhysicalPortCommand
{
public:
    DeletePhysicalPortCommand(QSharedPointer<Component> component, QSharedPointer<Port> port,
        QUndoCommand* parent = nullptr);

    void redo() override;
    // The port comes back at the end of the list, not at its former place.
    void undo() override;
};
