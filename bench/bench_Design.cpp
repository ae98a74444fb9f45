// Reads, writes and validates a design of 2,000 instances, 4,000 interconnections and 2,000
// ad-hoc connections, and sets the reading against a plain parse of the same text.
//   bench_Design [rounds]
#include <expressions/NullParser.h>
#include "BenchLibrary.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/DesignValidator.h>
#include <docmodel/design/DesignWriter.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace
{
// The counts set how the loops in designText() wrap: 4,000 interconnections over 2,000 instances
// go round the instances twice, while the ad-hoc connections go round once.
const int INSTANCES = 2000;
const int INTERCONNECTIONS = 4000;
const int AD_HOC_CONNECTIONS = 2000;

// Builds the text from the constants alone, so that every run and every round measures the same
// bytes. Names and references are made from the loop indices: each componentRef has to name one of
// the instances u0 to u1999 written first.
QByteArray designText()
{
    QString xml;
    QTextStream out(&xml);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:design "
           "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
           "xmlns:corvena=\"http://corvena.example/extensions\">"
        << "<ipxact:vendor>acme</ipxact:vendor><ipxact:library>soc</ipxact:library>"
        << "<ipxact:name>big</ipxact:name><ipxact:version>1.0</ipxact:version><ipxact:componentInstances>";
    for (int i = 0; i < INSTANCES; ++i)
    {
        // The index is padded to twelve digits to make each uuid distinct and well formed.
        // Instance 42 gets a uuid ending in 000000000042 and the position x = 420, y = 42.5; y
        // starts again from 0.5 at every fiftieth instance.
        out << "<ipxact:componentInstance><ipxact:instanceName>u" << i << "</ipxact:instanceName>"
            << "<ipxact:componentRef vendor=\"acme\" library=\"ip\" name=\"cpu\" version=\"1.0\">"
            << "<ipxact:configurableElementValues><ipxact:configurableElementValue referenceId=\"width\">32"
            << "</ipxact:configurableElementValue></ipxact:configurableElementValues></ipxact:componentRef>"
            << "<ipxact:vendorExtensions><corvena:uuid>{00000000-0000-0000-0000-" << QString::number(i).rightJustified(12, '0')
            << "}</corvena:uuid><corvena:position x=\"" << i * 10 << "\" y=\"" << i % 50 << ".5\"/>"
            << "<corvena:portPositions><corvena:portPosition busRef=\"master\" x=\"0\" y=\"10\"/>"
            << "<corvena:portPosition busRef=\"slave\" x=\"100\" y=\"10\"/></corvena:portPositions>"
            << "</ipxact:vendorExtensions></ipxact:componentInstance>";
    }
    out << "</ipxact:componentInstances><ipxact:interconnections>";
    for (int i = 0; i < INTERCONNECTIONS; ++i)
    {
        // Joins each instance's master to the next one's slave in a ring. The modulo closes it:
        // c1999 goes from u1999 to u0. From c2000 on the same pairs come again under new names, so
        // c2000 joins u0 and u1 just as c0 does.
        out << "<ipxact:interconnection><ipxact:name>c" << i << "</ipxact:name>"
            << "<ipxact:activeInterface componentRef=\"u" << i % INSTANCES << "\" busRef=\"master\"/>"
            << "<ipxact:activeInterface componentRef=\"u" << (i + 1) % INSTANCES << "\" busRef=\"slave\">"
            << "<ipxact:vendorExtensions><corvena:route><corvena:position x=\"1\" y=\"2\"/>"
            << "<corvena:position x=\"3\" y=\"4\"/></corvena:route></ipxact:vendorExtensions>"
            << "</ipxact:activeInterface></ipxact:interconnection>";
    }
    out << "</ipxact:interconnections><ipxact:adHocConnections>";
    for (int i = 0; i < AD_HOC_CONNECTIONS; ++i)
    {
        // Connects the whole clk port of one instance to bits 7 to 0 of the next one's data port,
        // so that reading and validating also meet part selects. Connection w1999 wraps round to
        // u0.
        out << "<ipxact:adHocConnection><ipxact:name>w" << i << "</ipxact:name><ipxact:portReferences>"
            << "<ipxact:internalPortReference componentRef=\"u" << i << "\" portRef=\"clk\"/>"
            << "<ipxact:internalPortReference componentRef=\"u" << (i + 1) % INSTANCES << "\" portRef=\"data\">"
            << "<ipxact:partSelect><ipxact:range><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right>"
            << "</ipxact:range></ipxact:partSelect></ipxact:internalPortReference>"
            << "</ipxact:portReferences></ipxact:adHocConnection>";
    }
    out << "</ipxact:adHocConnections></ipxact:design>\n";
    out.flush();
    return xml.toUtf8();
}

// Holds the one component that every instance refers to.
class OneComponentLibrary : public BenchLibrary
{
public:
    // The VLNV, the interfaces master and slave and the ports clk and data repeat the names
    // written by designText(). Change them together: otherwise the design's references lead to
    // nothing in this component.
    OneComponentLibrary() : component_(new Component(VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0")))
    {
        for (const char* name : {"master", "slave"})
        {
            QSharedPointer<BusInterface> busInterface(new BusInterface());
            busInterface->setName(name);
            component_->getBusInterfaces()->append(busInterface);
        }
        component_->getPorts()->append(QSharedPointer<Port>(new Port("clk")));
        component_->getPorts()->append(QSharedPointer<Port>(new Port("data")));
    }

    bool contains(const VLNV& vlnv) const override { return vlnv == component_->getVlnv(); }
    // Gives the caller a clone of its own to change, so each call costs a full copy. The read-only
    // lookup below shares the library's component instead. Both answer null for any other VLNV.
    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        return contains(vlnv) ? component_->clone() : QSharedPointer<Document>();
    }
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override
    {
        return contains(vlnv) ? component_ : QSharedPointer<Document>();
    }
    // The library holds no design, so the answer is null whatever is asked for.
    QSharedPointer<Design> getDesign(const VLNV&) override { return QSharedPointer<Design>(); }

    VLNV::IPXactType getDocumentType(const VLNV& vlnv) override
    {
        return contains(vlnv) ? VLNV::COMPONENT : VLNV::INVALID;
    }

private:
    QSharedPointer<Component> component_;
};

// The average time of a round: 50,000,000 ns over 5 rounds are 10 ms. The rounds must not be zero.
double milliseconds(qint64 nanoseconds, int rounds)
{
    return nanoseconds / 1e6 / rounds;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Text that is no number converts to 0 and is raised to 1, as negative numbers are. At least
    // one round therefore runs, which sets the design used further down and keeps the averages
    // from dividing by zero.
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    const QByteArray text = designText();
    QTextStream out(stdout);

    QElapsedTimer timer;
    qint64 parseTime = 0;
    qint64 readTime = 0;
    qint64 writeTime = 0;
    QSharedPointer<Design> design;
    for (int i = 0; i < rounds; ++i)
    {
        QDomDocument document;
        // The timer starts anew for each phase, after the phase's empty target has been made. The
        // DOM is destroyed at the end of the round, outside all three measurements.
        timer.start();
        XmlParser::parse(text, document);
        parseTime += timer.nsecsElapsed();

        timer.start();
        // The pointer outlives the loop: the last round's design is the one validated below. From
        // the second round on, the assignment also lets go of the previous design within the
        // measured time.
        design = DesignReader().createDesignFrom(document);
        readTime += timer.nsecsElapsed();

        QByteArray written;
        timer.start();
        QXmlStreamWriter writer(&written);
        writer.setAutoFormatting(true);
        // A negative indent makes the writer indent with tabs, here one for each level.
        writer.setAutoFormattingIndent(-1);
        DesignWriter().writeDesign(writer, design);
        writeTime += timer.nsecsElapsed();
    }

    qint64 plainParseTime = 0;
    for (int i = 0; i < rounds; ++i)
    {
        QDomDocument document;
        timer.start();
        // The yardstick for the reading above: Qt's own parse of the same bytes, without XmlParser
        // and without building a model.
        document.setContent(text);
        plainParseTime += timer.nsecsElapsed();
    }

    OneComponentLibrary library;
    // The validator is given the library's address, so the library is declared first and outlives
    // it.
    const DesignValidator validator(QSharedPointer<ExpressionParser>(new NullParser()), &library);
    qint64 findTime = 0;
    qint64 validateTime = 0;
    int messages = 0;
    bool valid = false;
    for (int i = 0; i < rounds; ++i)
    {
        // A new list each round keeps the message count to what a single call reports rather than
        // the sum over the rounds.
        QVector<QString> errors;
        timer.start();
        validator.findErrorsIn(errors, design);
        findTime += timer.nsecsElapsed();
        messages = errors.size();

        timer.start();
        valid = validator.validate(design);
        validateTime += timer.nsecsElapsed();
    }

    // Getting from text to model takes both phases, so their sum is what compares with the plain
    // parse. The two are also printed apart to show which one dominates.
    const double readMs = milliseconds(parseTime + readTime, rounds);
    out << "design of " << INSTANCES << " instances, " << INTERCONNECTIONS << " interconnections, "
        << AD_HOC_CONNECTIONS << " ad-hoc connections: " << text.size() / 1024 << " KiB, " << rounds << " rounds\n";
    out << "QDomDocument::setContent   " << milliseconds(plainParseTime, rounds) << " ms ("
        << 1000.0 / milliseconds(plainParseTime, rounds) << " per second)\n";
    out << "parse + createDesignFrom   " << readMs << " ms (" << 1000.0 / readMs << " reads per second; parse "
        << milliseconds(parseTime, rounds) << " ms, model " << milliseconds(readTime, rounds) << " ms)\n";
    out << "writeDesign                " << milliseconds(writeTime, rounds) << " ms\n";
    out << "findErrorsIn               " << milliseconds(findTime, rounds) << " ms, " << messages << " messages\n";
    out << "validate                   " << milliseconds(validateTime, rounds) << " ms, "
        << (valid ? "valid" : "not valid") << "\n";
    return 0;
}
