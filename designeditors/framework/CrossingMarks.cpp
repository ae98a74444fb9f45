#include "CrossingMarks.h"

#include <QLineF>
#include <QPainter>
#include <QVector2D>

namespace
{
const QColor CROSSING_COLOR(160, 160, 160);
const qreal JUNCTION_RADIUS = 5;
const qreal GAP_END = 10;
const qreal THIN_GAP = 3;
const qreal THICK_GAP = 4;
const qreal EDGE_MARK_FORWARD = 5;
const qreal EDGE_MARK_BACK = 10;
// Crossings this close to a segment's end leave no gap on that side.
const qreal MIN_GAP_ROOM = 0.5;

QPen crossingPen(int penWidth)
{
    return QPen(CROSSING_COLOR, penWidth + 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPointF direction(const QLineF& segment)
{
    return QVector2D(segment.p2() - segment.p1()).normalized().toPointF();
}

void drawEdgeMark(QPainter* painter, const QLineF& segment, const QPointF& crossing)
{
    const QPointF forward = direction(segment);
    const qreal a = QLineF(crossing, segment.p1()).length();
    const qreal b = QLineF(crossing, segment.p2()).length();
    painter->drawLine(crossing + forward * qMin(b, EDGE_MARK_FORWARD),
        crossing - forward * qMin(a, EDGE_MARK_BACK) * 0.5);
}

bool crosses(const QLineF& segment, const QLineF& edge, QPointF& crossing)
{
    return segment.intersects(edge, &crossing) == QLineF::BoundedIntersection;
}
}

void CrossingMarks::drawConnectionCrossings(QPainter* painter, const QList<QPointF>& route,
    const QList<QPointF>& otherRoute, bool sharedEndpoint, bool thickLines, int penWidth)
{
    const qreal gap = thickLines ? THICK_GAP : THIN_GAP;
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        const QLineF segment(route.at(i), route.at(i + 1));
        if (qFuzzyCompare(segment.y1(), segment.y2()))
        {
            continue;
        }
        for (int j = 0; j + 1 < otherRoute.size(); ++j)
        {
            const QLineF otherSegment(otherRoute.at(j), otherRoute.at(j + 1));
            QPointF crossing;
            if (qFuzzyCompare(otherSegment.x1(), otherSegment.x2()) || !crosses(segment, otherSegment, crossing))
            {
                continue;
            }

            if (sharedEndpoint)
            {
                painter->setPen(QPen(Qt::black, 0));
                painter->setBrush(Qt::black);
                painter->drawEllipse(crossing, JUNCTION_RADIUS, JUNCTION_RADIUS);
                continue;
            }

            const QPointF forward = direction(segment);
            const qreal a = QLineF(crossing, segment.p1()).length();
            const qreal b = QLineF(crossing, segment.p2()).length();
            painter->setPen(crossingPen(penWidth));
            if (b > MIN_GAP_ROOM)
            {
                painter->drawLine(crossing + forward * qMin(b, gap), crossing + forward * qMin(b, GAP_END));
            }
            if (a > MIN_GAP_ROOM)
            {
                painter->drawLine(crossing - forward * qMin(a, gap), crossing - forward * qMin(a, GAP_END));
            }
        }
    }
}

void CrossingMarks::drawBoxCrossings(QPainter* painter, const QList<QPointF>& route, const QRectF& box,
    int penWidth)
{
    const QLineF left(box.topLeft(), box.bottomLeft());
    const QLineF right(box.topRight(), box.bottomRight());
    const QLineF top(box.topLeft(), box.topRight());
    const QLineF bottom(box.bottomLeft(), box.bottomRight());

    painter->setPen(crossingPen(penWidth));
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        const QLineF segment(route.at(i), route.at(i + 1));

        QPointF leftCrossing;
        QPointF rightCrossing;
        if (crosses(segment, left, leftCrossing) && crosses(segment, right, rightCrossing))
        {
            drawEdgeMark(painter, segment, leftCrossing);
            drawEdgeMark(painter, segment, rightCrossing);
            painter->drawLine(leftCrossing, rightCrossing);
        }

        QPointF topCrossing;
        QPointF bottomCrossing;
        const bool crossesTop = crosses(segment, top, topCrossing);
        const bool crossesBottom = crosses(segment, bottom, bottomCrossing);
        if (crossesTop)
        {
            drawEdgeMark(painter, segment, topCrossing);
        }
        if (crossesBottom)
        {
            drawEdgeMark(painter, segment, bottomCrossing);
        }
        if (crossesTop && crossesBottom)
        {
            painter->drawLine(topCrossing, bottomCrossing);
        }
    }
}
