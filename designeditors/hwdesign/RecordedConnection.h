#pragma once

#include "ConnectionRecords.h"

#include <designeditors/framework/GraphicsConnection.h>

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>

class ConnectionRoute;
class Design;
class NameGroup;

// A connection of a HW design that writes its name, description, route and off-page state
// through to its design element and route record, so that the saved design matches the picture.
class RecordedConnection : public GraphicsConnection
{
    Q_OBJECT

public:
    // The ends and the route as they stand, so that an undo can give the connection back exactly
    // these rather than whatever endpoints lie under its route's ends by then.
    struct Placement
    {
        QPointer<ConnectionEndpoint> endpoint1;
        QPointer<ConnectionEndpoint> endpoint2;
        QList<QPointF> route;
    };

    Placement placement() const;
    // False, after telling the user why, for a dropped end that the records cannot follow: the
    // caller puts the line back.
    bool connectEnds() override;
    // Attaches the connection to the recorded ends along the recorded route, following the ends
    // where they stand now; false, changing nothing, when the record lacks an end.
    bool restorePlacement(const Placement& placement);

    void toggleOffPage() override;
    // The wanted name, or the free one in its place when another connection of the design whose
    // name the schema keeps apart from this one's holds it; this connection's own present name is
    // free to take again.
    QString uniqueName(const QString& wanted) const override;
    // The item, the design element and the route record in one step; the route records of the
    // element's other lines take the name too, so that each line finds its own again at the next
    // load.
    void setName(const QString& name) override;
    void setDescription(const QString& description) override;
    QString name() const override;
    QString description() const override;

    QSharedPointer<ConnectionRoute> getConnectionRoute() const;
    // The design element the line stands for.
    QSharedPointer<NameGroup> element() const;
    // The line stands for that design element from now on, and shows its name; the records keep
    // their names.
    virtual void standFor(QSharedPointer<NameGroup> element);
    // What the last attach changed in the design's records, as one command with the drag's.
    void recordAttachChanges(QUndoCommand* command) override;
    // The other lines drawn for the same design element in this line's scene: an ad-hoc
    // connection with more than two ends, and an interconnection of more than two interfaces, are
    // drawn as several lines, each with a route record of its own.
    QList<RecordedConnection*> otherLines() const;

    // The name of the instance owning the end, empty for a port of the design's own component.
    static QString ownerName(const ConnectionEndpoint* end);
    // The port a line's end stands for: drawn off page, a line ends at its port's connector.
    static const ConnectionEndpoint* portOf(const ConnectionEndpoint* end);

protected:
    // The stored route is shown as it stands.
    RecordedConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2, bool autoConnect,
        QSharedPointer<NameGroup> element, QSharedPointer<ConnectionRoute> route, DesignDiagram* parent);
    ~RecordedConnection() override;

    // The route record takes every route drawn, however it was made: a route the user set, one
    // routed anew or adapted after an end moved, and one moved off the other lines. A route of
    // fewer than two points given to setRoute draws nothing new and leaves the record as it is.
    void routeChanged() override;
    // Notes the design's records before and after the subclass names the ends anew.
    void nameAfterEnds() final;
    // The records follow the ends that the line was attached to anew: the design, which may be
    // null, holds what the picture shows.
    virtual void recordEnds(QSharedPointer<Design> design) = 0;
    // The line's default name for a new connection of the line's kind, made unique in the
    // design, the name of the connection the line stands for now included.
    QString freeDefaultName(const Design& design) const;
    // Whether another line of the design element in this line's scene ends at the port of that end.
    bool endsAnotherLineAt(const ConnectionEndpoint* end) const;
    // Called by recordEnds in place of following the ends, which it leaves as they were: the drop
    // is put back, and the user told the reason.
    void refuseDrop(const QString& reason);

private:
    // The route records of this line and of the element's other lines.
    QList<QSharedPointer<ConnectionRoute>> routesOfTheLines() const;
    // Another line of the element joins the two ports this line's ends stand for: a record names
    // each pair of its ports once, so it cannot hold a second line between them.
    bool joinsThePortsOfAnotherLine() const;

    QSharedPointer<NameGroup> element_;
    QSharedPointer<ConnectionRoute> route_;
    // The records before and after the last attach, until a drag's command takes them.
    ConnectionRecords beforeAttach_;
    ConnectionRecords afterAttach_;
    bool attachNoted_ = false;
    // Why the attach under way is refused; empty while it is not.
    QString dropRefusal_;
};
