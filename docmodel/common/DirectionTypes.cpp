#include "DirectionTypes.h"

namespace
{
const char* const DIRECTION_NAMES[] = {"in", "out", "inout", "phantom"};
}

DirectionTypes::Direction DirectionTypes::str2Direction(QString text, Direction fallback)
{
    for (int i = IN; i < DIRECTION_INVALID; ++i)
    {
        if (text == QLatin1String(DIRECTION_NAMES[i]))
        {
            return static_cast<Direction>(i);
        }
    }
    return fallback;
}

QString DirectionTypes::direction2Str(Direction direction)
{
    if (direction >= IN && direction < DIRECTION_INVALID)
    {
        return QLatin1String(DIRECTION_NAMES[direction]);
    }
    return QString();
}

DirectionTypes::Direction DirectionTypes::convert2Mirrored(Direction direction)
{
    switch (direction)
    {
    case IN:
        return OUT;
    case OUT:
        return IN;
    case INOUT:
    case PHANTOM:
        return direction;
    default:
        return DIRECTION_INVALID;
    }
}
