/*
 * Passes everything to the shared SW add command and fixes the endpoint type to API, so a caller
 * has no type to choose.
 */
#pragma once

#include "ApiGraphicsConnection.h"
#include "SWConnectionAddCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

// An API connection drawn between two endpoints.
class ApiConnectionAddCommand : public SWConnectionAddCommand
{
public:
    ApiConnectionAddCommand(QGraphicsScene* scene, ApiGraphicsConnection* connection, QSharedPointer<Design> design)
        : SWConnectionAddCommand(scene, connection, design, ConnectionEndpoint::ENDPOINT_TYPE_API)
    {
    }
};
