#pragma once

#include <docmodel/common/VLNV.h>

#include <QUndoCommand>

class ConnectionEndpoint;

// The bus and abstraction type of an endpoint's bus interface changed; the partners are told
// that the endpoint left them and came back under its new types.
class EndPointTypesCommand : public QUndoCommand
{
public:
    EndPointTypesCommand(ConnectionEndpoint* endpoint, const VLNV& newBusType, const VLNV& newAbstractionType,
        QUndoCommand* parent = nullptr);

    // Both run the children first.
    void undo() override;
    void redo() override;

private:
    void apply(const VLNV& busType, const VLNV& abstractionType);

    // Not owned.
    ConnectionEndpoint* endpoint_;
    VLNV oldBusType_;
    VLNV oldAbstractionType_;
    VLNV newBusType_;
    VLNV newAbstractionType_;
};
