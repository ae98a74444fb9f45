/*
 * Passes everything to the shared SW add command and fixes the endpoint type to COM, so a caller
 * has no type to choose.
 */
#pragma once

#include "ComGraphicsConnection.h"
#include "SWConnectionAddCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

// A COM connection drawn between two endpoints.
class ComConnectionAddCommand : public SWConnectionAddCommand
{
public:
    ComConnectionAddCommand(QGraphicsScene* scene, ComGraphicsConnection* connection, QSharedPointer<Design> design)
        : SWConnectionAddCommand(scene, connection, design, ConnectionEndpoint::ENDPOINT_TYPE_COM)
    {
    }
};
