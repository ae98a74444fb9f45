/*
 * Passes changes of the view's width on to its scene and turns the two extra mouse buttons into
 * horizontal scroll steps.
 */
#include "MemoryMapView.h"

#include "MemoryMapScene.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

MemoryMapView::MemoryMapView(QWidget* parent)
    : QGraphicsView(parent)
{
}

void MemoryMapView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // A change of height alone, such as 700x300 to 700x400, leaves the scene as it is.
    if (event->size().width() == event->oldSize().width())
        return;

    if (auto* memoryScene = qobject_cast<MemoryMapScene*>(scene()))
        memoryScene->setWidth(event->size().width());
    event->accept();
}

void MemoryMapView::mousePressEvent(QMouseEvent* event)
{
    QScrollBar* bar = horizontalScrollBar();
    if (event->button() == Qt::XButton1)
    {
        if (bar)
            bar->setValue(bar->value() - bar->singleStep());
        // Returning here keeps the press from QGraphicsView, so it selects nothing and reaches no
        // item.
        return;
    }
    if (event->button() == Qt::XButton2)
    {
        if (bar)
            bar->setValue(bar->value() + bar->singleStep());
        return;
    }
    QGraphicsView::mousePressEvent(event);
}
