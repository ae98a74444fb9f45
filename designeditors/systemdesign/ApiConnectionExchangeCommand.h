/*
 * Leaves the exchange to SWConnectionExchangeCommand and supplies only the API-specific parts: the
 * interconnection record and the way to set its interface.
 */
#pragma once

#include "ApiGraphicsConnection.h"
#include "SWConnectionExchangeCommand.h"

#include <docmodel/designconfiguration/ApiInterconnection.h>

// One end of an API connection moved from one endpoint to another, its record following.
class ApiConnectionExchangeCommand : public SWConnectionExchangeCommand
{
public:
    ApiConnectionExchangeCommand(ApiGraphicsConnection* connection, ConnectionEndpoint* oldEndpoint,
        ConnectionEndpoint* newEndpoint, QUndoCommand* parent = nullptr)
        : SWConnectionExchangeCommand(connection, oldEndpoint, newEndpoint, parent),
          connection_(connection)
    {
    }

protected:
    // Asked from the connection at each call, not stored here; it is null for a connection made
    // from two points.
    QSharedPointer<Interconnection> record() const override { return connection_->getApiInterconnection(); }
    void setSecondInterface(const QSharedPointer<HierInterface>& reference) override
    {
        // Needs a connection that was built with an interconnection, since the record is
        // dereferenced directly.
        connection_->getApiInterconnection()->setInterface(reference);
    }

private:
    // Not owned.
    ApiGraphicsConnection* connection_;
};
