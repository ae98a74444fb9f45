// The bus interfaces summary on 200 interfaces of 32 port maps each: the time of one full repaint
// of the table, every cell coloured by the validator (the abstraction column checks each port map).
// Run by hand: QT_QPA_PLATFORM=offscreen ./bench_busInterfacesSummary
#include "support/FakeLibrary.h"

#include "BenchTiming.h"

#include <common/EditableTableView.h>
#include <componenteditor/busInterfaces/BusInterfacesEditor.h>
#include <componenteditor/busInterfaces/ComponentBusInterfaceValidator.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
// Fills a library with a bus definition, its abstraction definition and a component whose
// interfaces all refer to these two. The summary page is then shown at a height that fits all its
// rows, with a validator made from the same component and library. Once the first layout and
// painting are over, the table is repainted several times and the median is printed. The data does
// not change between repaints, so each sample covers the same cells.
const int interfaceCount = 200;
const int portMapsPerInterface = 32;
// Both identifiers are used to store the definitions and again in every interface, so the
// references and the library entries cannot drift apart.
const VLNV bus(VLNV::BUSDEFINITION, "corvena.org", "buses", "wide", "1.0");
const VLNV abstraction(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "buses", "wide.absDef", "1.0");
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);

    FakeLibrary library;
    auto busDefinition = QSharedPointer<BusDefinition>::create();
    busDefinition->setVlnv(bus);
    library.add(busDefinition);
    auto definition = QSharedPointer<AbstractionDefinition>::create();
    definition->setVlnv(abstraction);
    definition->setBusType(bus);
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "wide", "1.0")));
    // Creates L0 to L31, the names that the port maps of every interface use below; both loops run
    // to the same constant, so no map names a missing logical port.
    for (int p = 0; p < portMapsPerInterface; ++p)
    {
        auto logical = QSharedPointer<PortAbstraction>::create();
        logical->setLogicalName(QStringLiteral("L%1").arg(p));
        logical->setWire(QSharedPointer<WireAbstraction>::create());
        definition->getLogicalPorts()->append(logical);
    }
    library.add(definition);
    for (int i = 0; i < interfaceCount; ++i)
    {
        QSharedPointer<BusInterface> busInterface(new BusInterface());
        busInterface->setName(QStringLiteral("if%1").arg(i));
        // Even interfaces are masters and odd ones slaves, so the table shows both modes in equal
        // number.
        busInterface->setInterfaceMode(i % 2 ? General::SLAVE : General::MASTER);
        busInterface->setBusType(ConfigurableVLNVReference(bus));
        auto type = QSharedPointer<AbstractionType>::create();
        type->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(abstraction));
        for (int p = 0; p < portMapsPerInterface; ++p)
        {
            // Both indexes go into the name, which keeps it unique: p3_7 belongs to interface 3,
            // map 7. Altogether the component gets 200 * 32 = 6400 ports, while the logical names
            // repeat in each interface.
            const QString physical = QStringLiteral("p%1_%2").arg(i).arg(p);
            component->getPorts()->append(QSharedPointer<Port>::create(physical, DirectionTypes::IN));
            auto portMap = QSharedPointer<PortMap>::create();
            portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(QStringLiteral("L%1").arg(p)));
            portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(physical));
            type->getPortMaps()->append(portMap);
        }
        busInterface->getAbstractionTypes()->append(type);
        component->getBusInterfaces()->append(busInterface);
    }
    // Added after the loop, when its ports and interfaces are complete.
    library.add(component);

    // The parser and the page share this one finder, so both look up parameters in the same place.
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<BusInterfaceValidator> validator =
        ComponentBusInterfaceValidator::create(parser, component, &library);

    BusInterfacesEditor page(&library, component, validator, finder);
    page.setProtection(false);
    // Tall enough that every row is painted.
    page.resize(1200, interfaceCount * 32 + 200);
    // Showing, refreshing and handling the pending events come before the timed loop; otherwise
    // the first sample would also carry the work of bringing up the page.
    page.show();
    page.refresh();
    QApplication::processEvents();
    auto* view = page.findChild<EditableTableView*>();

    QList<double> samples;
    for (int run = 0; run < 7; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        // repaint() paints before it returns, whereas update() would only queue the painting and
        // leave nothing to time. It is called on the viewport because that is the widget on which
        // an item view draws its cells.
        view->viewport()->repaint();
        samples.append(timer.nsecsElapsed() / 1e6);
    }
    // The row count comes from the model, so the output shows how many interfaces the table really
    // held.
    out << "Bus interfaces summary, " << interfaceCount << " interfaces of " << portMapsPerInterface
        << " port maps, " << view->model()->rowCount() << " rows: one full repaint " << medianMs(samples)
        << " ms (median of " << samples.size() << ")\n";
    return 0;
}
