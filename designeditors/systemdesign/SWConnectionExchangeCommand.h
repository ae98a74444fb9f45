#pragma once

#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class ConnectionEndpoint;
class HierInterface;
class Interconnection;
class SWGraphicsConnection;

// One end of an API or COM connection moved from one endpoint to another, its record following. For an
// off-page connection the endpoints are off-page connectors and the record names their owners.
class SWConnectionExchangeCommand : public QUndoCommand
{
public:
    SWConnectionExchangeCommand(SWGraphicsConnection* connection, ConnectionEndpoint* oldEndpoint,
        ConnectionEndpoint* newEndpoint, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    // The connection's interconnection record of its own kind, or null.
    virtual QSharedPointer<Interconnection> record() const = 0;
    // Gives the record the reference of its second end.
    virtual void setSecondInterface(const QSharedPointer<HierInterface>& reference) = 0;

private:
    // A null reference, or a connection no longer at the first endpoint, leaves it where it is.
    bool exchange(ConnectionEndpoint* from, ConnectionEndpoint* to, const QSharedPointer<HierInterface>& reference);

    // Not owned.
    SWGraphicsConnection* connection_;
    ConnectionEndpoint* oldEndpoint_;
    ConnectionEndpoint* newEndpoint_;
    QSharedPointer<HierInterface> oldReference_;
    QSharedPointer<HierInterface> newReference_;
    QString nameBefore_;
};
