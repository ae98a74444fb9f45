/*
 * Copies the scene rectangles of visible memory boxes and their extension boxes into a list on
 * construction, which boxesMeeting then scans for each band. The list is never refreshed, so an
 * index holds good only until a box is moved, hidden, shown or deleted; after that a new one has
 * to be built.
 */
#include "MemoryBoxIndex.h"

#include "MainMemoryGraphicsItem.h"
#include "MemoryColumn.h"
#include "MemoryExtensionGraphicsItem.h"

#include <designeditors/framework/GraphicsColumnLayout.h>

#include <QGraphicsScene>

MemoryBoxIndex::MemoryBoxIndex(GraphicsColumnLayout* layout, QGraphicsScene* scene) :
    knowsColumns_(layout != nullptr || scene != nullptr)
{
    if (layout)
    {
        for (GraphicsColumn* column : layout->getColumns())
        {
            addColumn(column);
        }
    }
    else if (scene)
    {
        // Columns are top-level items; the order of the columns does not change which boxes meet.
        for (QGraphicsItem* item : scene->items())
        {
            if (item->parentItem() == nullptr)
            {
                addColumn(dynamic_cast<GraphicsColumn*>(item));
            }
        }
    }
}

void MemoryBoxIndex::addColumn(GraphicsColumn* column)
{
    // The cast also gives null for a null column, which is what the scene walk passes in for a
    // top-level item that is no column.
    if (!dynamic_cast<MemoryColumn*>(column))
    {
        return;
    }
    for (QGraphicsItem* child : column->childItems())
    {
        if (!dynamic_cast<MainMemoryGraphicsItem*>(child))
        {
            continue;
        }
        if (child->isVisible())
        {
            boxes_.append({child, column, testedRect(child)});
        }
        for (QGraphicsItem* part : child->childItems())
        {
            if (dynamic_cast<MemoryExtensionGraphicsItem*>(part) && part->isVisible())
            {
                boxes_.append({part, column, testedRect(part)});
            }
        }
    }
}

bool MemoryBoxIndex::knowsColumns() const
{
    return knowsColumns_;
}

QList<QGraphicsItem*> MemoryBoxIndex::boxesMeeting(const QRectF& bounds, const QGraphicsItem* startColumn,
    const QGraphicsItem* endColumn) const
{
    QList<QGraphicsItem*> found;
    for (const Box& box : boxes_)
    {
        // QRectF::intersects does not count rectangles that merely share an edge, so a box ending
        // exactly where the band begins is not found.
        if (box.column != startColumn && box.column != endColumn && bounds.intersects(box.rect))
        {
            found.append(box.item);
        }
    }
    return found;
}

// QRectF::intersects is false for a rectangle without width or height, so a flat box would never
// be found. A box of no height at y 50 is tested as 49.99999 to 50.00001.
QRectF MemoryBoxIndex::testedRect(const QGraphicsItem* item)
{
    QRectF rect = item->sceneBoundingRect();
    if (rect.width() == 0)
    {
        rect.adjust(qreal(-0.00001), 0, qreal(0.00001), 0);
    }
    if (rect.height() == 0)
    {
        rect.adjust(0, qreal(-0.00001), 0, qreal(0.00001));
    }
    return rect;
}
