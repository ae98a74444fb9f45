#pragma once

#include <QPointer>

class GraphicsConnection;
class QGraphicsScene;
class QPointF;

// A press at an end of a selected line goes to the line, so that the end can be dragged: the
// endpoints lie over the ends of their lines, and the scene would give them the press. The line
// holds the mouse from that press to the release of the last button.
class LineEndGrab
{
public:
    // When the point snaps to an end of a shown, selected line of the scene, that line takes the
    // mouse: true. A grab still held is let go first.
    bool grabAt(QGraphicsScene& scene, const QPointF& scenePoint);
    bool holds() const;
    // After the scene gave the line a release: the line lets the mouse go once no button is held.
    void release(bool buttonsHeld);

private:
    QPointer<GraphicsConnection> line_;
};
