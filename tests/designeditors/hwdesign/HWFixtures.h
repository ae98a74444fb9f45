/*
 * Builds unsaved component and bus interface models in memory, with defaults that let a test name
 * only what it cares about. The bus type and abstraction helpers supply the default references of
 * bus(). Nothing ties a bus interface to a component here: the caller appends it and keeps the
 * mapped port names equal to the component's.
 */
#pragma once

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>

#include <QSharedPointer>
#include <QStringList>

// Small models of the HW endpoint tests: a component with ports and bus interfaces mapped to them.
namespace HWFixtures
{
inline VLNV busType(const QString& name = QStringLiteral("apb"))
{
    return VLNV(VLNV::BUSDEFINITION, "corvena.org", "bus", name, "1.0");
}

inline VLNV abstraction(const QString& name = QStringLiteral("apb.absDef"))
{
    return VLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bus", name, "1.0");
}

inline QSharedPointer<Component> component(const QList<QPair<QString, DirectionTypes::Direction>>& ports = {})
{
    // The identifier is fixed, so two results share it; a test that needs both in one library has
    // to give one of them another.
    auto result = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "dut", "1.0"));
    for (const auto& port : ports)
    {
        result->getPorts()->append(QSharedPointer<Port>::create(port.first, port.second));
    }
    return result;
}

// A bus interface of the mode on the bus type, whose first abstraction type maps the ports; an
// empty abstraction gives no abstraction type at all.
inline QSharedPointer<BusInterface> bus(const QString& name, General::InterfaceMode mode,
    const VLNV& type = busType(), const VLNV& abstractionRef = abstraction(), const QStringList& ports = {})
{
    auto result = QSharedPointer<BusInterface>::create();
    result->setName(name);
    result->setInterfaceMode(mode);
    result->setBusType(ConfigurableVLNVReference(type));
    // Either argument is enough to create the abstraction type. With an empty abstraction and the
    // ports {"a"}, the result has one abstraction type holding one port map but no abstraction
    // reference.
    if (!abstractionRef.isEmpty() || !ports.isEmpty())
    {
        auto abstractionType = QSharedPointer<AbstractionType>::create();
        if (!abstractionRef.isEmpty())
        {
            abstractionType->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(abstractionRef));
        }
        auto portMaps = QSharedPointer<QList<QSharedPointer<PortMap>>>::create();
        for (const QString& port : ports)
        {
            auto portMap = QSharedPointer<PortMap>::create();
            // The map names the physical side only; no logical port is set.
            portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(port));
            portMaps->append(portMap);
        }
        abstractionType->setPortMaps(portMaps);
        result->getAbstractionTypes()->append(abstractionType);
    }
    return result;
}
}
