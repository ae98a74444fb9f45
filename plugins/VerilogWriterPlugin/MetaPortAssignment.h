#pragma once

#include <QPair>
#include <QSharedPointer>
#include <QString>

struct MetaWire;

// One slice of a port tied to one logical signal or ad-hoc connection.
struct MetaPortAssignment
{
    QPair<QString, QString> physicalBounds;
    QPair<QString, QString> logicalBounds;
    QSharedPointer<MetaWire> wire;
    QString defaultValue;
};
