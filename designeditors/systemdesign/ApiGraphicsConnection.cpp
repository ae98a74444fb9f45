#include "ApiGraphicsConnection.h"

#include <docmodel/designconfiguration/ApiInterconnection.h>

ApiGraphicsConnection::ApiGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    QSharedPointer<ApiInterconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
    DesignDiagram* parent)
    : SWGraphicsConnection(endpoint1, endpoint2, interconnection, route, autoConnect, parent),
      interconnection_(interconnection)
{
}

int ApiGraphicsConnection::type() const
{
    return TYPE;
}

QSharedPointer<ApiInterconnection> ApiGraphicsConnection::getApiInterconnection() const
{
    return interconnection_;
}
