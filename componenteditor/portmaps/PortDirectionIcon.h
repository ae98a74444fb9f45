#pragma once

#include <docmodel/common/DirectionTypes.h>

#include <QIcon>
#include <QString>

// The pictures that mark a port's direction wherever port names are listed.
namespace PortDirectionIcon
{
// The resource path of the direction's picture; a cross for anything but the four directions.
QString pathFor(DirectionTypes::Direction direction);
QIcon iconFor(DirectionTypes::Direction direction);
}
