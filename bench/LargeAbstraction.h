/*
 * Builds an abstraction definition in memory, its size set by the caller, so that work on many
 * logical ports can be measured. create() makes the definition and calls side() three times for
 * each logical port, so 100 ports carry 300 sides.
 */
#pragma once

#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

// An abstraction definition of many wire ports, each with a master, a slave and a system side.
namespace LargeAbstraction
{
// Makes a new port on each call, so no two sides share an object and a change to one leaves the
// others alone. The group is named just for the system side.
inline QSharedPointer<WirePort> side(DirectionTypes::Direction direction, const QString& group = QString())
{
    QSharedPointer<WirePort> port(new WirePort());
    port->setSystemGroup(group);
    port->setPresence(PresenceTypes::REQUIRED);
    port->setWidth(QStringLiteral("32"));
    port->setDirection(direction);
    return port;
}

inline QSharedPointer<AbstractionDefinition> create(int portCount)
{
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bench", "large.absDef", "1.0"));
    definition->setBusType(VLNV(VLNV::BUSDEFINITION, "corvena.org", "bench", "large", "1.0"));
    // The index keeps the logical names distinct: a count of 3 gives SIGNAL_0, SIGNAL_1 and
    // SIGNAL_2. A count of zero gives a definition without ports.
    for (int i = 0; i < portCount; ++i)
    {
        QSharedPointer<WireAbstraction> wire(new WireAbstraction());
        wire->setQualifier(Qualifier::DATA);
        wire->setMasterPort(side(DirectionTypes::OUT));
        wire->setSlavePort(side(DirectionTypes::IN));
        wire->addSystemPort(side(DirectionTypes::IN, QStringLiteral("system")));
        wire->setDefaultValue(QStringLiteral("0"));
        QSharedPointer<PortAbstraction> port(new PortAbstraction());
        port->setLogicalName(QStringLiteral("SIGNAL_%1").arg(i));
        port->setDescription(QStringLiteral("Signal number %1").arg(i));
        port->setWire(wire);
        definition->getLogicalPorts()->append(port);
    }
    return definition;
}
}
