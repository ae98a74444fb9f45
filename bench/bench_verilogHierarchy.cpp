// Walks a generated design of 1,000 instances, 1,000 interconnections and 500 ad-hoc
// connections into its generation model and compares it with reading the design's documents.
//   bench_verilogHierarchy [rounds]

#include "BenchLibrary.h"

#include <plugins/VerilogWriterPlugin/GenerationInput.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/MetaDesign.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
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

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QMap>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace
{
const int INSTANCES = 1000;
const int INTERCONNECTIONS = 1000;
const int AD_HOCS = 500;

VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, "bench", "ip", name, "1.0");
}

// Hands out copies of the documents it holds, as the library does.
class DocumentLibrary : public BenchLibrary
{
public:
    void add(QSharedPointer<Document> document) { documents_.insert(document->getVlnv(), document); }

    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        const QSharedPointer<Document> document = documents_.value(vlnv);
        return document ? document->clone() : document;
    }

private:
    QMap<VLNV, QSharedPointer<Document>> documents_;
};

QSharedPointer<AbstractionDefinition> abstraction()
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

QSharedPointer<BusInterface> busInterface(const QString& name, const QString& data, const QString& valid)
{
    QSharedPointer<BusInterface> bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    QSharedPointer<AbstractionType> type = QSharedPointer<AbstractionType>::create();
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
QSharedPointer<Component> cell()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "cell"));
    for (const QString& name : {QStringLiteral("din"), QStringLiteral("dout"), QStringLiteral("flag")})
    {
        QSharedPointer<Port> port = QSharedPointer<Port>::create(
            name, name == "din" ? DirectionTypes::IN : DirectionTypes::OUT);
        port->setLeftBound("7");
        port->setRightBound("0");
        component->getPorts()->append(port);
    }
    for (const QString& name : {QStringLiteral("vin"), QStringLiteral("vout")})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(
            name, name == "vin" ? DirectionTypes::IN : DirectionTypes::OUT));
    }
    component->getBusInterfaces()->append(busInterface("a", "din", "vin"));
    component->getBusInterfaces()->append(busInterface("b", "dout", "vout"));
    return component;
}

// Instance i's output interface drives instance i + 1, around a ring; ad-hoc connections join
// the flags of neighbours.
QSharedPointer<Design> design()
{
    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "ring"));
    for (int i = 0; i < INSTANCES; ++i)
    {
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(
            "u" + QString::number(i), QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, "cell"))));
    }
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
            connection->getInternalPortReferences()->append(
                QSharedPointer<PortReference>::create("flag", "u" + QString::number(2 * i + end)));
        }
        design->getAdHocConnections()->append(connection);
    }
    return design;
}

template <typename Write>
QByteArray text(Write write)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    write(writer);
    return bytes;
}

QDomDocument parsed(const QByteArray& bytes)
{
    QDomDocument document;
    XmlParser::parse(bytes, document);
    return document;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTextStream out(stdout);

    const QByteArray designText = text([](QXmlStreamWriter& w) { DesignWriter().writeDesign(w, design()); });
    const QByteArray cellText = text([](QXmlStreamWriter& w) { ComponentWriter().writeComponent(w, cell()); });
    const QByteArray topText = text([](QXmlStreamWriter& w) {
        ComponentWriter().writeComponent(w, QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "top")));
    });
    const QByteArray abstractionText = text([](QXmlStreamWriter& w) {
        AbstractionDefinitionWriter().writeAbstractionDefinition(w, abstraction());
    });
    out << "design: " << INSTANCES << " instances, " << INTERCONNECTIONS << " interconnections, " << AD_HOCS
        << " ad-hoc connections, " << designText.size() / 1024 << " KiB of XML\n";

    qint64 reading = 0;
    qint64 walking = 0;
    int levels = 0;
    int messageCount = 0;
    for (int round = 0; round < rounds; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        DocumentLibrary library;
        const QSharedPointer<Design> readDesign = DesignReader().createDesignFrom(parsed(designText));
        const QSharedPointer<Component> top = ComponentReader().createComponentFrom(parsed(topText));
        library.add(ComponentReader().createComponentFrom(parsed(cellText)));
        library.add(AbstractionDefinitionReader().createAbstractionDefinitionFrom(parsed(abstractionText)));
        reading += timer.nsecsElapsed();

        MessagePasser messages;
        QObject::connect(&messages, &MessagePasser::errorMessage, [&messageCount](const QString&) { ++messageCount; });
        GenerationInput input;
        input.component = top;
        input.design = readDesign;
        input.messages = &messages;

        timer.restart();
        levels = MetaDesign::parseHierarchy(&library, input, QSharedPointer<View>()).size();
        walking += timer.nsecsElapsed();
    }

    const auto ms = [rounds](qint64 total) { return total / 1e6 / rounds; };
    out << "read documents:  " << ms(reading) << " ms\n";
    out << "parseHierarchy:  " << ms(walking) << " ms (" << levels << " level, " << messageCount / rounds
        << " messages)\n";
    return 0;
}
