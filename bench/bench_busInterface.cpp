// Reads, writes and validates 1,000 bus interfaces of 32 port maps each, and sets the reading
// against a plain parse of the same text.
//   bench_busInterface [rounds]
#include <expressions/NullParser.h>
#include "BenchLibrary.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/BusInterfaceWriter.h>
#include <docmodel/component/BusinterfaceReader.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
// XML text for the interfaces is generated once, and each round parses it, reads the elements into
// objects and writes those objects out again, with a separate running time for each step. The
// objects of the last round are then validated against a small library and a matching set of
// ports, views and memory maps. Names, ranges and references are spelled out separately in the
// generator, the library and the validator's data, so the three have to be changed together. The
// totals become rates at the end.
const int INTERFACES = 1000;
const int PORT_MAPS = 32;

// Port map j joins logical port Lj to physical port pj. The logical range 7 to 0 and the part
// select 15 to 8 are both 8 bits wide. With 1000 interfaces of 32 maps the text holds 32,000 port
// maps.
QByteArray busInterfaces()
{
    QString xml;
    QTextStream out(&xml);
    out << "<ipxact:busInterfaces>";
    for (int i = 0; i < INTERFACES; ++i) {
        out << "<ipxact:busInterface><ipxact:name>bus" << i << "</ipxact:name>"
            << "<ipxact:busType vendor=\"v\" library=\"l\" name=\"bus\" version=\"1.0\"/>"
            << "<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:viewRef>rtl</ipxact:viewRef>"
            << "<ipxact:abstractionRef vendor=\"v\" library=\"l\" name=\"bus.absDef\" version=\"1.0\"/>"
            << "<ipxact:portMaps>";
        for (int j = 0; j < PORT_MAPS; ++j) {
            out << "<ipxact:portMap><ipxact:logicalPort><ipxact:name>L" << j << "</ipxact:name>"
                << "<ipxact:range><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right></ipxact:range>"
                << "</ipxact:logicalPort><ipxact:physicalPort><ipxact:name>p" << j << "</ipxact:name>"
                << "<ipxact:partSelect><ipxact:range><ipxact:left>15</ipxact:left><ipxact:right>8</ipxact:right>"
                << "</ipxact:range></ipxact:partSelect></ipxact:physicalPort></ipxact:portMap>";
        }
        out << "</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes>"
            << "<ipxact:slave><ipxact:memoryMapRef memoryMapRef=\"map\"/></ipxact:slave>"
            << "<ipxact:connectionRequired>true</ipxact:connectionRequired></ipxact:busInterface>";
    }
    out << "</ipxact:busInterfaces>";
    out.flush();
    return xml.toUtf8();
}

// The bus and abstraction definitions that the benchmark's interfaces refer to.
class DefinitionLibrary : public BenchLibrary
{
public:
    // The two identifiers are those that busInterfaces() writes as bus type and abstraction
    // reference, and L0 to L31 are its logical names. They must stay equal for the interfaces to
    // refer to something this library holds.
    DefinitionLibrary()
    {
        QSharedPointer<BusDefinition> bus(new BusDefinition());
        bus->setVlnv(VLNV(VLNV::BUSDEFINITION, "v", "l", "bus", "1.0"));
        documents_.insert(bus->getVlnv(), bus);

        QSharedPointer<AbstractionDefinition> abstraction(new AbstractionDefinition());
        abstraction->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "v", "l", "bus.absDef", "1.0"));
        for (int j = 0; j < PORT_MAPS; ++j) {
            // Only the slave side is filled, as the generated interfaces are all slaves. The width
            // of 8 equals that of the logical range 7 to 0.
            QSharedPointer<WirePort> onSlave(new WirePort());
            onSlave->setDirection(DirectionTypes::IN);
            onSlave->setWidth(QStringLiteral("8"));
            onSlave->setPresence(PresenceTypes::REQUIRED);
            QSharedPointer<WireAbstraction> wire(new WireAbstraction());
            wire->setSlavePort(onSlave);
            QSharedPointer<PortAbstraction> port(new PortAbstraction());
            port->setLogicalName(QStringLiteral("L%1").arg(j));
            port->setWire(wire);
            abstraction->getLogicalPorts()->append(port);
        }
        documents_.insert(abstraction->getVlnv(), abstraction);
    }

    bool contains(const VLNV& vlnv) const override { return documents_.contains(vlnv); }
    // Hands out a clone, so a caller may change it without touching the stored document; an
    // unknown identifier gives a null pointer.
    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        return documents_.contains(vlnv) ? documents_.value(vlnv)->clone() : QSharedPointer<Document>();
    }
    // Returns the stored document itself without copying it. For an unknown identifier the map's
    // default value is a null pointer.
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override { return documents_.value(vlnv); }
    VLNV::IPXactType getDocumentType(const VLNV& vlnv) override
    {
        return documents_.contains(vlnv) ? documents_.value(vlnv)->getVlnv().getType() : VLNV::INVALID;
    }

private:
    // Keyed by each document's own identifier and filled only in the constructor.
    QMap<VLNV, QSharedPointer<Document> > documents_;
};

// Copies the list but not the items: the new list points to the same objects, so the validator's
// list holds the very interfaces that are validated.
template <typename T>
QSharedPointer<QList<QSharedPointer<T> > > listOf(const QList<QSharedPointer<T> >& items)
{
    return QSharedPointer<QList<QSharedPointer<T> > >(new QList<QSharedPointer<T> >(items));
}

// Supplies what the generated interfaces name: the view rtl, the memory map called map and the
// ports p0 to p31. Address spaces, file sets, remap states and choices stay empty because the text
// refers to none. The parser and the port list are shared with the nested port map validator, so
// both work on the same data.
QSharedPointer<BusInterfaceValidator> makeValidator(LibraryInterface* library,
                                                    QSharedPointer<QList<QSharedPointer<BusInterface> > > busInterfaces)
{
    QSharedPointer<ExpressionParser> parser(new NullParser());
    QSharedPointer<QList<QSharedPointer<Port> > > ports(new QList<QSharedPointer<Port> >());
    for (int j = 0; j < PORT_MAPS; ++j) {
        QSharedPointer<Port> port(new Port(QStringLiteral("p%1").arg(j), DirectionTypes::IN));
        // Bounds 15 to 0 make a 16-bit port, so the part select 15 to 8 lies inside it.
        port->setLeftBound(QStringLiteral("15"));
        port->setRightBound(QStringLiteral("0"));
        ports->append(port);
    }
    QSharedPointer<View> view(new View());
    view->setName(QStringLiteral("rtl"));
    QSharedPointer<MemoryMap> memoryMap(new MemoryMap(QStringLiteral("map")));
    QSharedPointer<QList<QSharedPointer<Choice> > > choices(new QList<QSharedPointer<Choice> >());

    return QSharedPointer<BusInterfaceValidator>::create(parser, choices, listOf<View>({ view }), ports,
        listOf<AddressSpace>({}), listOf<MemoryMap>({ memoryMap }), busInterfaces, listOf<FileSet>({}),
        listOf<RemapState>({}), QSharedPointer<PortMapValidator>::create(parser, ports, library),
        QSharedPointer<ParameterValidator2014>::create(parser, choices), library);
}

// Converts work already timed and runs nothing itself: 5000 items in 2,000,000,000 ns give 2500
// per second. Multiplying by 1e9 first moves the sum to floating point, and a time of zero yields
// 0 instead of a division by zero.
double perSecond(int count, qint64 nanoseconds)
{
    return nanoseconds > 0 ? count * 1e9 / nanoseconds : 0.0;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Text that is not a number converts to 0 and is raised to one round, so the totals below are
    // never divided by zero.
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QByteArray content = busInterfaces();
    QTextStream out(stdout);

    qint64 parseTime = 0;
    qint64 readTime = 0;
    qint64 writeTime = 0;
    // Declared outside the loop because the interfaces of the last round are validated after it.
    QList<QSharedPointer<BusInterface> > read;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Lives until the end of the round, so releasing the tree falls outside all three timings.
        QDomDocument document;
        XmlParser::parse(content, document);
        parseTime += timer.nsecsElapsed();

        timer.restart();
        // From the second round on, this frees the interfaces of the round before, and that time
        // counts as reading.
        read.clear();
        BusinterfaceReader reader;
        // Visits only the element children of the root, one for each bus interface.
        for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            read.append(reader.createbusinterfaceFrom(element));
        }
        readTime += timer.nsecsElapsed();

        timer.restart();
        QByteArray written;
        QXmlStreamWriter writer(&written);
        BusInterfaceWriter busInterfaceWriter;
        // Writes the same root element as the input, so the output covers the same content that
        // was read.
        writer.writeStartElement(QStringLiteral("ipxact:busInterfaces"));
        for (const QSharedPointer<BusInterface>& busInterface : read) {
            busInterfaceWriter.writebusinterface(writer, busInterface);
        }
        writer.writeEndElement();
        writeTime += timer.nsecsElapsed();
    }

    DefinitionLibrary library;
    QSharedPointer<QList<QSharedPointer<BusInterface> > > busInterfaceList = listOf<BusInterface>(read);
    QSharedPointer<BusInterfaceValidator> validator = makeValidator(&library, busInterfaceList);
    int messages = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        for (const QSharedPointer<BusInterface>& busInterface : read) {
            // A new list for each interface, so its size counts only the messages of that one.
            QVector<QString> errors;
            validator->findErrorsIn(errors, busInterface, QStringLiteral("component v:l:comp:1.0"));
            messages += errors.size();
        }
    }
    const qint64 validateTime = timer.nsecsElapsed();

    // Five rounds of 1000 interfaces make 5000, the divisor for each rate and for the validation
    // time.
    const int total = INTERFACES * rounds;
    out << "bus interfaces of " << PORT_MAPS << " port maps, " << INTERFACES << " per round, " << rounds
        << " rounds, " << content.size() / 1024 << " KiB per round\n";
    out << "plain DOM parse:  " << perSecond(total, parseTime) << " bus interfaces/s\n";
    out << "read (from DOM):  " << perSecond(total, readTime) << " bus interfaces/s\n";
    out << "parse + read:     " << perSecond(total, parseTime + readTime) << " bus interfaces/s\n";
    out << "write:            " << perSecond(total, writeTime) << " bus interfaces/s\n";
    // Nanoseconds / 1000 / total gives microseconds for one interface: 1,000,000,000 ns over 5000
    // is 200 us.
    out << "findErrorsIn:     " << validateTime / 1000.0 / total << " us per bus interface (" << messages
        << " messages)\n";
    return 0;
}
