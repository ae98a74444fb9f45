#pragma once

#include "ApiGraphicsConnection.h"
#include "SWConnectionDeleteCommand.h"

// An API connection taken out of the design with its association lines.
class ApiConnectionDeleteCommand : public SWConnectionDeleteCommand
{
public:
    ApiConnectionDeleteCommand(ApiGraphicsConnection* connection, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr)
        : SWConnectionDeleteCommand(connection, design, parent)
    {
    }
};
