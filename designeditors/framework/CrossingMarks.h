#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;

// The marks a connection paints where its route crosses another line or a component box.
namespace CrossingMarks
{
// Where a segment of the route that is not horizontal crosses a segment of the other route that
// is not vertical: a black dot when the two lines share an endpoint, otherwise grey gaps on this
// route so that the other line seems to pass over it. Thick lines leave wider gaps.
void drawConnectionCrossings(QPainter* painter, const QList<QPointF>& route, const QList<QPointF>& otherRoute,
    bool sharedEndpoint, bool thickLines, int penWidth);

// The part of the route that runs across the box, grey as if behind it.
void drawBoxCrossings(QPainter* painter, const QList<QPointF>& route, const QRectF& box, int penWidth);
}
