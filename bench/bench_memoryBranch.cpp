// Opening a component editor tab on a memory map of BLOCKS blocks x 32 registers x 8 fields (64
// blocks unless given), with the drawing of every block built under the map, then one repaint of
// the expanded tree and one colour pass over every row of the memory branch. Each row's colour
// runs its own validator once, so the pass makes one validator call per row; a map row's
// validator judges its whole map.
//   QT_QPA_PLATFORM=offscreen bench_memoryBranch [BLOCKS]

#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <componenteditor/ComponentEditor.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

namespace
{
const int REGISTERS = 32;
const int FIELDS = 8;

QSharedPointer<Component> memoryComponent(int blocks)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "regs", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    auto map = QSharedPointer<MemoryMap>::create(QStringLiteral("map"));
    map->setAddressUnitBits(QStringLiteral("8"));
    for (int b = 0; b < blocks; ++b)
    {
        auto block = QSharedPointer<AddressBlock>::create(QStringLiteral("block_%1").arg(b),
            QString::number(b * REGISTERS * 4));
        block->setRange(QString::number(REGISTERS * 4));
        block->setWidth(QStringLiteral("32"));
        block->setUsage(General::REGISTER);
        for (int r = 0; r < REGISTERS; ++r)
        {
            auto reg = QSharedPointer<Register>::create(QStringLiteral("reg_%1").arg(r), QString::number(r * 4),
                QStringLiteral("32"));
            for (int f = 0; f < FIELDS; ++f)
            {
                auto field = QSharedPointer<Field>::create(QStringLiteral("field_%1").arg(f));
                field->setBitOffset(QString::number(f * 4));
                field->setBitWidth(QStringLiteral("4"));
                reg->getFields()->append(field);
            }
            block->getRegisterData()->append(reg);
        }
        map->getMemoryBlocks()->append(block);
    }
    component->getMemoryMaps()->append(map);
    return component;
}

int countRows(const QAbstractItemModel* model, const QModelIndex& parent)
{
    int rows = model->rowCount(parent);
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        rows += countRows(model, model->index(row, 0, parent));
    }
    return rows;
}

void colourPass(const QAbstractItemModel* model, const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        index.data(Qt::ForegroundRole);
        colourPass(model, index);
    }
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settingsFolder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    const int blocks = argc > 1 ? QString(argv[1]).toInt() : 64;

    BenchLibrary library;
    PluginManager plugins;
    QSharedPointer<Component> component = memoryComponent(blocks);

    QElapsedTimer timer;
    timer.start();
    QScopedPointer<ComponentEditor> editor(new ComponentEditor(&library, plugins, component, nullptr));
    const double openMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    editor->resize(1100, 700);
    editor->show();
    QCoreApplication::processEvents();
    auto view = editor->findChild<QTreeView*>();
    const QModelIndex branch =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Memory maps")).value(0);
    view->expandAll();
    QCoreApplication::processEvents();
    const double showMs = timer.nsecsElapsed() / 1e6;

    QList<double> repaints;
    for (int round = 0; round < 5; ++round)
    {
        timer.restart();
        view->viewport()->repaint();
        repaints.append(timer.nsecsElapsed() / 1e6);
    }
    timer.restart();
    colourPass(view->model(), branch);
    const double passMs = timer.nsecsElapsed() / 1e6;

    const int rows = countRows(view->model(), branch);
    timer.restart();
    editor.reset();
    const double closeMs = timer.nsecsElapsed() / 1e6;

    QTextStream out(stdout);
    out << "memory branch of " << blocks << " blocks x " << REGISTERS << " registers x " << FIELDS << " fields\n";
    out << "tab opened with the drawing built: " << openMs << " ms\n";
    out << "shown with the tree expanded: " << showMs << " ms; closed: " << closeMs << " ms\n";
    out << "repaint of the expanded tree: median " << medianMs(repaints) << " ms of " << repaints.size() << "\n";
    out << "colour pass over the branch: " << passMs << " ms, " << rows
        << " rows, one validator call each\n";
    return 0;
}
