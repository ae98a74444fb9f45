/*
 * Converts diagram coordinates to and from attribute text, reading unusable text as 0 so that a
 * point always results.
 */
#include "CoordinateText.h"

#include <QDomNamedNodeMap>
#include <QDomNode>

#include <cmath>

QString CoordinateText::format(qreal coordinate)
{
    return QString::number(coordinate, 'g', 6);
}

qreal CoordinateText::parse(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QPointF CoordinateText::parsePoint(const QDomNode& node)
{
    const QDomNamedNodeMap attributes = node.attributes();
    return QPointF(parse(attributes.namedItem(QStringLiteral("x")).nodeValue()),
        parse(attributes.namedItem(QStringLiteral("y")).nodeValue()));
}
