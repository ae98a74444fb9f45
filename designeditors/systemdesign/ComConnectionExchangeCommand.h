#pragma once

#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class ComGraphicsConnection;
class ConnectionEndpoint;
class HierInterface;

// One end of a COM connection moved from one endpoint to another, its record following. For an
// off-page connection the endpoints are off-page connectors and the record names their owners.
class ComConnectionExchangeCommand : public QUndoCommand
{
public:
    ComConnectionExchangeCommand(ComGraphicsConnection* connection, ConnectionEndpoint* oldEndpoint,
        ConnectionEndpoint* newEndpoint, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // A null reference, or a connection no longer at the first endpoint, leaves it where it is.
    bool exchange(ConnectionEndpoint* from, ConnectionEndpoint* to, const QSharedPointer<HierInterface>& reference);

    // Not owned.
    ComGraphicsConnection* connection_;
    ConnectionEndpoint* oldEndpoint_;
    ConnectionEndpoint* newEndpoint_;
    QSharedPointer<HierInterface> oldReference_;
    QSharedPointer<HierInterface> newReference_;
    QString nameBefore_;
};
