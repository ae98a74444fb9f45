#pragma once

#include "MetaPortAssignment.h"

#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>

class Port;

// One port of a component with its bounds in the form in which they are written.
struct MetaPort
{
    QSharedPointer<Port> port;
    QPair<QString, QString> vectorBounds;
    QPair<QString, QString> arrayBounds;
    QString defaultValue;
    // Used as multi-maps: the newest entry of a key comes first.
    QMap<QString, QSharedPointer<MetaPortAssignment>> upperAssignments;
    QMap<QString, QSharedPointer<MetaPortAssignment>> lowerAssignments;
};
