#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class ConnectionEndpoint;
class GraphicsConnection;
class QGraphicsScene;
class QGraphicsTextItem;

// The diagram's grid: the point rounded to the nearest multiple of 10 in each coordinate, halves
// away from zero as QPointF::toPoint rounds them.
QPointF snapPointToGrid(const QPointF& point);

// True when the two points differ by more than 1e-12 in either coordinate: an item counts as
// moved, and a move command is made, only then.
bool positionsDiffer(const QPointF& first, const QPointF& second);

// The width of the text in the font.
qreal getTextWidth(const QString& text, const QFont& font);

// The text shortened with "..." until it fits the width with 20 units to spare.
QString elideName(const QString& text, const QFont& font, qreal width);

// Gives the label the HTML unless it was given that text last: each new text of a label is parsed
// and laid out anew, and ports set theirs several times as a design opens.
void setLabelHtml(QGraphicsTextItem* label, const QString& html);

// The connections among the scene's items, in the scene's order; none without a scene.
QList<GraphicsConnection*> connectionsIn(const QGraphicsScene* scene);

// The endpoint of the scene whose bounding rectangle lies nearest to the point, within the
// tolerance; among equally near ones the first in descending stacking order; null when none.
ConnectionEndpoint* findEndpointAt(const QPointF& point, QGraphicsScene* scene, qreal tolerance);
// The same among the endpoints that the filter takes.
ConnectionEndpoint* findEndpointAt(const QPointF& point, QGraphicsScene* scene, qreal tolerance,
    const std::function<bool(const ConnectionEndpoint*)>& takes);
