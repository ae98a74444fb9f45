/*
 * Ties a strip and a marker to one visualizer item: the strip decides the state, the marker only
 * mirrors it.
 */
#pragma once

#include "VisualizerItem.h"

#include <QPen>

class GraphicsExpandCollapseItem;
class QGraphicsPixmapItem;

// A visualizer item whose child items a strip at its left edge shows or hides.
class ExpandableItem : public VisualizerItem
{
    Q_OBJECT

public:
    explicit ExpandableItem(QGraphicsItem* parent = nullptr);
    ~ExpandableItem() override = default;

    virtual bool isExpanded() const;
    virtual void setExpansionBrush(QBrush brush);
    virtual void setExpansionPen(QPen pen);
    virtual void setExpansionRectVisible(bool visible);

    void setDefaultBrush(QBrush brush) override;

    GraphicsExpandCollapseItem* expandCollapseControl() const { return expandCollapseItem_; }
    QGraphicsPixmapItem* collapseMarker() const { return collapseMarker_; }

signals:
    void expandStateChanged();

public slots:
    // Runs on the strip's stateChanged. A direct call switches the children and the marker but
    // does not set the state that isExpanded() reads from the strip.
    virtual void onExpandStateChange(bool expanded);
    // Concerns the marker alone; setExpansionRectVisible() does the same for the strip.
    virtual void setShowExpandableItem(bool show);

protected slots:
    void reorganizeChildren() override;

private:
    void updateControl();
    void showMarkerImage(const QString& path);

    // Both are child items of this one and are deleted with it.
    GraphicsExpandCollapseItem* expandCollapseItem_;
    QGraphicsPixmapItem* collapseMarker_;
};
