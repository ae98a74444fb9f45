#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

struct MetaPort;

// One wire of a design level.
struct MetaWire
{
    QPair<QString, QString> bounds;
    QString name;
    QList<QSharedPointer<MetaPort>> hierarchicalPorts;
    int assignmentCount = 0;
    // The value an ad-hoc connection of several ports ties the wire to; empty when none.
    QString tiedValue;
};
