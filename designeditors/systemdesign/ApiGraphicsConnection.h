#pragma once

#include "SWGraphicsConnection.h"

class ApiInterconnection;

// An API connection of a SW or system design, bound to its API interconnection and route records.
class ApiGraphicsConnection : public SWGraphicsConnection
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 29;

    ApiGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
        QSharedPointer<ApiInterconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
        DesignDiagram* parent);
    // The line following the mouse while a connection is drawn: no records yet.
    ApiGraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2, const QVector2D& dir2,
        DesignDiagram* parent);

    int type() const override;

    QSharedPointer<ApiInterconnection> getApiInterconnection() const;

private:
    QSharedPointer<ApiInterconnection> interconnection_;
};
