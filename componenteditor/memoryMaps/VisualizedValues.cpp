#include "VisualizedValues.h"

#include <docmodel/common/ExpressionParser.h>

#include <algorithm>
#include <limits>

namespace VisualizedValues
{

quint64 unsignedValue(const ExpressionParser& parser, const QString& expression)
{
    // toULongLong gives 0 for a text that is no such number.
    return parser.parseExpression(expression).toULongLong(nullptr, 10);
}

qint64 bitCountValue(const ExpressionParser& parser, const QString& expression)
{
    const quint64 value = unsignedValue(parser, expression);
    return static_cast<qint64>(std::min<quint64>(value, std::numeric_limits<qint64>::max()));
}

qint64 signedValue(const ExpressionParser& parser, const QString& expression)
{
    return parser.parseExpression(expression).toLongLong(nullptr, 10);
}

bool isPresent(const ExpressionParser& parser, const QString& isPresent)
{
    return isPresent.isEmpty() || signedValue(parser, isPresent) == 1;
}

}
