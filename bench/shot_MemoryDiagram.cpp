// Renders a small memory diagram for CI's screenshot step: an address space with segments, its
// local memory map with blocks, fillers and a block that overflows the map (red), a straight band
// to another memory map that breaks over a box of the middle column, a blue stepped band to the
// local map and a green inset band to another address space, all with their address labels. The
// program checks those colours and the gap where it drew them. A second picture shows the
// concrete items (see ShotMemoryItems.h).
#include "ShotMemoryItems.h"
#include "ShotPixels.h"
#include "ShotRender.h"
#include "designeditors/memorydesigner/diagram/MemoryTestBoxes.h"

#include <designeditors/memorydesigner/diagram/AddressSpaceGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace MemoryTestBoxes;

namespace
{
// The names in the middle of the strip right of the sub-items, the range labels at its corners.
void placeMainLabels(MainMemoryGraphicsItem* box)
{
    // The labels are placed in the box's own coordinates. The two names start at the horizontal
    // centre, the box's name ending at half the height and the instance's name beginning there, so
    // they do not overlap.
    const QRectF bounds = box->boundingRect();
    const qreal stripLeft = bounds.center().x();
    QGraphicsTextItem* name = box->getNameLabel();
    QGraphicsTextItem* owner = box->getInstanceNameLabel();
    name->setPos(stripLeft, bounds.height() / 2 - name->boundingRect().height());
    owner->setPos(stripLeft, bounds.height() / 2);
    QGraphicsTextItem* first = box->getFirstAddressLabel();
    QGraphicsTextItem* last = box->getLastAddressLabel();
    // Taking off the label's own width aligns it to the right edge. The last address is also
    // raised by its height so that it ends at the bottom edge.
    first->setPos(bounds.right() - first->boundingRect().width(), bounds.top());
    last->setPos(bounds.right() - last->boundingRect().width(), bounds.bottom() - last->boundingRect().height());
}

}

// Returns 2 without a picture path, and 1 when the first picture cannot be saved or any check
// fails. The second path is optional.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(corvena);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s picture.png [items.png]\n", argv[0]);
        return 2;
    }

    QGraphicsScene scene;
    // The middle column stands between the other two, so a band from the address space to the
    // memory maps has to cross it.
    MemoryColumn* spaces = addColumn(scene, QStringLiteral("Address Space"), 100);
    MemoryColumn* middle = addColumn(scene, QStringLiteral("Address Space 2"), 520);
    MemoryColumn* maps = addColumn(scene, QStringLiteral("Memory Maps"), 940);
    QSharedPointer<ConnectivityInstance> cpuInstance =
        instance(QStringLiteral("cpu_0"), QStringLiteral("acme.example:ip:cpu:1.0"));

    // The last two numbers are a start and a size: 0 and 0x40 cover 0x0 to 0x3F, which is why the
    // box below is given 0x3F as its last address.
    QSharedPointer<MemoryItem> cpuMemory = memory(QStringLiteral("cpu_space"), QStringLiteral("addressSpace"), 0, 0x40);
    cpuMemory->addChildItem(memory(QStringLiteral("boot"), QStringLiteral("block"), 0x0, 0x10));
    cpuMemory->addChildItem(memory(QStringLiteral("io"), QStringLiteral("block"), 0x20, 0x10));
    QSharedPointer<MemoryItem> localMemory = memory(QStringLiteral("cpu_local"), QStringLiteral("memoryMap"), 0, 0x20);
    // "rom" covers 0x0 to 0x7 and "ram" 0x10 to 0x17. The holes at 0x8 to 0xF and 0x18 to 0x1B are
    // what the fillers named "Empty" are for.
    localMemory->addChildItem(memory(QStringLiteral("rom"), QStringLiteral("block"), 0x0, 0x8));
    localMemory->addChildItem(memory(QStringLiteral("ram"), QStringLiteral("block"), 0x10, 0x8));
    // Starts inside the map but is too long for it: 0x1C plus 8 addresses ends at 0x23, four past
    // the map's last address 0x1F. This is the block that has to come out red.
    localMemory->addChildItem(memory(QStringLiteral("spill"), QStringLiteral("block"), 0x1C, 0x8));
    cpuMemory->addChildItem(localMemory);

    auto* space = new MainBox(cpuMemory, 0, 0x3F, false, cpuInstance, nullptr, 250);
    spaces->addItem(space, true);
    space->setPos(150, 20);
    auto* local = new MainBox(localMemory, 0, 0x1F, false, cpuInstance, nullptr, 300);
    maps->addItem(local, true);
    local->setPos(150, 20);

    QSharedPointer<MemoryItem> uartMemory = memory(QStringLiteral("uart_regs"), QStringLiteral("memoryMap"), 0, 0);
    // The block covers 0x24 to 0x2B, the same range that the straight band gets below.
    uartMemory->addChildItem(memory(QStringLiteral("regs"), QStringLiteral("addressBlock"), 0x24, 0x8));
    auto* uart = new MemoryMapGraphicsItem(uartMemory, {QStringLiteral("Memory maps")}, false, true, false,
        instance(QStringLiteral("uart_0"), QStringLiteral("acme.example:ip:uart:1.0")));
    maps->addItem(uart, true);
    // The offsets count 15 units for an address, from the address space's top at 20. 0x24 is 36,
    // so the map stands at 20 + 540 = 560, level with address 0x24 of the space, and the band to
    // it can run straight.
    uart->setPos(150, 20 + 0x24 * 15);

    auto* dma = new AddressSpaceGraphicsItem(memory(QStringLiteral("dma_space"), QStringLiteral("addressSpace"), 0, 0x10),
        {QStringLiteral("Address spaces")}, instance(QStringLiteral("dma_0"), QStringLiteral("acme.example:ip:dma:1.0")),
        true);
    middle->addItem(dma, true);
    // Level with address 0x21, a little above the straight band's start at 0x24, so that the band
    // meets this box on its way and has to break over it.
    dma->setPos(150, 20 + 0x21 * 15);

    auto* dsp = new AddressSpaceGraphicsItem(memory(QStringLiteral("dsp_space"), QStringLiteral("addressSpace"), 0, 0x8),
        {QStringLiteral("Address spaces")}, instance(QStringLiteral("dsp_0"), QStringLiteral("acme.example:ip:dsp:1.0")),
        true);
    maps->addItem(dsp, true);
    // 0x34 is 52, which gives 20 + 780 = 800. The space's 8 addresses match the inset band's range
    // of 0x34 to 0x3B.
    dsp->setPos(150, 20 + 0x34 * 15);

    // The bands are made after the boxes have been given their positions. The last argument
    // repeats the band's first address in the two lower bands and is 0 for the one that starts at
    // 0x0.
    auto* stepped = new MemoryConnectionItem(space, 0x0, 0x1F, local, &scene, 0);
    auto* straight = new MemoryConnectionItem(space, 0x24, 0x2B, uart, &scene, 0x24);
    auto* inset = new MemoryConnectionItem(space, 0x34, 0x3B, dsp, &scene, 0x34);
    for (MemoryConnectionItem* connection : {stepped, straight, inset})
    {
        connection->repositionLabels();
    }
    space->reDrawConnections();
    local->markOverlappingSubItems();
    local->fitSubItemLabels();
    space->fitSubItemLabels();
    placeMainLabels(space);
    placeMainLabels(local);
    // As the link builder does: the bands' own labels show the addresses they cover.
    local->hideMemoryRangeLabels(0x0, 0x1F);
    local->hideFirstAndLastSubItemRangeLabels();
    space->hideMemoryRangeLabels(0x0, 0x1F);

    // The area starts at 0, 0 and the checks below pass scene coordinates with no offset, so a
    // different origin would move the sampled points. It also has to reach below the lowest box,
    // the address space from 20 to 980.
    const QRectF area(0, 0, 1400, 1020);
    const QImage image = renderAtOwnSize(scene, area);

    if (!image.save(QString::fromLocal8Bit(argv[1])))
    {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }

    int failures = 0;
    // Counts a wrong colour and goes on, so one run reports every sample that is off. It reads the
    // image that was just saved.
    auto expect = [&failures, &image](const char* what, QPointF at, const QColor& colour) {
        failures += expectColour(image, what, at, colour) ? 0 : 1;
    };

    const qreal spaceRight = space->sceneBoundingRect().right();
    // The first point of a band's path gives the height at which it starts. The filled bands are
    // sampled 10 units below it and halfway between the two boxes, away from the outline.
    const qreal steppedTop = stepped->path().elementAt(0).y;
    expect("stepped band", QPointF((spaceRight + local->sceneBoundingRect().left()) / 2, steppedTop + 10),
        QColor(0, 128, 255));
    const qreal insetTop = inset->path().elementAt(0).y;
    expect("inset band", QPointF((spaceRight + dsp->sceneBoundingRect().left()) / 2, insetTop + 10),
        QColor(60, 153, 60));
    const QRectF dmaBox = dma->sceneBoundingRect();
    const qreal straightTop = straight->path().elementAt(0).y;
    // Sampled at the band's top itself, where its black line runs, and between the address space
    // and the middle box, before the band reaches that box.
    expect("straight band", QPointF((spaceRight + dmaBox.left()) / 2, straightTop), QColor(Qt::black));
    // The same height as the sample before, but 60 units right of the box's centre. The line must
    // be missing here, so that the box's own colour shows.
    expect("gap over the middle box", QPointF(dmaBox.center().x() + 60, straightTop), QColor(198, 239, 215));
    for (MemoryDesignerChildGraphicsItem* sub : local->getSubMemoryItems())
    {
        // A point 4 units in from the right edge and 4 up from the bottom; for a sub-item 100 wide
        // that is 96 from its left. "rom" and "ram" pass through the loop without a check.
        const QPointF inside = sub->sceneBoundingRect().bottomLeft() + QPointF(sub->boundingRect().width() - 4, -4);
        if (sub->getName() == QLatin1String("spill"))
        {
            expect("overflowing block", inside, QColor(232, 197, 197));
        }
        else if (sub->getName() == QLatin1String("Empty"))
        {
            expect("filler", inside, QColor("whiteSmoke"));
        }
    }
    if (argc > 2)
    {
        // The result is added to the count, so any failure in the second picture also makes the
        // program end with 1.
        failures += ShotMemoryItems::render(QString::fromLocal8Bit(argv[2]));
    }
    return failures == 0 ? 0 : 1;
}
