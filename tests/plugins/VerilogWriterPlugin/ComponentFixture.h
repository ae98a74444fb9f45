/*
 * Builds small components in memory, without reading or writing files. A test starts with
 * component(), passes the result to the functions that add ports and interfaces, and wraps it in a
 * MetaComponent, whose expressions format() then resolves. The functions that add something append
 * to the component they are given and return the same shared object, so a caller can still change
 * it afterwards.
 */
#pragma once

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/Transactional.h>
#include <docmodel/component/Wire.h>

#include <expressions/ExpressionFormatter.h>
#include <expressions/ListParameterFinder.h>

#include <plugins/VerilogWriterPlugin/MetaComponent.h>

#include <QSharedPointer>
#include <QStringList>

// Components built in code for the generator tests.
namespace ComponentFixture
{
// Vendor, library and version are fixed, so components differ only in their name.
inline QSharedPointer<Component> component(const QString& name = QStringLiteral("chip"))
{
    return QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", name, "1.0"));
}

// Bounds are kept as text, so they may be expressions such as "id_width - 1". They are set
// together and only when the left one is given: a right bound alone is ignored, and the port keeps
// the bounds it was created with.
inline QSharedPointer<Port> addPort(QSharedPointer<Component> component, const QString& name,
                                    DirectionTypes::Direction direction,
                                    const QString& left = QString(), const QString& right = QString())
{
    QSharedPointer<Port> port = QSharedPointer<Port>::create(name, direction);
    if (!left.isEmpty())
    {
        port->setLeftBound(left);
        port->setRightBound(right);
    }
    component->getPorts()->append(port);
    return port;
}

inline QSharedPointer<Port> addTransactionalPort(QSharedPointer<Component> component, const QString& name)
{
    QSharedPointer<Port> port = QSharedPointer<Port>::create(name);
    // The wire is set to null and a transactional description takes its place, so the port is not
    // described as a wire.
    port->setWire(QSharedPointer<Wire>());
    port->setTransactional(QSharedPointer<Transactional>::create());
    component->getPorts()->append(port);
    return port;
}

// A bus interface whose port maps name the given physical ports.
inline QSharedPointer<BusInterface> addInterface(QSharedPointer<Component> component, const QString& name,
                                                 const QStringList& physicalPorts)
{
    QSharedPointer<BusInterface> busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(name);
    QSharedPointer<AbstractionType> abstraction = QSharedPointer<AbstractionType>::create();
    for (const QString& portName : physicalPorts)
    {
        QSharedPointer<PortMap> map = QSharedPointer<PortMap>::create();
        // The logical name is the physical one in upper case: "irq" is mapped to "IRQ". Neither
        // side gets a range.
        map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(portName.toUpper()));
        map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(portName));
        abstraction->getPortMaps()->append(map);
    }
    busInterface->getAbstractionTypes()->append(abstraction);
    component->getBusInterfaces()->append(busInterface);
    return busInterface;
}

// Name and id are separate because the expressions of a component refer to a parameter by its id,
// not by its name.
inline QSharedPointer<Parameter> parameter(const QString& name, const QString& id, const QString& value)
{
    QSharedPointer<Parameter> parameter = QSharedPointer<Parameter>::create();
    parameter->setName(name);
    parameter->setValueId(id);
    parameter->setValue(value);
    return parameter;
}

// Formats a model as for a component generated alone, with ids known from the component's own
// parameters.
inline void format(MetaComponent& model)
{
    QSharedPointer<ListParameterFinder> finder = QSharedPointer<ListParameterFinder>::create();
    // The list must be in the finder before formatting starts. Ids that belong to other
    // components, such as an enclosing one, are not in it.
    finder->setParameterList(model.getComponent()->getParameters());
    QSharedPointer<ExpressionFormatter> formatter = QSharedPointer<ExpressionFormatter>::create(finder);
    model.formatParameters(formatter);
    model.formatPorts(formatter);
    model.formatRemapStates(formatter);
}
}
