/*
 * Builds a scene of three memory columns in code, draws it to an image file and then checks pixels
 * at places worked out from the items' own rectangles. The order matters: items are placed, then
 * connected, then given their overlap markers, then one marker stack is opened, and the picture is
 * taken after that. The checks read the finished image, so a later change to the scene would not
 * reach them.
 */
#pragma once

// The second picture of the memory diagram's shot: an address space with segments and an
// "Empty" filler, a memory map in the register view with fields (one past its register, two
// sharing bits with their marker stack opened), a smaller map in the middle column, and the
// collision marker where the space's two bands overlap. The checks return how many failed.
#include "ShotPixels.h"
#include "ShotRender.h"
#include "designeditors/memorydesigner/diagram/MemoryMapFixtures.h"

#include <designeditors/memorydesigner/diagram/AddressSpaceGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/FieldGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/FieldOverlapItem.h>
#include <designeditors/memorydesigner/diagram/MemoryCollisionItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/RegisterGraphicsItem.h>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace ShotMemoryItems
{
// Returns 0 when the picture was written and every check passed. A picture that cannot be written
// gives 1 at once, before any check.
inline int render(const QString& path)
{
    using namespace MemoryMapFixtures;
    using namespace MemoryTestBoxes;
    // Makes a 32-bit register holding the given fields.
    auto reg = [](const QString& name, quint64 address, const QVector<QSharedPointer<MemoryItem>>& fields) {
        QSharedPointer<MemoryItem> created = registerItem(name, address, QStringLiteral("32"));
        for (const QSharedPointer<MemoryItem>& bitField : fields)
        {
            created->addChildItem(bitField);
        }
        return created;
    };

    QGraphicsScene scene;
    MemoryColumn* spaces = addColumn(scene, QStringLiteral("Address Spaces"), 0);
    MemoryColumn* middle = addColumn(scene, QStringLiteral("Memory Maps"), 400);
    MemoryColumn* maps = addColumn(scene, QStringLiteral("Memory Maps 2"), 800);

    // The two segments leave a gap on purpose: the first ends at 0x18, the second runs from 0x28
    // to 0x40, the end of the space. The gap from 0x18 to 0x28 is where the "Empty" filler
    // belongs.
    QSharedPointer<MemoryItem> spaceItem = memory(QStringLiteral("cpu_space"), QStringLiteral("addressSpace"), 0, 0x40);
    spaceItem->addChildItem(memory(QStringLiteral("code"), QStringLiteral("segment"), 0x0, 0x18));
    spaceItem->addChildItem(memory(QStringLiteral("periph"), QStringLiteral("segment"), 0x28, 0x18));
    auto* space = new AddressSpaceGraphicsItem(spaceItem, {QStringLiteral("Address spaces")},
        instance(QStringLiteral("cpu_0"), QStringLiteral("acme.example:ip:cpu:1.0")), false);
    spaces->addItem(space, true);
    space->setPos(150, 20);

    QSharedPointer<MemoryItem> ramItem = memory(QStringLiteral("ram_map"), QStringLiteral("memoryMap"), 0, 0);
    ramItem->addChildItem(memory(QStringLiteral("ram"), QStringLiteral("addressBlock"), 0x8, 0x10));
    auto* ram = new MemoryMapGraphicsItem(ramItem, {QStringLiteral("Memory maps")}, true, true, true,
        instance(QStringLiteral("ram_0"), QStringLiteral("acme.example:ip:ram:1.0")));
    middle->addItem(ram, true);
    // Puts the map at y = 20 + 8 * 15 = 140, which is 120 below the top of the space. The 0x8 is
    // also the start of the ram block and of its connection, so these change together.
    ram->setPos(150, 20 + 0x8 * 15);

    QSharedPointer<MemoryItem> regsItem = memory(QStringLiteral("uart_regs"), QStringLiteral("memoryMap"), 0, 0);
    regsItem->setAddressUnitBits(QStringLiteral("8"));
    QSharedPointer<MemoryItem> block = memory(QStringLiteral("regs"), QStringLiteral("addressBlock"), 0x0, 0x10);
    block->setAddressUnitBits(QStringLiteral("8"));
    // The fields are given by lowest bit and width: baud_divisor has bits 16 to 31, mode bits 0 to
    // 7 and parity bits 0 to 3. Mode and parity share bits 0 to 3, which gives the overlap marker
    // checked below.
    block->addChildItem(reg(QStringLiteral("ctrl"), 0x0,
        {field(QStringLiteral("baud_divisor"), 0, 16, 16), field(QStringLiteral("mode"), 0, 0, 8),
            field(QStringLiteral("parity"), 0, 0, 4)}));
    // The first number of a field repeats the address of its register, 4 here, so the two are
    // changed together.
    block->addChildItem(reg(QStringLiteral("status"), 0x4,
        {field(QStringLiteral("tx_ready"), 4, 0, 1), field(QStringLiteral("rx_count"), 4, 8, 8)}));
    // Eight bits from bit 28 reach bit 35, four past the last bit of a 32-bit register.
    block->addChildItem(reg(QStringLiteral("fifo"), 0xC, {field(QStringLiteral("beyond"), 0xC, 28, 8)}));
    regsItem->addChildItem(block);
    auto* regs = new MemoryMapGraphicsItem(regsItem, {QStringLiteral("Memory maps")}, true, false, false,
        instance(QStringLiteral("uart_0"), QStringLiteral("acme.example:ip:uart:1.0")));
    maps->addItem(regs, true);
    regs->setPos(150 + 1145 / 2, 20);

    // The connections cover 0x0 to 0xF and 0x8 to 0x17 of the space, so they overlap from 0x8 to
    // 0xF. Without that overlap there would be no collision marker to check at the end.
    auto* toRegs = new MemoryConnectionItem(space, 0x0, 0xF, regs, &scene, 0);
    auto* toRam = new MemoryConnectionItem(space, 0x8, 0x17, ram, &scene, 0x8);
    for (MemoryConnectionItem* connection : {toRegs, toRam})
    {
        connection->repositionLabels();
    }
    // The collision and field overlap markers are created here, ahead of the press and the
    // drawing, since both depend on them.
    space->reDrawConnections();
    space->createOverlappingConnectionMarkers();
    regs->createFieldOverlapItems();

    // Open the marker stack of "mode" as a left press does.
    RegisterGraphicsItem* ctrl = nullptr;
    RegisterGraphicsItem* fifo = nullptr;
    // The registers are found by the names given above, so a register renamed there must be
    // renamed here too.
    for (MemoryDesignerChildGraphicsItem* sub : regs->getSubMemoryItems())
    {
        if (sub->getName() == QLatin1String("ctrl"))
        {
            ctrl = dynamic_cast<RegisterGraphicsItem*>(sub);
        }
        else if (sub->getName() == QLatin1String("fifo"))
        {
            fifo = dynamic_cast<RegisterGraphicsItem*>(sub);
        }
    }
    // Mode is taken by its position among the field items, which is not its position in the list
    // passed to reg() above. A change to the fields of ctrl can put another item at 2.
    FieldGraphicsItem* mode = ctrl->getFieldItems().at(2);
    // The event goes straight to the item, without the scene looking for what lies under a cursor,
    // so it needs a button but no position.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    scene.sendEvent(mode, &press);

    // The area starts at 0,0 and is drawn at its own size, so a scene coordinate is also a pixel
    // coordinate. The collision check below relies on this when it reads the image directly.
    const QRectF area(0, 0, 2150, 1000);
    const QImage image = renderAtOwnSize(scene, area);
    // The picture is saved before the checks, so it can be looked at when one of them fails.
    if (!image.save(path))
    {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    int failures = 0;
    // Counts a failure and goes on, so one run reports every colour that is wrong.
    auto expect = [&failures, &image](const char* what, QPointF at, const QColor& colour) {
        failures += expectColour(image, what, at, colour) ? 0 : 1;
    };
    for (MemoryDesignerChildGraphicsItem* segment : space->getSubMemoryItems())
    {
        // The sample lies 4 right of and 4 above the bottom left corner, within the item. The
        // filler is told from real segments by its name and has a colour of its own.
        const QPointF inside = segment->sceneBoundingRect().bottomLeft() + QPointF(4, -4);
        expect(segment->getName() == QLatin1String("Empty") ? "empty segment" : "segment", inside,
            segment->getName() == QLatin1String("Empty") ? QColor("whiteSmoke") : QColor(198, 239, 215));
    }
    const QRectF beyond = fifo->getFieldItems().first()->sceneBoundingRect();
    expect("field past its register", beyond.bottomLeft() + QPointF(4, -4), QColor(232, 197, 197));
    // Takes the first overlap entry of mode, which is there because parity shares its bits.
    FieldOverlapItem* marker = mode->getOverlapEntries().first().first;
    expect("opened marker", marker->sceneBoundingRect().topLeft() + QPointF(4, 4), QColor(232, 197, 197));

    // value() gives a null pointer when there is no marker at 0, so a missing marker is reported
    // and counted as one more failure.
    MemoryCollisionItem* collision = space->getMemoryCollisions().value(0);
    if (!collision)
    {
        std::fprintf(stderr, "no collision marker\n");
        return failures + 1;
    }
    // Between the space and the middle map, where only the two bands lie under the marker.
    const QPoint inside((space->sceneBoundingRect().right() + ram->sceneBoundingRect().left()) / 2,
        collision->sceneBoundingRect().center().y() + 10);
    // Checks for a red tint, not an exact colour: red must exceed green by at least 10. Red 200
    // with green 190 passes, with green 191 it fails.
    const QColor found = image.pixelColor(inside);
    if (found.red() < found.green() + 10)
    {
        std::fprintf(stderr, "collision marker: (%d, %d, %d)\n", found.red(), found.green(), found.blue());
        ++failures;
    }
    return failures;
}
}
