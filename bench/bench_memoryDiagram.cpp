// Times the group walk and the group move of the memory diagram over 500 connected boxes and
// 2,000 connections, against a plain loop that moves the same boxes, each the median of five runs
// beside the machine's load average. The two columns stand in a column layout, as the memory
// design tab puts them; with "--no-layout" they stand alone in the scene. Run by hand.
#include "BenchTiming.h"

#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/MemoryItem.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <designeditors/memorydesigner/diagram/AddressSpaceGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryColumn.h>
#include <designeditors/memorydesigner/diagram/MemoryConnectionItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
// The sizes give 100 + 400 = 500 boxes and 100 x 20 = 2,000 connections, so on average five
// connections end at each map.
constexpr int SPACES = 100;
constexpr int MAPS = 400;
constexpr int CONNECTIONS_PER_SPACE = 20;

// The range is written as a decimal string, so 0x1400 becomes "5120". A memory map also gets one
// address block at address 0 that spans its whole range; any other type stays without children.
QSharedPointer<MemoryItem> memory(const QString& name, const QString& type, quint64 range)
{
    QSharedPointer<MemoryItem> item(new MemoryItem(name, type));
    item->setRange(QString::number(range));
    if (type == QLatin1String("memoryMap"))
    {
        QSharedPointer<MemoryItem> block(new MemoryItem(QStringLiteral("block"), QStringLiteral("addressBlock")));
        block->setAddress(QStringLiteral("0"));
        block->setRange(QString::number(range));
        item->addChildItem(block);
    }
    return item;
}

// The median of five timed runs, in milliseconds.
double milliseconds(const std::function<void()>& operation)
{
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        operation();
        // Dividing by the floating-point 1e6 keeps fractions of a millisecond, which short runs
        // need.
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    // With five sorted runs this is index 2, so one unusually slow run, such as a cold first one,
    // does not shift the result. The vector must not be empty, or at() throws.
    return runs.at(runs.size() / 2);
}
}

int main(int argc, char* argv[])
{
    // The application object has to exist before any graphics item is built, and it also strips
    // Qt's own options before the arguments are searched.
    QApplication application(argc, argv);
    const bool withLayout = !application.arguments().contains(QStringLiteral("--no-layout"));
    QGraphicsScene scene;
    // Destroyed before the scene: the layout deletes its columns.
    GraphicsColumnLayout layout(&scene);
    QSharedPointer<ConnectivityInstance> owner(new ConnectivityInstance(QStringLiteral("soc_0")));
    owner->setVlnv(QStringLiteral("acme.example:ip:soc:1.0"));

    // The layout object exists in both modes, but without the option's layout the columns get a
    // null pointer and go straight into the scene below, so the layout holds no columns.
    GraphicsColumnLayout* columnLayout = withLayout ? &layout : nullptr;
    auto* spaceColumn = new MemoryColumn(QSharedPointer<ColumnDesc>(new ColumnDesc()), columnLayout);
    auto* mapColumn = new MemoryColumn(QSharedPointer<ColumnDesc>(new ColumnDesc()), columnLayout);
    if (withLayout)
    {
        layout.addColumn(spaceColumn);
        layout.addColumn(mapColumn);
    }
    else
    {
        scene.addItem(spaceColumn);
        scene.addItem(mapColumn);
    }
    mapColumn->setPos(600, 0);

    QVector<MainMemoryGraphicsItem*> boxes;
    QVector<AddressSpaceGraphicsItem*> spaces;
    QVector<MemoryMapGraphicsItem*> maps;
    for (int i = 0; i < SPACES; ++i)
    {
        // The range 0x1400 equals 20 windows of 0x100, one for each connection made from the space
        // further down. Raising CONNECTIONS_PER_SPACE needs a larger range here.
        auto* space = new AddressSpaceGraphicsItem(memory(QStringLiteral("space%1").arg(i),
                                                       QStringLiteral("addressSpace"), 0x1400),
            {QStringLiteral("Address spaces")}, owner, true);
        spaceColumn->addItem(space, true);
        // The position is set after the item joins its column. Spaces stand 80,000 apart and maps
        // 5,000 apart, so space 2 is at 160,000 and map 2 at 10,000.
        space->setPos(150, i * 80000.0);
        spaces.append(space);
        boxes.append(space);
    }
    for (int i = 0; i < MAPS; ++i)
    {
        auto* map = new MemoryMapGraphicsItem(memory(QStringLiteral("map%1").arg(i), QStringLiteral("memoryMap"), 0x100),
            {QStringLiteral("Memory maps")}, false, true, false, owner);
        mapColumn->addItem(map, true);
        map->setPos(150, i * 5000.0);
        maps.append(map);
        boxes.append(map);
    }

    // Space i reaches maps 4i, 4i+1, ... with a stride that chains every space to its neighbours.
    int connections = 0;
    for (int i = 0; i < SPACES; ++i)
    {
        for (int k = 0; k < CONNECTIONS_PER_SPACE; ++k)
        {
            // Spaces i and i + 3 share maps directly: space 0 takes 0, 3 ... 57 and space 3 takes
            // 12, 15 ... 69. That alone would leave three separate groups. The modulo joins them:
            // space 99 takes 396 and 399, then wraps to 2, 5 ... 53, which overlaps space 2, and
            // space 98 wraps to 1, 4 and so on, which overlaps space 1.
            MemoryMapGraphicsItem* map = maps.at((i * 4 + k * 3) % MAPS);
            // Each connection gets a window of its own: k = 0 covers 0x0 to 0xFF and k = 19 covers
            // 0x1300 to 0x13FF, the last addresses of the space.
            const quint64 first = quint64(k) * 0x100;
            new MemoryConnectionItem(spaces.at(i), first, first + 0xFF, map, &scene, first);
            ++connections;
        }
    }

    int reached = 0;
    const double walk = milliseconds([&]() {
        // The visited list is made anew in every run and holds only the starting map. A list kept
        // from the run before would already name the boxes found, and the walk would have nothing
        // left to do.
        MainMemoryGraphicsItem::ItemList visited(new QVector<MainMemoryGraphicsItem*>({maps.first()}));
        reached = maps.first()->getAllConnectionsFromConnectedItems(visited).size();
    });
    // Both move measurements share this sign and flip it after each run, so the boxes swing back
    // and forth instead of drifting. After the five group runs it is -1, which is where the plain
    // loop starts.
    qreal direction = 1;
    const double groupMove = milliseconds([&]() {
        maps.first()->moveConnectedItems(direction);
        direction = -direction;
    });
    const double plainMove = milliseconds([&]() {
        for (MainMemoryGraphicsItem* box : boxes)
        {
            box->moveBy(0, direction);
        }
        direction = -direction;
    });

    std::printf("load average: %s, columns %s\n", qPrintable(loadAverage()),
        withLayout ? "in a column layout" : "alone in the scene");
    // The cast matches %d, because the size type of QVector is not an int in every Qt version.
    std::printf("%d boxes, %d connections, %d reached by the walk\n", int(boxes.size()), connections, reached);
    std::printf("group walk (getAllConnectionsFromConnectedItems): %.2f ms\n", walk);
    std::printf("moveConnectedItems: %.2f ms\n", groupMove);
    std::printf("plain loop moving the same boxes: %.2f ms\n", plainMove);
    return 0;
}
