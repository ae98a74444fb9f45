/*
 * Stacks items below a header and turns mouse input into column moves, column resizes and undo
 * commands. The description holds width, position and allowed items; the item layout, chosen by
 * content type, places the items in items_. A drag runs from press, which records the old position
 * or width, through moves that take effect at once, to release, which hands a command to the
 * diagram's edit provider. nearResizeArea_, set by the hover events, decides whether that drag
 * resizes or moves. An item can leave by a drag into a nested stack or another column, or by any
 * change of its parent.
 */
#include "GraphicsColumn.h"

#include "ConnectionEndpoint.h"
#include "DesignDiagram.h"
#include "GraphicsColumnLayout.h"
#include "GraphicsColumnMoveCommand.h"
#include "GraphicsColumnResizeCommand.h"
#include "GraphicsConnection.h"
#include "VCollisionLayout.h"
#include "VStackedLayout.h"

#include <common/IEditProvider.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QApplication>
#include <QBrush>
#include <QCursor>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPen>
#include <QUndoCommand>

#include <algorithm>
#include <cmath>

namespace
{
constexpr qreal HEADER_HEIGHT = 30;
constexpr qreal RESIZE_AREA = 10;
constexpr qreal DRAG_Z = 1001;
constexpr qreal MIN_LABEL_WIDTH = 140;
// The overlap of a dragged item with a nested stack that moves it into the stack.
constexpr qreal NESTED_STACK_OVERLAP = 30;

bool samePosition(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}
}

GraphicsColumn::GraphicsColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout,
    bool itemsCanMoveBetweenColumns)
    : QObject()
    , QGraphicsRectItem()
    , layout_(layout)
    , nameLabel_(new QGraphicsTextItem(this))
    , itemsCanMoveBetweenColumns_(itemsCanMoveBetweenColumns)
{
    setBrush(QBrush(QColor(210, 210, 210)));
    setPen(QPen(Qt::black, 1, Qt::SolidLine));
    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    // Without this flag itemChange() hears of no position changes, and neither the y of 0 nor the
    // description's position would be kept up.
    setFlag(ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);

    QFont font = nameLabel_->font();
    font.setBold(true);
    nameLabel_->setFont(font);
    nameLabel_->setAcceptHoverEvents(false);

    // Comes last: it uses the label, and until it has run desc_ is null, though itemChange()
    // writes every new position into it.
    setColumnDesc(desc);
}

GraphicsColumn::~GraphicsColumn() = default;

void GraphicsColumn::storeConnectionRoutes()
{
}

QSharedPointer<QUndoCommand> GraphicsColumn::createMoveUndoCommand()
{
    if (samePosition(pos(), oldPos_))
    {
        // An empty command without children: the release handler drops it, since the position did
        // not change either.
        return QSharedPointer<QUndoCommand>(new QUndoCommand());
    }
    return QSharedPointer<QUndoCommand>(new GraphicsColumnMoveCommand(layout_, this, oldPos_));
}

void GraphicsColumn::setColumnDesc(QSharedPointer<ColumnDesc> desc)
{
    desc_ = desc;

    const ColumnTypes::ColumnContentType type = desc_->getContentType();
    if (type == ColumnTypes::IO)
    {
        desc_->setAllowedItems(ColumnTypes::INTERFACE);
    }
    else if (type == ColumnTypes::BUSES)
    {
        desc_->setAllowedItems(ColumnTypes::CHANNEL | ColumnTypes::BRIDGE);
    }
    else if (type == ColumnTypes::COMPONENTS)
    {
        desc_->setAllowedItems(ColumnTypes::COMPONENT);
    }

    // The new layout is not applied here: stacked items get a new x below, but their y waits for
    // the next placing.
    if (type == ColumnTypes::IO)
    {
        itemLayout_.reset(new VCollisionLayout<QGraphicsItem>(18));
    }
    else
    {
        itemLayout_.reset(new VStackedLayout<QGraphicsItem>(30));
    }

    // The rectangle needs its new width before the layout adds up the bounding widths of the
    // columns.
    setRect(0, 0, desc_->getWidth(), HEADER_HEIGHT);
    if (layout_)
    {
        layout_->updateColumnPositions();
    }
    setStackedItemsX();
    updateNameLabel();
}

QSharedPointer<ColumnDesc> GraphicsColumn::getColumnDesc() const
{
    return desc_;
}

QString GraphicsColumn::name() const
{
    return desc_->name();
}

QList<QGraphicsItem*> GraphicsColumn::getItems() const
{
    return items_;
}

void GraphicsColumn::setWidth(unsigned int width)
{
    desc_->setWidth(width);
    setRect(0, 0, desc_->getWidth(), HEADER_HEIGHT);
    if (layout_)
    {
        layout_->updateColumnPositions();
    }
    setStackedItemsX();
    updateNameLabel();
}

void GraphicsColumn::setOffsetY(qreal y)
{
    // Only the header's rectangle moves inside the column; the column's own position and the
    // stacked items stay.
    setRect(0, y, desc_->getWidth(), HEADER_HEIGHT);
    nameLabel_->setY(y + 5);
}

bool GraphicsColumn::isAllowedItemsValid(unsigned int allowedItems) const
{
    return std::all_of(items_.cbegin(), items_.cend(),
        [this, allowedItems](QGraphicsItem* item) { return isItemAllowed(item, allowedItems); });
}

void GraphicsColumn::addItem(QGraphicsItem* item, bool load)
{
    if (!load)
    {
        stackItem(item, true);
        return;
    }
    // The old stack may be this column itself. setParentItem() then changes nothing, so this call
    // alone keeps the item from standing in items_ twice.
    if (auto* oldStack = dynamic_cast<IGraphicsItemStack*>(item->parentItem()))
    {
        oldStack->removeItem(item);
    }

    // Taken before the parent changes: setParentItem() keeps pos(), so the scene position would be
    // a different one afterwards.
    QPointF newPos = mapFromScene(item->scenePos());
    newPos.setX(desc_->getWidth() * 0.5);

    item->setParentItem(this);
    item->setPos(newPos);
    // Drawn behind the column, so that the header covers the items when setOffsetY() brings it
    // down over them.
    item->setFlag(ItemStacksBehindParent);

    // Keeps the list sorted by y without moving any other item: with items at 60, 120 and 180, a
    // new one at 120 goes in third, just before 180.
    auto later = std::find_if(
        items_.begin(), items_.end(), [item](QGraphicsItem* stacked) { return stacked->y() > item->y(); });
    items_.insert(later, item);
}

void GraphicsColumn::addItems(const QList<QGraphicsItem*>& items)
{
    QList<QGraphicsItem*> joining;
    for (QGraphicsItem* item : items)
    {
        // An endpoint without a parent is in no stack yet, so it can be laid out apart; other
        // items take the usual way.
        const bool laidOutside = !item->parentItem() && dynamic_cast<ConnectionEndpoint*>(item);
        if (laidOutside && item->scene())
        {
            // From here on no scene owns the item, until setParentItem() below gives it to the
            // column.
            item->scene()->removeItem(item);
        }
        stackItem(item, !laidOutside);
        if (laidOutside)
        {
            joining.append(item);
        }
    }
    for (QGraphicsItem* item : joining)
    {
        item->setParentItem(this);
        item->setFlag(ItemStacksBehindParent);
        // The cast holds because only items that passed the dynamic_cast above are in the list.
        // Their moves were made outside the scene, so the final position is announced here, once
        // for each.
        static_cast<ConnectionEndpoint*>(item)->notifyScenePositionChanged();
    }
}

void GraphicsColumn::stackItem(QGraphicsItem* item, bool joinNow)
{
    if (auto* oldStack = dynamic_cast<IGraphicsItemStack*>(item->parentItem()))
    {
        oldStack->removeItem(item);
    }

    QPointF newPos = mapFromScene(item->scenePos());
    newPos.setX(desc_->getWidth() * 0.5);

    if (joinNow)
    {
        item->setParentItem(this);
    }
    // The position is in the column's coordinates even while the item has no parent; it becomes
    // right in the scene once the column is made the parent.
    item->setPos(newPos);
    if (joinNow)
    {
        item->setFlag(ItemStacksBehindParent);
    }

    items_.append(item);
    itemLayout_->updateItemMove(items_, item, MIN_Y_PLACEMENT);
    itemLayout_->setItemPos(items_, item, halfWidth(), MIN_Y_PLACEMENT);
}

void GraphicsColumn::restoreItem(QGraphicsItem* item)
{
    addItem(item, dynamic_cast<VCollisionLayout<QGraphicsItem>*>(itemLayout_.data()) != nullptr);
}

void GraphicsColumn::removeItem(QGraphicsItem* item)
{
    // The item stays a child of the column. For an item that is not in the list this only lays out
    // the rest again, so a second call through itemChange() does no harm to the list.
    items_.removeAll(item);
    itemLayout_->updateItemPositions(items_, halfWidth(), MIN_Y_PLACEMENT);
}

void GraphicsColumn::onMoveItem(QGraphicsItem* item)
{
    // During a drag the item is first ordered among its neighbours, then offered to a nested stack
    // it overlaps, then to the column under it. The first hand-over ends the method, and the new
    // holder carries on with its own onMoveItem().
    itemLayout_->updateItemMove(items_, item, MIN_Y_PLACEMENT);

    const QList<QGraphicsItem*> stacked = items_;
    for (QGraphicsItem* candidate : stacked)
    {
        auto* nested = dynamic_cast<IGraphicsItemStack*>(candidate);
        if (candidate == item || nested == nullptr || !nested->isItemAllowed(item))
        {
            continue;
        }
        const QRectF overlap = item->sceneBoundingRect().intersected(candidate->sceneBoundingRect());
        // Only the height is compared, but rectangles that do not meet sideways give an empty
        // overlap of height 0. An item from y 90 to 135 over a tall box that begins at 100
        // overlaps it by 35 and moves in.
        if (overlap.height() >= NESTED_STACK_OVERLAP)
        {
            removeItem(item);
            setZValue(0);
            const QPointF newPos = nested->mapStackFromScene(item->scenePos());
            item->setParentItem(candidate);
            item->setPos(newPos);
            // Inside a box the item has to be drawn over its parent, not behind it as under a
            // column's header.
            item->setFlag(ItemStacksBehindParent, false);
            nested->onMoveItem(item);
            return;
        }
    }

    if (itemsCanMoveBetweenColumns_ && layout_)
    {
        GraphicsColumn* column = layout_->findColumnAt(item->scenePos());
        if (column && column != this && column->isItemAllowed(item))
        {
            moveItemToColumn(item, column);
            return;
        }
    }

    // The item is still in this column, which is raised above its neighbours so that they do not
    // cover the item; onReleaseItem() lowers it again.
    setZValue(DRAG_Z);
}

void GraphicsColumn::onReleaseItem(QGraphicsItem* item)
{
    setZValue(0);
    itemLayout_->setItemPos(items_, item, halfWidth(), MIN_Y_PLACEMENT);
}

void GraphicsColumn::updateItemPositions()
{
    // The hold stops only this re-lay; adding or removing an item still calls the layout.
    if (held_)
    {
        return;
    }
    itemLayout_->updateItemPositions(items_, halfWidth(), MIN_Y_PLACEMENT);
}

void GraphicsColumn::holdItemPositions(bool hold)
{
    // Set before the re-lay, which would otherwise still be held back.
    held_ = hold;
    if (!hold)
    {
        updateItemPositions();
    }
}

QPointF GraphicsColumn::mapStackToScene(const QPointF& pos) const
{
    return mapToScene(pos);
}

QPointF GraphicsColumn::mapStackFromScene(const QPointF& pos) const
{
    return mapFromScene(pos);
}

bool GraphicsColumn::isItemAllowed(QGraphicsItem* item) const
{
    return isItemAllowed(item, desc_->getAllowedItems());
}

ColumnTypes::ColumnContentType GraphicsColumn::getContentType() const
{
    return desc_->getContentType();
}

void GraphicsColumn::storeAllConnectionRoutes()
{
    if (scene() == nullptr)
    {
        return;
    }
    // Forms a pair with createMoveUndoCommandWithRoutes(), which ends on each connection the
    // update begun here; this one has to run before the column moves.
    for (QGraphicsItem* item : scene()->items())
    {
        if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
        {
            connection->beginUpdatePosition();
        }
    }
}

QSharedPointer<QUndoCommand> GraphicsColumn::createMoveUndoCommandWithRoutes()
{
    // Made even for a column that stands still; the release handler then keeps it only if a
    // connection added a child command.
    QSharedPointer<QUndoCommand> command(new GraphicsColumnMoveCommand(layout_, this, oldPos_));
    if (scene())
    {
        for (QGraphicsItem* item : scene()->items())
        {
            if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
            {
                connection->endUpdatePosition(command.data());
            }
        }
    }
    return command;
}

void GraphicsColumn::setItemLayout(QSharedPointer<IVGraphicsLayout<QGraphicsItem>> itemLayout)
{
    // Lasts until the next setColumnDesc(), which chooses by content type again.
    itemLayout_ = itemLayout;
}

GraphicsColumnLayout* GraphicsColumn::getLayout() const
{
    return layout_;
}

QPointF GraphicsColumn::getOldPosition() const
{
    return oldPos_;
}

void GraphicsColumn::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsRectItem::hoverEnterEvent(event);
    // Override cursors form a stack in QApplication. The flag lets one be pushed only if none of
    // ours is there, so that each push is met by one restore.
    if (!isLocked() && isNearRightEdge(event->pos()) && !nearResizeArea_)
    {
        QApplication::setOverrideCursor(QCursor(Qt::SplitHCursor));
        nearResizeArea_ = true;
    }
}

void GraphicsColumn::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsRectItem::hoverMoveEvent(event);
    if (isLocked())
    {
        return;
    }
    const bool near = isNearRightEdge(event->pos());
    if (near && !nearResizeArea_)
    {
        QApplication::setOverrideCursor(QCursor(Qt::SplitHCursor));
        nearResizeArea_ = true;
    }
    else if (!near && nearResizeArea_)
    {
        QApplication::restoreOverrideCursor();
        nearResizeArea_ = false;
    }
}

void GraphicsColumn::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsRectItem::hoverLeaveEvent(event);
    if (nearResizeArea_)
    {
        QApplication::restoreOverrideCursor();
        nearResizeArea_ = false;
    }
}

void GraphicsColumn::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (nearResizeArea_)
    {
        // The base class is not called, so a press at the edge starts no move and leaves the
        // selection alone.
        oldWidth_ = desc_->getWidth();
        return;
    }
    QGraphicsRectItem::mousePressEvent(event);
    oldPos_ = pos();
    storeConnectionRoutes();
}

void GraphicsColumn::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (isLocked())
    {
        return;
    }
    if (nearResizeArea_)
    {
        // Widths go in steps of 20, less 1 for the pen, which adds half its width on both sides.
        // At x 255, 265 / 20 * 20 - 1 gives 259, and the bounding width is 260. Left of x 10 the
        // result is negative and becomes 0.
        const int requested = int(event->pos().x() + RESIZE_AREA) / 20 * 20 - 1;
        setWidth(unsigned(std::max(0, requested)));
        return;
    }
    QGraphicsRectItem::mouseMoveEvent(event);
    setZValue(DRAG_Z);
    if (layout_)
    {
        // The base class has let the column follow the mouse; the layout now keeps it within the
        // total width and reorders the columns.
        layout_->onMoveColumn(this);
    }
}

void GraphicsColumn::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    auto* diagram = dynamic_cast<DesignDiagram*>(scene());
    if (nearResizeArea_)
    {
        // The width was already applied during the drag; a drag that ends at the old width leaves
        // no command.
        const unsigned int width = desc_->getWidth();
        if (width != oldWidth_ && diagram)
        {
            diagram->getEditProvider()->addCommand(
                QSharedPointer<QUndoCommand>(new GraphicsColumnResizeCommand(this, oldWidth_, width)));
        }
        return;
    }

    QGraphicsRectItem::mouseReleaseEvent(event);
    setZValue(0);
    // The column is set into its slot before the positions are compared, so one that was dragged
    // about and came back to its old slot counts as unmoved.
    if (layout_)
    {
        QList<GraphicsColumn*> columns = layout_->getColumns();
        layout_->getHorizontalLayout()->setItemPos(columns, this, 0, 0);
    }
    if (diagram)
    {
        QSharedPointer<QUndoCommand> command = createMoveUndoCommand();
        if (command && (command->childCount() > 0 || !samePosition(pos(), oldPos_)))
        {
            diagram->getEditProvider()->addCommand(command);
        }
    }
}

QVariant GraphicsColumn::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        const qreal x = value.toPointF().x();
        // The position field is unsigned; a column never rests left of the first slot.
        desc_->setPosition(unsigned(std::max(0, int(x))));
        // The returned point replaces the requested one, so a column moves only sideways. An x of
        // 260.7 is stored as 260 in the description, while the item keeps the fraction.
        return QPointF(x, 0);
    }
    if (change == ItemChildRemovedChange)
    {
        // Comes for every child that gets another parent or is deleted, so items_ keeps no pointer
        // to an item that has gone.
        removeItem(value.value<QGraphicsItem*>());
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void GraphicsColumn::updateNameLabel()
{
    const int width = int(desc_->getWidth());
    nameLabel_->setHtml("<center>" + desc_->name() + "</center>");
    // A narrow column's label sticks out evenly on both sides: at width 100 the text is 140 wide
    // and starts at x -20.
    const qreal textWidth = std::max(width, int(MIN_LABEL_WIDTH));
    nameLabel_->setTextWidth(textWidth);
    nameLabel_->setPos((width - textWidth) / 2, 5);
}

void GraphicsColumn::setStackedItemsX()
{
    for (QGraphicsItem* item : items_)
    {
        item->setX(halfWidth());
    }
}

void GraphicsColumn::moveItemToColumn(QGraphicsItem* item, GraphicsColumn* column)
{
    const QPointF newPos = column->mapFromScene(item->scenePos());
    // The change of parent makes this column drop the item, through ItemChildRemovedChange in
    // itemChange().
    item->setParentItem(column);
    item->setPos(newPos);
    setZValue(0);
    column->onMoveItem(item);
}

int GraphicsColumn::halfWidth() const
{
    return int(desc_->getWidth() / 2);
}

bool GraphicsColumn::isLocked() const
{
    auto* diagram = dynamic_cast<DesignDiagram*>(scene());
    return diagram && diagram->isProtected();
}

bool GraphicsColumn::isNearRightEdge(const QPointF& pos) const
{
    // The area reaches 10 to either side of the edge, so a pointer slightly past it still counts.
    return std::abs(boundingRect().right() - pos.x()) <= RESIZE_AREA;
}
