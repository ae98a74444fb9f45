#pragma once

#include "Associable.h"
#include "ConnectionDrag.h"
#include "CrossingMarks.h"

#include <QGraphicsPathItem>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QVector2D>

class ConnectionEndpoint;
class DesignDiagram;
class QUndoCommand;

// The line between two connection endpoints of a design diagram: a route of axis-parallel
// segments, its name and description, validation and colours, end and segment dragging with
// one undo step per drag, and the marks painted where it crosses other lines and boxes.
class GraphicsConnection : public QObject, public QGraphicsPathItem, public Associable
{
    Q_OBJECT

public:
    enum RoutingMode
    {
        // Routed between the endpoints.
        ROUTING_MODE_NORMAL = 0,
        // A straight line between two off-page connectors.
        ROUTING_MODE_OFFPAGE
    };

    // A connection between two existing endpoints; autoConnect attaches it to them at once.
    GraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2, bool autoConnect,
        const QString& name, const QString& description, DesignDiagram* parent);
    // A connection without endpoints, following the mouse while it is drawn.
    GraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2, const QVector2D& dir2,
        DesignDiagram* parent);
    // Leaves both endpoints, then tells the receivers of destroyed.
    ~GraphicsConnection() override;

    // Attaches the connection to the endpoints under its route's ends.
    virtual bool connectEnds();
    // After connectEnds attached the connection anew at the end of a drag: adds under the drag's
    // command what the attach changed besides the ends, the route and the name, so that the
    // command's undo and redo take that back and bring it again too; nothing here.
    virtual void recordAttachChanges(QUndoCommand* command);
    // Moves both ends between the endpoints and their off-page connectors.
    virtual void toggleOffPage();
    // Fewer than two points are ignored.
    virtual void setRoute(QList<QPointF> route);
    // Re-routes after an endpoint moved.
    virtual void updatePosition();
    virtual void setName(const QString& name);
    virtual void setDescription(const QString& description);
    virtual QString name() const;
    virtual QString description() const;
    // The subclasses rewrite the instance name inside their design element.
    virtual void changeConnectionComponentReference(const QString& oldName, const QString& newName);
    // Leaves the current ends for the given ones, which accepted each other before: the undo of
    // an end drag. The name and route stay.
    virtual void reconnectEnds(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2);

    ConnectionEndpoint* endpoint1() const;
    ConnectionEndpoint* endpoint2() const;
    QList<QPointF> route() const;
    // A press at the point, snapped to the grid, would take one of the route's ends.
    bool takesEndAt(const QPointF& scenePoint) const;
    bool isInvalid() const;
    int getConnectionType() const;
    RoutingMode getRoutingMode() const;
    bool isOffPage() const;
    // Set by the off-page connectors as the connection comes to them and leaves them.
    void setRoutingMode(RoutingMode mode);
    // A connection brought in from another design; drawn in the off-page colour.
    bool isImported() const;
    void setImported(bool imported);

    void setDefaultColor();
    void validate();
    void disconnectEnds();
    void setEndpoint1(ConnectionEndpoint* endpoint);
    void setEndpoint2(ConnectionEndpoint* endpoint);
    // The endpoint is being destroyed: the connection keeps no pointer to it.
    void forgetEndpoint(ConnectionEndpoint* endpoint);
    QString createDefaultName() const;
    // The name the connection takes for the wanted one: the wanted name itself here; a connection
    // kept in a design's records gets one that no other connection of its kind there holds.
    virtual QString uniqueName(const QString& wanted) const;
    // The default name of the ends, as the connection takes it.
    QString uniqueDefaultName() const;
    // The connection still bears the name its ends give it, so that it follows them when they
    // are renamed.
    bool hasDefaultName() const;

    // An item whose move drags this connection along begins and ends the move with these: the
    // end returns a route command under the parent, or null when the route did not change.
    void beginUpdatePosition();
    QUndoCommand* endUpdatePosition(QUndoCommand* parent);

    // Routing, also reached by the diagrams.
    void createRoute(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2);
    void createRoute(const QPointF& p1, const QPointF& p2, const QVector2D& dir1, const QVector2D& dir2);
    void simplifyPath();
    void fixOverlap();
    // Each of the lines in turn, as fixOverlap on each would, off the other lines of their scene,
    // which sceneLines lists: the others' segments are indexed once for all of them.
    static void fixOverlaps(const QList<GraphicsConnection*>& lines, const QList<GraphicsConnection*>& sceneLines);

    QPointF connectionPoint(const QPointF& otherEnd) const override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void contentChanged();
    void errorMessage(const QString& errorMessage);
    void destroyed(GraphicsConnection* connection);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* mouseEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* mouseEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* mouseEvent) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    DesignDiagram* getDiagram() const;
    // Follows every change of the route, whichever operation made it: the subclasses keep the
    // drawn route in their design records.
    virtual void routeChanged();
    // The last step of connectEnds: a connection attached anew takes the default name of its ends.
    virtual void nameAfterEnds();
    // While a dragged end is dropped and connectEnds attaches the line: the ends the line had when
    // the drag began. Empty at any other attach.
    QList<ConnectionEndpoint*> endsBeforeDrop() const;

private:
    // The drag reads and moves the route and the ends as the connection's own code does.
    friend class ConnectionDrag;

    // Within this distance of an endpoint a route's end attaches to it.
    static constexpr qreal END_TOLERANCE = 10;

    void applyItemSettings();
    void updatePath();
    // Tells both ends of each other, validates and registers with them.
    void attachEnds();
    void replaceEndpoint(ConnectionEndpoint*& end, ConnectionEndpoint* other, ConnectionEndpoint* endpoint);
    void createRouteFromEnds();
    QPointF endPosition(int end) const;
    QVector2D endDirection(int end) const;
    bool isLocked() const;

    // Marks where this line crosses other lines and boxes, found again only after a change in
    // the scene that can move a crossing.
    void drawJumps(QPainter* painter);
    void findCrossings();
    bool sharesEndpointWith(const GraphicsConnection* other) const;

    // Not owned.
    DesignDiagram* diagram_;
    QString name_;
    QString description_;
    // Not owned; null while the connection is drawn or an end is dragged.
    ConnectionEndpoint* endpoint1_ = nullptr;
    ConnectionEndpoint* endpoint2_ = nullptr;
    QList<QPointF> route_;
    // The route as last drawn, while route_ is being changed.
    QList<QPointF> drawnRoute_;
    RoutingMode routingMode_ = ROUTING_MODE_NORMAL;
    bool invalid_ = false;
    bool imported_ = false;
    QVector<CrossingMarks::Mark> crossings_;
    // The crossing index's revision the marks were found at; 0 for none.
    quint64 crossingsRevision_ = 0;

    // The mouse's drags of the ends and segments, and an item's move that drags the route along.
    ConnectionDrag drag_{this};
};
