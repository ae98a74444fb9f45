/*
 * Keeps the interconnection under its COM type beside the one handed to the base class, so that
 * commands reach it without a cast.
 */
#include "ComGraphicsConnection.h"

#include <docmodel/designconfiguration/ComInterconnection.h>

ComGraphicsConnection::ComGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    QSharedPointer<ComInterconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
    DesignDiagram* parent)
    : SWGraphicsConnection(endpoint1, endpoint2, interconnection, route, autoConnect, parent),
      interconnection_(interconnection)
{
}

// Leaves interconnection_ null, so getComInterconnection() returns null for such a line.
ComGraphicsConnection::ComGraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2,
    const QVector2D& dir2, DesignDiagram* parent)
    : SWGraphicsConnection(p1, dir1, p2, dir2, parent)
{
}

int ComGraphicsConnection::type() const
{
    // Code that holds a plain GraphicsConnection compares this value before it casts down to this
    // class.
    return TYPE;
}

QSharedPointer<ComInterconnection> ComGraphicsConnection::getComInterconnection() const
{
    return interconnection_;
}
