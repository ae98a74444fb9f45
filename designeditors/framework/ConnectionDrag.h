#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

class ConnectionEndpoint;
class GraphicsConnection;
class QUndoCommand;

// How a connection moves, with one undo step for each move: its own ends and segments dragged
// with the mouse from press to release, and the route an item's move drags along.
class ConnectionDrag
{
public:
    explicit ConnectionDrag(GraphicsConnection* connection);

    // The position is snapped to the grid. A press picks the end or segment under it and notes
    // what a release compares with or puts back.
    void press(const QPointF& position);
    void move(const QPointF& position);
    void release();
    // A press at the position, snapped to the grid, would pick an end of the route.
    bool takesEndAt(const QPointF& position) const;
    // While a release attaches the dragged end: the ends noted at the press. Empty otherwise.
    QList<ConnectionEndpoint*> endsBeforeDrop() const;
    // The route lost points: the picked segment may be gone.
    void forgetPickedPart();

    // An item whose move drags the connection along: the end returns a route command under the
    // parent, or null when the route did not change.
    void beginItemMove();
    QUndoCommand* endItemMove(QUndoCommand* parent);

private:
    enum PickedPart
    {
        PICKED_END = 0,
        PICKED_SEGMENT,
        PICKED_NONE
    };

    void dragEnd(const QPointF& position);
    void dragSegment(const QPointF& position);
    void releaseEnd();
    void restoreStateBeforeMove();
    void recordMove(QUndoCommand* command);

    // Not owned; the connection owns this.
    GraphicsConnection* connection_;
    int picked_ = -1;
    PickedPart pickedPart_ = PICKED_NONE;
    QList<QPointF> routeBeforeMove_;

    // What a press saw, so that an end drag that attaches nowhere puts the connection back.
    QPointer<ConnectionEndpoint> endpoint1BeforeMove_;
    QPointer<ConnectionEndpoint> endpoint2BeforeMove_;
    QString nameBeforeMove_;
    bool endDragged_ = false;
    bool dropping_ = false;
};
