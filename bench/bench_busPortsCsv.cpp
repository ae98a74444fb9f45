// Writes the sorted signal table of 2,000 wire ports of three modes to a CSV file and reads the
// file into an empty table, once each: an import sets every cell of 6,000 rows.
//   QT_QPA_PLATFORM=offscreen bench_busPortsCsv

#include "LargeAbstraction.h"

#include <definitioneditors/busdefinition/AbsDefGroup.h>
#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <definitioneditors/busdefinition/BusPortsView.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("signals.csv"));

    AbsDefGroup source;
    source.setAbsDef(LargeAbstraction::create(2000));
    AbsDefGroup target;
    target.setAbsDef(QSharedPointer<AbstractionDefinition>::create());

    QElapsedTimer timer;
    timer.start();
    source.view()->onCSVExport(path);
    const qint64 exported = timer.restart();
    target.view()->onCSVImport(path);
    const qint64 imported = timer.elapsed();

    QTextStream out(stdout);
    out << source.model()->rowCount() << " rows written in " << exported << " ms, "
        << target.model()->rowCount() << " rows read in " << imported << " ms\n";
    return target.model()->rowCount() == source.model()->rowCount() ? 0 : 1;
}
