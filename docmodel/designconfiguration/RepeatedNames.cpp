/*
 * Each question also records the name: asked about a, a, a, isFirstRepeat answers false, true,
 * false.
 */
#include "RepeatedNames.h"

bool RepeatedNames::isRepeat(const QString& name)
{
    const bool repeat = seen_.contains(name);
    seen_.insert(name);
    return repeat;
}

bool RepeatedNames::isFirstRepeat(const QString& name)
{
    if (!isRepeat(name) || reported_.contains(name))
    {
        return false;
    }
    reported_.insert(name);
    return true;
}
