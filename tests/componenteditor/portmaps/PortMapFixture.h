/*
 * Builds the common ground for the port map tests: an abstraction definition parsed from XML text,
 * small factories for ports, port maps and bus interfaces, and a struct that joins them.
 * PortMapFixture puts the definition into a fake library, fills a component with five kinds of
 * port, adds the master interface to it and then builds a validator over the component's ports and
 * that library. The interface starts without port maps, so a test adds its own through portMaps().
 * The factories can also be used without the struct.
 */
#pragma once

// A bus interface in master mode over a small abstraction definition, and a component whose
// ports meet it in every way the port map editor tells apart.

#include "expressions/editors/EditorFixture.h"
#include "support/FakeLibrary.h"
#include "support/XmlFixture.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/component/Transactional.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>

// DATA: out, width 8, required. RESETn: in, optional. ENABLE: in, illegal, width 1. BIDIR: inout.
// GHOST: phantom. TRANS: transactional. SLAVEONLY: no master side.
inline const char* fixtureDefinitionXml()
{
    // The raw string opens directly with the XML declaration, because a declaration may stand only
    // at the very start of a document. A line break before it would make the text malformed.
    return R"(<?xml version="1.0"?>
<ipxact:abstractionDefinition xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>acme.example</ipxact:vendor>
  <ipxact:library>test</ipxact:library>
  <ipxact:name>bus.absDef</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:busType vendor="acme.example" library="test" name="bus" version="1.0"/>
  <ipxact:ports>
    <ipxact:port><ipxact:logicalName>DATA</ipxact:logicalName><ipxact:wire><ipxact:onMaster>
      <ipxact:presence>required</ipxact:presence><ipxact:width>8</ipxact:width><ipxact:direction>out</ipxact:direction>
    </ipxact:onMaster></ipxact:wire></ipxact:port>
    <ipxact:port><ipxact:logicalName>RESETn</ipxact:logicalName><ipxact:wire><ipxact:onMaster>
      <ipxact:presence>optional</ipxact:presence><ipxact:direction>in</ipxact:direction>
    </ipxact:onMaster></ipxact:wire></ipxact:port>
    <ipxact:port><ipxact:logicalName>ENABLE</ipxact:logicalName><ipxact:wire><ipxact:onMaster>
      <ipxact:presence>illegal</ipxact:presence><ipxact:width>1</ipxact:width><ipxact:direction>in</ipxact:direction>
    </ipxact:onMaster></ipxact:wire></ipxact:port>
    <ipxact:port><ipxact:logicalName>BIDIR</ipxact:logicalName><ipxact:wire><ipxact:onMaster>
      <ipxact:direction>inout</ipxact:direction>
    </ipxact:onMaster></ipxact:wire></ipxact:port>
    <ipxact:port><ipxact:logicalName>GHOST</ipxact:logicalName><ipxact:wire><ipxact:onMaster>
      <ipxact:direction>phantom</ipxact:direction>
    </ipxact:onMaster></ipxact:wire></ipxact:port>
    <ipxact:port><ipxact:logicalName>TRANS</ipxact:logicalName><ipxact:transactional><ipxact:onMaster>
      <ipxact:presence>optional</ipxact:presence><ipxact:initiative>requires</ipxact:initiative>
    </ipxact:onMaster></ipxact:transactional></ipxact:port>
    <ipxact:port><ipxact:logicalName>SLAVEONLY</ipxact:logicalName><ipxact:wire><ipxact:onSlave>
      <ipxact:direction>in</ipxact:direction>
    </ipxact:onSlave></ipxact:wire></ipxact:port>
  </ipxact:ports>
</ipxact:abstractionDefinition>)";
}

inline QSharedPointer<AbstractionDefinition> readFixtureDefinition()
{
    return AbstractionDefinitionReader().createAbstractionDefinitionFrom(XmlFixture::parse(fixtureDefinitionXml()));
}

inline QSharedPointer<Port> makePort(const QString& name, DirectionTypes::Direction direction,
    const QString& left = QString(), const QString& right = QString())
{
    QSharedPointer<Port> port(new Port(name, direction));
    // An empty left bound skips both setters, so a right bound given alone is dropped and the port
    // keeps the bounds its constructor gave it.
    if (!left.isEmpty())
    {
        port->setLeftBound(left);
        port->setRightBound(right);
    }
    return port;
}

inline QSharedPointer<PortMap> makePortMap(const QString& logical, const QString& physical,
    const QString& tieOff = QString())
{
    QSharedPointer<PortMap> portMap(new PortMap());
    // Null, not empty, decides whether a side exists: QString() leaves the logical or physical
    // port unset, which is how a map with only a tie-off is made, while an empty but non-null text
    // would still create a port without a name.
    if (!logical.isNull())
    {
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(new PortMap::LogicalPort(logical)));
    }
    if (!physical.isNull())
    {
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>(new PortMap::PhysicalPort(physical)));
    }
    portMap->setLogicalTieOff(tieOff);
    return portMap;
}

inline QSharedPointer<BusInterface> makeBusInterface(const QString& name, const VLNV& abstraction)
{
    QSharedPointer<BusInterface> busInterface(new BusInterface());
    busInterface->setName(name);
    busInterface->setInterfaceMode(General::MASTER);
    // An abstraction that is not valid leaves the list of abstraction types as it is, which gives
    // an interface that names no definition.
    if (abstraction.isValid())
    {
        QSharedPointer<AbstractionType> type(new AbstractionType());
        type->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(abstraction)));
        busInterface->getAbstractionTypes()->append(type);
    }
    return busInterface;
}

struct PortMapFixture
{
    // Members are built in this order and destroyed in reverse. busInterface reads definitionVLNV
    // and so must come after it; the validator is given a plain pointer to library and must come
    // after that, so that it goes first.
    EditorFixture expressions;
    FakeLibrary library;
    VLNV definitionVLNV{VLNV::ABSTRACTIONDEFINITION, "acme.example", "test", "bus.absDef", "1.0"};
    QSharedPointer<AbstractionDefinition> definition = readFixtureDefinition();
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "acme.example", "test", "chip", "1.0"))};
    QSharedPointer<BusInterface> busInterface = makeBusInterface(QStringLiteral("bus"), definitionVLNV);
    QSharedPointer<PortMapValidator> validator;

    PortMapFixture()
    {
        library.add(definition);
        // A null wire with a transactional part set afterwards makes this the one port of the
        // component that is not a wire port.
        QSharedPointer<Port> transactional(new Port(QSharedPointer<Wire>()));
        transactional->setName(QStringLiteral("trans"));
        transactional->setTransactional(QSharedPointer<Transactional>(new Transactional()));
        // Tests address these by position: data_o is the first port and ghost the fourth, so
        // reordering them shifts the rows that tests read.
        component->getPorts()->append({makePort(QStringLiteral("data_o"), DirectionTypes::OUT, "7", "0"),
            makePort(QStringLiteral("rst_n"), DirectionTypes::IN),
            makePort(QStringLiteral("bidir"), DirectionTypes::INOUT, "3", "0"),
            makePort(QStringLiteral("ghost"), DirectionTypes::PHANTOM), transactional});
        // The component and the fixture share one interface object, so maps added through
        // portMaps() are seen from the component too.
        component->getBusInterfaces()->append(busInterface);
        validator = QSharedPointer<PortMapValidator>(
            new PortMapValidator(expressions.parser, component->getPorts(), &library));
    }

    QSharedPointer<QList<QSharedPointer<PortMap>>> portMaps() const { return busInterface->getPortMaps(); }
};
