#pragma once

#include "ComGraphicsConnection.h"
#include "SWConnectionDeleteCommand.h"

// A COM connection taken out of the design with its association lines.
class ComConnectionDeleteCommand : public SWConnectionDeleteCommand
{
public:
    ComConnectionDeleteCommand(ComGraphicsConnection* connection, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr)
        : SWConnectionDeleteCommand(connection, design, parent)
    {
    }
};
