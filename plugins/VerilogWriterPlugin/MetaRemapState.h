#pragma once

#include "MetaRemapPort.h"

#include <QList>
#include <QSharedPointer>

class RemapState;

// One remap state of a component with its port conditions in the state's order.
struct MetaRemapState
{
    QList<QSharedPointer<MetaRemapPort>> ports;
    QSharedPointer<RemapState> state;
};
