// Times building one memory map item with 256 address blocks of 32 registers of 16 fields each,
// nothing filtered, and one width change over all of it, against as many plain rectangle items
// created and widened. Run by hand.
#include <designeditors/memorydesigner/MemoryItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <cstdio>

namespace
{
// Not constexpr like the other two, because main may replace it from the command line. That has to
// happen before largeMap and the box count read it.
int BLOCKS = 256;
constexpr int REGISTERS = 32;
constexpr int FIELDS = 16;

// Addresses are passed as decimal strings, and every item, whatever its type, gets address units
// of 8 bits.
QSharedPointer<MemoryItem> item(const QString& name, const QString& type, quint64 address)
{
    QSharedPointer<MemoryItem> created(new MemoryItem(name, type));
    created->setAddress(QString::number(address));
    created->setAddressUnitBits(QStringLiteral("8"));
    return created;
}

// 32-bit registers of four addresses, each of sixteen 2-bit fields.
QSharedPointer<MemoryItem> largeMap()
{
    QSharedPointer<MemoryItem> map = item(QStringLiteral("bench_map"), QStringLiteral("memoryMap"), 0);
    for (int b = 0; b < BLOCKS; ++b)
    {
        // A block takes 32 x 4 = 128 addresses and they lie without gaps, so block 2 starts at
        // 256. The cast comes first so that the whole product is computed in 64 bits.
        const quint64 blockAddress = quint64(b) * REGISTERS * 4;
        QSharedPointer<MemoryItem> block = item(QStringLiteral("block%1").arg(b), QStringLiteral("addressBlock"),
            blockAddress);
        block->setRange(QString::number(REGISTERS * 4));
        for (int r = 0; r < REGISTERS; ++r)
        {
            // The address is absolute, not relative to the block: register 3 of block 2 is at 256
            // + 12 = 268.
            const quint64 registerAddress = blockAddress + quint64(r) * 4;
            QSharedPointer<MemoryItem> reg = item(QStringLiteral("reg%1").arg(r), QStringLiteral("register"),
                registerAddress);
            reg->setSize(QStringLiteral("32"));
            for (int f = 0; f < FIELDS; ++f)
            {
                // A field carries the address of its register and is told apart by its bit offset.
                // Field 15 has offset 30 and width 2, so the sixteen fields fill all 32 bits.
                QSharedPointer<MemoryItem> field = item(QStringLiteral("field_%1").arg(f), QStringLiteral("field"),
                    registerAddress);
                field->setOffset(QString::number(f * 2));
                field->setWidth(QStringLiteral("2"));
                reg->addChildItem(field);
            }
            block->addChildItem(reg);
        }
        map->addChildItem(block);
    }
    return map;
}

double elapsed(QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Registers the compiled-in resources explicitly, which Qt requires when they are linked from
    // a static library. It comes before any item is built.
    Q_INIT_RESOURCE(corvena);
    // A smaller block count, for a quick look.
    if (argc > 1)
    {
        // Text that is not a number converts to 0 and is raised to 1, as is any negative count, so
        // there is always at least one block.
        BLOCKS = qMax(1, QString::fromLocal8Bit(argv[1]).toInt());
    }
    const QSharedPointer<MemoryItem> mapItem = largeMap();
    // One map, 256 blocks, 8,192 registers and 131,072 fields make 139,521 boxes with the default
    // count. The plain comparison uses the same number.
    const int boxes = 1 + BLOCKS + BLOCKS * REGISTERS + BLOCKS * REGISTERS * FIELDS;

    // The results live outside the inner scope because the scene ends with it. Its destruction
    // comes after both readings and so is not timed, and the items are gone before the plain ones
    // are built.
    double buildMs = 0;
    double widenMs = 0;
    {
        QGraphicsScene scene;
        QElapsedTimer timer;
        timer.start();
        auto* map = new MemoryMapGraphicsItem(mapItem, {QStringLiteral("Memory maps")}, false, false, false, {});
        scene.addItem(map);
        buildMs = elapsed(timer);

        timer.restart();
        map->changeWidth(320);
        widenMs = elapsed(timer);
    }

    double plainBuildMs = 0;
    double plainWidenMs = 0;
    {
        QGraphicsScene scene;
        QElapsedTimer timer;
        timer.start();
        auto* root = new QGraphicsRectItem(0, 0, 1280, 15);
        scene.addItem(root);
        // Counting starts at 1 because the root is itself one of the boxes.
        for (int i = 1; i < boxes; ++i)
        {
            // Passing the root as parent gives it ownership and also places the child in the
            // root's scene, so no pointer needs to be kept.
            new QGraphicsRectItem(0, 0, 40, 60, root);
        }
        plainBuildMs = elapsed(timer);

        timer.restart();
        for (QGraphicsItem* child : root->childItems())
        {
            // The cast holds because the loop above gives the root nothing but rectangle items.
            auto* rect = static_cast<QGraphicsRectItem*>(child);
            const QRectF bounds = rect->rect();
            // Each child grows from 40 to 60 wide and then moves by 10, so both its geometry and
            // its position change. The root keeps its size.
            rect->setRect(bounds.adjusted(0, 0, 20, 0));
            rect->moveBy(10, 0);
        }
        plainWidenMs = elapsed(timer);
    }

    std::printf("memory map item, %d blocks x %d registers x %d fields (%d boxes):\n", BLOCKS, REGISTERS, FIELDS, boxes);
    std::printf("  build %.1f ms, changeWidth %.1f ms\n", buildMs, widenMs);
    std::printf("plain rectangle items, as many:\n  build %.1f ms, widen %.1f ms\n", plainBuildMs, plainWidenMs);
    return 0;
}
