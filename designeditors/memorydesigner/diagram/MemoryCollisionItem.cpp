/*
 * Draws the overlap of two connections from two sources: the rectangle comes from where the
 * connections stand in the scene, the label texts from address ranges copied at construction. A
 * refresh therefore follows moved connections but keeps showing the same addresses. The
 * connections are only pointed to, not owned, and must still exist whenever the marker is
 * refreshed.
 */
#include "MemoryCollisionItem.h"

#include "MemoryColumn.h"
#include "MemoryConnectionItem.h"
#include "MemoryDiagram.h"
#include "MemoryMapGraphicsItem.h"

#include <common/UiColors.h>

#include <QBrush>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSet>

#include <algorithm>

MemoryCollisionItem::MemoryCollisionItem(MemoryConnectionItem* firstConnection,
    MemoryConnectionItem* secondConnection, QGraphicsScene* containingScene) :
    QObject(),
    QGraphicsRectItem(),
    firstConnection_(firstConnection),
    secondConnection_(secondConnection),
    firstConnectionBase_(firstConnection->getFirstAddress()),
    firstConnectionLast_(firstConnection->getLastAddress()),
    secondConnectionBase_(secondConnection->getFirstAddress()),
    secondConnectionLast_(secondConnection->getLastAddress())
{
    setRectangle();
    if (containingScene)
    {
        containingScene->addItem(this);
    }
    // Both remaining steps ask the scene for colliding items, so the rectangle must be set and the
    // marker added to the scene before them. Without a scene the opacity is 0.4 and no column gets
    // labels.
    setColors();
    createLabels();
}

void MemoryCollisionItem::refresh()
{
    setRectangle();
    // Every child is taken for a label and deleted, so a child added for another purpose would
    // vanish here too. The list is a copy, because deleting a child removes it from the parent's
    // own list.
    const QList<QGraphicsItem*> labels = childItems();
    qDeleteAll(labels);
    createLabels();
}

MemoryConnectionItem* MemoryCollisionItem::getFirstConnection() const
{
    return firstConnection_;
}

MemoryConnectionItem* MemoryCollisionItem::getSecondConnection() const
{
    return secondConnection_;
}

// Scene coordinates are used directly as item coordinates, which agrees as long as the marker has
// no parent and stays at position 0, 0.
void MemoryCollisionItem::setRectangle()
{
    const QRectF first = firstConnection_->sceneBoundingRect();
    const QRectF second = secondConnection_->sceneBoundingRect();
    const qreal left = qMax(first.left(), second.left());
    const qreal top = qMax(first.top(), second.top()) + 0.5;
    const qreal right = qMax(first.right(), second.right());
    const qreal bottom = qMin(first.bottom(), second.bottom() + 0.5);
    setRect(left, top, right - left, bottom - top - 1);
}

void MemoryCollisionItem::setColors()
{
    setBrush(QBrush(UiColors::INVALID_ITEM, Qt::SolidPattern));

    QVector<MemoryCollisionItem*> colliding;
    if (scene())
    {
        for (QGraphicsItem* item : collidingItems())
        {
            if (auto* marker = dynamic_cast<MemoryCollisionItem*>(item))
            {
                colliding.append(marker);
            }
        }
    }
    if (colliding.isEmpty())
    {
        setOpacity(0.4);
        return;
    }

    // Markers stacked on the same band fade one after the other, so that the band stays readable.
    setOpacity(0.3);
    // The order is that of the pointers, not of the drawing; it merely gives the fading a
    // sequence.
    std::sort(colliding.begin(), colliding.end());
    const QRectF own = boundingRect();
    qreal opacity = 0.3;
    int count = 0;
    for (int i = colliding.size() - 1; i >= 0; --i)
    {
        MemoryCollisionItem* marker = colliding.at(i);
        const QRectF bounds = marker->boundingRect();
        // Only markers with exactly the same top and bottom fade. The divisor grows with each one:
        // three of them get 0.3, then 0.3 / 2 = 0.15, then 0.15 / 3 = 0.05, while this marker
        // keeps 0.3.
        if (bounds.top() == own.top() && bounds.bottom() == own.bottom())
        {
            ++count;
            opacity /= count;
            marker->setOpacity(opacity);
        }
    }
}

void MemoryCollisionItem::createLabels()
{
    // The overlap runs from the higher first address to the lower last one: 0x100 to 0x1FF and
    // 0x180 to 0x2FF share 0x180 to 0x1FF. The two ranges have to overlap, or the first would
    // exceed the last.
    const quint64 overlapFirst = qMax(firstConnectionBase_, secondConnectionBase_);
    const quint64 overlapLast = qMin(firstConnectionLast_, secondConnectionLast_);
    const QPair<QString, QString> texts = MemoryDiagram::addressTexts(overlapFirst, overlapLast);
    const bool single = overlapFirst == overlapLast;
    const QRectF bounds = boundingRect();

    QGraphicsTextItem* firstLabel = createLabel(texts.first);
    qreal offset = single ? -3 : 0;
    qreal lastY = 0;
    QGraphicsTextItem* lastLabel = nullptr;
    if (!single)
    {
        lastLabel = createLabel(texts.second);
        if (bounds.height() > 16)
        {
            offset = 0;
            lastY = bounds.bottom() - (lastLabel->boundingRect().height() - 1);
        }
        else
        {
            // Too low for two lines inside, so the labels move outwards and reach only 4 units
            // into the marker: a first label 22 high starts 18 above the top, and the last one
            // starts 4 above the bottom.
            offset = int(4 - firstLabel->boundingRect().height());
            lastY = bounds.bottom() - 4;
        }
        lastLabel->setPos(bounds.left() + 2, lastY);
    }
    firstLabel->setPos(bounds.left() + 2, bounds.top() + offset);

    if (!scene())
    {
        return;
    }
    QSet<MemoryColumn*> handledColumns;
    for (QGraphicsItem* item : collidingItems())
    {
        auto* map = dynamic_cast<MemoryMapGraphicsItem*>(item);
        // The marker may touch a rectangle inside a map rather than the map itself; such a direct
        // child stands for its map. The set of handled columns then keeps a column from being
        // labelled once per item hit.
        if (!map && dynamic_cast<QGraphicsRectItem*>(item))
        {
            map = dynamic_cast<MemoryMapGraphicsItem*>(item->parentItem());
        }
        auto* column = map ? dynamic_cast<MemoryColumn*>(map->parentItem()) : nullptr;
        if (!column || handledColumns.contains(column))
        {
            continue;
        }
        handledColumns.insert(column);

        const qreal mapLeft = mapFromScene(map->sceneBoundingRect().topLeft()).x();
        QGraphicsTextItem* columnFirst = createLabel(texts.first);
        columnFirst->setPos(mapLeft - (columnFirst->boundingRect().width() + 2), bounds.top() + offset);
        if (lastLabel)
        {
            QGraphicsTextItem* columnLast = createLabel(texts.second);
            columnLast->setPos(mapLeft - (columnLast->boundingRect().width() + 2), lastY);
        }
    }
}

QGraphicsTextItem* MemoryCollisionItem::createLabel(const QString& text)
{
    auto* label = new QGraphicsTextItem(text, this);
    QFont font = label->font();
    font.setWeight(75);
    label->setFont(font);
    label->setDefaultTextColor(QColor(255, 0, 0, 255));
    return label;
}
