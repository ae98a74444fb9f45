/*
 * Paints the preview background as dots, which gridPoints computes for just the rectangle that Qt
 * asks to redraw.
 */
#include "GridScene.h"

#include <QPainter>

namespace
{
const int GRID_SIZE = 10;

// Truncated, then rounded towards zero to the grid: -15 gives -10, 15 gives 10.
int gridStart(qreal edge)
{
    const int truncated = static_cast<int>(edge);
    return truncated - truncated % GRID_SIZE;
}
}

GridScene::GridScene(QObject* parent) : QGraphicsScene(parent)
{
}

QVector<QPoint> GridScene::gridPoints(const QRectF& rect)
{
    QVector<QPoint> points;
    // With left -15 and width 40, x runs through -10, 0, 10 and 20; the end at 25 is exclusive, so
    // a point on the right or bottom edge is left out.
    for (int x = gridStart(rect.left()); x < rect.left() + rect.width(); x += GRID_SIZE)
    {
        for (int y = gridStart(rect.top()); y < rect.top() + rect.height(); y += GRID_SIZE)
        {
            points.append(QPoint(x, y));
        }
    }
    return points;
}

void GridScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->setWorldMatrixEnabled(true);
    painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    const QVector<QPoint> points = gridPoints(rect);
    painter->drawPoints(points.constData(), points.size());
}
