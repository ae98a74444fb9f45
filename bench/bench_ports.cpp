// Reads and writes the model section of a large component: 5,000 ports, 500 views and 500
// instantiations of each kind, and compares the time with a plain parse of the same text.
//   bench_ports [rounds]

#include <docmodel/common/XmlParser.h>
#include <docmodel/component/InstantiationsReader.h>
#include <docmodel/component/InstantiationsWriter.h>
#include <docmodel/component/PortReader.h>
#include <docmodel/component/PortWriter.h>
#include <docmodel/component/ViewReader.h>
#include <docmodel/component/ViewWriter.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <algorithm>

namespace
{
constexpr int PORT_COUNT = 5000;
// Used for the views and for each of the three kinds of instantiation, so together with the ports
// the text holds 4 * 500 + 5000 = 7000 model elements.
constexpr int VIEW_COUNT = 500;

// Gives one port as XML text. Its shape depends on the index alone, so each start of the program
// measures the same input.
QByteArray port(int index)
{
    const QByteArray name = "port_" + QByteArray::number(index);
    // One port in ten is transactional: 9, 19, 29 and so on, 500 of the 5,000. The others are
    // wires.
    if (index % 10 == 9)
    {
        return "<ipxact:port><ipxact:name>" + name + "</ipxact:name><ipxact:transactional>"
               "<ipxact:initiative>provides</ipxact:initiative><ipxact:busWidth>32</ipxact:busWidth>"
               "<ipxact:transTypeDefs><ipxact:transTypeDef><ipxact:typeName exact=\"true\">socket"
               "</ipxact:typeName><ipxact:viewRef>view_0</ipxact:viewRef></ipxact:transTypeDef>"
               "</ipxact:transTypeDefs></ipxact:transactional></ipxact:port>";
    }
    // Odd and even wires differ, so that both the filled and the missing driver are read. Port 12
    // is an input with left bound 12, a default value and the tag group4. Port 13 is an output
    // without drivers. The left bound wraps at 64, so port 70 gets 6.
    return "<ipxact:port><ipxact:name>" + name + "</ipxact:name><ipxact:description>Signal " +
        QByteArray::number(index) + "</ipxact:description><ipxact:wire><ipxact:direction>" +
        (index % 2 ? "out" : "in") + "</ipxact:direction><ipxact:vectors><ipxact:vector><ipxact:left>" +
        QByteArray::number(index % 64) + "</ipxact:left><ipxact:right>0</ipxact:right></ipxact:vector>"
        "</ipxact:vectors><ipxact:wireTypeDefs><ipxact:wireTypeDef><ipxact:typeName>std_logic_vector"
        "</ipxact:typeName><ipxact:typeDefinition>ieee.std_logic_1164.all</ipxact:typeDefinition>"
        "<ipxact:viewRef>view_0</ipxact:viewRef></ipxact:wireTypeDef></ipxact:wireTypeDefs>" +
        (index % 2 ? QByteArray() : "<ipxact:drivers><ipxact:driver><ipxact:defaultValue>0</ipxact:defaultValue>"
                                    "</ipxact:driver></ipxact:drivers>") +
        "</ipxact:wire><ipxact:vendorExtensions><corvena:position x=\"" + QByteArray::number(index) +
        "\" y=\"0\"/><corvena:portTags>group" + QByteArray::number(index % 8) +
        "</corvena:portTags></ipxact:vendorExtensions></ipxact:port>";
}

// Joins the three sections under one root. The text has no XML declaration and no line breaks
// between elements.
QByteArray document()
{
    QByteArray views;
    QByteArray instantiations;
    for (int i = 0; i < VIEW_COUNT; ++i)
    {
        const QByteArray number = QByteArray::number(i);
        // View i refers to the component instantiation ci_i, which the same pass of the loop
        // creates, so each reference has a target. The ports refer to view_0, which exists as long
        // as VIEW_COUNT is above zero.
        views += "<ipxact:view><ipxact:name>view_" + number + "</ipxact:name><ipxact:envIdentifier>vhdl:sim:"
                 "</ipxact:envIdentifier><ipxact:componentInstantiationRef>ci_" + number +
                 "</ipxact:componentInstantiationRef></ipxact:view>";
        instantiations += "<ipxact:componentInstantiation><ipxact:name>ci_" + number + "</ipxact:name>"
                          "<ipxact:language>vhdl</ipxact:language><ipxact:moduleName>top</ipxact:moduleName>"
                          "<ipxact:moduleParameters><ipxact:moduleParameter><ipxact:name>WIDTH</ipxact:name>"
                          "<ipxact:value>8</ipxact:value></ipxact:moduleParameter></ipxact:moduleParameters>"
                          "<ipxact:fileSetRef><ipxact:localName>sources</ipxact:localName></ipxact:fileSetRef>"
                          "</ipxact:componentInstantiation>";
    }
    // The kinds are added in separate loops, which groups them in the order that write() uses as
    // well.
    for (int i = 0; i < VIEW_COUNT; ++i)
    {
        instantiations += "<ipxact:designInstantiation><ipxact:name>di_" + QByteArray::number(i) +
                          "</ipxact:name><ipxact:designRef vendor=\"v\" library=\"l\" name=\"d\" version=\"1\"/>"
                          "</ipxact:designInstantiation>";
    }
    for (int i = 0; i < VIEW_COUNT; ++i)
    {
        instantiations += "<ipxact:designConfigurationInstantiation><ipxact:name>dci_" + QByteArray::number(i) +
                          "</ipxact:name><ipxact:designConfigurationRef vendor=\"v\" library=\"l\" name=\"c\" "
                          "version=\"1\"/></ipxact:designConfigurationInstantiation>";
    }

    QByteArray ports;
    for (int i = 0; i < PORT_COUNT; ++i)
        ports += port(i);

    // The section names have to match the tag names that read() looks up. A section under another
    // name would be skipped without a message and show up as a lower element count.
    return "<ipxact:model><ipxact:views>" + views + "</ipxact:views><ipxact:instantiations>" + instantiations +
        "</ipxact:instantiations><ipxact:ports>" + ports + "</ipxact:ports></ipxact:model>";
}

// Holds what one read produces, sorted by kind. The lists keep the elements alive through shared
// pointers after the readers are gone.
struct Section
{
    QList<QSharedPointer<View>> views;
    QList<QSharedPointer<ComponentInstantiation>> componentInstantiations;
    QList<QSharedPointer<DesignInstantiation>> designInstantiations;
    QList<QSharedPointer<DesignConfigurationInstantiation>> configurationInstantiations;
    QList<QSharedPointer<Port>> ports;

    // Counts the entries of the lists, not what is nested in them: a port with its vectors and
    // type definitions counts once. For the generated text the sum is 7000.
    int count() const
    {
        return views.size() + componentInstantiations.size() + designInstantiations.size() +
            configurationInstantiations.size() + ports.size();
    }
};

// Walks the children of each section in document order. A missing section does no harm to the
// loops: firstChildElement() on a null element gives a null element again, so the list just stays
// empty.
Section read(const QDomDocument& document)
{
    Section model;
    const QDomElement root = document.documentElement();
    ViewReader viewReader;
    for (QDomElement e = root.firstChildElement(QStringLiteral("ipxact:views")).firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        model.views.append(viewReader.createViewFrom(e));

    InstantiationsReader instantiationsReader;
    for (QDomElement e = root.firstChildElement(QStringLiteral("ipxact:instantiations")).firstChildElement();
         !e.isNull(); e = e.nextSiblingElement())
    {
        // The kind is chosen by tag name, and the last branch takes whatever the first two did
        // not. A further kind of instantiation would need its own branch above it, or it would be
        // read as a design configuration instantiation.
        if (e.tagName() == QLatin1String("ipxact:componentInstantiation"))
            model.componentInstantiations.append(instantiationsReader.createComponentInstantiationFrom(e));
        else if (e.tagName() == QLatin1String("ipxact:designInstantiation"))
            model.designInstantiations.append(instantiationsReader.createDesignInstantiationFrom(e));
        else
            model.configurationInstantiations.append(instantiationsReader.createDesignConfigurationInstantiationFrom(e));
    }

    PortReader portReader;
    for (QDomElement e = root.firstChildElement(QStringLiteral("ipxact:ports")).firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        model.ports.append(portReader.createPortFrom(e));
    return model;
}

// Writes the sections in the order in which document() builds them, with no document start and no
// formatting. The wrapping elements are written even when their list is empty.
QByteArray write(const Section& model)
{
    QByteArray output;
    QXmlStreamWriter writer(&output);
    writer.writeStartElement(QStringLiteral("ipxact:model"));
    ViewWriter viewWriter;
    writer.writeStartElement(QStringLiteral("ipxact:views"));
    for (const auto& view : model.views)
        viewWriter.writeView(writer, view);
    writer.writeEndElement();

    InstantiationsWriter instantiationsWriter;
    writer.writeStartElement(QStringLiteral("ipxact:instantiations"));
    // Three loops in a row keep the kinds grouped, so elements that were mixed in the input would
    // come out sorted by kind.
    for (const auto& instantiation : model.componentInstantiations)
        instantiationsWriter.writeComponentInstantiation(writer, instantiation);
    for (const auto& instantiation : model.designInstantiations)
        instantiationsWriter.writeDesignInstantiation(writer, instantiation);
    for (const auto& instantiation : model.configurationInstantiations)
        instantiationsWriter.writeDesignConfigurationInstantiation(writer, instantiation);
    writer.writeEndElement();

    PortWriter portWriter;
    writer.writeStartElement(QStringLiteral("ipxact:ports"));
    for (const auto& port : model.ports)
        portWriter.writePort(writer, port);
    // Closes the ports, and the next call closes the root. Both are needed for a complete text, as
    // writeEndDocument() is not called here.
    writer.writeEndElement();
    writer.writeEndElement();
    return output;
}

// Counts the element itself and, by recursion, all elements below it: a root with two children,
// one of which has a child, gives 1 + 1 + 2 = 4. Text and comments are not counted. The recursion
// goes as deep as the nesting.
int elementCount(const QDomElement& element)
{
    int count = 1;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        count += elementCount(child);
    return count;
}

// Takes nanoseconds and gives milliseconds. The list must not be empty, because the result of
// min_element is dereferenced. main keeps to this by running at least one round.
double best(QList<qint64>& times)
{
    return double(*std::min_element(times.cbegin(), times.cend())) / 1e6;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // toInt() gives 0 for text that is not a number, and qMax lifts that and negative numbers to
    // 1. Without an argument there are five rounds.
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;

    // Built once, outside the timed steps, and parsed again in each round.
    const QByteArray text = document();
    QList<qint64> parseTimes;
    QList<qint64> readTimes;
    QList<qint64> writeTimes;
    int elements = 0;
    int xmlElements = 0;
    QByteArray written;
    // One timer serves all three steps, as start() sets it back to zero each time.
    QElapsedTimer timer;

    for (int round = 0; round < rounds; ++round)
    {
        QDomDocument plain;
        timer.start();
        XmlParser::parse(text, plain);
        parseTimes.append(timer.nsecsElapsed());
        // Counted after the time has been stored, so the walk over the tree is not part of the
        // parse figure.
        xmlElements = elementCount(plain.documentElement());

        // A second document that elementCount() has not touched. Its parse lies before the timer
        // starts, so the read figure covers read() alone.
        QDomDocument parsed;
        XmlParser::parse(text, parsed);
        timer.start();
        const Section model = read(parsed);
        readTimes.append(timer.nsecsElapsed());
        elements = model.count();

        timer.start();
        // Kept outside the loop because the summary prints the size of the last output.
        written = write(model);
        writeTimes.append(timer.nsecsElapsed());
    }

    const double parseMs = best(parseTimes);
    const double readMs = best(readTimes);
    const double writeMs = best(writeTimes);
    QTextStream out(stdout);
    out << "model elements: " << elements << " (" << xmlElements << " XML elements, " << text.size() / 1024
        << " KiB in, " << written.size() / 1024 << " KiB out), best of " << rounds << " rounds\n";
    // Turns a time into rates and a ratio: 7,000 model elements in 20 ms give 7000 / 20 * 1000 =
    // 350,000 per second. The negative width of -26 pads the label on the right, which lines up
    // the figures.
    const auto line = [&](const char* label, double ms) {
        out << QStringLiteral("%1 %2 ms, %3 model elements/s, %4 XML elements/s, %5 x parse\n")
                   .arg(QLatin1String(label), -26)
                   .arg(ms, 6, 'f', 1)
                   .arg(elements / ms * 1000, 0, 'f', 0)
                   .arg(xmlElements / ms * 1000, 0, 'f', 0)
                   .arg(ms / parseMs, 0, 'f', 2);
    };
    // Divides the parse time by itself, so this line shows 1.00 x and serves as the yardstick for
    // the next two.
    line("plain QDomDocument parse:", parseMs);
    line("read from the DOM:", readMs);
    line("write:", writeMs);
    return 0;
}
