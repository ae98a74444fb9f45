#pragma once

#include <QMap>
#include <QPointF>

class ConnectionEndpoint;

// The drag of a port along the sides of its instance: what the press saw, and the one undo step
// that the release makes of it.
class InstancePortDrag
{
public:
    // Records the port's place, its neighbours' places and every route, unless the diagram is
    // locked.
    void press(ConnectionEndpoint* port);
    // In a design diagram that accepts edits: one command for the port with the neighbours that
    // moved along and the changed routes as children, recorded and run once; nothing when nothing
    // moved. True when the port stands elsewhere than at the press.
    bool release(ConnectionEndpoint* port);

private:
    QPointF oldPosition_;
    QMap<ConnectionEndpoint*, QPointF> oldPortPositions_;
};
