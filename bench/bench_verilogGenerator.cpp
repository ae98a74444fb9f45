// Builds the generation model and the module text of a large component and compares both with
// reading the same component from its XML text; then reads back the kept text of that module's
// file with 100,000 lines of the user's in its body, as a run over an existing file does.
//   bench_verilogGenerator [rounds]

#include <plugins/VerilogWriterPlugin/ComponentVerilogWriter.h>
#include <plugins/VerilogWriterPlugin/MetaComponent.h>
#include <plugins/VerilogWriterPlugin/TextBodyWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogSyntax.h>

#include <docmodel/common/XmlParser.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/View.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
// Half of the ports end up in a bus interface, because document() steps through them by INTERFACES
// * 2. Raising INTERFACES to PORTS / 2 or beyond would leave one port for each interface at most.
const int PORTS = 5000;
const int PARAMETERS = 500;
const int INTERFACES = 50;

// Every parameter refers to the one before it, stored last first, so the sort has work to do;
// ports are spread over the bus interfaces, their widths refer to the parameters.
QByteArray document()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:component "
        "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:corvena=\"http://corvena.org/XMLSchema/corvena\"><ipxact:vendor>v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>bench</ipxact:name><ipxact:version>1</ipxact:version>"
        "<ipxact:busInterfaces>";
    for (int i = 0; i < INTERFACES; ++i)
    {
        // The bytes of i are made once and reused in the names, so the bus name here and the port
        // numbers below come from plain decimal text without padding.
        const QByteArray n = QByteArray::number(i);
        text += "<ipxact:busInterface><ipxact:name>bus" + n + "</ipxact:name><ipxact:busType vendor=\"v\" "
                "library=\"l\" name=\"b\" version=\"1\"/><ipxact:abstractionTypes><ipxact:abstractionType>"
                "<ipxact:abstractionRef vendor=\"v\" library=\"l\" name=\"a\" version=\"1\"/><ipxact:portMaps>";
        // The step is 100, so each interface maps 50 ports: bus3 takes p3, p103 and so on up to
        // p4903. Ports whose number modulo 100 is 50 or more belong to no interface.
        for (int port = i; port < PORTS; port += INTERFACES * 2)
        {
            text += "<ipxact:portMap><ipxact:logicalPort><ipxact:name>L" + QByteArray::number(port) +
                    "</ipxact:name></ipxact:logicalPort><ipxact:physicalPort><ipxact:name>p" +
                    QByteArray::number(port) + "</ipxact:name></ipxact:physicalPort></ipxact:portMap>";
        }
        text += "</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes><ipxact:slave/>"
                "</ipxact:busInterface>";
    }
    text += "</ipxact:busInterfaces><ipxact:model><ipxact:ports>";
    for (int i = 0; i < PORTS; ++i)
    {
        const QByteArray n = QByteArray::number(i);
        // Even ports are inputs and odd ones outputs. The left bound goes through the parameter
        // chain: p501 gets "id_1 - 1", id_1 is id_0 + 1 = 9, so the port spans 8 down to 0.
        text += "<ipxact:port><ipxact:name>p" + n + "</ipxact:name><ipxact:description>Port " + n +
                ".</ipxact:description><ipxact:wire><ipxact:direction>" + (i % 2 ? "out" : "in") +
                "</ipxact:direction><ipxact:vectors><ipxact:vector><ipxact:left>id_" +
                QByteArray::number(i % PARAMETERS) + " - 1</ipxact:left><ipxact:right>0</ipxact:right>"
                "</ipxact:vector></ipxact:vectors></ipxact:wire></ipxact:port>";
    }
    text += "</ipxact:ports></ipxact:model><ipxact:parameters>";
    // Counting down puts P499 first and P0 last, so in the document each parameter stands ahead of
    // the one its value needs.
    for (int i = PARAMETERS - 1; i >= 0; --i)
    {
        const QByteArray n = QByteArray::number(i);
        // P0 holds the literal 8 and ends the chain, without which the references would have no
        // value to start from. The parameter id_n works out as 8 + n, so id_499 is 507 and takes
        // 499 references to resolve.
        const QByteArray value = i == 0 ? QByteArray("8") : "id_" + QByteArray::number(i - 1) + " + 1";
        text += "<ipxact:parameter parameterId=\"id_" + n + "\"><ipxact:name>P" + n + "</ipxact:name>"
                "<ipxact:value>" + value + "</ipxact:value></ipxact:parameter>";
    }
    return text + "</ipxact:parameters></ipxact:component>\n";
}

// Goes from bytes to a DOM tree and from there to the component, so the reading time in main
// includes the XML parsing as well as building the objects.
QSharedPointer<Component> read(const QByteArray& text)
{
    QDomDocument parsed;
    XmlParser::parse(text, parsed);
    return ComponentReader().createComponentFrom(parsed);
}

// Called without an implementation for the timed module text, and with the user's lines to make
// the file content that the extraction reads back. The text after the module is empty in both
// cases.
QString render(QSharedPointer<MetaComponent> model, const QString& implementation = QString())
{
    ComponentVerilogWriter writer(model, false);
    writer.setImplementation(QSharedPointer<TextBodyWriter>::create(implementation));
    writer.setPostModule(QSharedPointer<TextBodyWriter>::create(QString()));
    QString text;
    // The stream keeps a pointer to text, so text is declared ahead of it and outlives it.
    QTextStream stream(&text);
    writer.write(stream);
    stream.flush();
    return text;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // An argument that atoi cannot read gives 0, which qMax lifts to 1, so the averages below are
    // not divided by zero.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTextStream out(stdout);

    const QByteArray text = document();
    // This component serves the printed counts only; the rounds read their own from the same
    // bytes.
    QSharedPointer<Component> component = read(text);
    out << "component: " << component->getPorts()->size() << " ports, "
        << component->getParameters()->size() << " parameters, " << text.size() / 1024 << " KiB of XML\n";

    qint64 reading = 0;
    qint64 modelling = 0;
    qint64 writing = 0;
    qint64 keeping = 0;
    int length = 0;
    QString usersLines;
    for (int i = 0; i < 100000; ++i)
    {
        // Both places of %1 take the same number, so i = 7 gives "assign w7 = p7;". The word
        // endmodule in the trailing comment must not be taken for the end of the module when the
        // text is read back.
        usersLines += QStringLiteral("    assign w%1 = p%1; // endmodule\n").arg(i);
    }
    for (int round = 0; round < rounds; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        // A component read anew in each round keeps the model from starting on one that an earlier
        // round has already worked with.
        QSharedPointer<Component> fresh = read(text);
        reading += timer.nsecsElapsed();

        timer.restart();
        // The time covers constructing the model and formatComponent() together, since the module
        // text needs both.
        QSharedPointer<MetaComponent> model =
            QSharedPointer<MetaComponent>::create(nullptr, fresh, QSharedPointer<View>());
        model->formatComponent();
        modelling += timer.nsecsElapsed();

        timer.restart();
        length = render(model).length();
        writing += timer.nsecsElapsed();

        // Making the existing text is preparation and counts in no figure: the timer restarts
        // below, just before the extraction.
        const QString existing = render(model, usersLines);
        QString implementation;
        QString postModule;
        QString error;
        timer.restart();
        VerilogSyntax::extractUserText(existing, implementation, postModule, error);
        keeping += timer.nsecsElapsed();
        // The comparison is exact and runs in each round after the clock has been read, so a quick
        // extraction that drops or alters a line ends the run with 1 and prints no timings.
        if (implementation != usersLines)
        {
            out << "the kept text differs from the user's\n";
            return 1;
        }
    }

    // Turns a sum of nanoseconds into the mean milliseconds of a round: 60,000,000 ns over 5
    // rounds give 12 ms. Dividing by the floating-point 1e6 first keeps the fractions.
    const auto ms = [rounds](qint64 total) { return total / 1e6 / rounds; };
    out << "read component:  " << ms(reading) << " ms\n";
    out << "model (format):  " << ms(modelling) << " ms\n";
    out << "module text:     " << ms(writing) << " ms (" << length << " characters)\n";
    out << "kept text:       " << ms(keeping) << " ms (100,000 lines)\n";
    return 0;
}
