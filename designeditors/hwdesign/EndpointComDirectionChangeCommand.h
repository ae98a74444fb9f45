#pragma once

#include "EndpointValueCommand.h"

#include <docmodel/common/DirectionTypes.h>

// The direction of a software endpoint's COM interface changed.
class EndpointComDirectionChangeCommand : public EndpointValueCommand<DirectionTypes::Direction>
{
public:
    EndpointComDirectionChangeCommand(ConnectionEndpoint* endpoint, DirectionTypes::Direction newDirection);

private:
    void apply(const DirectionTypes::Direction& value) override;
};
