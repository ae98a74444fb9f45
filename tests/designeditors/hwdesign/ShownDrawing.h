#pragma once

// What the view of a HW design tab shows of its drawing, for the tests and the pictures that
// check it.

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace ShownDrawing
{
// The scene area that the view shows.
inline QRectF shownArea(const QGraphicsView& view)
{
    return view.mapToScene(view.viewport()->rect()).boundingRect();
}

// The instance boxes and the columns' headers in their own place at the top of the scene.
inline QRectF drawing(const HWDesignWidget& tab)
{
    QRectF bounds;
    for (ComponentItem* instance : tab.getInstances())
    {
        bounds |= instance->sceneBoundingRect();
    }
    for (GraphicsColumn* column : tab.getDiagram()->getLayout()->getColumns())
    {
        bounds |= QRectF(column->scenePos(), column->rect().size());
    }
    return bounds;
}

// Where the columns' headers stand against the top of the shown area; empty when at it.
inline QStringList headersAwayFromTheTop(const HWDesignWidget& tab)
{
    const qreal top = shownArea(*tab.getView()).top();
    QStringList away;
    for (GraphicsColumn* column : tab.getDiagram()->getLayout()->getColumns())
    {
        const qreal header = column->sceneBoundingRect().top();
        if (qAbs(header - top) > 1)
        {
            away.append(QStringLiteral("%1 at %2, the view's top at %3").arg(column->name()).arg(header).arg(top));
        }
    }
    return away;
}

// The whole drawing of the scene as a fresh paint gives it, crossing marks included. Qt keeps
// the pixmap of a label's shadow across moves of its item, placed again to the nearest pixel, so
// the shadows are drawn anew.
inline QImage picture(QGraphicsScene& scene)
{
    for (QGraphicsItem* item : scene.items())
    {
        if (item->graphicsEffect())
        {
            item->update();
        }
    }
    const QRectF area = scene.itemsBoundingRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(), area.size()), area);
    return image;
}
}
