#pragma once

#include "RecordedConnection.h"

#include <QSharedPointer>

class ConnectionRoute;
class HierInterface;
class Interconnection;

// A bus connection of a HW design. Name, description, route and off-page state are written
// through to the design's interconnection and route record, so that the saved design matches
// the picture.
class HWConnection : public RecordedConnection
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 2;

    // Built unjoined: the caller attaches the ends. The stored route is shown as it stands.
    HWConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
        QSharedPointer<Interconnection> interconnection, QSharedPointer<ConnectionRoute> route,
        DesignDiagram* parent);

    int type() const override;

    void changeConnectionComponentReference(const QString& oldName, const QString& newName) override;
    void standFor(QSharedPointer<NameGroup> element) override;

    QSharedPointer<Interconnection> getInterconnection() const;
    // The further interfaces of the interconnection at an end of this line that no other of its
    // lines ends at: what the design holds for this line alone. An interconnection of several
    // interfaces is drawn as a line from the start interface to each further one.
    QList<QSharedPointer<HierInterface>> interfacesOfThisLineAlone() const;

protected:
    // An end dropped on another interface is named anew in the interconnection. The line whose
    // start end left the start interface that its interconnection's other lines still end at
    // leaves the interconnection: it becomes an interconnection of its own, as a line drawn between
    // its new ends is, so that the design holds what the picture shows.
    void recordEnds(QSharedPointer<Design> design) override;

private:
    void nameEndsInRecord();
    bool leftSharedStart() const;
    void takeOutOfInterconnection(Design& design);

    QSharedPointer<Interconnection> interconnection_;
};
