// Times the memory pictures: building the items of a memory map of 256 blocks x 32 registers x
// 8 fields, one recursiveRefresh and rePosition of the expanded map, and the refresh of an
// address space with 2,000 segments beside 2,000 local blocks.
#include "support/TestExpressionParser.h"

#include <componenteditor/addressSpaces/AddressSpaceScene.h>
#include <componenteditor/memoryMaps/AddressBlockGraphItem.h>
#include <componenteditor/memoryMaps/FieldGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapScene.h>
#include <componenteditor/memoryMaps/RegisterGraphItem.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/Segment.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

// Kept outside any namespace because Q_INIT_RESOURCE declares an external function and does not
// work inside one.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// With 256 blocks these sizes make 8,192 registers and 65,536 fields.
const int REGISTERS = 32;
const int FIELDS = 8;
const int SEGMENTS = 2000;

// Reads the timer without stopping it, so a later call without a restart would include the earlier
// step.
double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    initResources();
    // The number of blocks may be given; 256 by default.
    const int BLOCKS = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 256;
    QSharedPointer<ExpressionParser> parser(new TestExpressionParser());

    QSharedPointer<MemoryMap> map(new MemoryMap(QStringLiteral("big")));
    map->setAddressUnitBits(QStringLiteral("8"));
    MemoryMapScene scene;

    QElapsedTimer timer;
    timer.start();
    auto* mapItem = new MemoryMapGraphItem(map, map, parser);
    // The map item joins the scene before it has any children, so the blocks, registers and fields
    // are all added to an item already in the scene.
    scene.addMemoryMapItem(mapItem);
    for (int b = 0; b < BLOCKS; ++b)
    {
        // Blocks start 256 addresses apart but cover only 128, so block 1 spans 256 to 383 and the
        // addresses up to 511 stay free. The 32 registers of four addresses fill the 128 exactly.
        QSharedPointer<AddressBlock> block(new AddressBlock(QStringLiteral("block%1").arg(b),
            QString::number(b * 0x100)));
        block->setRange(QStringLiteral("128"));
        block->setWidth(QStringLiteral("32"));
        auto* blockItem = new AddressBlockGraphItem(block, parser, mapItem);
        blockItem->setAddressUnitBits(8);
        mapItem->addChild(blockItem);
        for (int r = 0; r < REGISTERS; ++r)
        {
            QSharedPointer<Register> reg(new Register(QStringLiteral("reg%1").arg(r), QString::number(r * 4),
                QStringLiteral("32")));
            auto* registerItem = new RegisterGraphItem(reg, parser, blockItem);
            blockItem->addChild(registerItem);
            for (int f = 0; f < FIELDS; ++f)
            {
                QSharedPointer<Field> field(new Field(QStringLiteral("f%1").arg(f)));
                // Fields start every 4 bits and are 3 wide, so one bit stays free after each:
                // field 1 takes bits 4 to 6, and the last field ends at bit 30.
                field->setBitOffset(QString::number(f * 4));
                field->setBitWidth(QStringLiteral("3"));
                registerItem->addChild(new FieldGraphItem(field, parser, registerItem));
            }
            // Each item is expanded once its own children are in place: registers first, then
            // their block, and the map at the very end. The refresh below thus works on a fully
            // expanded map, and the expanding counts as construction.
            registerItem->expandCollapseControl()->expand();
        }
        blockItem->expandCollapseControl()->expand();
    }
    mapItem->expandCollapseControl()->expand();
    const double construction = milliseconds(timer);

    timer.restart();
    // The refresh of the items and the placing of them in the scene are measured as one step.
    mapItem->recursiveRefresh();
    scene.rePosition();
    const double refresh = milliseconds(timer);

    std::printf("memory map of %d blocks x %d registers x %d fields: construction %.0f ms, "
                "recursiveRefresh + rePosition %.0f ms\n", BLOCKS, REGISTERS, FIELDS, construction, refresh);

    // The range is 2,000 x 0x200 = 1,024,000, which leaves room for the last local block, ending
    // at 1,023,871.
    QSharedPointer<AddressSpace> space(new AddressSpace(QStringLiteral("space"),
        QString::number(quint64(SEGMENTS) * 0x200), QStringLiteral("32")));
    QSharedPointer<MemoryMapBase> local(new MemoryMapBase(QStringLiteral("local")));
    for (int i = 0; i < SEGMENTS; ++i)
    {
        // Segment and block of the same index overlap by half: segment 1 spans 512 to 767 and
        // block 1 spans 640 to 895. No boundary of one falls on a boundary of the other.
        space->getSegments()->append(QSharedPointer<Segment>(new Segment(QStringLiteral("s%1").arg(i),
            QString::number(i * 0x200), QStringLiteral("256"))));
        QSharedPointer<AddressBlock> block(new AddressBlock(QStringLiteral("b%1").arg(i), QString::number(i * 0x200 + 0x80)));
        block->setRange(QStringLiteral("256"));
        local->getMemoryBlocks()->append(block);
    }
    // The local map is filled and attached before the scene is made from the space, so the refresh
    // finds segments and blocks together.
    space->setLocalMemoryMap(local);
    AddressSpaceScene spaceScene(space, parser);
    // Restarted after the scene is constructed, so that only the refresh is timed.
    timer.restart();
    spaceScene.refresh();
    std::printf("address space of %d segments and %d blocks: refresh %.0f ms (%d items)\n", SEGMENTS, SEGMENTS,
        milliseconds(timer), spaceScene.items().size());

    // The item is taken out of the scene before it is deleted, while the scene still exists.
    scene.removeMemoryMapItem(mapItem);
    delete mapItem;
    return 0;
}
