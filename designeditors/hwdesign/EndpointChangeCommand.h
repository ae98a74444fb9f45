#pragma once

#include "EndpointValueCommand.h"

#include <docmodel/common/General.h>

// An endpoint's interface mode changed; its connections are checked again.
class EndpointChangeCommand : public EndpointValueCommand<General::InterfaceMode>
{
public:
    EndpointChangeCommand(ConnectionEndpoint* endpoint,
    General::InterfaceMode newMode, QUndoCommand* parent = nullptr);

private:
    void apply(const General::InterfaceMode& value) override;
};
