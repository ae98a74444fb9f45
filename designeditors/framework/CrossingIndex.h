#pragma once

#include <QRectF>
#include <QVector>

class ComponentItem;
class GraphicsConnection;
class QGraphicsItem;
class QGraphicsScene;

// The connections and component boxes of a scene in its stacking order, topmost first, with
// their bounding rectangles: what a connection looks among for the lines and boxes it crosses.
// One revision counts every change that can move a crossing: a route, a pen, the ends of a
// connection, a box's place or size, the stacking order, items coming or going. The entries are
// gathered again on the first use after a change, and the connections keep their marks until
// the next one.
class CrossingIndex
{
public:
    struct Entry
    {
        QGraphicsItem* item = nullptr;
        // Exactly one of the two is set.
        GraphicsConnection* connection = nullptr;
        ComponentItem* box = nullptr;
        QRectF bounds;
        // The box's own rectangle in scene coordinates.
        QRectF boxRect;
    };

    // Called by connections and boxes on every change that can move a crossing.
    static void changed();
    static quint64 revision();
    static const QVector<Entry>& entries(QGraphicsScene* scene);
};
