#pragma once

#include <QMap>
#include <QPair>
#include <QPointF>

class GraphicsColumn;
class QGraphicsItem;

// The drag of a top-level interface within and between columns, and the one undo step that the
// release makes of it.
class TopLevelDrag
{
public:
    // Raises the item and records its column, the places of every top-level item and every route.
    void press(QGraphicsItem* item);
    // After the base handler moved the item: keeps its place across a change of column and lets
    // the column re-stack. False when the diagram is locked and nothing may move.
    void move(QGraphicsItem* item, const QPointF& movedPosition);
    // Places the item in its column and records one command, not run again, when anything moved.
    void release(QGraphicsItem* item);

    // The item types whose places a press records.
    static bool isTopLevelType(int type);

private:
    GraphicsColumn* oldColumn_ = nullptr;
    QPointF oldPosition_;
    // Every top-level item's scene position and column at the press.
    QMap<QGraphicsItem*, QPair<QPointF, GraphicsColumn*>> oldInterfacePlaces_;
};
