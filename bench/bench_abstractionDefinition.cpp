// Reads and writes an abstraction definition of 1,000 wire ports, each with a master, a slave
// and a system side, and compares the rates with a plain DOM parse of the same text.
//   bench_abstractionDefinition [seconds per measurement, default 2]

#include "BenchTiming.h"
#include "LargeAbstraction.h"

#include <docmodel/common/XmlParser.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace
{
// One definition is built in memory and written out once, and that text and its parsed document
// serve as fixed inputs for the timed calls. They are made before the first measurement, so
// building them is part of no figure. Reading is timed twice, once from the document parsed
// beforehand and once with a fresh parse in each call, which lets the cost of the reader be told
// apart from that of the DOM.
const int PORT_COUNT = 1000;

// Auto formatting adds line breaks and indentation, which count in the printed byte size and in
// the parsing work.
QByteArray write(QSharedPointer<AbstractionDefinition> definition)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    AbstractionDefinitionWriter().writeAbstractionDefinition(writer, definition);
    return text;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 2.0;

    const QSharedPointer<AbstractionDefinition> definition = LargeAbstraction::create(PORT_COUNT);
    const QByteArray text = write(definition);
    QDomDocument parsed;
    XmlParser::parse(text, parsed);

    // Set inside the read measurement, so the header reports the ports of the definition read back
    // and not PORT_COUNT.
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
        // The document is new in each call, unlike the shared one behind readRate, so this covers
        // both steps.
        AbstractionDefinitionReader().createAbstractionDefinitionFrom(document);
    }, seconds);
    const double writeRate = perSecond([&] { write(definition); }, seconds);

    QTextStream out(stdout);
    out << "abstraction definition of " << portsRead << " wire ports, " << text.size() << " bytes\n";
    // A rate of 250 per second prints as 1000 / 250 = 4.00 ms per call.
    out << QStringLiteral("DOM parse only:          %1 per second (%2 ms)\n").arg(parseRate, 0, 'f', 1).arg(1000 / parseRate, 0, 'f', 2);
    out << QStringLiteral("read from parsed DOM:    %1 per second (%2 ms)\n").arg(readRate, 0, 'f', 1).arg(1000 / readRate, 0, 'f', 2);
    out << QStringLiteral("parse and read:          %1 per second (%2 ms)\n").arg(parseAndReadRate, 0, 'f', 1).arg(1000 / parseAndReadRate, 0, 'f', 2);
    out << QStringLiteral("write:                   %1 per second (%2 ms)\n").arg(writeRate, 0, 'f', 1).arg(1000 / writeRate, 0, 'f', 2);
    return 0;
}
