// The bus interface wizard's bus definition page on 2,000 selected ports: the signals derived
// from their names (entering the page) and the port maps drawn on Next, including the save of
// both definitions, against copying the ports, in milliseconds.
//   bench_busInterfaceWizard

#include "BenchTiming.h"
#include "WizardDefinitions.h"

#include "support/TestLibrary.h"

#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <library/LibraryHandler.h>
#include <wizards/busInterface/BusInterfaceWizardBusDefinitionEditorPage.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

// Sets up a component, empty bus and abstraction definitions and an interface between them, and
// then drives the wizard page directly, without showing a wizard. Each run times a plain copy of
// the ports as the yardstick, then entering the page, then leaving it with Next. Entering has to
// come first, as the port maps are drawn from the signals it derives. The exit code tells whether
// the last run left one port map for each port.
static void initResources()
{
    // The macro cannot be used inside a namespace, hence this function at global scope.
    Q_INIT_RESOURCE(corvena);
}

namespace
{
constexpr int PORTS = 2000;
constexpr int RUNS = 5;

double elapsedMs(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir scratch;
    // The two names form part of the path of the settings file. They and the scratch folder are
    // set before the library and the page are created.
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("settings")));

    TestLibrary library;
    const VLNV busVLNV(VLNV::BUSDEFINITION, "corvena.org", "bench", "wide", "1.0");
    const VLNV absVLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bench", "wide.absDef", "1.0");
    addEmptyDefinitions(library, busVLNV, absVLNV);

    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "wide", "1.0"));
    QStringList names;
    for (int index = 0; index < PORTS; ++index)
    {
        // Even ports are inputs and odd ports outputs, and the left bound cycles from 0 to 31,
        // giving widths of 1 to 32 bits. For example, port_33 is an output with the range 1 to 0,
        // so 2 bits.
        auto port = QSharedPointer<Port>::create(QStringLiteral("port_%1").arg(index),
            index % 2 ? DirectionTypes::OUT : DirectionTypes::IN);
        port->setLeftBound(QString::number(index % 32));
        port->setRightBound(QStringLiteral("0"));
        component->getPorts()->append(port);
        names.append(port->name());
    }
    QSharedPointer<BusInterface> busInterface = addInterface(*component, "wide", busVLNV, absVLNV);
    // Kept so that the port maps can be counted after each run; it needs an interface that already
    // has an abstraction type.
    QSharedPointer<AbstractionType> abstractionType = busInterface->getAbstractionTypes()->first();

    auto finder = QSharedPointer<ComponentParameterFinder>::create(component);
    auto parser = QSharedPointer<IPXactSystemVerilogParser>::create(finder);
    // The names of all ports are passed, so the whole component counts as selected.
    BusInterfaceWizardBusDefinitionEditorPage page(component, busInterface, library.handler(), names, absVLNV,
        parser, false, nullptr);

    QList<double> copying;
    QList<double> signalRuns;
    QList<double> portMapRuns;
    int portMaps = 0;
    for (int run = 0; run < RUNS; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        // Released at the end of the run, after the last timing, so freeing the copies is in no
        // figure.
        QList<QSharedPointer<Port>> copies;
        for (const QSharedPointer<Port>& port : *component->getPorts())
        {
            copies.append(QSharedPointer<Port>::create(*port));
        }
        copying.append(elapsedMs(timer));

        timer.restart();
        // The same page serves all runs, so from the second run on it starts with the results of
        // the one before.
        page.initializePage();
        signalRuns.append(elapsedMs(timer));

        timer.restart();
        page.validatePage();
        portMapRuns.append(elapsedMs(timer));
        portMaps = abstractionType->getPortMaps()->size();
    }

    out << "bus interface wizard, " << PORTS << " selected ports, median of " << RUNS << " runs:\n";
    out << "  copying the ports:               " << medianMs(copying) << " ms\n";
    out << "  signals (entering the page):     " << medianMs(signalRuns) << " ms\n";
    out << "  save and port maps (Next):       " << medianMs(portMapRuns) << " ms (" << portMaps << " port maps)\n";
    // Port maps that piled up over the five runs would give 10,000 instead of 2000 and return 1.
    return portMaps == PORTS ? 0 : 1;
}
