// Times deleting a column of 200 SW instances, joined in pairs by 100 API connections and each
// sending COM to the top component, as the Delete key does it, and undoing the deletion.
//   build/bench/bench_systemColumnDeletion [repetitions]

#include "BenchTiming.h"
#include "ShotSettle.h"

#include "designeditors/systemdesign/SystemDesignFixtures.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/SystemColumnDeleteCommand.h>
#include <designeditors/systemdesign/SystemDesignDiagram.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace SystemDesignFixtures;

namespace
{
const int INSTANCE_COUNT = 200;

// Collects instances and connections in lists and hands each list to the design in one call. Every
// run calls this again, so a deletion acts on a design no earlier run has touched.
QSharedPointer<Design> buildDesign()
{
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "wide.swdesign"));
    addColumn(*design, "Drivers", ColumnTypes::COMPONENTS, 0, 300);
    addColumn(*design, "Out", ColumnTypes::IO, 1, 200);
    QList<QSharedPointer<SWInstance>> software;
    QList<QSharedPointer<ApiInterconnection>> apiConnections;
    QList<QSharedPointer<ComInterconnection>> comConnections;
    for (int i = 0; i < INSTANCE_COUNT; ++i)
    {
        const QString name = QStringLiteral("drv%1").arg(i);
        auto instance = QSharedPointer<SWInstance>::create();
        instance->setInstanceName(name);
        instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, "driver")));
        // One vertical line at x = 150 with a step of 120, so all instances lie in the same
        // column.
        instance->setPosition(QPointF(150, 100 + 120 * i));
        software.append(instance);
        // Each instance sends from its own "tx" to the same far end. An end such as "drv5.tx"
        // names an instance and its interface, while "c" has no instance part and belongs to the
        // top component.
        comConnections.append(QSharedPointer<ComInterconnection>::create(QStringLiteral("tx%1").arg(i), QString(),
            QString(), end(name + QStringLiteral(".tx")), end(QStringLiteral("c"))));
        // Only odd numbers add an API connection, to the instance just before: i = 1 joins drv0
        // and drv1, i = 3 joins drv2 and drv3. That gives 100 separate pairs, with no link between
        // drv1 and drv2.
        if (i % 2)
        {
            apiConnections.append(QSharedPointer<ApiInterconnection>::create(QStringLiteral("pair%1").arg(i), QString(),
                QString(), end(QStringLiteral("drv%1.uart").arg(i - 1)), end(name + QStringLiteral(".uart"))));
        }
    }
    design->setSWInstances(software);
    design->setApiConnections(apiConnections);
    design->setComConnections(comConnections);
    return design;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? QString(argv[1]).toInt() : 5;
    QTemporaryDir settingsFolder;
    // Comes before the library and diagrams are created. The temporary folder outlives them
    // because it is declared first.
    useOwnSettings(settingsFolder.path());

    TestLibrary library;
    addComponents(library);
    library.handler()->rescanLibrary();

    QList<double> deletions;
    QList<double> undos;
    int items = 0;
    for (int run = 0; run < repetitions; ++run)
    {
        // The provider is made first because the diagram takes it in its constructor. Both are new
        // in every run, so the undo below can only meet this run's step.
        auto provider = QSharedPointer<GenericEditProvider>::create(50);
        SystemDesignDiagram diagram(true, library.handler(), provider, nullptr);
        const QSharedPointer<Design> design = buildDesign();
        if (!diagram.setDesign(topComponent("stack"), design, QSharedPointer<DesignConfiguration>()))
        {
            QTextStream(stderr) << "the design did not load\n";
            return 1;
        }
        // Counted before the deletion, so the figure describes the full scene. Each run overwrites
        // it with the count for an identical design, and the last one is printed.
        items = diagram.items().size();
        // The first column is "Drivers", which holds the SW instances; "Out" follows it.
        GraphicsColumn* column = diagram.getLayout()->getColumns().first();

        QElapsedTimer timer;
        timer.start();
        // The empty command acts as the parent. Passing it to the delete command's constructor
        // makes that command its child, so the parent owns and later deletes it, and undoing the
        // parent undoes the child. The child's redo() is called directly, ahead of adding the step
        // to the provider.
        QSharedPointer<QUndoCommand> step(new QUndoCommand());
        (new SystemColumnDeleteCommand(diagram.getLayout().data(), column, design, step.data()))->redo();
        // The step has to be in the provider before undo() can take it back. Adding it counts as
        // part of the deletion time.
        provider->addCommand(step);
        deletions.append(timer.nsecsElapsed() / 1e6);

        timer.restart();
        provider->undo();
        undos.append(timer.nsecsElapsed() / 1e6);
        // Deleting the column also affects the connections of its instances, so the instance count
        // alone would not show a full return. Both numbers must be 200 again, or the program ends
        // with 1 and prints no medians.
        if (design->getSWInstances().size() != INSTANCE_COUNT || design->getComConnections().size() != INSTANCE_COUNT)
        {
            QTextStream(stderr) << "the undo did not restore the column\n";
            return 1;
        }
        // Called while the diagram and the column layout still exist. The provider is declared
        // before the diagram and would otherwise be destroyed after it, with the delete command
        // still inside.
        provider->clear();
    }

    QTextStream out(stdout);
    // Half the instance count is the number of API connections only because buildDesign() joins
    // the instances in pairs. Changing the pairing means changing this line.
    out << "column of " << INSTANCE_COUNT << " SW instances, " << INSTANCE_COUNT / 2 << " API and " << INSTANCE_COUNT
        << " COM connections (" << items << " scene items), median of " << repetitions << " runs:\n";
    out << "  delete the column: " << medianMs(deletions) << " ms\n";
    out << "  undo the deletion: " << medianMs(undos) << " ms\n";
    return 0;
}
