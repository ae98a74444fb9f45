#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QPointF>
#include <QString>

class QDomNode;

// The text form of diagram coordinates kept as attributes.
namespace CoordinateText
{
// General notation with at most six significant digits: 120, 12.5, 1.23457e+06.
DOCMODEL_EXPORT QString format(qreal coordinate);

// The decimal number of the text; 0 when the text is not a finite number.
DOCMODEL_EXPORT qreal parse(const QString& text);

// The point of the node's attributes "x" and "y".
DOCMODEL_EXPORT QPointF parsePoint(const QDomNode& node);
}
