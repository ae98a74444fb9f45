/*
 * Shows memory map drawings in a scene and a view that are Qt children of the widget. Items are
 * added and removed from outside, and showEvent() brings the present ones up to date each time the
 * pane appears.
 */
#include "MemoryMapsVisualizer.h"

#include "MemoryMapGraphItem.h"
#include "MemoryMapScene.h"
#include "MemoryMapView.h"

#include <common/SummaryLabel.h>

#include <QApplication>
#include <QVBoxLayout>

MemoryMapsVisualizer::MemoryMapsVisualizer(QWidget* parent)
    : ItemVisualizer(parent),
      view_(new MemoryMapView(this)),
      scene_(new MemoryMapScene(this))
{
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setScene(scene_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SummaryLabel(tr("Memory maps visualization"), this), 0, Qt::AlignCenter);
    layout->addWidget(view_);
}

void MemoryMapsVisualizer::addMemoryMapItem(MemoryMapGraphItem* item)
{
    memoryMaps_.append(item);
    scene_->addMemoryMapItem(item);
    view_->centerOn(item->x() - 16, item->y());
}

void MemoryMapsVisualizer::removeMemoryMapItem(MemoryMapGraphItem* item)
{
    // The item must leave this list before its owner deletes it, or the next showEvent() would use
    // a dangling pointer.
    memoryMaps_.removeAll(item);
    scene_->removeMemoryMapItem(item);
}

QSize MemoryMapsVisualizer::minimumSizeHint() const
{
    return QSize(280, 80);
}

QSize MemoryMapsVisualizer::sizeHint() const
{
    return minimumSizeHint();
}

void MemoryMapsVisualizer::showEvent(QShowEvent* event)
{
    ItemVisualizer::showEvent(event);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Listeners are told first, so changes they make directly are already included in the refresh
    // below.
    emit displayed();
    for (MemoryMapGraphItem* item : memoryMaps_)
    {
        if (item->isPresent())
            item->recursiveRefresh();
    }
    // One repositioning after all the refreshes is enough, instead of one per item.
    scene_->rePosition();
    QApplication::restoreOverrideCursor();
}
