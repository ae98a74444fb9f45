/*
 * Leaves the exchange to SWConnectionExchangeCommand and supplies only the COM-specific parts: the
 * interconnection record and the way to set its interface.
 */
#pragma once

#include "ComGraphicsConnection.h"
#include "SWConnectionExchangeCommand.h"

#include <docmodel/designconfiguration/ComInterconnection.h>

// One end of a COM connection moved from one endpoint to another, its record following.
class ComConnectionExchangeCommand : public SWConnectionExchangeCommand
{
public:
    ComConnectionExchangeCommand(ComGraphicsConnection* connection, ConnectionEndpoint* oldEndpoint,
        ConnectionEndpoint* newEndpoint, QUndoCommand* parent = nullptr)
        : SWConnectionExchangeCommand(connection, oldEndpoint, newEndpoint, parent),
          connection_(connection)
    {
    }

protected:
    // Asked from the connection at each call, not stored here; it is null for a connection made
    // from two points.
    QSharedPointer<Interconnection> record() const override { return connection_->getComInterconnection(); }
    void setSecondInterface(const QSharedPointer<HierInterface>& reference) override
    {
        // Needs a connection that was built with an interconnection, since the record is
        // dereferenced directly.
        connection_->getComInterconnection()->setInterface(reference);
    }

private:
    // Not owned.
    ComGraphicsConnection* connection_;
};
