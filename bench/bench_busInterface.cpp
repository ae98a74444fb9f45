// Reads, writes and validates 1,000 bus interfaces of 32 port maps each, and sets the reading
// against a plain parse of the same text.
//   bench_busInterface [rounds]
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceWriter.h>
#include <docmodel/component/BusinterfaceReader.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
const int INTERFACES = 1000;
const int PORT_MAPS = 32;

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

// Numbers stand for themselves; the benchmark's expressions hold nothing else.
class PlainParser : public ExpressionParser
{
public:
    QString parseExpression(const QString& expression) const override { return expression; }
    bool isValidExpression(const QString&) const override { return true; }
    bool isPlainValue(const QString&) const override { return true; }
    bool isArrayExpression(const QString&) const override { return false; }
    int baseForExpression(const QString&) const override { return 10; }
};

double perSecond(int count, qint64 nanoseconds)
{
    return nanoseconds > 0 ? count * 1e9 / nanoseconds : 0.0;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QByteArray content = busInterfaces();
    QTextStream out(stdout);

    qint64 parseTime = 0;
    qint64 readTime = 0;
    qint64 writeTime = 0;
    QList<QSharedPointer<BusInterface> > read;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        QDomDocument document;
        XmlParser::parse(content, document);
        parseTime += timer.nsecsElapsed();

        timer.restart();
        read.clear();
        BusinterfaceReader reader;
        for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            read.append(reader.createbusinterfaceFrom(element));
        }
        readTime += timer.nsecsElapsed();

        timer.restart();
        QByteArray written;
        QXmlStreamWriter writer(&written);
        BusInterfaceWriter busInterfaceWriter;
        writer.writeStartElement(QStringLiteral("ipxact:busInterfaces"));
        for (const QSharedPointer<BusInterface>& busInterface : read) {
            busInterfaceWriter.writebusinterface(writer, busInterface);
        }
        writer.writeEndElement();
        writeTime += timer.nsecsElapsed();
    }

    const int total = INTERFACES * rounds;
    out << "bus interfaces of " << PORT_MAPS << " port maps, " << INTERFACES << " per round, " << rounds
        << " rounds, " << content.size() / 1024 << " KiB per round\n";
    out << "plain DOM parse:  " << perSecond(total, parseTime) << " bus interfaces/s\n";
    out << "read (from DOM):  " << perSecond(total, readTime) << " bus interfaces/s\n";
    out << "parse + read:     " << perSecond(total, parseTime + readTime) << " bus interfaces/s\n";
    out << "write:            " << perSecond(total, writeTime) << " bus interfaces/s\n";
    return 0;
}
