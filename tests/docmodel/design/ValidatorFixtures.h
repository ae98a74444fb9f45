/*
 * fill() stocks a FakeLibrary, and instances() gives the component instances whose references
 * point into it; the shared VLNV constants keep both sides in step. A validator test needs both,
 * along with parser() for its expressions. Each function returns new objects, so a test may change
 * what it gets without touching another test's data.
 */
#pragma once

// A small library for the design validators' tests: one component "acme:ip:cpu:1.0" with bus
// interfaces and ports, one design "acme:ip:sub:1.0", and the design's instances of them.

#include "support/FakeLibrary.h"
#include "support/TestExpressionParser.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>

namespace ValidatorFixtures
{
const VLNV CPU(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0");
const VLNV SUB(VLNV::DESIGN, "acme", "ip", "sub", "1.0");

// Without an abstraction the logical ports are ignored, so "bare" is an interface that has no port
// maps to look into.
inline QSharedPointer<BusInterface> busInterface(const QString& name, const QStringList& logicalPorts,
    bool withAbstraction = true)
{
    QSharedPointer<BusInterface> created(new BusInterface());
    created->setName(name);
    if (withAbstraction)
    {
        QSharedPointer<AbstractionType> abstraction(new AbstractionType());
        for (const QString& port : logicalPorts)
        {
            QSharedPointer<PortMap> map(new PortMap());
            map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(new PortMap::LogicalPort(port)));
            abstraction->getPortMaps()->append(map);
        }
        // One port map without a logical port ends the list in each abstraction. Code that walks
        // the maps has to cope with the missing logical port, even for "slave", where this is the
        // sole map.
        abstraction->getPortMaps()->append(QSharedPointer<PortMap>(new PortMap()));
        created->getAbstractionTypes()->append(abstraction);
    }
    return created;
}

// Left out, the default value is a null string. That is the difference between clk and data, which
// has "0".
inline QSharedPointer<Port> port(const QString& name, const QString& defaultValue = QString())
{
    QSharedPointer<Port> created(new Port(name));
    created->setDefaultValue(defaultValue);
    return created;
}

// cpu: bus interfaces master (maps irq), slave, monitor, bare (no abstraction); ports clk, data
// (default 0).
inline void fill(FakeLibrary& library)
{
    QSharedPointer<Component> cpu(new Component(CPU));
    cpu->getBusInterfaces()->append(busInterface("master", {"irq"}));
    cpu->getBusInterfaces()->append(busInterface("slave", {}));
    cpu->getBusInterfaces()->append(busInterface("monitor", {}));
    cpu->getBusInterfaces()->append(busInterface("bare", {}, false));
    cpu->getPorts()->append(port("clk"));
    cpu->getPorts()->append(port("data", "0"));
    library.add(cpu);
    library.add(QSharedPointer<Design>(new Design(SUB)));
}

inline QSharedPointer<ComponentInstance> instance(const QString& name, const VLNV& vlnv)
{
    // The reference is made per instance, so u1 and u2 name the same component without sharing an
    // object.
    return QSharedPointer<ComponentInstance>(new ComponentInstance(name,
        QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(vlnv))));
}

// u1 and u2 of cpu, s1 of the design, x1 of a component that the library lacks.
inline QSharedPointer<QList<QSharedPointer<ComponentInstance>>> instances()
{
    QSharedPointer<QList<QSharedPointer<ComponentInstance>>> list(new QList<QSharedPointer<ComponentInstance>>());
    list->append(instance("u1", CPU));
    list->append(instance("u2", CPU));
    list->append(instance("s1", SUB));
    // fill() adds nothing under this VLNV, so the instance is found by name while its component is
    // not.
    list->append(instance("x1", VLNV(VLNV::COMPONENT, "acme", "ip", "gone", "1.0")));
    return list;
}

inline QSharedPointer<ExpressionParser> parser()
{
    return QSharedPointer<ExpressionParser>(new TestExpressionParser());
}
}
