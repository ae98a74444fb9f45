/*
 * Draws the band that joins an address range of one memory box to a box in another column, with
 * the range's addresses as labels at both ends. The band's corners are derived from the start
 * box's top, row counts and the end box's left edge, so a move or a cut changes boxes or rows
 * first and the path is redrawn afterwards. The corners last drawn are remembered, which lets a
 * redraw be skipped when nothing moved, or put off until a series of cuts is done. Drawing lays
 * down the plain path, then breaks its lines where they cross boxes of columns in between. Corners
 * are scene coordinates used directly as path coordinates, so the item itself has to stay at the
 * scene's origin.
 */
#include "MemoryConnectionItem.h"

#include "MainMemoryGraphicsItem.h"
#include "MemoryBoxIndex.h"
#include "MemoryColumn.h"
#include "MemoryDiagram.h"
#include "MemoryExtensionGraphicsItem.h"
#include "MemoryMapGraphicsItem.h"
#include "MemorySceneTexts.h"

#include <designeditors/framework/GraphicsColumnLayout.h>

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMap>
#include <QPainterPath>
#include <QPen>

namespace
{
// The rows a range covers; a reversed range is drawn one row high rather than wrapping into a
// huge band.
quint64 rangeRows(quint64 firstAddress, quint64 lastAddress)
{
    // Both ends belong to the range: 0x10 to 0x1F is 16 rows. The addition is clamped because a
    // range over all 64-bit addresses would wrap to 0 with a plain + 1.
    return lastAddress >= firstAddress ? MemoryDiagram::addClamped(lastAddress - firstAddress, quint64(1)) : 1;
}
}

// Registers the new connection with both boxes and draws it once. The labels are children of the
// connection and so follow it into the scene.
MemoryConnectionItem::MemoryConnectionItem(MainMemoryGraphicsItem* startItem, quint64 firstAddress,
    quint64 lastAddress, MainMemoryGraphicsItem* endItem, QGraphicsScene* containingScene, quint64 yTransferRows) :
    QGraphicsPathItem(),
    startFirstLabel_(new QGraphicsTextItem(this)),
    startLastLabel_(new QGraphicsTextItem(this)),
    endFirstLabel_(new QGraphicsTextItem(this)),
    endLastLabel_(new QGraphicsTextItem(this)),
    startItem_(startItem),
    endItem_(endItem),
    firstAddress_(firstAddress),
    lastAddress_(lastAddress),
    yTransferRows_(yTransferRows),
    connectionRows_(rangeRows(firstAddress, lastAddress)),
    endItemRows_(yTransferRows)
{
    const QPair<QString, QString> texts = MemoryDiagram::addressTexts(firstAddress, lastAddress);
    startFirstLabel_->setPlainText(texts.first);
    endFirstLabel_->setPlainText(texts.first);
    startLastLabel_->setPlainText(texts.second);
    endLastLabel_->setPlainText(texts.second);

    // With a single address the lower labels would only repeat the upper ones.
    if (firstAddress == lastAddress)
    {
        startLastLabel_->hide();
        endLastLabel_->hide();
    }

    // Has to come before the drawing at the end: without a scene avoidCollisions returns early and
    // the lines would run through the boxes they cross.
    if (containingScene)
    {
        containingScene->addItem(this);
    }
    setZValue(10000);

    if (startItem_)
    {
        startItem_->addMemoryConnection(this);
    }
    if (endItem_)
    {
        endItem_->addMemoryConnection(this);
    }

    // This draws the path but leaves the labels where they are; repositionLabels places them from
    // the finished path.
    reDrawConnection();
}

// Redraws whether or not the boxes moved. The old path is cleared first, so a connection lacking a
// box shows no line.
void MemoryConnectionItem::reDrawConnection(const MemoryBoxIndex* boxes)
{
    setPath(QPainterPath());
    if (!startItem_ || !endItem_)
    {
        return;
    }
    drawAt(currentCorners(), boxes);
}

// Both boxes must exist. Vertically only the start box counts; the end box gives just its left
// edge. A start box with its top at 100, an offset 40 high and a band 16 high give the corners y
// 140.5 and 156.5.
MemoryConnectionItem::Corners MemoryConnectionItem::currentCorners() const
{
    const QRectF startRect = startItem_->sceneBoundingRect();
    const qreal endLeft = endItem_->sceneBoundingRect().left();
    const qreal top = startRect.top() + MemoryDiagram::rowsHeight(yTransferRows_) + 0.5;
    const qreal bottom = top + MemoryDiagram::rowsHeight(connectionRows_);
    return {QPointF(startRect.right(), top), QPointF(startRect.right(), bottom), QPointF(endLeft, top),
        QPointF(endLeft, bottom)};
}

void MemoryConnectionItem::drawAt(const Corners& corners, const MemoryBoxIndex* boxes)
{
    // The path has to be set before avoidCollisions, which looks for crossed boxes within the
    // item's current bounds.
    setPath(createConnectionPath(corners.startTop, corners.startLow, corners.endTop, corners.endLow));
    avoidCollisions(corners.startTop, corners.endTop, corners.startLow, corners.endLow, boxes);
    // Remembers the corners given, which for a deferred redraw may differ from the current ones;
    // isDetached then still notices the difference.
    drawnCorners_ = corners;
    drawn_ = true;
}

// True when the end box's memory item is a direct child of the start box's memory item. Items are
// compared by identity, and deeper descendants do not count.
bool MemoryConnectionItem::isLocalMapConnection() const
{
    if (!startItem_ || !endItem_ || !startItem_->getMemoryItem() || !endItem_->getMemoryItem())
    {
        return false;
    }
    const MemoryItem* endMemory = endItem_->getMemoryItem().data();
    for (const QSharedPointer<MemoryItem>& child : startItem_->getMemoryItem()->getChildItems())
    {
        if (child.data() == endMemory)
        {
            return true;
        }
    }
    return false;
}

// Besides returning the path this sets the item's pen, whose colour depends on the kind of
// connection. Callers pass corners whose upper points share one y and whose lower points share
// another.
QPainterPath MemoryConnectionItem::createConnectionPath(QPointF startTop, QPointF startLow, QPointF endTop,
    QPointF endLow)
{
    QPen linePen = pen();
    linePen.setWidth(1);

    const qreal x0 = startTop.x();
    const qreal x1 = endTop.x();
    const qreal top = startTop.y();
    const qreal bottom = startLow.y();

    QPainterPath path;
    const bool local = isLocalMapConnection();
    // Straight lines are for a memory map that is not the start box's own; its own map takes the
    // stepped form below.
    if (!local && dynamic_cast<MemoryMapGraphicsItem*>(endItem_))
    {
        path.moveTo(startTop);
        path.lineTo(endTop);
        path.moveTo(startLow);
        path.lineTo(endLow);
    }
    else
    {
        // Steps for a space's own map, slanted insets for a band to another space.
        const qreal bend = local ? 20 : 10;
        linePen.setColor(local ? UiColors::LOCAL_MEMORY_CONNECTION : UiColors::MEMORY_CONNECTION_TO_SPACE);

        // With x0 = 100, x1 = 300 and top = 50, a local connection runs (100,50), (120,50),
        // (120,60), (280,60), (280,50), (300,50). The smaller bend of 10 instead slants from
        // (110,50) to (120,60). The lower line mirrors this upwards, so the band is narrower
        // between the boxes.
        path.moveTo(startTop);
        path.lineTo(x0 + bend, top);
        path.lineTo(x0 + 20, top + 10);
        path.lineTo(x1 - 20, top + 10);
        path.lineTo(x1 - bend, top);
        path.lineTo(endTop);

        path.moveTo(startLow);
        path.lineTo(x0 + bend, bottom);
        path.lineTo(x0 + 20, bottom - 10);
        path.lineTo(x1 - 20, bottom - 10);
        path.lineTo(x1 - bend, bottom);
        path.lineTo(endLow);
    }
    setPen(linePen);
    return path;
}

// Finds the memory column a box stands in: the parent of an ordinary box, the grandparent of an
// extension, which hangs on its box. Anything else gives null, and callers take that as not being
// a box in a column.
QGraphicsItem* MemoryConnectionItem::columnOf(QGraphicsItem* item) const
{
    QGraphicsItem* parent = item ? item->parentItem() : nullptr;
    if (dynamic_cast<MemoryColumn*>(parent))
    {
        return parent;
    }
    if (dynamic_cast<MemoryExtensionGraphicsItem*>(item) && dynamic_cast<MainMemoryGraphicsItem*>(parent))
    {
        QGraphicsItem* column = parent->parentItem();
        return dynamic_cast<MemoryColumn*>(column) ? column : nullptr;
    }
    return nullptr;
}

// Replaces the path by two straight lines with gaps where boxes of other columns lie. If no box is
// crossed, the path and its bends stay as drawn.
void MemoryConnectionItem::avoidCollisions(QPointF startTop, QPointF endTop, QPointF startLow, QPointF endLow,
    const MemoryBoxIndex* boxes)
{
    QGraphicsItem* startColumn = columnOf(startItem_);
    QGraphicsItem* endColumn = columnOf(endItem_);
    if (!scene() || !startColumn || !endColumn)
    {
        return;
    }

    GapMap topGaps;
    GapMap lowGaps;
    // The boxes of the other columns are few beside the scene's sub-items and labels. The scene is
    // asked only without a column layout, or when two boxes share a left edge, where its stacking
    // order picks the gap.
    auto* layout = static_cast<MemoryColumn*>(startColumn)->getLayout();
    const bool indexed = boxes && boxes->knowsColumns();
    const QList<QGraphicsItem*> crossed = indexed ? boxes->boxesMeeting(sceneBoundingRect(), startColumn, endColumn) :
        layout ? boxesOfOtherColumns(layout, startColumn, endColumn) : QList<QGraphicsItem*>();
    // A run of collectGaps that gives up may have filled the maps in part, so they are emptied
    // before the scene is asked.
    if ((!indexed && !layout) ||
        !collectGaps(crossed, startColumn, endColumn, startTop.y(), startLow.y(), topGaps, lowGaps, true))
    {
        topGaps.clear();
        lowGaps.clear();
        // Bounding rectangles are all that count: the scene's index answers that without the
        // shape tests of collidingItems.
        collectGaps(scene()->items(sceneBoundingRect(), Qt::IntersectsItemBoundingRect), startColumn, endColumn,
            startTop.y(), startLow.y(), topGaps, lowGaps, false);
    }

    if (topGaps.isEmpty() && lowGaps.isEmpty())
    {
        return;
    }

    QPainterPath path;
    // For a line from x 100 to 500 and a box from 200 to 260, this draws 100 to 200, jumps over
    // the box and goes on from 260 to 500.
    auto drawLine = [&path](QPointF from, QPointF to, const GapMap& gaps) {
        path.moveTo(from);
        for (const QPair<QPointF, QPointF>& gap : gaps)
        {
            path.lineTo(gap.first);
            path.moveTo(gap.second);
        }
        path.lineTo(to);
    };
    drawLine(startTop, endTop, topGaps);
    drawLine(startLow, endLow, lowGaps);
    setPath(path);
}

// Gathers visible boxes and extensions that meet the band's bounds. The two end columns are left
// out, as collectGaps would drop their boxes anyway.
QList<QGraphicsItem*> MemoryConnectionItem::boxesOfOtherColumns(GraphicsColumnLayout* layout,
    QGraphicsItem* startColumn, QGraphicsItem* endColumn) const
{
    QList<QGraphicsItem*> boxes;
    const QRectF bounds = sceneBoundingRect();
    const auto touches = [&bounds](QGraphicsItem* item) {
        return item->isVisible() && bounds.intersects(MemoryBoxIndex::testedRect(item));
    };
    for (GraphicsColumn* other : layout->getColumns())
    {
        if (other == startColumn || other == endColumn || !dynamic_cast<MemoryColumn*>(other))
        {
            continue;
        }
        for (QGraphicsItem* child : other->childItems())
        {
            if (!dynamic_cast<MainMemoryGraphicsItem*>(child))
            {
                continue;
            }
            if (touches(child))
            {
                boxes.append(child);
            }
            // Extensions are tested on their own, even when their box does not meet the band,
            // since the two have separate rectangles.
            for (QGraphicsItem* part : child->childItems())
            {
                if (dynamic_cast<MemoryExtensionGraphicsItem*>(part) && touches(part))
                {
                    boxes.append(part);
                }
            }
        }
    }
    return boxes;
}

// Adds a gap to topGaps or lowGaps for each box the upper or lower line passes through. With
// unambiguous set it returns false as soon as two different gaps share a left edge; without it the
// later hit replaces the earlier one.
bool MemoryConnectionItem::collectGaps(const QList<QGraphicsItem*>& hits, QGraphicsItem* startColumn,
    QGraphicsItem* endColumn, qreal topY, qreal lowY, GapMap& topGaps, GapMap& lowGaps, bool unambiguous) const
{
    const auto add = [unambiguous](GapMap& gaps, const QRectF& box, qreal y) {
        const QPair<QPointF, QPointF> gap(QPointF(box.left(), y), QPointF(box.right(), y));
        auto existing = gaps.constFind(box.left());
        // Boxes from 200 to 260 and from 200 to 280 clash here; two boxes both from 200 to 260
        // give the same gap and are no conflict.
        if (unambiguous && existing != gaps.constEnd() && existing.value() != gap)
        {
            return false;
        }
        gaps.insert(box.left(), gap);
        return true;
    };
    for (QGraphicsItem* hit : hits)
    {
        // A scene query also returns labels, sub-items and the connected boxes themselves, none of
        // which may break a line.
        if (hit == startItem_ || hit == endItem_ ||
            (!dynamic_cast<MainMemoryGraphicsItem*>(hit) && !dynamic_cast<MemoryExtensionGraphicsItem*>(hit)))
        {
            continue;
        }
        QGraphicsItem* column = columnOf(hit);
        if (!column || column == startColumn || column == endColumn)
        {
            continue;
        }

        const QRectF box = hit->sceneBoundingRect();
        // A line that just touches an edge is not broken: for a box from 100 to 200, y = 100 gives
        // no gap and y = 100.5 does.
        if (topY > box.top() && topY < box.bottom() && !add(topGaps, box, topY))
        {
            return false;
        }
        if (lowY > box.top() && lowY < box.bottom() && !add(lowGaps, box, lowY))
        {
            return false;
        }
    }
    return true;
}

// Puts the start labels left of the band and the end labels right of it, undoing earlier shifts by
// separateRangeLabel. Needs the finished path, since the places come from its bounds.
void MemoryConnectionItem::repositionLabels()
{
    // Setting a font lays a label's text out anew, even the same font: only once.
    QFont labelFont = startFirstLabel_->font();
    if (labelFont.weight() != 75)
    {
        labelFont.setWeight(75);
        for (QGraphicsTextItem* label : getRangeLabels())
        {
            label->setFont(labelFont);
        }
    }

    const QRectF bounds = boundingRect();
    // Measured after the font is set, because the weight changes the width. With the band's left
    // edge at 300 and a width of 60, both start labels go to x 240.
    const qreal startWidth = startFirstLabel_->boundingRect().width();
    startFirstLabel_->setPos(bounds.left() - startWidth, bounds.top());
    startLastLabel_->setPos(bounds.left() - startWidth, bounds.top() + bounds.height() - 20);
    endFirstLabel_->setPos(bounds.right(), bounds.top());
    endLastLabel_->setPos(bounds.right(), bounds.top() + bounds.height() - 20);
}

// True for a connection not yet drawn or whose corners have changed, false when a box is missing.
// An end box that moves only up or down does not detach the band, as its y is not part of the
// corners.
bool MemoryConnectionItem::isDetached() const
{
    // The corners are worked out the same way each time, so unchanged boxes and rows give equal
    // corners; the edges of the drawn path, widened by the pen, never equal a box's edge.
    return startItem_ && endItem_ && (!drawn_ || !(currentCorners() == drawnCorners_));
}

// When nothing changed the labels are left alone too, so shifts made by separateRangeLabel
// survive.
void MemoryConnectionItem::reDrawWhenDetached(const MemoryBoxIndex* boxes)
{
    if (isDetached())
    {
        reDrawConnection(boxes);
        repositionLabels();
    }
}

// Completes what compressConnectionAtCut put off. It draws at the corners noted at the last cut,
// not at the current ones; without a pending redraw it does nothing.
void MemoryConnectionItem::finishDeferredRedraw(const MemoryBoxIndex* boxes)
{
    if (!redrawPending_)
    {
        return;
    }
    redrawPending_ = false;
    drawAt(pendingCorners_, boxes);
    repositionLabels();
}

// Pushes apart the label and the first text found that overlaps it, but only if the label holds
// the lower address. For 0x1000 over 0x2000 the label goes up by 6 and the other down by 7; called
// on the 0x2000 label, nothing moves.
void MemoryConnectionItem::separateRangeLabel(QGraphicsTextItem* label, MemorySceneTexts* texts)
{
    if (!label)
    {
        return;
    }
    // Taking 7 off top and bottom lets texts touch by their margins: a label from y 100 to 124
    // counts as 107 to 117.
    const QRectF narrowed = label->sceneBoundingRect().adjusted(0, 7, 0, -7);
    const auto overlapsLabel = [label, &narrowed](QGraphicsTextItem* text) {
        // Null stands for a colliding item that is not a text, since the cast below yields null
        // for those.
        if (!text || text == label)
        {
            return false;
        }
        const QRectF otherRect = text->sceneBoundingRect().adjusted(0, 7, 0, -7);
        return MemoryDiagram::bandsOverlap(narrowed.top(), narrowed.bottom(), otherRect.top(), otherRect.bottom());
    };

    QGraphicsTextItem* other = nullptr;
    if (texts)
    {
        // Shapes that collide have bounding rectangles that meet: the cheap test goes first.
        const QRectF reach = label->sceneBoundingRect().adjusted(-1, -1, 1, 1);
        other = texts->firstMeeting(reach, [label, &overlapsLabel](QGraphicsTextItem* text) {
            return text != label && label->collidesWithItem(text) && overlapsLabel(text);
        });
    }
    else
    {
        const QList<QGraphicsItem*> hits = label->collidingItems();
        for (QGraphicsItem* hit : hits)
        {
            auto* text = dynamic_cast<QGraphicsTextItem*>(hit);
            if (overlapsLabel(text))
            {
                other = text;
                break;
            }
        }
    }

    // The texts are read as hexadecimal. One that does not parse counts as 0, so a text of that
    // kind as the other is never moved.
    if (other && label->toPlainText().toULongLong(nullptr, 16) < other->toPlainText().toULongLong(nullptr, 16))
    {
        label->moveBy(0, -6);
        other->moveBy(0, 7);
        // The text index has to hear of both moves, or later searches would go by the old places.
        if (texts)
        {
            texts->moved(label);
            texts->moved(other);
        }
    }
}

// Compares heights only and gives each label the same fontHeight instead of its own rectangle. An
// item that is not the end box is taken as the start box.
bool MemoryConnectionItem::labelCollidesWithRanges(QGraphicsTextItem* label, qreal fontHeight,
    const MainMemoryGraphicsItem* item) const
{
    QGraphicsTextItem* first = item == endItem_ ? endFirstLabel_ : startFirstLabel_;
    QGraphicsTextItem* last = item == endItem_ ? endLastLabel_ : startLastLabel_;

    const qreal top = label->sceneBoundingRect().top();
    const qreal firstTop = first->sceneBoundingRect().top();
    const qreal lastTop = last->sceneBoundingRect().top();
    return MemoryDiagram::bandsOverlap(top, top + fontHeight, firstTop, firstTop + fontHeight) ||
        MemoryDiagram::bandsOverlap(top, top + fontHeight, lastTop, lastTop + fontHeight);
}

// The lower of the band's bottom and the end box's bottom with its sub-items; the start box is not
// considered. A negative result becomes 0, as it would turn into a huge unsigned number.
quint64 MemoryConnectionItem::getConnectionLowPoint() const
{
    qint64 low = MemoryDiagram::wholeNumber(sceneBoundingRect().bottom());
    if (endItem_)
    {
        low = qMax(low, MemoryDiagram::wholeNumber(endItem_->getSceneRectWithSubItems().bottom()));
    }
    return low < 0 ? 0 : quint64(low);
}

// The band itself counts in any case. With the band ending at 300, the start box at 250 and the
// end box at 420, ignoring the end box gives 300.
qreal MemoryConnectionItem::getMaximumBottom(const MainMemoryGraphicsItem* ignoredItem) const
{
    qreal bottom = sceneBoundingRect().bottom();
    if (startItem_ && startItem_ != ignoredItem)
    {
        bottom = qMax(bottom, startItem_->sceneBoundingRect().bottom());
    }
    if (endItem_ && endItem_ != ignoredItem)
    {
        bottom = qMax(bottom, endItem_->sceneBoundingRect().bottom());
    }
    return bottom;
}

void MemoryConnectionItem::moveConnectionWithItem(ItemList movedItems, MainMemoryGraphicsItem* movedItem,
    qreal yTransfer, bool redraw)
{
    for (MainMemoryGraphicsItem* item : {startItem_, endItem_})
    {
        // The shared list keeps a box with several connections from being moved more than once in
        // the same pass. movedItem is skipped because it is the one whose move the others follow.
        if (item && item != movedItem && !movedItems->contains(item))
        {
            movedItems->append(item);
            item->moveBy(0, yTransfer);
        }
    }
    if (redraw)
    {
        reDrawWhenDetached();
    }
}

// Shortens the band by the stretches between kept addresses, then compresses both boxes. The
// addresses must be in ascending order. The rows are reduced in place, so a second call with the
// same list would take the cut off again.
void MemoryConnectionItem::condenseToUnCutAddresses(ItemList condensedItems, QVector<quint64> unCutAddresses)
{
    {
        quint64 previous = firstAddress_;
        quint64 cut = 0;
        // For a range 0x100 to 0x1FF and addresses 0x80, 0x100, 0x180, 0x1FF, 0x300, the first two
        // are skipped, the pairs 0x100/0x180 and 0x180/0x1FF are summed, and 0x300 ends the loop.
        for (quint64 address : unCutAddresses)
        {
            if (address <= firstAddress_)
            {
                continue;
            }
            if (address > lastAddress_)
            {
                break;
            }
            cut += MemoryDiagram::gapBeyond(previous, address, 2);
            previous = address;
        }

        if (cut != 0)
        {
            // Counted in rows, so that the band of a range far up keeps its height whole.
            connectionRows_ = cut < connectionRows_ ? connectionRows_ - cut : 1;
            reDrawWhenDetached();
        }
    }

    compressEndItems(condensedItems, unCutAddresses);
}

// The shared list makes sure a box reached through several connections is compressed once. The 2
// matches the one used for the band's own cut, so both are shortened by the same measure.
void MemoryConnectionItem::compressEndItems(ItemList condensedItems, QVector<quint64> unCutAddresses)
{
    for (MainMemoryGraphicsItem* item : {endItem_, startItem_})
    {
        if (item && !condensedItems->contains(item))
        {
            condensedItems->append(item);
            item->compressToUnCutAddresses(unCutAddresses, 2);
        }
    }
}

// Adjusts the connection to one cut in the address space. Ranges starting before cutAddress are
// left alone; for the others the band keeps its height and only its place changes.
void MemoryConnectionItem::compressConnectionAtCut(ItemList movedItems, MainMemoryGraphicsItem* condensedItem,
    quint64 previousAddress, quint64 cutAddress, qreal yDelta, bool deferRedraw)
{
    if (firstAddress_ < cutAddress || !startItem_ || !endItem_)
    {
        return;
    }

    // The offset shrinks only if the cut lies inside the start box. An offset of 100 rows and a
    // cut of 30 leave 70; a cut larger than the offset leaves 0.
    if (previousAddress >= startItem_->getShownFirstAddress())
    {
        // yDelta is the cut's rows in scene units; the rows themselves stay whole at any address.
        const quint64 cutRows = MemoryDiagram::gapBeyond(previousAddress, cutAddress, 2);
        yTransferRows_ = cutRows < yTransferRows_ ? yTransferRows_ - cutRows : 0;
    }

    for (MainMemoryGraphicsItem* item : {startItem_, endItem_})
    {
        if (item != condensedItem && !movedItems->contains(item))
        {
            // Boxes that begin above the cut are listed as well but not moved; followCut depends
            // on telling the two apart by address.
            movedItems->append(item);
            if (item->getShownFirstAddress() >= cutAddress)
            {
                item->moveBy(0, yDelta);
            }
        }
    }
    if (!deferRedraw)
    {
        reDrawWhenDetached();
    }
    // A band already waiting was drawn at its last cut when drawn at once, so it is detached again.
    else if (redrawPending_ || isDetached())
    {
        // Read after the moves above, and overwritten by each further cut, so that many cuts end
        // in a single drawing.
        pendingCorners_ = currentCorners();
        redrawPending_ = true;
    }
}

MainMemoryGraphicsItem* MemoryConnectionItem::getConnectionStartItem() const
{
    return startItem_;
}

MainMemoryGraphicsItem* MemoryConnectionItem::getConnectionEndItem() const
{
    return endItem_;
}

quint64 MemoryConnectionItem::getFirstAddress() const
{
    return firstAddress_;
}

quint64 MemoryConnectionItem::getLastAddress() const
{
    return lastAddress_;
}

qreal MemoryConnectionItem::getYTransfer() const
{
    return MemoryDiagram::rowsHeight(yTransferRows_);
}

quint64 MemoryConnectionItem::getYTransferRows() const
{
    return yTransferRows_;
}

qreal MemoryConnectionItem::getConnectionHeight() const
{
    return MemoryDiagram::rowsHeight(connectionRows_);
}

// Starts out equal to the row offset of the band, but is changed separately, by followCut and the
// setter.
MemoryDiagram::RowOffset MemoryConnectionItem::getEndItemRows() const
{
    return endItemRows_;
}

void MemoryConnectionItem::setEndItemRows(MemoryDiagram::RowOffset rows)
{
    endItemRows_ = rows;
}

// Keeps the end box's row offset in step when a cut moved just one of the two boxes. With an
// offset of 50 and a cut of 20, a moved end box gives 30 and a moved start box 70; if both or
// neither moved, it stays 50. movedItems must already hold the boxes this cut handled.
void MemoryConnectionItem::followCut(const QVector<MainMemoryGraphicsItem*>& movedItems,
    const MainMemoryGraphicsItem* condensedItem, quint64 cutAddress, quint64 cutRows)
{
    // A box the cut moved is among the moved items and lies at or below the cut; the others
    // there were only passed over.
    const auto movedByCut = [&](const MainMemoryGraphicsItem* item) {
        return item && item != condensedItem && item->getShownFirstAddress() >= cutAddress &&
            movedItems.contains(const_cast<MainMemoryGraphicsItem*>(item));
    };
    if (movedByCut(endItem_) && !movedByCut(startItem_))
    {
        endItemRows_ -= cutRows;
    }
    else if (movedByCut(startItem_) && !movedByCut(endItem_))
    {
        endItemRows_ += cutRows;
    }
}

// In the order start first, start last, end first, end last. Labels hidden for a single address
// are included.
QVector<QGraphicsTextItem*> MemoryConnectionItem::getRangeLabels() const
{
    return {startFirstLabel_, startLastLabel_, endFirstLabel_, endLastLabel_};
}
