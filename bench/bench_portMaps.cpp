// The port map editor on large interfaces: the automatic connector on 200 logical against 2,000
// physical ports, and the port map tree's rebuild with one full repaint over 1,000 port maps.
//   bench_portMaps

#include "support/FakeLibrary.h"

#include "BenchTiming.h"

#include <componenteditor/portmaps/PortMapAutoConnector.h>
#include <componenteditor/portmaps/PortMapHeaderView.h>
#include <componenteditor/portmaps/PortMapTreeDelegate.h>
#include <componenteditor/portmaps/PortMapTreeModel.h>
#include <componenteditor/portmaps/PortMapTreeSortProxyModel.h>
#include <componenteditor/portmaps/PortMapTreeView.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>

// Kept outside any namespace because Q_INIT_RESOURCE declares a function, which must be found in
// the global namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// Both builders below pick a stem with i % 8, so a change in the number of entries needs the same
// change there.
const char* const STEMS[] = {"addr", "data", "ready", "valid", "enable", "select", "error", "strobe"};

// Builds wire ports that differ in name, direction and width. Port 10 becomes READY_10, direction
// OUT, width 1 + 10 % 32 = 11. The index in the name keeps names unique although the stems repeat
// after eight ports.
QSharedPointer<AbstractionDefinition> definitionWith(int logicalCount)
{
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bench", "wide.absDef", "1.0"));
    for (int i = 0; i < logicalCount; ++i)
    {
        QSharedPointer<WirePort> master(new WirePort());
        master->setDirection(i % 2 ? DirectionTypes::IN : DirectionTypes::OUT);
        master->setWidth(QString::number(1 + i % 32));
        QSharedPointer<WireAbstraction> wire(new WireAbstraction());
        // A master port is the one side that is filled in, which is why main selects
        // General::MASTER for the connector and for the tree model.
        wire->setMasterPort(master);
        QSharedPointer<PortAbstraction> port(new PortAbstraction());
        port->setLogicalName(QStringLiteral("%1_%2").arg(QString::fromLatin1(STEMS[i % 8]).toUpper()).arg(i));
        port->setWire(wire);
        definition->getLogicalPorts()->append(port);
    }
    return definition;
}

// Builds ports whose names resemble the logical ones in lower case with a suffix: ready_10_i
// beside READY_10. The single bus interface refers to the definition by its VLNV.
QSharedPointer<Component> componentWith(int physicalCount, const VLNV& definition)
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "wide", "1.0")));
    for (int i = 0; i < physicalCount; ++i)
    {
        // The test for INOUT comes first and wins over the odd and even rule: port 5 is INOUT
        // although 5 is odd, while port 7 is IN and port 10 is OUT.
        QSharedPointer<Port> port(new Port(QStringLiteral("%1_%2_i").arg(STEMS[i % 8]).arg(i),
            i % 3 == 2 ? DirectionTypes::INOUT : (i % 2 ? DirectionTypes::IN : DirectionTypes::OUT)));
        // Bounds repeat after 40 ports and logical widths after 32, so the sizes agree for some
        // pairs and differ for others: port 10 has 11 bits on both sides, but port 35 has 36 bits
        // against a logical width of 4.
        port->setLeftBound(QString::number(i % 40));
        port->setRightBound(QStringLiteral("0"));
        component->getPorts()->append(port);
    }
    QSharedPointer<BusInterface> busInterface(new BusInterface());
    busInterface->setName(QStringLiteral("wide"));
    QSharedPointer<AbstractionType> abstraction(new AbstractionType());
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(definition)));
    busInterface->getAbstractionTypes()->append(abstraction);
    component->getBusInterfaces()->append(busInterface);
    return component;
}
}

int main(int argc, char* argv[])
{
    // The resources are registered before any widget is created.
    initResources();
    QApplication application(argc, argv);
    QTextStream out(stdout);

    QSharedPointer<AbstractionDefinition> definition = definitionWith(200);
    QSharedPointer<Component> component = componentWith(2000, definition->getVlnv());
    QSharedPointer<BusInterface> busInterface = component->getBusInterfaces()->first();
    FakeLibrary library;
    // The connector and the tree model are given a VLNV and this library, not the definition
    // itself, so it has to be added before they are set up.
    library.add(definition);
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));

    PortMapAutoConnector connector(component, busInterface, parser, &library);
    // Tells the connector which logical ports and which mode to work on, so it has to come before
    // onAutoConnect().
    connector.setAbstractionDefinition(definition->getVlnv(), General::MASTER);
    int proposals = 0;
    // The handler counts a proposal and drops it, without adding it to the bus interface.
    QObject::connect(&connector, &PortMapAutoConnector::portMapCreated, [&proposals](QSharedPointer<PortMap>) { ++proposals; });
    QList<double> connectTimes;
    for (int run = 0; run < 5; ++run)
    {
        // Reset for each run, so the printed number is that of the last run and not the sum of
        // five.
        proposals = 0;
        QElapsedTimer timer;
        timer.start();
        connector.onAutoConnect();
        connectTimes.append(timer.nsecsElapsed() / 1e6);
    }
    out << "Auto connect, 200 logical x 2000 physical ports: " << medianMs(connectTimes) << " ms (median of 5), "
        << proposals << " port maps proposed\n";

    // 1,000 port maps spread over the 200 logical ports.
    for (int i = 0; i < 1000; ++i)
    {
        // Physical port i goes to logical port i % 200, which gives each logical port five maps:
        // logical port 0 gets physical ports 0, 200, 400, 600 and 800. The maps are added after
        // the connector has been timed, so this step leaves its figures alone.
        QSharedPointer<PortMap> portMap(new PortMap());
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(
            new PortMap::LogicalPort(definition->getLogicalPorts()->at(i % 200)->getLogicalName())));
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>(
            new PortMap::PhysicalPort(component->getPorts()->at(i)->name())));
        busInterface->getPortMaps()->append(portMap);
    }
    QSharedPointer<PortMapValidator> validator(new PortMapValidator(parser, component->getPorts(), &library));
    PortMapTreeModel model(busInterface, component, &library, parser, formatter, finder, validator);
    model.setAbstractionDefinition(definition->getVlnv(), General::MASTER);
    PortMapTreeSortProxyModel proxy(busInterface);
    // The view reads through the proxy and the proxy through the model, so sorting leaves the
    // order of the source model as it is.
    proxy.setSourceModel(&model);
    PortMapTreeView view;
    view.setModel(&proxy);
    view.setHeader(new PortMapHeaderView(Qt::Horizontal, &view));
    PortMapTreeDelegate delegate(component, nullptr, finder, component->getPortNames(), &library);
    view.setItemDelegate(&delegate);
    view.sortByColumn(0, Qt::AscendingOrder);
    // The size decides how many rows fit into the picture, and with that how much painting is
    // measured.
    view.resize(1400, 900);

    QList<double> repaintTimes;
    for (int run = 0; run < 5; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        model.refresh();
        // Opens the rows so that the port maps below them take part in the layout. This is inside
        // the measured time.
        view.expandAll();
        // The view is never shown on screen. grab() renders it into a pixmap, which forces a full
        // paint within the timed span.
        const QPixmap picture = view.grab();
        repaintTimes.append(timer.nsecsElapsed() / 1e6);
        // With no picture there was no paint to measure, so the program ends with status 1 before
        // it prints a repaint time.
        if (picture.isNull())
        {
            return 1;
        }
    }
    // rowCount() without a parent counts the top level rows, not the port maps below them.
    out << "Rebuild and one full repaint, 1000 port maps under " << model.rowCount() << " rows: "
        << medianMs(repaintTimes) << " ms (median of 5)\n";
    return 0;
}
