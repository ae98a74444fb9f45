// Reads and writes an abstraction definition of 1,000 wire ports, each with a master, a slave
// and a system side, and compares the rates with a plain DOM parse of the same text.
//   bench_abstractionDefinition [seconds per measurement, default 2]

#include <docmodel/common/XmlParser.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <functional>

namespace
{
const int PORT_COUNT = 1000;

QSharedPointer<WirePort> side(DirectionTypes::Direction direction, const QString& group = QString())
{
    QSharedPointer<WirePort> port(new WirePort());
    port->setSystemGroup(group);
    port->setPresence(PresenceTypes::REQUIRED);
    port->setWidth(QStringLiteral("32"));
    port->setDirection(direction);
    return port;
}

QSharedPointer<AbstractionDefinition> largeDefinition()
{
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bench", "large.absDef", "1.0"));
    definition->setBusType(VLNV(VLNV::BUSDEFINITION, "corvena.org", "bench", "large", "1.0"));
    for (int i = 0; i < PORT_COUNT; ++i)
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

QByteArray write(QSharedPointer<AbstractionDefinition> definition)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    AbstractionDefinitionWriter().writeAbstractionDefinition(writer, definition);
    return text;
}

// Runs the operation for about the given time and gives the rate per second.
double perSecond(const std::function<void()>& operation, double seconds)
{
    operation();
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    while (timer.nsecsElapsed() < seconds * 1e9)
    {
        operation();
        ++runs;
    }
    return runs / (timer.nsecsElapsed() / 1e9);
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 2.0;

    const QSharedPointer<AbstractionDefinition> definition = largeDefinition();
    const QByteArray text = write(definition);
    QDomDocument parsed;
    XmlParser::parse(text, parsed);

    int portsRead = 0;
    const double parseRate = perSecond([&] {
        QDomDocument document;
        XmlParser::parse(text, document);
    }, seconds);
    const double readRate = perSecond([&] {
        portsRead = AbstractionDefinitionReader().createAbstractionDefinitionFrom(parsed)->getLogicalPorts()->size();
    }, seconds);
    const double parseAndReadRate = perSecond([&] {
        QDomDocument document;
        XmlParser::parse(text, document);
        AbstractionDefinitionReader().createAbstractionDefinitionFrom(document);
    }, seconds);
    const double writeRate = perSecond([&] { write(definition); }, seconds);

    QTextStream out(stdout);
    out << "abstraction definition of " << portsRead << " wire ports, " << text.size() << " bytes\n";
    out << QStringLiteral("DOM parse only:          %1 per second (%2 ms)\n").arg(parseRate, 0, 'f', 1).arg(1000 / parseRate, 0, 'f', 2);
    out << QStringLiteral("read from parsed DOM:    %1 per second (%2 ms)\n").arg(readRate, 0, 'f', 1).arg(1000 / readRate, 0, 'f', 2);
    out << QStringLiteral("parse and read:          %1 per second (%2 ms)\n").arg(parseAndReadRate, 0, 'f', 1).arg(1000 / parseAndReadRate, 0, 'f', 2);
    out << QStringLiteral("write:                   %1 per second (%2 ms)\n").arg(writeRate, 0, 'f', 1).arg(1000 / writeRate, 0, 'f', 2);
    return 0;
}
