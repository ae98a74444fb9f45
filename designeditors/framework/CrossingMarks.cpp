/*
 * Turns the crossings of a route into a list of grey lines and black dots, and paints such a list.
 * The two add functions test each segment pair by pair and append to the caller's list without
 * clearing it, so marks from several other lines and boxes can gather in one list. draw then needs
 * neither the routes nor the boxes.
 */
#include "CrossingMarks.h"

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

void addLine(QVector<CrossingMarks::Mark>& marks, const QPointF& from, const QPointF& to)
{
    marks.append(CrossingMarks::Mark{QLineF(from, to), false});
}

void addEdgeMark(QVector<CrossingMarks::Mark>& marks, const QLineF& segment, const QPointF& crossing)
{
    const QPointF forward = direction(segment);
    const qreal a = QLineF(crossing, segment.p1()).length();
    const qreal b = QLineF(crossing, segment.p2()).length();
    // Reaches at most 5 forward and, because of the half, at most 5 back, without leaving the
    // segment. With 30 behind the crossing and 3 ahead the line runs from 3 ahead to 5 behind.
    addLine(marks, crossing + forward * qMin(b, EDGE_MARK_FORWARD), crossing - forward * qMin(a, EDGE_MARK_BACK) * 0.5);
}

// Counts a point only if it lies within both segments; parallel lines do not cross, even when one
// lies on the other. The value of crossing is meaningful only when the result is true.
bool crosses(const QLineF& segment, const QLineF& edge, QPointF& crossing)
{
    return segment.intersects(edge, &crossing) == QLineF::BoundedIntersection;
}
}

void CrossingMarks::addConnectionCrossings(QVector<Mark>& marks, const QList<QPointF>& route,
    const QList<QPointF>& otherRoute, bool sharedEndpoint, bool thickLines)
{
    const qreal gap = thickLines ? THICK_GAP : THIN_GAP;
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        const QLineF segment(route.at(i), route.at(i + 1));
        // With horizontal segments skipped here and vertical ones skipped in the other route, a
        // right-angled crossing is marked on one of the two connections, not on both.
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
                // draw uses just the first point of a junction, so the line has no length.
                marks.append(Mark{QLineF(crossing, crossing), true});
                continue;
            }

            const QPointF forward = direction(segment);
            const qreal a = QLineF(crossing, segment.p1()).length();
            const qreal b = QLineF(crossing, segment.p2()).length();
            // A line on each side starts at the gap and ends at most GAP_END away, cut off at the
            // segment's end. With thin lines, 6 ahead and 50 behind, they cover 3 to 6 ahead and 3
            // to 10 behind.
            if (b > MIN_GAP_ROOM)
            {
                addLine(marks, crossing + forward * qMin(b, gap), crossing + forward * qMin(b, GAP_END));
            }
            if (a > MIN_GAP_ROOM)
            {
                addLine(marks, crossing - forward * qMin(a, gap), crossing - forward * qMin(a, GAP_END));
            }
        }
    }
}

void CrossingMarks::addBoxCrossings(QVector<Mark>& marks, const QList<QPointF>& route, const QRectF& box)
{
    const QLineF left(box.topLeft(), box.bottomLeft());
    const QLineF right(box.topRight(), box.bottomRight());
    const QLineF top(box.topLeft(), box.topRight());
    const QLineF bottom(box.bottomLeft(), box.bottomRight());

    for (int i = 0; i + 1 < route.size(); ++i)
    {
        const QLineF segment(route.at(i), route.at(i + 1));

        QPointF leftCrossing;
        QPointF rightCrossing;
        // The sides are marked only when the segment passes through both; one that ends inside the
        // box gets no mark there. Top and bottom crossings below are each marked on their own, and
        // the stretch between them only when both exist.
        if (crosses(segment, left, leftCrossing) && crosses(segment, right, rightCrossing))
        {
            addEdgeMark(marks, segment, leftCrossing);
            addEdgeMark(marks, segment, rightCrossing);
            addLine(marks, leftCrossing, rightCrossing);
        }

        QPointF topCrossing;
        QPointF bottomCrossing;
        const bool crossesTop = crosses(segment, top, topCrossing);
        const bool crossesBottom = crosses(segment, bottom, bottomCrossing);
        if (crossesTop)
        {
            addEdgeMark(marks, segment, topCrossing);
        }
        if (crossesBottom)
        {
            addEdgeMark(marks, segment, bottomCrossing);
        }
        if (crossesTop && crossesBottom)
        {
            addLine(marks, topCrossing, bottomCrossing);
        }
    }
}

void CrossingMarks::draw(QPainter* painter, const QVector<Mark>& marks, int penWidth)
{
    const QPen grey = crossingPen(penWidth);
    // Tells whether the grey pen is set, so that a run of lines sets it once. A junction replaces
    // the pen, and the next line has to set it again.
    bool greyPen = false;
    for (const Mark& mark : marks)
    {
        if (mark.junction)
        {
            painter->setPen(QPen(Qt::black, 0));
            painter->setBrush(Qt::black);
            painter->drawEllipse(mark.line.p1(), JUNCTION_RADIUS, JUNCTION_RADIUS);
            greyPen = false;
            continue;
        }
        if (!greyPen)
        {
            painter->setPen(grey);
            greyPen = true;
        }
        painter->drawLine(mark.line);
    }
}
