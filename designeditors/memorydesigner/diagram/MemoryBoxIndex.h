#pragma once

#include <QList>
#include <QRectF>
#include <QVector>

class GraphicsColumn;
class GraphicsColumnLayout;
class QGraphicsItem;
class QGraphicsScene;

// The shown boxes of every memory column and their extension boxes, with their scene rectangles,
// taken once for bands that are drawn one after another while no box moves: each band then finds
// the boxes it crosses in this list instead of walking the columns and working out every box's
// scene rectangle again.
class MemoryBoxIndex
{
public:
    // The columns of the layout; without one, the memory columns standing in the scene; without
    // either the columns are unknown and the index knows no box.
    explicit MemoryBoxIndex(GraphicsColumnLayout* layout, QGraphicsScene* scene = nullptr);

    bool knowsColumns() const;

    // The boxes whose rectangles meet the bounds, of columns other than the two, in column order
    // and in each column in the order of its children.
    QList<QGraphicsItem*> boxesMeeting(const QRectF& bounds, const QGraphicsItem* startColumn,
        const QGraphicsItem* endColumn) const;

    // A box's scene rectangle as the scene tests it: a flat one is given a hair of thickness.
    static QRectF testedRect(const QGraphicsItem* item);

private:
    struct Box
    {
        QGraphicsItem* item;
        const QGraphicsItem* column;
        QRectF rect;
    };

    void addColumn(GraphicsColumn* column);

    bool knowsColumns_;
    QVector<Box> boxes_;
};
