/*
 * Declares the undo step for an endpoint's description, whose undo and redo both end in apply().
 */
#pragma once

#include "EndpointValueCommand.h"

#include <QString>

// An endpoint's description changed.
class EndpointDescChangeCommand : public EndpointValueCommand<QString>
{
public:
    EndpointDescChangeCommand(ConnectionEndpoint* endpoint, const QString& newDescription);

private:
    void apply(const QString& value) override;
};
