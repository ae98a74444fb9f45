#include "RemapState.h"

RemapState::RemapState(const QString& name)
    : NameGroup(name, QString(), QString())
{
}

RemapState::~RemapState() = default;
