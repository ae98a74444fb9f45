#pragma once

#include <QSharedPointer>
#include <QString>

class Port;

// One port condition of a remap state.
struct MetaRemapPort
{
    // Null when the component has no port of the referenced name.
    QSharedPointer<Port> port;
    QString value;
};
