/*
 * Keeps the columns of a scene side by side and finds the column for an item or a point. The
 * horizontal layout orders and places the columns in columns_, while totalWidth_ holds the sum of
 * their bounding widths, which gives a new column its place and bounds a dragged one. Both have to
 * change together whenever a column comes, goes or changes its width.
 */
#include "GraphicsColumnLayout.h"

#include "GraphicsColumn.h"
#include "HStackedLayout.h"

#include <QGraphicsScene>
#include <QHash>

#include <algorithm>

GraphicsColumnLayout::GraphicsColumnLayout(QGraphicsScene* scene)
    : QObject()
    , scene_(scene)
    , layout_(new HStackedLayout<GraphicsColumn>(0))
{
}

GraphicsColumnLayout::~GraphicsColumnLayout()
{
    const QList<GraphicsColumn*> columns = columns_;
    // Emptied first, so that the list never holds a column that is already deleted. Columns taken
    // out by removeColumn() are not deleted here.
    columns_.clear();
    qDeleteAll(columns);
}

void GraphicsColumnLayout::addColumn(GraphicsColumn* column, bool placeAtEnd)
{
    if (column->scene() == nullptr && scene_)
    {
        scene_->addItem(column);
    }
    if (placeAtEnd)
    {
        // Uses the total before the new column is counted: after two columns 260 wide it starts at
        // 520.
        column->setPos(totalWidth_, 0);
    }
    // Brings the new header level with the others when the view is already scrolled.
    column->setOffsetY(offsetY_);

    columns_.append(column);
    totalWidth_ += boundingWidth(column);

    layout_->updateItemMove(columns_, column, 0);
    layout_->setItemPos(columns_, column, 0, 0);
}

void GraphicsColumnLayout::removeColumn(GraphicsColumn* column)
{
    // Keeps the width of an absent column from being subtracted.
    if (!columns_.contains(column))
    {
        return;
    }
    columns_.removeAll(column);
    totalWidth_ -= boundingWidth(column);
    layout_->updateItemPositions(columns_, 0, 0);
    if (column->scene())
    {
        // The scene gives up ownership, so the column now belongs to the caller;
        // GraphicsColumnAddCommand deletes it if it is destroyed while undone.
        column->scene()->removeItem(column);
    }
}

void GraphicsColumnLayout::addItem(QGraphicsItem* item)
{
    // An item that no column takes is left as it is.
    if (GraphicsColumn* column = firstColumnTaking(item))
    {
        column->addItem(item, false);
    }
}

void GraphicsColumnLayout::addItems(const QList<QGraphicsItem*>& items)
{
    // Columns do not meet: each takes its items in their order.
    QHash<GraphicsColumn*, QList<QGraphicsItem*>> byColumn;
    for (QGraphicsItem* item : items)
    {
        if (GraphicsColumn* column = firstColumnTaking(item))
        {
            byColumn[column].append(item);
        }
    }
    // Goes by the column list because the hash has no fixed order.
    for (GraphicsColumn* column : columns_)
    {
        if (byColumn.contains(column))
        {
            column->addItems(byColumn.value(column));
        }
    }
}

GraphicsColumn* GraphicsColumnLayout::firstColumnTaking(QGraphicsItem* item) const
{
    for (GraphicsColumn* column : columns_)
    {
        // Where several columns would take the item, the earliest in the list gets it.
        if (column->isItemAllowed(item))
        {
            return column;
        }
    }
    return nullptr;
}

GraphicsColumn* GraphicsColumnLayout::findColumnAt(const QPointF& scenePoint) const
{
    for (GraphicsColumn* column : columns_)
    {
        const QRectF rect = column->sceneBoundingRect();
        // The y is ignored because the rectangle covers only the header, while items hang below
        // it. The right edge is excluded, so a point on a shared border belongs to the right-hand
        // column.
        if (rect.left() <= scenePoint.x() && scenePoint.x() < rect.left() + rect.width())
        {
            return column;
        }
    }
    return nullptr;
}

void GraphicsColumnLayout::onMoveColumn(GraphicsColumn* column)
{
    // With a total of 780 and a column 260 wide, x stays between 0 and 520.
    const qreal x = std::max(0.0, std::min(column->x(), totalWidth_ - boundingWidth(column)));
    column->setPos(x, 0);
    column->update();
    layout_->updateItemMove(columns_, column, 0);
}

void GraphicsColumnLayout::onReleaseColumn(GraphicsColumn* column)
{
    onMoveColumn(column);
}

void GraphicsColumnLayout::updateColumnPositions()
{
    layout_->updateItemPositions(columns_, 0, 0);
    // Counted afresh, since a column that calls this has already changed its width and the old one
    // is unknown here.
    totalWidth_ = 0;
    for (GraphicsColumn* column : columns_)
    {
        totalWidth_ += boundingWidth(column);
    }
}

void GraphicsColumnLayout::setOffsetY(qreal y)
{
    for (GraphicsColumn* column : columns_)
    {
        column->setOffsetY(y);
    }
    // Kept for columns that are added later.
    offsetY_ = int(y);
}

void GraphicsColumnLayout::updateItemPositions()
{
    for (GraphicsColumn* column : columns_)
    {
        column->updateItemPositions();
    }
}

QList<GraphicsColumn*> GraphicsColumnLayout::getColumns() const
{
    return columns_;
}

QSharedPointer<IHGraphicsLayout<GraphicsColumn>> GraphicsColumnLayout::getHorizontalLayout() const
{
    return layout_;
}

qreal GraphicsColumnLayout::getTotalWidth() const
{
    return totalWidth_;
}

QGraphicsScene* GraphicsColumnLayout::getScene() const
{
    return scene_;
}

qreal GraphicsColumnLayout::boundingWidth(GraphicsColumn* column)
{
    // Includes the pen: a rectangle 259 wide with a pen of 1 counts as 260.
    return column->boundingRect().width();
}
