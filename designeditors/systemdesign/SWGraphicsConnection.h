#pragma once

#include <designeditors/framework/GraphicsConnection.h>

#include <QSharedPointer>

class ConnectionRoute;
class Interconnection;

// What the API and COM connection items share: whatever the user changes on the line (name,
// description, route, off-page drawing) is written through to the design's interconnection and
// route records at once, so item and design never disagree.
class SWGraphicsConnection : public GraphicsConnection
{
    Q_OBJECT

public:
    // A route record marked off-page draws the connection between the off-page connectors; the
    // record keeps its mark.
    SWGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
        QSharedPointer<Interconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
        DesignDiagram* parent);
    // The line following the mouse while a connection is drawn: no records yet.
    SWGraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2, const QVector2D& dir2,
        DesignDiagram* parent);
    ~SWGraphicsConnection() override;

    // The route record's off-page mark is inverted with the drawing.
    void toggleOffPage() override;
    void setName(const QString& name) override;
    void setDescription(const QString& description) override;
    QString name() const override;
    QString description() const override;
    // Instance names are matched exactly, letter case included.
    void changeConnectionComponentReference(const QString& oldName, const QString& newName) override;

    QSharedPointer<ConnectionRoute> getRouteExtension() const;

protected:
    // The route record takes every route drawn, however it was made; a route of fewer than two
    // points given to setRoute leaves it as it is.
    void routeChanged() override;

private:
    QSharedPointer<Interconnection> interconnection_;
    QSharedPointer<ConnectionRoute> route_;
};
