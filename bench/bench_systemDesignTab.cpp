// Times opening a system design of 100 CPUs as mapping boxes holding 400 SW instances, with 200
// API connections inside the boxes, in its tab, against the document model's read of the same
// design file.
//   build/bench/bench_systemDesignTab [repetitions]

#include "BenchTiming.h"
#include "ShotSettle.h"

#include "designeditors/systemdesign/SystemDesignFixtures.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/SystemDesignWidget.h>

#include <designeditors/framework/DesignDiagram.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace SystemDesignFixtures;

namespace
{
const int BOX_COUNT = 100;
// Needs to be even: buildDesign() joins the instances of a box two by two, so 4 gives two
// connections per box and 200 in all.
const int SW_PER_BOX = 4;

// Adds three documents to the library: the design, the "app" component its instances use, and a
// top component whose system view leads to the design. It runs before the library is rescanned and
// returns the design's VLNV, from which main() finds the file.
VLNV buildDesign(TestLibrary& library)
{
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "large.sysdesign"));
    addColumn(*design, "Processors", ColumnTypes::COMPONENTS, 0, 379);
    addColumn(*design, "More processors", ColumnTypes::COMPONENTS, 1, 379);
    QList<QSharedPointer<SWInstance>> software;
    QList<QSharedPointer<ApiInterconnection>> connections;
    for (int box = 0; box < BOX_COUNT; ++box)
    {
        const QString cpu = QStringLiteral("cpu%1").arg(box);
        addHW(*design, cpu, "core");
        for (int i = 0; i < SW_PER_BOX; ++i)
        {
            auto instance = QSharedPointer<SWInstance>::create();
            instance->setInstanceName(QStringLiteral("sw%1_%2").arg(box).arg(i));
            // Even numbers become "app" and odd ones "driver", so each neighbouring pair has one
            // of both.
            instance->setComponentRef(
                QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, i % 2 ? "driver" : "app")));
            // The mapping ties the instance to its CPU. All four instances of box 3 get
            // "{uuid-cpu3}", which places them in the same mapping box.
            instance->setMapping(QStringLiteral("{uuid-") + cpu + QLatin1Char('}'));
            software.append(instance);
        }
        // Pair 0 joins instances 0 and 1, pair 1 joins 2 and 3, so each connection runs from an
        // "app" to a "driver" and never leaves its box.
        for (int pair = 0; pair < SW_PER_BOX / 2; ++pair)
        {
            connections.append(QSharedPointer<ApiInterconnection>::create(QStringLiteral("c%1_%2").arg(box).arg(pair),
                QString(), QString(), end(QStringLiteral("sw%1_%2.uart").arg(box).arg(2 * pair)),
                end(QStringLiteral("sw%1_%2.uart").arg(box).arg(2 * pair + 1))));
        }
    }
    design->setSWInstances(software);
    design->setApiConnections(connections);
    library.add(design, "large");

    using namespace SystemFixtures;
    auto app = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "app"));
    app->setImplementation(CorvenaAttribute::SW);
    // The connections above refer to "uart" on the even instances, so "app" has to offer an
    // interface of exactly that name.
    app->setApiInterfaces({api("uart", DEPENDENCY_REQUESTER)});
    library.add(app, "app");

    auto top = topComponent("large");
    // main() opens the design through this view, so the view name here and the one passed to
    // setDesign() must be the same.
    auto systemView = QSharedPointer<SystemView>::create(QStringLiteral("system"));
    systemView->setHierarchyRef(design->getVlnv());
    top->setSystemViews({systemView});
    library.add(top, "large");
    return design->getVlnv();
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? QString(argv[1]).toInt() : 5;
    QTemporaryDir settingsFolder;
    useOwnSettings(settingsFolder.path());

    TestLibrary library;
    addComponents(library);
    const VLNV designVLNV = buildDesign(library);
    library.handler()->rescanLibrary();
    // The path is asked for only after the rescan, once the library has gone over the added files.
    QFile file(library.handler()->getPath(designVLNV));
    file.open(QIODevice::ReadOnly);
    // The file is loaded once, ahead of the loop, so the read figure covers parsing and building
    // the design but no disk access.
    const QByteArray text = file.readAll();

    QList<double> reads;
    QList<double> opens;
    int items = 0;
    for (int run = 0; run < repetitions; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        // The baseline: a DOM parse of the text in memory, then the reader that turns it into a
        // design. The result is not used further; it lives until the end of the pass, so freeing
        // it is not timed.
        QDomDocument document;
        document.setContent(text);
        const QSharedPointer<Design> read = DesignReader().createDesignFrom(document);
        reads.append(timer.nsecsElapsed() / 1e6);

        // A new tab for every run, constructed before the timer restarts, so creating the widget
        // is left out and only setDesign() counts.
        SystemDesignWidget tab(false, library.handler(), nullptr);
        timer.restart();
        // Opens by the top component and its view rather than by the design's own VLNV. The design
        // is reached through the view's hierarchy reference.
        if (!tab.setDesign(vlnv(VLNV::COMPONENT, "large"), QStringLiteral("system")))
        {
            QTextStream(stderr) << "the design did not open\n";
            return 1;
        }
        opens.append(timer.nsecsElapsed() / 1e6);
        // Read after the timing. Every run opens the same design, so the last count is the one
        // reported.
        items = tab.getDiagram()->items().size();
    }

    QTextStream out(stdout);
    out << "system design of " << BOX_COUNT << " mapping boxes and " << BOX_COUNT * SW_PER_BOX
        << " SW instances (" << items << " scene items), median of " << repetitions << " runs:\n";
    out << "  Docmodel read of the design file: " << medianMs(reads) << " ms\n";
    out << "  opening in the tab (library reads, HW update, scene): " << medianMs(opens) << " ms\n";
    // How many times longer opening takes than the bare read: medians of 300 ms and 20 ms would
    // print 15.
    out << "  ratio: " << medianMs(opens) / medianMs(reads) << "\n";
    return 0;
}
