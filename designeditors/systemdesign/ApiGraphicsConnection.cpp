/*
 * Keeps the interconnection under its API type beside the one handed to the base class, so that
 * commands reach it without a cast.
 */
#include "ApiGraphicsConnection.h"

#include <docmodel/designconfiguration/ApiInterconnection.h>

ApiGraphicsConnection::ApiGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    QSharedPointer<ApiInterconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
    DesignDiagram* parent)
    : SWGraphicsConnection(endpoint1, endpoint2, interconnection, route, autoConnect, parent),
      interconnection_(interconnection)
{
}

// Leaves interconnection_ null, so getApiInterconnection() returns null for such a line.
ApiGraphicsConnection::ApiGraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2,
    const QVector2D& dir2, DesignDiagram* parent)
    : SWGraphicsConnection(p1, dir1, p2, dir2, parent)
{
}

int ApiGraphicsConnection::type() const
{
    // Code that holds a plain GraphicsConnection compares this value before it casts down to this
    // class.
    return TYPE;
}

QSharedPointer<ApiInterconnection> ApiGraphicsConnection::getApiInterconnection() const
{
    return interconnection_;
}
