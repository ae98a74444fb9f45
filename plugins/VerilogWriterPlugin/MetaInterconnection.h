#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

struct MetaInterface;
struct MetaWire;

// One interconnection of a design level.
struct MetaInterconnection
{
    QString name;
    QMap<QString, QSharedPointer<MetaWire>> wires;
    QList<QSharedPointer<MetaInterface>> hierarchicalInterfaces;
};
