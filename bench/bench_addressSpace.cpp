// One segment edit on the page of an address space of SEGMENTS segments and as many local
// address blocks (2000 unless given): the edit with the redraw of the space's drawing that it
// causes, the page's refresh, and the drawing's rebuild alone.
//   QT_QPA_PLATFORM=offscreen bench_addressSpace [SEGMENTS]

#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <componenteditor/ComponentEditor.h>
#include <componenteditor/ItemEditor.h>
#include <componenteditor/addressSpaces/AddressSpaceVisualizer.h>
#include <componenteditor/addressSpaces/SegmentsModel.h>
#include <componenteditor/treeStructure/ComponentEditorItem.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Component.h>
#include <pluginhost/PluginManager.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
// A component with one address space is opened in the real editor, and the tree leads from the
// space's row to its page, its segment table and its drawing. Each round then changes one segment,
// refreshes the page and rebuilds the drawing, with a separate timing for each step. The steps
// work on the same live editor, so a round starts from what the round before left behind.
QSharedPointer<Component> spaceComponent(int count)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "cpu", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    // Each segment takes 0x100 = 256 addresses. With 2000 segments the range is 512000, and the
    // last segment starts at 511744 and ends exactly at that limit.
    auto space = QSharedPointer<AddressSpace>::create("cpu", QString::number(count * 0x100), "32");
    space->setAddressUnitBits("8");
    auto local = QSharedPointer<MemoryMapBase>::create("local");
    for (int i = 0; i < count; ++i)
    {
        space->getSegments()->append(QSharedPointer<Segment>::create(QStringLiteral("seg_%1").arg(i),
            QString::number(i * 0x100), QStringLiteral("256")));
        // Block i has the start and the size of segment i, so block 3 and segment 3 both begin at
        // 768.
        auto block = QSharedPointer<AddressBlock>::create(QStringLiteral("blk_%1").arg(i), QString::number(i * 0x100));
        block->setRange("256");
        block->setWidth("32");
        local->getMemoryBlocks()->append(block);
    }
    space->setLocalMemoryMap(local);
    component->getAddressSpaces()->append(space);
    return component;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settingsFolder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // User settings go to a folder that is deleted at the end of main. This has to come before the
    // library, the plugins and the editor, so that default settings objects they create use it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    const int count = argc > 1 ? QString(argv[1]).toInt() : 2000;

    // The library and the plugin manager are declared before the editor that is handed them, so
    // they are destroyed after it.
    BenchLibrary library;
    PluginManager plugins;
    QElapsedTimer timer;
    timer.start();
    ComponentEditor editor(&library, plugins, spaceComponent(count), nullptr);
    editor.setProtection(false);
    editor.resize(1400, 800);
    editor.show();
    const double openMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    editor.openItem({"Address spaces", "cpu"});
    // Handles the pending events, such as layout and painting, before the time is taken.
    QCoreApplication::processEvents();
    const double pageMs = timer.nsecsElapsed() / 1e6;

    const QAbstractItemModel* tree = editor.findChild<QAbstractItemModel*>("ComponentEditorTreeModel");
    // Searches all levels and stops at the first hit. Without a hit, value(0) gives an invalid
    // index whose internal pointer is null, which ends in the error exit below.
    const QModelIndex spaceRow =
        tree->match(tree->index(0, 0), Qt::DisplayRole, "cpu", 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    // The cast is unchecked and relies on the tree model keeping ComponentEditorItem pointers in
    // its indexes.
    auto* item = static_cast<ComponentEditorItem*>(spaceRow.internalPointer());
    ItemEditor* page = item ? item->editor() : nullptr;
    auto* visualizer = item ? qobject_cast<AddressSpaceVisualizer*>(item->visualizer()) : nullptr;
    auto* segments = page ? page->findChild<SegmentsModel*>() : nullptr;
    if (!segments || !visualizer)
    {
        QTextStream(stderr) << "The address space page or its drawing was not shown\n";
        return 1;
    }

    QList<double> edits;
    QList<double> refreshes;
    QList<double> rebuilds;
    for (int round = 0; round < 5; ++round)
    {
        const QModelIndex range = segments->index(count / 2, SegmentsModel::RANGE);
        timer.restart();
        // The range goes from 256 to 128, then 129 and so on up to 132, so no round sets the value
        // that is already there.
        segments->setData(range, QString::number(128 + round));
        edits.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        page->refresh();
        refreshes.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        visualizer->refresh();
        rebuilds.append(timer.nsecsElapsed() / 1e6);
    }

    QTextStream out(stdout);
    out << "address space of " << count << " segments and " << count << " local blocks\n";
    out << "tab opened: " << openMs << " ms; space page shown: " << pageMs << " ms\n";
    out << "segment edit with the drawing redrawn: median " << medianMs(edits) << " ms of " << edits.size() << "\n";
    out << "page refresh: median " << medianMs(refreshes) << " ms\n";
    out << "drawing rebuild alone: median " << medianMs(rebuilds) << " ms\n";
    return 0;
}
