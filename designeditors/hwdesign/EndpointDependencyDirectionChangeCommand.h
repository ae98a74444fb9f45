#pragma once

#include "EndpointValueCommand.h"

#include <docmodel/designconfiguration/DependencyDirection.h>

// The dependency direction of a software endpoint's API interface changed.
class EndpointDependencyDirectionChangeCommand : public EndpointValueCommand<DependencyDirection>
{
public:
    EndpointDependencyDirectionChangeCommand(ConnectionEndpoint* endpoint, DependencyDirection newDirection);

private:
    void apply(const DependencyDirection& value) override;
};
