// Opening a component editor tab on a memory map of BLOCKS blocks x 32 registers x 8 fields (64
// blocks unless given), with the drawing of every block built under the map, then one repaint of
// the expanded tree, one colour pass over every row of the memory branch, the page of a field
// opened with the drawing beside it, an edit of that field until tree and drawing are repainted,
// and the same again with the drawing expanded. Validator calls are counted by the rows that
// judge themselves. A phase that outlasts LIMIT seconds (60 unless given) is reported as such and
// ends the run, so that every size reports.
//   QT_QPA_PLATFORM=offscreen bench_memoryBranch [BLOCKS] [LIMIT]

#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <componenteditor/ComponentEditor.h>
#include <componenteditor/ItemEditor.h>
#include <componenteditor/ItemVisualizer.h>
#include <componenteditor/memoryMaps/CachedValidity.h>
#include <componenteditor/memoryMaps/MemoryVisualizationItem.h>
#include <componenteditor/treeStructure/ComponentEditorItem.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QPointer>
#include <QSortFilterProxyModel>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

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

// Ends the run when a phase outlasts the limit: the phase's own call cannot be interrupted, so
// a watching thread reports it and exits.
class PhaseWatch
{
public:
    explicit PhaseWatch(double limitSeconds)
        : limit_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
              std::chrono::duration<double>(limitSeconds))),
          limitSeconds_(limitSeconds),
          watcher_([this] { watch(); })
    {
    }

    ~PhaseWatch()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        watcher_.join();
    }

    void begin(const char* phase)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            phase_ = phase;
            deadline_ = std::chrono::steady_clock::now() + limit_;
        }
        changed_.notify_all();
    }

    void end()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        phase_ = nullptr;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_)
        {
            if (!phase_)
            {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && phase_
                && std::chrono::steady_clock::now() >= deadline_)
            {
                std::printf("%s: over %g s, stopped\n", phase_, limitSeconds_);
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
    }

    const std::chrono::steady_clock::duration limit_;
    const double limitSeconds_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const char* phase_ = nullptr;
    std::chrono::steady_clock::time_point deadline_;
    bool stopping_ = false;
    std::thread watcher_;
};

void report(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QModelIndex firstFieldRow(const QAbstractItemModel* model, const QModelIndex& branch)
{
    QModelIndex index = branch;
    // Memory maps > map > Default > block > register > field.
    for (int level = 0; level < 5 && index.isValid(); ++level)
        index = model->index(0, 0, index);
    return index;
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
    const double limit = argc > 2 ? QString(argv[2]).toDouble() : 60;

    BenchLibrary library;
    PluginManager plugins;
    QSharedPointer<Component> component = memoryComponent(blocks);
    PhaseWatch watch(limit);
    report(QStringLiteral("memory branch of %1 blocks x %2 registers x %3 fields")
               .arg(blocks).arg(REGISTERS).arg(FIELDS));

    QElapsedTimer timer;
    watch.begin("tab opened with the drawing built");
    timer.start();
    QScopedPointer<ComponentEditor> editor(new ComponentEditor(&library, plugins, component, nullptr));
    report(QStringLiteral("tab opened with the drawing built: %1 ms").arg(timer.nsecsElapsed() / 1e6));

    watch.begin("shown with the tree expanded");
    timer.restart();
    editor->resize(1100, 700);
    editor->show();
    QCoreApplication::processEvents();
    auto view = editor->findChild<QTreeView*>();
    QAbstractItemModel* model = view->model();
    const QModelIndex branch =
        model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("Memory maps")).value(0);
    view->expandAll();
    QCoreApplication::processEvents();
    report(QStringLiteral("shown with the tree expanded: %1 ms").arg(timer.nsecsElapsed() / 1e6));

    watch.begin("repaint of the expanded tree");
    QList<double> repaints;
    for (int round = 0; round < 5; ++round)
    {
        timer.restart();
        view->viewport()->repaint();
        repaints.append(timer.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("repaint of the expanded tree: median %1 ms of %2").arg(medianMs(repaints))
               .arg(repaints.size()));

    watch.begin("colour pass over the branch");
    timer.restart();
    colourPass(model, branch);
    const double passMs = timer.nsecsElapsed() / 1e6;
    report(QStringLiteral("colour pass over the branch: %1 ms, %2 rows").arg(passMs).arg(countRows(model, branch)));

    // A field's page with the map's drawing beside it, as a click on its row opens them.
    watch.begin("field page opened with the drawing");
    const QModelIndex fieldRow = firstFieldRow(model, branch);
    auto proxy = qobject_cast<QSortFilterProxyModel*>(model);
    auto* fieldItem = static_cast<ComponentEditorItem*>(
        (proxy ? proxy->mapToSource(fieldRow) : fieldRow).internalPointer());
    timer.restart();
    view->setCurrentIndex(fieldRow);
    QCoreApplication::processEvents();
    report(QStringLiteral("field page opened with the drawing: %1 ms").arg(timer.nsecsElapsed() / 1e6));

    // The page's notices of a width edit, as its editor sends them, until tree and drawing are
    // repainted.
    QSharedPointer<Field> field = component->getMemoryMaps()->first()->getMemoryBlocks()->first()
        .staticCast<AddressBlock>()->getRegisterData()->first().staticCast<Register>()->getFields()->first();
    ItemEditor* page = fieldItem->editor();
    ItemVisualizer* drawing = fieldItem->visualizer();
    const auto editField = [&]() {
        QList<double> edits;
        for (int round = 0; round < 5; ++round)
        {
            timer.restart();
            field->setBitWidth(round % 2 == 0 ? QStringLiteral("3") : QStringLiteral("4"));
            emit page->contentChanged();
            emit page->graphicsChanged();
            QCoreApplication::processEvents();
            view->viewport()->repaint();
            if (drawing)
                drawing->repaint();
            edits.append(timer.nsecsElapsed() / 1e6);
        }
        return medianMs(edits);
    };
    watch.begin("field edit repainted");
    const quint64 validationsBefore = CachedValidity::validations();
    report(QStringLiteral("field edit repainted: median %1 ms of 5, %2 validator calls per edit")
               .arg(editField()).arg((CachedValidity::validations() - validationsBefore) / 5.0));

    // As a user opens the drawing: the map, each block, then the registers of the first block.
    watch.begin("drawing expanded");
    auto* fieldDrawing = static_cast<MemoryVisualizationItem*>(fieldItem->getGraphicsItem());
    auto* registerDrawing = static_cast<MemoryVisualizationItem*>(fieldDrawing->parentItem());
    auto* firstBlockDrawing = static_cast<MemoryVisualizationItem*>(registerDrawing->parentItem());
    auto* mapDrawing = static_cast<MemoryVisualizationItem*>(firstBlockDrawing->parentItem());
    timer.restart();
    // Each expansion lays the levels above out anew, with new reserved items: the children are
    // taken first.
    const auto expandChildren = [](MemoryVisualizationItem* parent) {
        QList<QPointer<MemoryVisualizationItem>> children;
        for (MemoryVisualizationItem* child : parent->getChildMap())
        {
            if (!MemoryVisualizationItem::isGapItem(child))
                children.append(child);
        }
        for (const QPointer<MemoryVisualizationItem>& child : children)
        {
            if (child)
                child->expandCollapseControl()->expand();
        }
    };
    mapDrawing->expandCollapseControl()->expand();
    expandChildren(mapDrawing);
    expandChildren(firstBlockDrawing);
    QCoreApplication::processEvents();
    if (drawing)
        drawing->repaint();
    report(QStringLiteral("drawing expanded (map, %1 blocks, %2 registers): %3 ms")
               .arg(mapDrawing->getChildMap().size()).arg(firstBlockDrawing->getChildMap().size())
               .arg(timer.nsecsElapsed() / 1e6));

    watch.begin("field edit repainted, drawing expanded");
    report(QStringLiteral("field edit repainted, drawing expanded: median %1 ms of 5").arg(editField()));

    // Back from the first page: the drawing is shown again and refreshed, still expanded.
    watch.begin("field page opened again, drawing expanded");
    view->setCurrentIndex(model->index(0, 0));
    QCoreApplication::processEvents();
    timer.restart();
    view->setCurrentIndex(fieldRow);
    QCoreApplication::processEvents();
    report(QStringLiteral("field page opened again, drawing expanded: %1 ms").arg(timer.nsecsElapsed() / 1e6));

    // One repaint of the tree after no change: the rows keep their validity.
    const quint64 validationsBeforeRepaint = CachedValidity::validations();
    view->viewport()->repaint();
    report(QStringLiteral("validator calls in a repaint of the unchanged tree: %1")
               .arg(CachedValidity::validations() - validationsBeforeRepaint));

    watch.begin("closed");
    timer.restart();
    editor.reset();
    report(QStringLiteral("closed: %1 ms").arg(timer.nsecsElapsed() / 1e6));
    watch.end();
    return 0;
}
