#include "VisualizedValues.h"

#include <docmodel/component/MemoryValues.h>

#include <limits>

namespace VisualizedValues
{

quint64 unsignedValue(const ExpressionParser& parser, const QString& expression)
{
    bool ok = false;
    const quint64 value = MemoryValues::toUnsigned(parser, expression, &ok);
    return ok ? value : 0;
}

int intValue(const ExpressionParser& parser, const QString& expression)
{
    const quint64 value = unsignedValue(parser, expression);
    return static_cast<int>(std::min<quint64>(value, std::numeric_limits<int>::max()));
}

bool isPresent(const ExpressionParser& parser, const QString& isPresent)
{
    return isPresent.isEmpty() || MemoryValues::toSigned(parser, isPresent) == 1;
}

}
