/*
 * Turns mouse positions into route changes on one connection and records at most one undo command
 * per drag. A press picks an end or a segment and notes the route, ends and name; moves edit the
 * connection's route in place; the release tidies or attaches, then compares with the notes to
 * decide whether to record. A dragged end that cannot attach puts the connection back. Item moves
 * go through beginItemMove and endItemMove instead and share the noted route with the mouse path,
 * so the two must not overlap.
 */
#include "ConnectionDrag.h"

#include "ConnectionEndpoint.h"
#include "ConnectionMoveCommand.h"
#include "DesignDiagram.h"
#include "DiagramUtilities.h"
#include "GraphicsConnection.h"

#include <common/IEditProvider.h>

#include <QSharedPointer>

namespace
{
// An absolute tolerance: from a coordinate of 8192 upwards neighbouring doubles lie further apart
// than this, so the comparison becomes exact equality.
const qreal MOVE_PRECISION = 1e-12;
const qreal SEGMENT_DISTANCE = 20;
const qreal HORIZONTAL_DISTANCE = 10;

bool sameRoute(const QList<QPointF>& a, const QList<QPointF>& b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (int i = 0; i < a.size(); ++i)
    {
        if (qAbs(a.at(i).x() - b.at(i).x()) > MOVE_PRECISION || qAbs(a.at(i).y() - b.at(i).y()) > MOVE_PRECISION)
        {
            return false;
        }
    }
    return true;
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) <= MOVE_PRECISION && qAbs(a.y() - b.y()) <= MOVE_PRECISION;
}

// As a line drawn anew, a line never joins an endpoint to itself or to its own off-page connector.
bool joinsItself(const ConnectionEndpoint* a, const ConnectionEndpoint* b)
{
    return a == b || a->getOffPageConnector() == b || b->getOffPageConnector() == a;
}
}

ConnectionDrag::ConnectionDrag(GraphicsConnection* connection) : connection_(connection)
{
}

void ConnectionDrag::press(const QPointF& position)
{
    const QList<QPointF>& route = connection_->route_;
    routeBeforeMove_ = route;
    endpoint1BeforeMove_ = connection_->endpoint1_;
    endpoint2BeforeMove_ = connection_->endpoint2_;
    nameBeforeMove_ = connection_->name_;
    endDragged_ = false;

    const int n = route.size();
    if (n > 0 && samePoint(position, route.first()))
    {
        pickedPart_ = PICKED_END;
        picked_ = 0;
    }
    else if (n > 0 && samePoint(position, route.last()))
    {
        pickedPart_ = PICKED_END;
        picked_ = n - 1;
    }
    else if (n < 2)
    {
        pickedPart_ = PICKED_NONE;
        picked_ = -1;
    }
    else
    {
        // Segments at an attached end are skipped, as moving them would pull the route off its
        // endpoint. With (0,0), (0,50), (40,50), (40,90) and a press at (20,50), segment 1 is
        // picked because both its points have y 50.
        for (int i = 0; i < n - 1; ++i)
        {
            if ((i == 0 && connection_->endpoint1_) || (i == n - 2 && connection_->endpoint2_))
            {
                continue;
            }
            const QPointF& a = route.at(i);
            const QPointF& b = route.at(i + 1);
            if ((qFuzzyCompare(a.x(), position.x()) && qFuzzyCompare(b.x(), position.x())) ||
                (qFuzzyCompare(a.y(), position.y()) && qFuzzyCompare(b.y(), position.y())))
            {
                pickedPart_ = PICKED_SEGMENT;
                picked_ = i;
            }
        }
    }
}

void ConnectionDrag::move(const QPointF& position)
{
    if (pickedPart_ == PICKED_END)
    {
        dragEnd(position);
    }
    else if (pickedPart_ == PICKED_SEGMENT)
    {
        dragSegment(position);
    }
}

void ConnectionDrag::release()
{
    // An end that was pressed but never dragged is still attached, so there is nothing to drop.
    if (pickedPart_ == PICKED_END && endDragged_)
    {
        releaseEnd();
    }
    else if (pickedPart_ == PICKED_SEGMENT && !connection_->isLocked())
    {
        // Tidying comes before the comparison, so a drag that tidies back to the old route records
        // nothing.
        connection_->simplifyPath();
        connection_->fixOverlap();
        connection_->setRoute(connection_->route_);
        if (!sameRoute(connection_->route_, routeBeforeMove_))
        {
            recordMove(new ConnectionMoveCommand(connection_, routeBeforeMove_));
        }
    }

    // The next press chooses anew: a click that moved nothing leaves no drag behind.
    pickedPart_ = PICKED_NONE;
    picked_ = -1;
    endDragged_ = false;
}

bool ConnectionDrag::takesEndAt(const QPointF& position) const
{
    // The same end test as in press; the two must stay alike for the answer to hold.
    const QList<QPointF>& route = connection_->route_;
    return !route.isEmpty() && (samePoint(position, route.first()) || samePoint(position, route.last()));
}

QList<ConnectionEndpoint*> ConnectionDrag::endsBeforeDrop() const
{
    if (!dropping_)
    {
        return {};
    }
    // Either entry may be null: the end was free at the press, or its endpoint has been deleted
    // since.
    return {endpoint1BeforeMove_, endpoint2BeforeMove_};
}

void ConnectionDrag::forgetPickedPart()
{
    picked_ = -1;
    pickedPart_ = PICKED_NONE;
}

void ConnectionDrag::beginItemMove()
{
    routeBeforeMove_ = connection_->route_;
}

QUndoCommand* ConnectionDrag::endItemMove(QUndoCommand* parent)
{
    if (!connection_->isLocked())
    {
        const QList<QPointF> beforeTidying = connection_->route_;
        connection_->simplifyPath();
        connection_->fixOverlap();
        // Subclasses keep the route in the design: the tidied one is the one to keep.
        if (!sameRoute(connection_->route_, beforeTidying))
        {
            connection_->setRoute(connection_->route_);
        }
    }

    QUndoCommand* command = nullptr;
    // Compared with the route from beginItemMove, not the one before tidying. With a parent, Qt
    // makes the parent own the command; without one, the caller does.
    if (!sameRoute(connection_->route_, routeBeforeMove_))
    {
        command = new ConnectionMoveCommand(connection_, routeBeforeMove_, parent);
    }
    routeBeforeMove_.clear();
    return command;
}

void ConnectionDrag::dragEnd(const QPointF& position)
{
    QList<QPointF>& route = connection_->route_;
    // A move within the grid cell of the end is no drag yet: a plain click leaves the ends alone.
    if (!endDragged_ && picked_ >= 0 && picked_ < route.size() && samePoint(position, route.at(picked_)))
    {
        return;
    }
    connection_->disconnectEnds();
    endDragged_ = true;

    const int n = route.size();
    const int index = picked_;
    // The neighbour follows along one axis so that both segments beside it stay straight. Dragging
    // the last point of (0,0), (0,50), (40,50) to (60,70) moves the neighbour to (0,70): the first
    // segment stays vertical, the last horizontal.
    if (n > 2)
    {
        const bool last = index == n - 1;
        const int neighbour = last ? n - 2 : 1;
        const int beyond = last ? n - 3 : 2;
        if (qFuzzyCompare(route.at(beyond).x(), route.at(neighbour).x()))
        {
            route[neighbour].setY(position.y());
        }
        else
        {
            route[neighbour].setX(position.x());
        }
        route[index] = position;
        connection_->setRoute(route);
    }
    else if (n == 2)
    {
        // A single segment only grows or shrinks along its own axis: (0,0), (0,50) with its last
        // point dragged to (30,80) ends at (0,80). The old point is kept for the case where both
        // would coincide.
        const QPointF previous = route.at(index);
        if (qFuzzyCompare(route.at(0).x(), route.at(1).x()))
        {
            route[index].setY(position.y());
        }
        else
        {
            route[index].setX(position.x());
        }
        if (route.at(0) == route.at(1))
        {
            route[index] = previous;
        }
        else
        {
            connection_->setRoute(route);
        }
    }
}

void ConnectionDrag::dragSegment(const QPointF& position)
{
    QList<QPointF>& route = connection_->route_;
    const int n = route.size();
    const int i = picked_;
    // The first or last segment of a free end has no neighbour on one side: it stays.
    if (i < 1 || i + 2 >= n)
    {
        return;
    }

    const QPointF& previous = route.at(i - 1);
    const QPointF& next = route.at(i + 2);
    if (qFuzzyCompare(route.at(i).x(), route.at(i + 1).x()))
    {
        // A vertical segment stays on its side of both neighbouring points, at least 20 away. At x
        // 100, with next at 40 and previous at 160, a pointer at x 10 asks for dx -90; the limit
        // 40 + 20 - 100 makes it -40, so the segment stops at 60.
        const qreal c = route.at(i).x();
        qreal dx = position.x() - c;
        dx = c > next.x() ? qMax(dx, next.x() + SEGMENT_DISTANCE - c) : qMin(dx, next.x() - SEGMENT_DISTANCE - c);
        dx = c > previous.x() ? qMax(dx, previous.x() + SEGMENT_DISTANCE - c)
                              : qMin(dx, previous.x() - SEGMENT_DISTANCE - c);
        route[i].rx() += dx;
        route[i + 1].rx() += dx;
    }
    else if (qAbs(position.y() - previous.y()) >= HORIZONTAL_DISTANCE &&
        qAbs(position.y() - next.y()) >= HORIZONTAL_DISTANCE)
    {
        // With neighbours at y 0 and 100, a pointer at 90 is accepted and one at 95 leaves the
        // segment where it was.
        route[i].setY(position.y());
        route[i + 1].setY(position.y());
    }
    connection_->setRoute(route);
}

void ConnectionDrag::releaseEnd()
{
    const QList<QPointF>& route = connection_->route_;
    QGraphicsScene* scene = connection_->scene();
    ConnectionEndpoint* first = findEndpointAt(route.first(), scene, GraphicsConnection::END_TOLERANCE);
    ConnectionEndpoint* last = findEndpointAt(route.last(), scene, GraphicsConnection::END_TOLERANCE);
    // Set around the checks and connectEnds, so that endsBeforeDrop answers only while they run.
    // Both endpoints are asked, because canConnect tests only the validity of the endpoint it is
    // called on.
    dropping_ = true;
    const bool attached = first && last && !joinsItself(first, last) && first->isConnectionAllowed(last) &&
        last->isConnectionAllowed(first) && connection_->connectEnds();
    dropping_ = false;
    if (!attached)
    {
        restoreStateBeforeMove();
        return;
    }

    if (connection_->endpoint1_ != endpoint1BeforeMove_ || connection_->endpoint2_ != endpoint2BeforeMove_ ||
        !sameRoute(route, routeBeforeMove_) || connection_->name_ != nameBeforeMove_)
    {
        auto* command = new ConnectionMoveCommand(connection_, routeBeforeMove_, endpoint1BeforeMove_,
            endpoint2BeforeMove_, nameBeforeMove_);
        // Must precede recordMove, which runs the command's redo at once.
        connection_->recordAttachChanges(command);
        recordMove(command);
    }
}

// Undoes a failed drop without recording a command.
void ConnectionDrag::restoreStateBeforeMove()
{
    connection_->reconnectEnds(endpoint1BeforeMove_, endpoint2BeforeMove_);
    connection_->setRoute(routeBeforeMove_);
    if (connection_->name_ != nameBeforeMove_)
    {
        connection_->setName(nameBeforeMove_);
    }
}

void ConnectionDrag::recordMove(QUndoCommand* command)
{
    // Holds the command until redo has run; without an edit provider this is the only owner, and
    // the command is deleted on return.
    QSharedPointer<QUndoCommand> shared(command);
    DesignDiagram* diagram = connection_->diagram_;
    if (diagram && diagram->getEditProvider())
    {
        diagram->getEditProvider()->addCommand(shared);
    }
    shared->redo();
}
