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
    // How much lower than in the document the port's indices are written: tools take indices of
    // 32 bits only. The bits of every slice of the port are lowered alike.
    qlonglong indexOffset = 0;
    // Used as multi-maps: the newest entry of a key comes first.
    QMap<QString, QSharedPointer<MetaPortAssignment>> upperAssignments;
    QMap<QString, QSharedPointer<MetaPortAssignment>> lowerAssignments;
};

// Adds an assignment under its key in front of those already stored there, so that iterating
// over one key yields the newest first.
inline void insertAssignment(QMap<QString, QSharedPointer<MetaPortAssignment>>& assignments,
                             const QString& key, QSharedPointer<MetaPortAssignment> assignment)
{
    // QMap keeps equal keys in one map only through insertMulti, which Qt 5.15 marks deprecated
    // in favour of QMultiMap; the records keep the plain map type their readers expect.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    assignments.insertMulti(key, assignment);
#pragma GCC diagnostic pop
}
