#pragma once

#include <docmodel/common/VLNV.h>

#include <QUndoCommand>

class ConnectionEndpoint;

// An API or COM definition dropped onto a SW endpoint, recorded after the drop gave it.
class TypeDefinitionChangeCommand : public QUndoCommand
{
public:
    // The new definition is the endpoint's own now.
    TypeDefinitionChangeCommand(ConnectionEndpoint* endpoint, const VLNV& oldDefinition);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    ConnectionEndpoint* endpoint_;
    VLNV oldDefinition_;
    VLNV newDefinition_;
};
