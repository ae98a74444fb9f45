// Renders the two memory pictures of the component editor for CI's screenshot step: a fully
// expanded memory map (a block with an array register, fields with a reserved gap and two
// conflicting fields, a reserved range between blocks) beside an address space whose segments
// are stretched against its blocks, with an unassigned range and two overlapping segments. The
// program checks that the picture holds the register, field, segment and conflict colours.
#include "support/TestExpressionParser.h"

#include <common/UiColors.h>
#include <componenteditor/addressSpaces/AddressSpaceVisualizer.h>
#include <componenteditor/memoryMaps/AddressBlockGraphItem.h>
#include <componenteditor/memoryMaps/FieldGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapsVisualizer.h>
#include <componenteditor/memoryMaps/RegisterGraphItem.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/Segment.h>

#include "ShotSettle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>

#include <cstdio>

// Q_INIT_RESOURCE declares a function at the place where it stands, so this has to stay outside
// the anonymous namespace, or the linker would look for the wrong name. The call is what brings in
// resources from a static library.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// Made at the first call and shared by all the items, so that they evaluate expressions through
// one parser.
QSharedPointer<ExpressionParser> expressions()
{
    static QSharedPointer<ExpressionParser> parser(new TestExpressionParser());
    return parser;
}

QSharedPointer<AddressBlock> block(const QString& name, const QString& base, const QString& range)
{
    QSharedPointer<AddressBlock> addressBlock(new AddressBlock(name, base));
    addressBlock->setRange(range);
    addressBlock->setWidth(QStringLiteral("32"));
    return addressBlock;
}

QSharedPointer<Field> field(const QString& name, const QString& offset, const QString& width)
{
    QSharedPointer<Field> f(new Field(name));
    f->setBitOffset(offset);
    f->setBitWidth(width);
    return f;
}

// Callers expand an item only after its children are added, from the registers outward to the map.
void expand(MemoryVisualizationItem* item)
{
    item->expandCollapseControl()->expand();
}

// The new item gets the block item as its parent and is also added as its child. The index is set
// before refresh(), so the refresh already knows which element of an array this item stands for.
// Fields go in last, just before the item is expanded.
RegisterGraphItem* addRegister(AddressBlockGraphItem* blockItem, QSharedPointer<Register> reg, int index,
    const QList<QSharedPointer<Field>>& fields)
{
    auto* item = new RegisterGraphItem(reg, expressions(), blockItem);
    item->setDimensionIndex(index);
    item->refresh();
    blockItem->addChild(item);
    for (const QSharedPointer<Field>& f : fields)
        item->addChild(new FieldGraphItem(f, expressions(), item));
    expand(item);
    return item;
}

MemoryMapGraphItem* buildMap()
{
    // Static, so the map lives on after the function returns its graphics item. A second call
    // would work on the same map.
    static QSharedPointer<MemoryMap> map(new MemoryMap(QStringLiteral("peripheral_map")));
    map->setAddressUnitBits(QStringLiteral("8"));
    auto* mapItem = new MemoryMapGraphItem(map, map, expressions());

    // 'h20 is 32 addresses, so this block ends at 'h1f. "buffer" starts at 'h40, which leaves 'h20
    // to 'h3f as the reserved range between the two.
    QSharedPointer<AddressBlock> registers = block(QStringLiteral("registers"), QStringLiteral("0"), QStringLiteral("'h20"));
    auto* blockItem = new AddressBlockGraphItem(registers, expressions(), mapItem);
    blockItem->setAddressUnitBits(8);
    mapItem->addChild(blockItem);

    QSharedPointer<Register> control(new Register(QStringLiteral("control"), QStringLiteral("0"), QStringLiteral("32")));
    // The bits taken are 0, 1 to 3, 8 to 15, 12 to 19 and 24 to 31. Bits 4 to 7 and 20 to 23 stay
    // free as gaps, and "status" and "level" both claim 12 to 15, which is the conflict in the
    // picture.
    addRegister(blockItem, control, 0, {field("enable", "0", "1"), field("mode", "1", "3"),
        field("status", "8", "8"), field("level", "12", "8"), field("top", "24", "8")});

    QSharedPointer<Register> data(new Register(QStringLiteral("data"), QStringLiteral("'h10"), QStringLiteral("32")));
    // The loop below must run as often as this dimension says, with one item for each element and
    // both sharing the one Register. At 32 bits and 8-bit units, the elements lie at 'h10 and
    // 'h14, inside the block's 'h20.
    data->setDimension(QStringLiteral("2"));
    for (int i = 0; i < 2; ++i)
        addRegister(blockItem, data, i, {field("value", "0", "32")});
    expand(blockItem);

    QSharedPointer<AddressBlock> buffer = block(QStringLiteral("buffer"), QStringLiteral("'h40"), QStringLiteral("'h40"));
    auto* bufferItem = new AddressBlockGraphItem(buffer, expressions(), mapItem);
    bufferItem->setAddressUnitBits(8);
    mapItem->addChild(bufferItem);
    expand(mapItem);
    return mapItem;
}

QSharedPointer<AddressSpace> buildSpace()
{
    QSharedPointer<AddressSpace> space(new AddressSpace(QStringLiteral("cpu_space"), QStringLiteral("'h1_0000"),
        QStringLiteral("32")));
    // "boot" covers 0 to 'hfff, "code" 'h1000 to 'h3fff and "shadow" 'h3000 to 'h4fff. The last
    // two overlap from 'h3000 to 'h3fff, and from 'h5000 up to the end at 'hffff no segment is
    // assigned.
    space->getSegments()->append(QSharedPointer<Segment>(new Segment(QStringLiteral("boot"), QStringLiteral("0"),
        QStringLiteral("'h1000"))));
    space->getSegments()->append(QSharedPointer<Segment>(new Segment(QStringLiteral("code"), QStringLiteral("'h1000"),
        QStringLiteral("'h3000"))));
    space->getSegments()->append(QSharedPointer<Segment>(new Segment(QStringLiteral("shadow"), QStringLiteral("'h3000"),
        QStringLiteral("'h2000"))));

    QSharedPointer<MemoryMapBase> local(new MemoryMapBase(QStringLiteral("local")));
    // The blocks end where no segment does: "rom" stops at 'h1fff in the middle of "code", and
    // "ram" at 'h8000 to 'hbfff has no segment beside it. These uneven borders are what makes the
    // two columns stretch against each other.
    local->getMemoryBlocks()->append(block(QStringLiteral("rom"), QStringLiteral("0"), QStringLiteral("'h2000")));
    local->getMemoryBlocks()->append(block(QStringLiteral("ram"), QStringLiteral("'h8000"), QStringLiteral("'h4000")));
    space->setLocalMemoryMap(local);
    return space;
}

bool holds(const QImage& image, const QColor& colour)
{
    // Looks at every second pixel of every second row, a quarter of the picture. An evenly filled
    // area of 2 x 2 pixels or more is found wherever it lies, but a line one pixel wide on an odd
    // row or column can be missed.
    for (int y = 0; y < image.height(); y += 2)
    {
        for (int x = 0; x < image.width(); x += 2)
        {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    initResources();
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: shot_MemoryVisualizers <picture.png>\n");
        return 2;
    }

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* maps = new MemoryMapsVisualizer();
    MemoryMapGraphItem* mapItem = buildMap();
    maps->addMemoryMapItem(mapItem);
    auto* space = new AddressSpaceVisualizer(buildSpace(), expressions());
    // The stretch factors share the width 3 to 2, so of 1200 pixels about 720 go to the maps and
    // 480 to the address space, less margins and spacing.
    layout->addWidget(maps, 3);
    layout->addWidget(space, 2);
    window.resize(1200, 900);
    window.show();
    settle(500);

    const QImage picture = window.grab().toImage();
    // No format is given, so Qt takes it from the file's suffix; a name without a known suffix
    // makes the save fail.
    if (!picture.save(QString::fromLocal8Bit(argv[1])))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }

    // Each name is used only in the message; the colour is what is searched for. "conflict" is
    // satisfied by either the overlapping fields or the overlapping segments, so it does not prove
    // that both are drawn.
    const QList<QPair<const char*, QColor>> expected{{"register", UiColors::REGISTER}, {"field", UiColors::FIELD},
        {"segment", UiColors::ADDRESS_SEGMENT}, {"conflict", UiColors::INVALID_ITEM},
        {"memory map", UiColors::MEMORY_MAP}};
    // Counts on instead of stopping at the first miss, so that one run reports all the missing
    // colours.
    int missing = 0;
    for (const auto& colour : expected)
    {
        if (!holds(picture, colour.second))
        {
            std::fprintf(stderr, "the picture shows no %s colour\n", colour.first);
            ++missing;
        }
    }
    return missing == 0 ? 0 : 1;
}
