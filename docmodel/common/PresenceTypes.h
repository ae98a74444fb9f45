#pragma once

#include "DocmodelExport.h"

#include <QString>

namespace PresenceTypes
{
enum Presence : int
{
    ILLEGAL = 0,
    OPTIONAL,
    REQUIRED,
    UNSPECIFIED
};

// Exact comparison; any other text gives the fallback.
DOCMODEL_EXPORT Presence str2Presence(QString text, Presence fallback);
DOCMODEL_EXPORT QString presence2Str(Presence presence);
}
