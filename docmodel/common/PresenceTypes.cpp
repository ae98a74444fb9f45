/*
 * Converts between presence values and their lower-case words, matching text exactly, so
 * "Required" yields the fallback.
 */
#include "PresenceTypes.h"

PresenceTypes::Presence PresenceTypes::str2Presence(QString text, Presence fallback)
{
    if (text == QLatin1String("illegal"))
    {
        return ILLEGAL;
    }
    if (text == QLatin1String("required"))
    {
        return REQUIRED;
    }
    if (text == QLatin1String("optional"))
    {
        return OPTIONAL;
    }
    return fallback;
}

QString PresenceTypes::presence2Str(Presence presence)
{
    switch (presence)
    {
    case ILLEGAL:
        return QStringLiteral("illegal");
    case OPTIONAL:
        return QStringLiteral("optional");
    case REQUIRED:
        return QStringLiteral("required");
    // Any other value gives a null string, which str2Presence turns into its fallback.
    default:
        return QString();
    }
}
