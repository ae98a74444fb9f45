/*
 * Builds the ring's documents as objects, writes them to XML and reads them back, so that a
 * benchmark works on documents that came through the readers. Texts calls the builder functions
 * and keeps the XML; read() parses it, returns the design and the top, and fills a DocumentLibrary
 * with what they refer to. The documents find one another by VLNV and by plain names such as "a",
 * "flag" or "rtl", so a name changed in one builder must be changed in the others that use it.
 */
#pragma once

// A generated hardware design for the generator benchmarks: 1,000 instances of one cell around a
// ring, 1,000 interconnections and 500 ad-hoc connections, under a top component whose
// hierarchical view leads to it. The documents go through their XML text, as they would from the
// library's files.

#include "BenchLibrary.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/DesignWriter.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>

#include <QDomDocument>
#include <QMap>
#include <QXmlStreamWriter>

namespace RingDesign
{
// The three sizes depend on one another. As many interconnections as instances close the ring
// exactly once; a larger number would start round again, with number 1000 joining u0 to u1 a
// second time. Ad-hoc connections use two instances each, so there can be at most half as many of
// them as instances: the last, 499, joins u998 and u999.
const int INSTANCES = 1000;
const int INTERCONNECTIONS = 1000;
const int AD_HOCS = 500;

// Gives documents and the references to them the same vendor, library and version, so type and
// name alone tell them apart and a reference matches its document.
inline VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, "bench", "ip", name, "1.0");
}

// Hands out copies of the documents it holds, as the library does.
class DocumentLibrary : public BenchLibrary
{
public:
    // The key is the document's own VLNV, so the document must not be null, and a second one with
    // the same VLNV replaces the first.
    void add(QSharedPointer<Document> document) { documents_.insert(document->getVlnv(), document); }

    // A caller may change what it gets, since the stored document is not handed out. Each call
    // makes a new clone, so the time for cloning is part of what a benchmark of the caller
    // measures.
    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        const QSharedPointer<Document> document = documents_.value(vlnv);
        // An unknown VLNV gives a null pointer from the map, which is passed on as it is because
        // there is nothing to clone.
        return document ? document->clone() : document;
    }

private:
    QMap<VLNV, QSharedPointer<Document>> documents_;
};

// Defines the two logical ports by name alone. The names must be those that busInterface() maps,
// DATA and VALID.
inline QSharedPointer<AbstractionDefinition> abstraction()
{
    QSharedPointer<AbstractionDefinition> definition = QSharedPointer<AbstractionDefinition>::create();
    definition->setVlnv(vlnv(VLNV::ABSTRACTIONDEFINITION, "data.absDef"));
    for (const QString& name : {QStringLiteral("DATA"), QStringLiteral("VALID")})
    {
        QSharedPointer<PortAbstraction> port = QSharedPointer<PortAbstraction>::create();
        port->setLogicalName(name);
        definition->getLogicalPorts()->append(port);
    }
    return definition;
}

// Maps the logical ports to the component's own ports, given by name: for interface "a" of the
// cell, DATA goes to din and VALID to vin. The named ports have to be added to the component
// separately, as cell() does.
inline QSharedPointer<BusInterface> busInterface(const QString& name, const QString& data, const QString& valid)
{
    QSharedPointer<BusInterface> bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    QSharedPointer<AbstractionType> type = QSharedPointer<AbstractionType>::create();
    // Refers to the definition by VLNV, not by pointer. The reference can be resolved through the
    // library because read() adds that definition to it.
    type->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(
        vlnv(VLNV::ABSTRACTIONDEFINITION, "data.absDef")));
    for (const auto& map : {qMakePair(QStringLiteral("DATA"), data), qMakePair(QStringLiteral("VALID"), valid)})
    {
        QSharedPointer<PortMap> portMap = QSharedPointer<PortMap>::create();
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(map.first));
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(map.second));
        type->getPortMaps()->append(portMap);
    }
    bus->getAbstractionTypes()->append(type);
    return bus;
}

// A cell with an input and an output interface of a data bus and one ad-hoc output.
inline QSharedPointer<Component> cell()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "cell"));
    for (const QString& name : {QStringLiteral("din"), QStringLiteral("dout"), QStringLiteral("flag")})
    {
        // din is the one input of the three; dout and flag are outputs. The bounds 7 and 0 make
        // them eight bits wide.
        QSharedPointer<Port> port = QSharedPointer<Port>::create(
            name, name == "din" ? DirectionTypes::IN : DirectionTypes::OUT);
        port->setLeftBound("7");
        port->setRightBound("0");
        component->getPorts()->append(port);
    }
    // The valid signals are given no bounds here, unlike the ports above.
    for (const QString& name : {QStringLiteral("vin"), QStringLiteral("vout")})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(
            name, name == "vin" ? DirectionTypes::IN : DirectionTypes::OUT));
    }
    // Interface "a" receives and "b" sends. design() connects by these two names.
    component->getBusInterfaces()->append(busInterface("a", "din", "vin"));
    component->getBusInterfaces()->append(busInterface("b", "dout", "vout"));
    return component;
}

// Instance i's output interface drives instance i + 1, around a ring; ad-hoc connections join
// the flags of neighbours.
inline QSharedPointer<Design> design()
{
    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "ring"));
    for (int i = 0; i < INSTANCES; ++i)
    {
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(
            "u" + QString::number(i), QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, "cell"))));
    }
    // The remainder closes the ring: interconnection 0 goes from "b" of u0 to "a" of u1, and
    // interconnection 999 from "b" of u999 back to "a" of u0. Each interface of an instance is
    // therefore used once.
    for (int i = 0; i < INTERCONNECTIONS; ++i)
    {
        QSharedPointer<Interconnection> interconnection = QSharedPointer<Interconnection>::create(
            "ic" + QString::number(i),
            QSharedPointer<ActiveInterface>::create("u" + QString::number(i % INSTANCES), "b"));
        interconnection->getActiveInterfaces()->append(
            QSharedPointer<ActiveInterface>::create("u" + QString::number((i + 1) % INSTANCES), "a"));
        design->getInterconnections()->append(interconnection);
    }
    for (int i = 0; i < AD_HOCS; ++i)
    {
        QSharedPointer<AdHocConnection> connection = QSharedPointer<AdHocConnection>::create("flag" + QString::number(i));
        for (int end = 0; end < 2; ++end)
        {
            // Takes the instances in separate pairs: connection 0 joins u0 and u1, connection 3
            // joins u6 and u7. No instance is in two ad-hoc connections.
            connection->getInternalPortReferences()->append(
                QSharedPointer<PortReference>::create("flag", "u" + QString::number(2 * i + end)));
        }
        design->getAdHocConnections()->append(connection);
    }
    return design;
}

// The component the design implements: a structural view through a design instantiation of the
// ring, and a Verilog instantiation whose file set takes the generated files.
inline QSharedPointer<Component> top()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "top"));
    auto view = QSharedPointer<View>::create("structural");
    // The view names its two instantiations by text, so "verilog" and "ring_design" must be the
    // names of the instantiations created below.
    view->setComponentInstantiationRef("verilog");
    view->setDesignInstantiationRef("ring_design");
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<ComponentInstantiation>::create("verilog");
    instantiation->setLanguage("verilog");
    // Refers by name to the file set added at the end of this function, which starts without
    // files.
    instantiation->getFileSetReferences()->append("rtl");
    component->getComponentInstantiations()->append(instantiation);
    auto designInstantiation = QSharedPointer<DesignInstantiation>::create("ring_design");
    designInstantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGN, "ring")));
    component->getDesignInstantiations()->append(designInstantiation);
    component->getFileSets()->append(QSharedPointer<FileSet>::create("rtl"));
    return component;
}

// Runs write, any callable that takes a QXmlStreamWriter by reference, on a fresh writer and
// returns the bytes it produced.
template <typename Write>
QByteArray text(Write write)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    write(writer);
    return bytes;
}

// Turns bytes from text() into the DOM tree that the document readers take.
inline QDomDocument parsed(const QByteArray& bytes)
{
    QDomDocument document;
    XmlParser::parse(bytes, document);
    return document;
}

// The XML of every document of the design, written once.
struct Texts
{
    // The namespace is needed in front of the builder: inside the struct, plain design would mean
    // this member, not the function. The same holds for the three members below. They are filled
    // whenever a Texts is constructed, so constructing one inside a timed loop would time the
    // building and writing too.
    QByteArray design = text([](QXmlStreamWriter& w) { DesignWriter().writeDesign(w, RingDesign::design()); });
    QByteArray cell = text([](QXmlStreamWriter& w) { ComponentWriter().writeComponent(w, RingDesign::cell()); });
    QByteArray top = text([](QXmlStreamWriter& w) { ComponentWriter().writeComponent(w, RingDesign::top()); });
    QByteArray abstraction = text([](QXmlStreamWriter& w) {
        AbstractionDefinitionWriter().writeAbstractionDefinition(w, RingDesign::abstraction());
    });
};

// The two documents a benchmark starts from. They are returned to the caller and not added to the
// library.
struct Documents
{
    QSharedPointer<Design> design;
    QSharedPointer<Component> top;
};

// Reads the design and the top from their texts and puts the cell and the abstraction
// definition into the library.
inline Documents read(const Texts& texts, DocumentLibrary& library)
{
    // May be called repeatedly with the same texts. Each call parses anew and gives new objects,
    // and in the library the cell and the definition replace those of the call before.
    Documents documents;
    documents.design = DesignReader().createDesignFrom(parsed(texts.design));
    documents.top = ComponentReader().createComponentFrom(parsed(texts.top));
    // The library files the cell under the VLNV read back from its XML, which is how the instances
    // of the design refer to it.
    library.add(ComponentReader().createComponentFrom(parsed(texts.cell)));
    library.add(AbstractionDefinitionReader().createAbstractionDefinitionFrom(parsed(texts.abstraction)));
    return documents;
}
}
