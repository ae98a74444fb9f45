/*
 * Helpers for the design diagrams: grid and position arithmetic, label texts, and searches through
 * a scene's items. They are free functions without state of their own; what setLabelHtml remembers
 * is kept in the label itself. Both searches go through all items of the scene and pick theirs by
 * dynamic cast, so their cost grows with the scene.
 */
#include "DiagramUtilities.h"

#include "ConnectionEndpoint.h"
#include "GraphicsConnection.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <cmath>
#include <limits>

namespace
{
const qreal GRID_SIZE = 10.0;
const qreal ELIDE_MARGIN = 20.0;

// Zero inside the rectangle or on its edge. For a rectangle from (0, 0) to (10, 10) and the point
// (13, 14) the gaps are 3 and 4, giving 25.
qreal squaredDistance(const QPointF& point, const QRectF& rect)
{
    const qreal dx = qMax(qMax(rect.left() - point.x(), point.x() - rect.right()), 0.0);
    const qreal dy = qMax(qMax(rect.top() - point.y(), point.y() - rect.bottom()), 0.0);
    return dx * dx + dy * dy;
}
}

QPointF snapPointToGrid(const QPointF& point)
{
    // Scaling down makes grid steps whole numbers: 14 becomes 1.4, rounds to 1 and gives 10, while
    // 15 gives 20.
    const QPoint rounded = QPointF(point.x() / GRID_SIZE, point.y() / GRID_SIZE).toPoint();
    return QPointF(rounded) * GRID_SIZE;
}

void setLabelHtml(QGraphicsTextItem* label, const QString& html)
{
    // The item data key under which a label keeps the HTML it was given last.
    const int LABEL_HTML_KEY = 0x4c48;
    // The comparison uses the stored text because toHtml() returns Qt's own rewritten markup. A
    // label without stored data reads as an empty string, so giving it empty HTML first does
    // nothing.
    if (label->data(LABEL_HTML_KEY).toString() == html)
    {
        return;
    }
    label->setData(LABEL_HTML_KEY, html);
    label->setHtml(html);
}

qreal getTextWidth(const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString elideName(const QString& text, const QFont& font, qreal width)
{
    if (width >= getTextWidth(text, font) + ELIDE_MARGIN || text.size() <= 1)
    {
        return text;
    }

    QString candidate;
    for (int removed = 1; removed < text.size(); ++removed)
    {
        candidate = text.left(text.size() - removed);
        if (width > getTextWidth(candidate, font) + ELIDE_MARGIN)
        {
            // Two more characters make way for the dots. At 10 units a character, "abcdefgh" in a
            // width of 90 first fits as "abcdef" (60 + 20) and becomes "abcd...".
            const QString kept = candidate.size() >= 2 ? candidate.left(candidate.size() - 2) : candidate;
            return kept + QStringLiteral("...");
        }
    }
    // Not even the first character fits with the margin, so it is returned alone, without dots.
    return candidate;
}

QList<GraphicsConnection*> connectionsIn(const QGraphicsScene* scene)
{
    QList<GraphicsConnection*> connections;
    if (scene)
    {
        for (QGraphicsItem* item : scene->items())
        {
            if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
            {
                connections.append(connection);
            }
        }
    }
    return connections;
}

ConnectionEndpoint* findEndpointAt(const QPointF& point, QGraphicsScene* scene, qreal tolerance)
{
    return findEndpointAt(point, scene, tolerance, [](const ConnectionEndpoint*) { return true; });
}

ConnectionEndpoint* findEndpointAt(const QPointF& point, QGraphicsScene* scene, qreal tolerance,
    const std::function<bool(const ConnectionEndpoint*)>& takes)
{
    if (!scene)
    {
        return nullptr;
    }

    ConnectionEndpoint* nearest = nullptr;
    qreal nearestDistance = std::numeric_limits<qreal>::max();
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items)
    {
        auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item);
        if (!endpoint || !takes(endpoint))
        {
            continue;
        }
        const qreal distance = squaredDistance(point, endpoint->sceneBoundingRect());
        // The strict comparison keeps the first of equally near endpoints.
        if (distance < nearestDistance)
        {
            nearest = endpoint;
            nearestDistance = distance;
        }
    }
    // Squares are compared to spare the root. With no endpoint taken, the distance is still the
    // largest qreal, beyond any ordinary tolerance. A tolerance of 0 accepts only points within or
    // on the rectangle.
    return nearestDistance <= tolerance * tolerance ? nearest : nullptr;
}

bool positionsDiffer(const QPointF& first, const QPointF& second)
{
    // Rounding noise does not count as a move: 0.1 + 0.2 and 0.3 differ by about 5.6e-17.
    return std::abs(first.x() - second.x()) > 1e-12 || std::abs(first.y() - second.y()) > 1e-12;
}
