// Reads, writes, copies and validates whole component documents, small and large, and compares
// reading with a plain parse of the same text. Validation of 10,000 and 20,000 ports shows how
// the name check grows.
//   bench_component [rounds]

#include <docmodel/common/XmlParser.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentValidator.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Wire.h>
#include <docmodel/common/ExpressionParser.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <functional>

namespace
{
QByteArray section(const QByteArray& wrapper, int count, const std::function<QByteArray(const QByteArray&)>& item)
{
    QByteArray text = "<ipxact:" + wrapper + ">";
    for (int i = 0; i < count; ++i)
        text += item(QByteArray::number(i));
    return text + "</ipxact:" + wrapper + ">";
}

// A component with every section, each holding count items (ports ten times as many).
QByteArray document(int count)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:component "
        "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:corvena=\"http://corvena.org/XMLSchema/corvena\"><ipxact:vendor>v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>bench</ipxact:name><ipxact:version>1</ipxact:version>";
    text += section("busInterfaces", count, [](const QByteArray& n) {
        return "<ipxact:busInterface><ipxact:name>bus" + n + "</ipxact:name><ipxact:busType vendor=\"v\" "
               "library=\"l\" name=\"b\" version=\"1\"/><ipxact:abstractionTypes><ipxact:abstractionType>"
               "<ipxact:abstractionRef vendor=\"v\" library=\"l\" name=\"a\" version=\"1\"/><ipxact:portMaps>"
               "<ipxact:portMap><ipxact:logicalPort><ipxact:name>L</ipxact:name></ipxact:logicalPort>"
               "<ipxact:physicalPort><ipxact:name>p" + n + "</ipxact:name></ipxact:physicalPort></ipxact:portMap>"
               "</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes><ipxact:slave/>"
               "</ipxact:busInterface>";
    });
    text += section("remapStates", count, [](const QByteArray& n) {
        return "<ipxact:remapState><ipxact:name>r" + n + "</ipxact:name><ipxact:remapPorts><ipxact:remapPort "
               "portRef=\"p0\"><ipxact:value>1</ipxact:value></ipxact:remapPort></ipxact:remapPorts></ipxact:remapState>";
    });
    text += section("memoryMaps", count, [](const QByteArray& n) {
        return "<ipxact:memoryMap><ipxact:name>m" + n + "</ipxact:name><ipxact:addressBlock><ipxact:name>b"
               "</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>16</ipxact:range>"
               "<ipxact:width>32</ipxact:width><ipxact:register><ipxact:name>r</ipxact:name><ipxact:addressOffset>0"
               "</ipxact:addressOffset><ipxact:size>32</ipxact:size><ipxact:field><ipxact:name>f</ipxact:name>"
               "<ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>8</ipxact:bitWidth></ipxact:field>"
               "</ipxact:register></ipxact:addressBlock></ipxact:memoryMap>";
    });
    text += "<ipxact:model>" + section("ports", count * 10, [](const QByteArray& n) {
        return "<ipxact:port><ipxact:name>p" + n + "</ipxact:name><ipxact:wire><ipxact:direction>in"
               "</ipxact:direction><ipxact:vectors><ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right>0"
               "</ipxact:right></ipxact:vector></ipxact:vectors></ipxact:wire></ipxact:port>";
    }) + "</ipxact:model>";
    text += section("componentGenerators", count, [](const QByteArray& n) {
        return "<ipxact:componentGenerator scope=\"entity\"><ipxact:name>g" + n + "</ipxact:name><ipxact:phase>1"
               "</ipxact:phase><ipxact:generatorExe>g.sh</ipxact:generatorExe></ipxact:componentGenerator>";
    });
    text += section("fileSets", count, [](const QByteArray& n) {
        return "<ipxact:fileSet><ipxact:name>fs" + n + "</ipxact:name><ipxact:file><ipxact:name>f" + n +
               ".v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file></ipxact:fileSet>";
    });
    text += section("cpus", count, [](const QByteArray& n) {
        return "<ipxact:cpu><ipxact:name>c" + n + "</ipxact:name><ipxact:addressSpaceRef addressSpaceRef=\"as\"/>"
               "</ipxact:cpu>";
    });
    text += section("otherClockDrivers", count, [](const QByteArray& n) {
        return "<ipxact:otherClockDriver clockName=\"clk" + n + "\"><ipxact:clockPeriod units=\"ns\">10"
               "</ipxact:clockPeriod><ipxact:clockPulseOffset>0</ipxact:clockPulseOffset><ipxact:clockPulseValue>1"
               "</ipxact:clockPulseValue><ipxact:clockPulseDuration>5</ipxact:clockPulseDuration>"
               "</ipxact:otherClockDriver>";
    });
    text += "<ipxact:vendorExtensions><corvena:author>bench</corvena:author><corvena:sourceDirectories>" +
        QByteArray("<corvena:sourceDirectory>rtl</corvena:sourceDirectory>") +
        "</corvena:sourceDirectories></ipxact:vendorExtensions></ipxact:component>\n";
    return text;
}

// Decimal numbers only, which is all the generated documents hold.
class DecimalParser : public ExpressionParser
{
public:
    QString parseExpression(const QString& expression) const override { return expression; }
    bool isValidExpression(const QString& expression) const override
    {
        bool ok = false;
        expression.toDouble(&ok);
        return ok;
    }
    bool isPlainValue(const QString&) const override { return true; }
    bool isArrayExpression(const QString&) const override { return false; }
    int baseForExpression(const QString&) const override { return 10; }
};

double perSecond(int rounds, qint64 nanoseconds)
{
    return nanoseconds > 0 ? rounds * 1e9 / double(nanoseconds) : 0.0;
}

QSharedPointer<Component> read(const QByteArray& text)
{
    QDomDocument parsed;
    XmlParser::parse(text, parsed);
    return ComponentReader().createComponentFrom(parsed);
}

void measureDocument(QTextStream& out, const char* label, const QByteArray& text, int rounds)
{
    QElapsedTimer timer;

    timer.start();
    for (int i = 0; i < rounds; ++i)
    {
        QDomDocument parsed;
        XmlParser::parse(text, parsed);
    }
    const qint64 parseTime = timer.nsecsElapsed();

    timer.restart();
    QSharedPointer<Component> component;
    for (int i = 0; i < rounds; ++i)
        component = read(text);
    const qint64 readTime = timer.nsecsElapsed();

    timer.restart();
    QByteArray written;
    for (int i = 0; i < rounds; ++i)
    {
        written.clear();
        QXmlStreamWriter writer(&written);
        writer.setAutoFormatting(true);
        ComponentWriter().writeComponent(writer, component);
    }
    const qint64 writeTime = timer.nsecsElapsed();

    timer.restart();
    for (int i = 0; i < rounds; ++i)
        component->clone();
    const qint64 cloneTime = timer.nsecsElapsed();

    out << label << ": " << text.size() / 1024 << " KiB, " << component->getPorts()->size() << " ports\n"
        << "  plain parse      " << perSecond(rounds, parseTime) << " documents/s\n"
        << "  parse and read   " << perSecond(rounds, readTime) << " components/s ("
        << double(readTime) / double(qMax<qint64>(parseTime, 1)) << " x the plain parse)\n"
        << "  write            " << perSecond(rounds, writeTime) << " components/s\n"
        << "  clone            " << cloneTime / 1000.0 / rounds << " us each\n";
}

void measureValidation(QTextStream& out, int portCount)
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "v", "l", "c", "1")));
    for (int i = 0; i < portCount; ++i)
    {
        QSharedPointer<Port> port(new Port(QStringLiteral("p%1").arg(i)));
        port->setWire(QSharedPointer<Wire>(new Wire()));
        port->getWire()->setDirection(DirectionTypes::IN);
        component->getPorts()->append(port);
    }

    ComponentValidator validator(QSharedPointer<ExpressionParser>(new DecimalParser()), nullptr);
    QElapsedTimer timer;
    timer.start();
    const bool valid = validator.validate(component);
    const qint64 validateTime = timer.nsecsElapsed();

    timer.restart();
    QVector<QString> errors;
    validator.findErrorsIn(errors, component);
    const qint64 findTime = timer.nsecsElapsed();

    out << "  " << portCount << " ports: validate " << validateTime / 1e6 << " ms (" << (valid ? "valid" : "invalid")
        << "), findErrorsIn " << findTime / 1e6 << " ms, " << errors.size() << " messages\n";
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    QTextStream out(stdout);

    measureDocument(out, "small component", document(2), rounds * 50);
    measureDocument(out, "large component", document(500), rounds);

    out << "validation of unique ports\n";
    measureValidation(out, 10000);
    measureValidation(out, 20000);
    return 0;
}
