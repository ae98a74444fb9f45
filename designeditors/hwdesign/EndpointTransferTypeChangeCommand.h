#pragma once

#include "EndpointValueCommand.h"

#include <QString>

// The transfer type of a software endpoint's COM interface changed.
class EndpointTransferTypeChangeCommand : public EndpointValueCommand<QString>
{
public:
    EndpointTransferTypeChangeCommand(ConnectionEndpoint* endpoint, const QString& newTransferType);

private:
    void apply(const QString& value) override;
};
