/*
 * Plain record that links a bus interface with its abstraction, a string-keyed map of its ports
 * and the interconnections above and below it; every shared pointer starts out null.
 */
#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>

class AbstractionDefinition;
class AbstractionType;
class BusInterface;
struct MetaInterconnection;
struct MetaPort;

// One bus interface of a component instance.
struct MetaInterface
{
    QSharedPointer<BusInterface> busInterface;
    QSharedPointer<AbstractionType> abstractionType;
    QSharedPointer<AbstractionDefinition> abstractionDefinition;
    QMap<QString, QSharedPointer<MetaPort>> ports;
    QSharedPointer<MetaInterconnection> upperInterconnection;
    QSharedPointer<MetaInterconnection> lowerInterconnection;
};
