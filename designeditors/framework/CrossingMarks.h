#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QPainter;

// The marks a connection paints where its route crosses another line or a component box. They
// are found once for a route and kept, then drawn on every paint.
namespace CrossingMarks
{
// A grey line over the route, or a black junction dot centred on the line's first point.
struct Mark
{
    QLineF line;
    bool junction = false;
};

// Where a segment of the route that is not horizontal crosses a segment of the other route that
// is not vertical: a black dot when the two lines share an endpoint, otherwise grey gaps on this
// route so that the other line seems to pass over it. Thick lines leave wider gaps.
void addConnectionCrossings(QVector<Mark>& marks, const QList<QPointF>& route, const QList<QPointF>& otherRoute,
    bool sharedEndpoint, bool thickLines);

// The part of the route that runs across the box, grey as if behind it.
void addBoxCrossings(QVector<Mark>& marks, const QList<QPointF>& route, const QRectF& box);

// Draws the marks in their order; the grey lines are a pixel wider than the connection's pen.
void draw(QPainter* painter, const QVector<Mark>& marks, int penWidth);
}
