#pragma once

#include "SWGraphicsConnection.h"

class ComInterconnection;

// An COM connection of a SW or system design, bound to its COM interconnection and route records.
class ComGraphicsConnection : public SWGraphicsConnection
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 28;

    ComGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
        QSharedPointer<ComInterconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
        DesignDiagram* parent);
    // The line following the mouse while a connection is drawn: no records yet.
    ComGraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2, const QVector2D& dir2,
        DesignDiagram* parent);

    int type() const override;

    QSharedPointer<ComInterconnection> getComInterconnection() const;

private:
    QSharedPointer<ComInterconnection> interconnection_;
};
