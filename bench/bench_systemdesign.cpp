// Times a system design with 500 software instances, 1,000 API and COM connections and 2,000
// routes of ten points each: reading it against a plain DOM parse of the same text, and writing
// it.
//   build/bench/bench_systemdesign [repetitions]

#include <docmodel/common/XmlParser.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/DesignWriter.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace
{
const int INSTANCE_COUNT = 500;
// API and COM connections together; designText() writes half of them as each kind.
const int CONNECTION_COUNT = 1000;
const int ROUTE_COUNT = 2000;
const int POINTS_PER_ROUTE = 10;

// Writes one instance with all its nested parts. writeEmptyElement() needs no end call: the
// attributes that follow belong to it, and the writer closes it at the next element. Only the four
// writeStartElement() calls have to be matched by writeEndElement().
void writeInstance(QXmlStreamWriter& writer, int index)
{
    writer.writeStartElement("corvena:swInstance");
    writer.writeTextElement("corvena:instanceName", QString("sw%1").arg(index));
    writer.writeEmptyElement("corvena:componentRef");
    writer.writeAttribute("vendor", "acme");
    writer.writeAttribute("library", "sw");
    // The remainder limits the references to 20 different components, so 25 instances share each
    // one.
    writer.writeAttribute("name", QString("task%1").arg(index % 20));
    writer.writeAttribute("version", "1.0");
    writer.writeEmptyElement("corvena:mapping");
    // Pads the number with zeros to 12 digits, the length of a UUID's last group: index 11 gives 3
    // and ends in 000000000003. The instances are spread over eight such references.
    writer.writeAttribute("hwRef", QString("{00000000-0000-0000-0000-%1}").arg(index % 8, 12, 10, QChar('0')));
    writer.writeEmptyElement("corvena:position");
    writer.writeAttribute("x", QString::number(index * 10));
    writer.writeAttribute("y", QString::number(index * 3));
    writer.writeStartElement("corvena:comInterfaces");
    writer.writeStartElement("corvena:comInterface");
    writer.writeTextElement("ipxact:name", "tx");
    writer.writeTextElement("corvena:comDirection", "out");
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeStartElement("corvena:propertyValues");
    writer.writeEmptyElement("corvena:propertyValue");
    writer.writeAttribute("name", "priority");
    writer.writeAttribute("value", QString::number(index % 5));
    writer.writeEndElement();
    writer.writeEndElement();
}

// Writes a connection of either kind. The kind goes straight into element names, so it must be
// spelled "Api" or "Com"; any text other than "Api" gets the COM element and attribute.
void writeConnection(QXmlStreamWriter& writer, const QString& kind, int index)
{
    const QString reference = kind == "Api" ? "apiRef" : "comRef";
    writer.writeStartElement(kind == "Api" ? "corvena:apiConnection" : "corvena:comConnection");
    writer.writeTextElement("ipxact:name", QString("%1_%2").arg(kind).arg(index));
    for (int end = 0; end < 2; ++end)
    {
        writer.writeEmptyElement(QString("corvena:active%1Interface").arg(kind));
        // Joins an instance to the next one. The remainder closes the ring: index 499 joins sw499
        // to sw0, so no end refers to an instance that is not written.
        writer.writeAttribute("componentRef", QString("sw%1").arg((index + end) % INSTANCE_COUNT));
        writer.writeAttribute(reference, "if");
    }
    writer.writeEndElement();
}

// Builds the whole input in memory, so no file access enters the timings. The output depends only
// on the constants, and each run of the program therefore measures the same text.
QByteArray designText()
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    // Adds line breaks and indentation, so the parsers also have to get through the white space of
    // a formatted file.
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("ipxact:design");
    writer.writeTextElement("ipxact:vendor", "acme");
    writer.writeTextElement("ipxact:library", "sys");
    writer.writeTextElement("ipxact:name", "product");
    writer.writeTextElement("ipxact:version", "1.0");
    // The routes, instances and connections all go inside this element, which stays open until
    // just before the design itself is closed.
    writer.writeStartElement("ipxact:vendorExtensions");

    writer.writeStartElement("corvena:routes");
    for (int i = 0; i < ROUTE_COUNT; ++i)
    {
        writer.writeStartElement("corvena:route");
        writer.writeAttribute("corvena:connRef", QString("c%1").arg(i));
        writer.writeAttribute("corvena:offPage", "false");
        for (int point = 0; point < POINTS_PER_ROUTE; ++point)
        {
            writer.writeEmptyElement("corvena:position");
            // Gives whole and half coordinates: route 1, point 2 lies at 3.5. The largest value,
            // 3007.5, fits into the six significant digits, so nothing is rounded.
            writer.writeAttribute("x", QString::number(i * 1.5 + point, 'g', 6));
            writer.writeAttribute("y", QString::number(point * 20));
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();

    writer.writeStartElement("corvena:swInstances");
    for (int i = 0; i < INSTANCE_COUNT; ++i)
    {
        writeInstance(writer, i);
    }
    writer.writeEndElement();

    writer.writeStartElement("corvena:apiConnections");
    // 500 of each kind. The names do not clash, because the kind is part of them: Api_0 and Com_0.
    for (int i = 0; i < CONNECTION_COUNT / 2; ++i)
    {
        writeConnection(writer, "Api", i);
    }
    writer.writeEndElement();
    writer.writeStartElement("corvena:comConnections");
    for (int i = 0; i < CONNECTION_COUNT / 2; ++i)
    {
        writeConnection(writer, "Com", i);
    }
    writer.writeEndElement();

    // Closes the vendor extensions and then the design.
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

// The best of the repetitions, in milliseconds.
double bestOf(int repetitions, const std::function<void()>& work)
{
    // Starts above any real time, so the first repetition always replaces it. With no repetitions
    // this number itself would be returned, which main() prevents by asking for at least one. The
    // work runs every time, so what it leaves behind comes from the last repetition, not the
    // fastest.
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void report(QTextStream& out, const QString& what, double milliseconds)
{
    // The width of 40 lines up the labels and must go back to 0, or the text after the label would
    // be padded too. The rate is 1000 divided by the milliseconds: 25 ms gives 40.00 designs/s.
    out << qSetFieldWidth(40) << Qt::left << what << qSetFieldWidth(0) << Qt::right
        << QString::number(milliseconds, 'f', 2) << " ms  (" << QString::number(1000.0 / milliseconds, 'f', 2)
        << " designs/s)" << Qt::endl;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Text that is not a number converts to 0, which is raised to 1 here, so bestOf() has at least
    // one sample.
    const int repetitions = argc > 1 ? std::max(1, QString(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    const QByteArray text = designText();
    out << "system design of " << INSTANCE_COUNT << " software instances, " << CONNECTION_COUNT
        << " connections, " << ROUTE_COUNT << " routes of " << POINTS_PER_ROUTE << " points, "
        << text.size() / 1024 << " KiB, best of " << repetitions << Qt::endl;

    // The lower bound for reading: the DOM parse alone, over the same bytes the next step uses.
    // The document is built and freed inside the timed work.
    const double parse = bestOf(repetitions, [&text]() {
        QDomDocument document;
        document.setContent(text);
    });
    report(out, "QDomDocument::setContent only", parse);

    // Lives outside the timed work because later steps need it: each repetition replaces it, and
    // the last design read is the one written and counted below.
    QSharedPointer<Design> design;
    const double read = bestOf(repetitions, [&text, &design]() {
        QDomDocument document;
        // Parses with XmlParser instead of a bare setContent(), so the gap to the first figure
        // holds the difference between the two parses as well as the work of DesignReader.
        XmlParser::parse(text, document);
        design = DesignReader().createDesignFrom(document);
    });
    report(out, "parse + DesignReader", read);

    QByteArray written;
    const double write = bestOf(repetitions, [&design, &written]() {
        // The array is shared by all repetitions. Without clearing, each one would append another
        // design to it and the buffer would keep growing.
        written.clear();
        QXmlStreamWriter writer(&written);
        writer.setAutoFormatting(true);
        // A negative indent makes QXmlStreamWriter use tabs, here one for each level.
        writer.setAutoFormattingIndent(-1);
        DesignWriter().writeDesign(writer, design);
    });
    report(out, "DesignWriter", write);

    // Shows whether the reader kept everything: the constants lead to 500 instances, 1,000
    // connections of both kinds together and 2,000 routes. The numbers are only printed, not
    // compared, so a loss has to be noticed by eye.
    out << "records read back: " << design->getSWInstances().size() << " instances, "
        << design->getApiConnections().size() + design->getComConnections().size() << " connections, "
        << design->getRoutes().size() << " routes" << Qt::endl;
    return 0;
}
