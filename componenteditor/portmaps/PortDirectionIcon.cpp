/*
 * Chooses a resource picture by port direction, with the paths kept in one switch so that a table
 * cell and a combo box entry show the same picture.
 */
#include "PortDirectionIcon.h"

QString PortDirectionIcon::pathFor(DirectionTypes::Direction direction)
{
    switch (direction)
    {
    case DirectionTypes::IN:
        return QStringLiteral(":icons/common/graphics/control-180.png");
    case DirectionTypes::OUT:
        return QStringLiteral(":icons/common/graphics/control.png");
    case DirectionTypes::INOUT:
        return QStringLiteral(":icons/common/graphics/control-dual.png");
    case DirectionTypes::PHANTOM:
        return QStringLiteral(":icons/common/graphics/draw-triangle3.png");
    default:
        return QStringLiteral(":icons/common/graphics/cross.png");
    }
}

QIcon PortDirectionIcon::iconFor(DirectionTypes::Direction direction)
{
    // Builds a new icon on each call and keeps none, so callers own what they get.
    return QIcon(pathFor(direction));
}
