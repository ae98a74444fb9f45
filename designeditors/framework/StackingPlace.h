#pragma once

#include <QList>
#include <QPointer>

class GraphicsConnection;

// Where a line stands among the lines that overlap it. The scene puts an item it takes in above
// every other item of its stacking value, and where lines overlap, the one painted last shows its
// crossing marks over the other: a line taken out of the scene and put back goes back to its
// place, so that the drawing is the one it was.
class StackingPlace
{
public:
    // Before the line leaves its scene: the lines above it that overlap it.
    void note(GraphicsConnection* line);
    // Once the line is back in the scene: below the lowest of the noted lines that stand there.
    void restore(GraphicsConnection* line) const;

    // Told by the lines as they come into a scene, leave it or change their stacking value.
    static void stackingChanged();

private:
    // Topmost first.
    QList<QPointer<GraphicsConnection>> above_;
};
