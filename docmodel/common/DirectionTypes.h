#pragma once

#include "DocmodelExport.h"

#include <QString>

namespace DirectionTypes
{
enum Direction : int
{
    IN = 0,
    OUT,
    INOUT,
    PHANTOM,
    DIRECTION_INVALID
};

// Exact comparison; any other text gives the fallback.
DOCMODEL_EXPORT Direction str2Direction(QString text, Direction fallback);
DOCMODEL_EXPORT QString direction2Str(Direction direction);
// The direction seen from the mirrored side.
DOCMODEL_EXPORT Direction convert2Mirrored(Direction direction);
}
