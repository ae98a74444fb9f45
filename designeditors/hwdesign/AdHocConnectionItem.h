#pragma once

#include "RecordedConnection.h"

#include <QList>
#include <QSharedPointer>

class AdHocConnection;
class ConnectionRoute;
class HWConnectionEndpoint;
class PortReference;

// An ad-hoc connection of a HW design between two ports; as a bus connection it writes name,
// description, route and off-page state through to its design records.
class AdHocConnectionItem : public RecordedConnection
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 8;

    // Joined at once; a record without a name takes the default name.
    AdHocConnectionItem(HWConnectionEndpoint* endpoint1, HWConnectionEndpoint* endpoint2,
        QSharedPointer<AdHocConnection> connection, QSharedPointer<ConnectionRoute> route, DesignDiagram* parent);

    int type() const override;

    void changeConnectionComponentReference(const QString& oldName, const QString& newName) override;
    void standFor(QSharedPointer<NameGroup> element) override;

    QSharedPointer<AdHocConnection> getInterconnection() const;

    // An ad-hoc connection with more than two ends is drawn as several lines sharing its record:
    // whether another of them stands in this line's scene.
    bool hasOtherLines() const;
    // The connection's internal or external port references that name an end of this line at
    // which no other of its lines in the scene ends: those that stand for this line alone.
    QList<QSharedPointer<PortReference>> referencesOfThisLineAlone(bool internal) const;

    // This line stands for the route that the connection keeps among its own extensions, as
    // earlier releases and other tools store it: that route follows the line's from now on, so
    // that a reader that still draws the line on it draws it where the user put it.
    void keepOwnRouteInStep();

protected:
    void routeChanged() override;
    // An end dropped on another port is named anew in the record. The line whose end left a port
    // that other lines of the connection still end at, for a port the connection does not name or
    // for another of its own ports, leaves the connection with the port of its other end: it
    // becomes a connection of its own, as a line drawn between its new ends is. A connection that
    // joins several ports of the top level to several ports of instances draws a line between each
    // two; no record keeps one of them ending elsewhere, and the drop is refused.
    void recordEnds(QSharedPointer<Design> design) override;

private:
    struct Reference
    {
        QSharedPointer<PortReference> reference;
        bool internal;
    };

    // The end a line that leaves the connection keeps, or null when the records follow the ends
    // in the connection.
    ConnectionEndpoint* endLeavingWithTheLine() const;
    // A dragged end dropped on another port that the connection names: the end that stayed where
    // it was. Null at any other attach, and for a drop back on the former port.
    ConnectionEndpoint* endThatStayed() const;
    QList<Reference> references() const;
    // The first reference that names the end; a null one when none does.
    Reference referenceNaming(const ConnectionEndpoint* end) const;
    // The references that name an end of neither this line nor another line of the connection:
    // those of a former end of this line.
    QList<Reference> staleReferences() const;
    void nameEndsInRecord();
    void takeOutOfConnection(Design& design, ConnectionEndpoint* kept);

    QSharedPointer<AdHocConnection> connection_;
    bool keepsOwnRoute_ = false;
};
