// Fills the signal table from an abstraction definition of 2,000 wire ports, each with a master,
// a slave and a system side, and saves the rows back, against a plain deep copy of the same
// definition.
//   bench_busPortsModel [seconds per measurement, default 2]

#include "BenchTiming.h"
#include "LargeAbstraction.h"

#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <docmodel/definitions/BusDefinition.h>

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 2.0;
    const int portCount = 2000;

    const QSharedPointer<AbstractionDefinition> definition = LargeAbstraction::create(portCount);
    auto bus = QSharedPointer<BusDefinition>::create();
    bus->setSystemGroupNames({QStringLiteral("system")});
    BusPortsModel model;
    model.setBusDef(bus);

    const double fill = 1000 / perSecond([&] { model.setAbsDef(definition); }, seconds);
    const double save = 1000 / perSecond([&] { model.save(); }, seconds);
    const double both = 1000 / perSecond([&] {
        model.setAbsDef(definition);
        model.save();
    }, seconds);
    const double copy = 1000 / perSecond([&] { AbstractionDefinition copied(*definition); }, seconds);

    QTextStream out(stdout);
    out << portCount << " logical ports, " << model.rowCount() << " rows\n";
    out << QStringLiteral("setAbsDef:              %1 ms\n").arg(fill, 0, 'f', 2);
    out << QStringLiteral("save:                   %1 ms\n").arg(save, 0, 'f', 2);
    out << QStringLiteral("setAbsDef and save:     %1 ms\n").arg(both, 0, 'f', 2);
    out << QStringLiteral("deep copy of the ports: %1 ms\n").arg(copy, 0, 'f', 2);
    return 0;
}
