/*
 * Folds an item's visualizer children away and back. The strip holds the expanded state and
 * signals a change; the slot here then shows or hides the children, swaps the marker's picture and
 * passes the news on through its own signal. Strip and marker lie left of the item's origin, and
 * the strip is as high as the item, so its rectangle has to be renewed when that height changes.
 */
#include "ExpandableItem.h"

#include "GraphicsExpandCollapseItem.h"

#include <QGraphicsPixmapItem>
#include <QPixmap>

namespace
{
const QString COLLAPSED_IMAGE = QStringLiteral(":/icons/common/graphics/triangle_arrow_right.png");
const QString EXPANDED_IMAGE = QStringLiteral(":/icons/common/graphics/triangle_arrow_down.png");
const qreal STRIP_WIDTH = 16;
}

ExpandableItem::ExpandableItem(QGraphicsItem* parent)
    : VisualizerItem(parent),
      expandCollapseItem_(new GraphicsExpandCollapseItem(this)),
      collapseMarker_(new QGraphicsPixmapItem(this))
{
    connect(expandCollapseItem_, &GraphicsExpandCollapseItem::stateChanged,
        this, &ExpandableItem::onExpandStateChange, Qt::UniqueConnection);

    // Stays hidden until setShowExpandableItem(true), while the strip shows from the start.
    collapseMarker_->hide();
    showMarkerImage(COLLAPSED_IMAGE);
    collapseMarker_->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    collapseMarker_->setZValue(1);

    expandCollapseItem_->show();
    updateControl();
}

bool ExpandableItem::isExpanded() const
{
    return expandCollapseItem_->isExpanded();
}

void ExpandableItem::setExpansionBrush(QBrush brush)
{
    expandCollapseItem_->setBrush(brush);
}

void ExpandableItem::setExpansionPen(QPen pen)
{
    expandCollapseItem_->setPen(pen);
}

void ExpandableItem::setExpansionRectVisible(bool visible)
{
    expandCollapseItem_->setVisible(visible);
}

void ExpandableItem::setDefaultBrush(QBrush brush)
{
    VisualizerItem::setDefaultBrush(brush);
    setExpansionBrush(brush);
}

void ExpandableItem::onExpandStateChange(bool expanded)
{
    for (QGraphicsItem* child : childItems())
    {
        // Only direct children of this kind are switched; the marker is a plain pixmap item and
        // keeps its own visibility.
        if (dynamic_cast<VisualizerItem*>(child))
            child->setVisible(expanded);
    }

    if (expanded)
    {
        reorganizeChildren();
        showMarkerImage(EXPANDED_IMAGE);
    }
    else
    {
        // Folding only fits the strip to the height; the children are not laid out anew.
        updateControl();
        showMarkerImage(COLLAPSED_IMAGE);
    }
    emit expandStateChanged();
}

void ExpandableItem::setShowExpandableItem(bool show)
{
    collapseMarker_->setVisible(show);
}

void ExpandableItem::reorganizeChildren()
{
    updateControl();
    VisualizerItem::reorganizeChildren();
}

void ExpandableItem::updateControl()
{
    // The strip spans x from -16 to 0; the marker, up to 16 wide, lies over it from y 12 on.
    expandCollapseItem_->setRect(-STRIP_WIDTH, 0, STRIP_WIDTH, itemTotalRect().height());
    collapseMarker_->setPos(-STRIP_WIDTH, 12);
}

void ExpandableItem::showMarkerImage(const QString& path)
{
    collapseMarker_->setPixmap(QPixmap(path).scaled(16, 16, Qt::KeepAspectRatio, Qt::FastTransformation));
}
