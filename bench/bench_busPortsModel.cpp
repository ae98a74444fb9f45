// Fills the signal table from an abstraction definition of 2,000 wire ports, each with a master,
// a slave and a system side, and saves the rows back, against a plain deep copy of the same
// definition.
//   bench_busPortsModel [seconds per measurement, default 2]

#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace
{
const int PORT_COUNT = 2000;

QSharedPointer<WirePort> side(DirectionTypes::Direction direction, const QString& group = QString())
{
    auto port = QSharedPointer<WirePort>::create();
    port->setSystemGroup(group);
    port->setPresence(PresenceTypes::REQUIRED);
    port->setWidth(QStringLiteral("32"));
    port->setDirection(direction);
    return port;
}

QSharedPointer<AbstractionDefinition> largeDefinition()
{
    auto definition = QSharedPointer<AbstractionDefinition>::create();
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bench", "large.absDef", "1.0"));
    for (int i = 0; i < PORT_COUNT; ++i)
    {
        auto wire = QSharedPointer<WireAbstraction>::create();
        wire->setQualifier(Qualifier::DATA);
        wire->setMasterPort(side(DirectionTypes::OUT));
        wire->setSlavePort(side(DirectionTypes::IN));
        wire->addSystemPort(side(DirectionTypes::IN, QStringLiteral("system")));
        auto port = QSharedPointer<PortAbstraction>::create();
        port->setLogicalName(QStringLiteral("SIGNAL_%1").arg(i));
        port->setWire(wire);
        definition->getLogicalPorts()->append(port);
    }
    return definition;
}

// Milliseconds per run, over about the given time.
double milliseconds(const std::function<void()>& operation, double seconds)
{
    operation();
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    while (timer.nsecsElapsed() < seconds * 1e9)
    {
        operation();
        ++runs;
    }
    return timer.nsecsElapsed() / 1e6 / runs;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 2.0;

    const QSharedPointer<AbstractionDefinition> definition = largeDefinition();
    auto bus = QSharedPointer<BusDefinition>::create();
    bus->setSystemGroupNames({QStringLiteral("system")});
    BusPortsModel model;
    model.setBusDef(bus);

    const double fill = milliseconds([&] { model.setAbsDef(definition); }, seconds);
    const double save = milliseconds([&] { model.save(); }, seconds);
    const double both = milliseconds([&] {
        model.setAbsDef(definition);
        model.save();
    }, seconds);
    const double copy = milliseconds([&] { AbstractionDefinition copied(*definition); }, seconds);

    QTextStream out(stdout);
    out << PORT_COUNT << " logical ports, " << model.rowCount() << " rows\n";
    out << QStringLiteral("setAbsDef:              %1 ms\n").arg(fill, 0, 'f', 2);
    out << QStringLiteral("save:                   %1 ms\n").arg(save, 0, 'f', 2);
    out << QStringLiteral("setAbsDef and save:     %1 ms\n").arg(both, 0, 'f', 2);
    out << QStringLiteral("deep copy of the ports: %1 ms\n").arg(copy, 0, 'f', 2);
    return 0;
}
