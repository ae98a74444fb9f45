#include "ComGraphicsConnection.h"

#include <docmodel/designconfiguration/ComInterconnection.h>

ComGraphicsConnection::ComGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    QSharedPointer<ComInterconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
    DesignDiagram* parent)
    : SWGraphicsConnection(endpoint1, endpoint2, interconnection, route, autoConnect, parent),
      interconnection_(interconnection)
{
}

int ComGraphicsConnection::type() const
{
    return TYPE;
}

QSharedPointer<ComInterconnection> ComGraphicsConnection::getComInterconnection() const
{
    return interconnection_;
}
