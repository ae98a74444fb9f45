// Loads a hardware design of 200 instances of a component with 32 bus interfaces into the HW
// design diagram, and sets it against reading the same design text alone: once with the
// instances' stored positions, once without, when the column stacks each one anew.
//   bench_hwDesignLoad [rounds]
#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <common/GenericEditProvider.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
const int INSTANCES = 200;
const int INTERFACES = 32;
// The componentRef attributes written out in designText must spell this same identifier, as
// ChipLibrary answers for no other; change the two together.
const VLNV CHIP(VLNV::COMPONENT, "corvena.org", "ip", "chip", "1.0");

// Every lookup of the chip answers a private copy, as the library does.
class ChipLibrary : public BenchLibrary
{
public:
    ChipLibrary() : chip_(new Component(CHIP))
    {
        for (int i = 0; i < INTERFACES; ++i)
        {
            auto busInterface = QSharedPointer<BusInterface>::create();
            busInterface->setName(QStringLiteral("bus%1").arg(i));
            // Even numbers are masters and odd ones slaves: bus0 is a master, bus1 a slave, which
            // makes 16 of each.
            busInterface->setInterfaceMode(i % 2 ? General::SLAVE : General::MASTER);
            busInterface->setBusType(ConfigurableVLNVReference(
                VLNV(VLNV::BUSDEFINITION, "corvena.org", "bus", "apb", "1.0")));
            chip_->getBusInterfaces()->append(busInterface);
        }
    }

    // A lookup of anything but the chip, such as the bus definition its interfaces name, gets a
    // null document. Each hit pays for a clone, so a load that calls this has the copying in its
    // time.
    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        return vlnv == CHIP ? chip_->clone() : QSharedPointer<Document>();
    }
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override
    {
        // Hands out chip_ itself without copying; the const element type keeps callers from
        // changing the component all lookups share.
        return vlnv == CHIP ? chip_ : QSharedPointer<const Document>();
    }
    bool contains(const VLNV& vlnv) const override { return vlnv == CHIP; }
    VLNV::IPXactType getDocumentType(const VLNV& vlnv) override
    {
        return vlnv == CHIP ? VLNV::COMPONENT : VLNV::INVALID;
    }

private:
    QSharedPointer<Component> chip_;
};

// Writes the design as text, so that both timings start from the same bytes. It holds instances
// only, no connections, which keeps the routing of lines out of the load.
QByteArray designText(bool positioned)
{
    QString xml;
    QTextStream out(&xml);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:design "
           "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
           "xmlns:corvena=\"http://corvena.example/extensions\">"
        << "<ipxact:vendor>corvena.org</ipxact:vendor><ipxact:library>soc</ipxact:library>"
        << "<ipxact:name>wide</ipxact:name><ipxact:version>1.0</ipxact:version><ipxact:componentInstances>";
    for (int i = 0; i < INSTANCES; ++i)
    {
        out << "<ipxact:componentInstance><ipxact:instanceName>u" << i << "</ipxact:instanceName>"
            << "<ipxact:componentRef vendor=\"corvena.org\" library=\"ip\" name=\"chip\" version=\"1.0\"/>";
        if (positioned)
        {
            // All instances share x 600 and stand 700 apart: u0 at y 100, u1 at 800, u199 at
            // 139400.
            out << "<ipxact:vendorExtensions><corvena:position x=\"600\" y=\"" << 100 + i * 700
                << "\"/></ipxact:vendorExtensions>";
        }
        out << "</ipxact:componentInstance>";
    }
    out << "</ipxact:componentInstances></ipxact:design>\n";
    // The bytes must be UTF-8, as the XML declaration above names that encoding.
    return xml.toUtf8();
}

QSharedPointer<Design> readDesign(const QByteArray& text)
{
    QDomDocument document;
    XmlParser::parse(text, document);
    return DesignReader().createDesignFrom(document);
}
}

// The median times of reading the text alone and of loading it into a new diagram.
QPair<double, double> measure(const QByteArray& text, LibraryInterface* library, int rounds)
{
    auto top = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "soc", "wide", "1.0"));
    QList<double> readSamples;
    QList<double> loadSamples;
    for (int round = 0; round < rounds; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        QSharedPointer<Design> design = readDesign(text);
        // This sample covers both the XML parsing and the building of the Design from it.
        readSamples.append(timer.nsecsElapsed() / 1e6);

        QSharedPointer<GenericEditProvider> provider(new GenericEditProvider(50));
        HWDesignDiagram diagram(library, provider);
        // Reads a fresh design for the diagram. This and the construction of the provider and
        // diagram come before the restart, so the load sample holds setDesign alone.
        design = readDesign(text);
        timer.restart();
        diagram.setDesign(top, design, QSharedPointer<DesignConfiguration>());
        loadSamples.append(timer.nsecsElapsed() / 1e6);
        // A load that shows too few or too many instances would give a meaningless time, so it
        // ends the measurement. Elapsed times are not negative, which lets -1 mark the failure for
        // main.
        if (diagram.getInstances().size() != INSTANCES)
        {
            return qMakePair(-1.0, -1.0);
        }
    }
    return qMakePair(medianMs(readSamples), medianMs(loadSamples));
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 3;
    ChipLibrary library;
    QTextStream out(stdout);
    out << INSTANCES << " instances of " << INTERFACES << " bus interfaces, median of " << rounds << " rounds\n";
    for (bool positioned : {true, false})
    {
        // The text is generated before measure starts its timer, so writing it counts in neither
        // median.
        const QPair<double, double> times = measure(designText(positioned), &library, rounds);
        if (times.first < 0)
        {
            return 1;
        }
        out << (positioned ? "stored positions:  " : "without positions: ") << "DesignReader alone "
            << times.first << " ms, diagram load (setDesign) " << times.second << " ms\n";
        // Shows the first result before the second, possibly long, measurement begins.
        out.flush();
    }
    return 0;
}
