// Times pasting 200 copied SW instances into a SW design with nothing selected, as the Paste
// action does it, and undoing the paste.
//   build/bench/bench_swInstancePaste [repetitions]

#include "BenchTiming.h"
#include "ShotSettle.h"

#include "designeditors/systemdesign/SystemDesignFixtures.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SystemDesignDiagram.h>

#include <common/GenericEditProvider.h>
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

// Puts all instances in one vertical line at x = 150, 120 apart: the first at y = 100, the last,
// number 199, at y = 23,980. Each call returns a new design, so a run can change its own freely.
QSharedPointer<Design> buildDesign()
{
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "wide.swdesign"));
    addColumn(*design, "Drivers", ColumnTypes::COMPONENTS, 0, 300);
    addColumn(*design, "Out", ColumnTypes::IO, 1, 200);
    for (int i = 0; i < INSTANCE_COUNT; ++i)
    {
        addSW(*design, QStringLiteral("drv%1").arg(i), QStringLiteral("driver"), QString(),
            QPointF(150, 100 + 120 * i));
    }
    return design;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? QString(argv[1]).toInt() : 5;
    QTemporaryDir settingsFolder;
    // Done before the library and the diagram are created. The folder is declared ahead of them
    // and so is removed only after they are destroyed.
    useOwnSettings(settingsFolder.path());

    TestLibrary library;
    addComponents(library);
    // The scan comes after the components have been added and before the first diagram uses the
    // library.
    library.handler()->rescanLibrary();

    QList<double> pastes;
    QList<double> undos;
    for (int run = 0; run < repetitions; ++run)
    {
        // Provider, diagram and design are new in each run, so no run starts with the 200
        // instances an earlier one pasted.
        auto provider = QSharedPointer<GenericEditProvider>::create(50);
        SystemDesignDiagram diagram(true, library.handler(), provider, nullptr);
        const QSharedPointer<Design> design = buildDesign();
        if (!diagram.setDesign(topComponent("stack"), design, QSharedPointer<DesignConfiguration>()))
        {
            QTextStream(stderr) << "the design did not load\n";
            return 1;
        }
        for (QGraphicsItem* item : diagram.items())
        {
            // items() returns everything in the scene, columns and child items too. Selecting by
            // type limits the copy to the SW instances.
            if (item->type() == SWComponentItem::TYPE)
            {
                item->setSelected(true);
            }
        }
        diagram.onCopyAction();
        // The copy works on the selection made above, so the selection can be cleared only after
        // it. Both steps precede the timer, which covers the paste alone.
        diagram.clearSelection();

        QElapsedTimer timer;
        timer.start();
        diagram.onPasteAction();
        pastes.append(timer.nsecsElapsed() / 1e6);
        // The originals stay, so 200 plus 200 pasted must give 400. The check runs after the
        // sample is taken and ends the program with 1, so no median is printed for a paste that
        // did something else.
        if (design->getSWInstances().size() != 2 * INSTANCE_COUNT)
        {
            QTextStream(stderr) << "the paste did not add the instances\n";
            return 1;
        }

        timer.restart();
        // The diagram was constructed with this provider, and undoing here takes back the paste
        // without going through the diagram.
        provider->undo();
        undos.append(timer.nsecsElapsed() / 1e6);
        // One undo step has to bring the count from 400 back to 200.
        if (design->getSWInstances().size() != INSTANCE_COUNT)
        {
            QTextStream(stderr) << "the undo did not remove the pasted instances\n";
            return 1;
        }
        // Called while the diagram still exists. The provider is declared before the diagram, so
        // its own destruction at the end of the pass would come later than the diagram's.
        provider->clear();
    }

    QTextStream out(stdout);
    out << "pasting " << INSTANCE_COUNT << " copied SW instances, median of " << repetitions << " runs:\n";
    out << "  paste: " << medianMs(pastes) << " ms\n";
    out << "  undo the paste: " << medianMs(undos) << " ms\n";
    return 0;
}
