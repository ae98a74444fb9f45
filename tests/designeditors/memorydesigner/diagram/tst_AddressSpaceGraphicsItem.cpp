/*
 * Checks how an address space box is sized, filled with segments, labelled and condensed, on plain
 * scenes with no editor around them. The memory item is built first, because the box is
 * constructed from it, and the box then goes into a scene. Connections are added only when the
 * boxes at both ends exist, and condensing comes last, since its cuts depend on the segments and
 * connections present by then. One address is one row of 15 units until a box is condensed, so
 * expected places and heights are address counts times 15.
 */
#include "MemoryTestBoxes.h"

#include <designeditors/memorydesigner/diagram/AddressSegmentGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/AddressSpaceGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace MemoryTestBoxes;

using Segments = QVector<QPair<quint64, quint64>>;

namespace
{
// Each pair is a start and a length, not a first and a last address: {8, 8} covers 8 to 15. Names
// follow the order of the pairs, so seg0 is the first one listed, whatever its address.
QSharedPointer<MemoryItem> spaceWithSegments(quint64 range, const Segments& segments)
{
    QSharedPointer<MemoryItem> space = memory(QStringLiteral("cpu_space"), QStringLiteral("addressSpace"), 0, range);
    int index = 0;
    for (const QPair<quint64, quint64>& segment : segments)
    {
        space->addChildItem(memory(QStringLiteral("seg%1").arg(index++), QStringLiteral("segment"), segment.first,
            segment.second));
    }
    return space;
}

// The scene owns the box after addItem, so the returned pointer is valid as long as the scene is.
// With filterSegments true the tests expect no sub-items; with false they expect the segments plus
// fillers for the gaps. The "spaces" entry becomes the head of the identifier chains checked
// below.
AddressSpaceGraphicsItem* addSpace(QGraphicsScene& scene, QSharedPointer<MemoryItem> item, bool filterSegments)
{
    auto* space = new AddressSpaceGraphicsItem(item, {QStringLiteral("spaces")},
        instance(QStringLiteral("cpu_0"), QStringLiteral("acme.example:ip:cpu:1.0")), filterSegments);
    scene.addItem(space);
    return space;
}

// A memory map whose one block covers first to last, shown without blocks.
MemoryMapGraphicsItem* addMap(QGraphicsScene& scene, const QString& name, quint64 first, quint64 last, qreal x)
{
    QSharedPointer<MemoryItem> map = memory(name, QStringLiteral("memoryMap"), 0, 0);
    // The map item itself carries range 0, so only this block states its addresses. Both ends are
    // included: first 3 and last 100 give a length of 98.
    map->addChildItem(memory(QStringLiteral("block"), QStringLiteral("addressBlock"), first, last - first + 1));
    auto* item = new MemoryMapGraphicsItem(map, {}, true, true, true, {});
    scene.addItem(item);
    item->setPos(x, 0);
    return item;
}

// "name first-last empty" for every segment in address order.
QStringList describe(const AddressSpaceGraphicsItem* space)
{
    QStringList lines;
    for (MemoryDesignerChildGraphicsItem* segment : space->getSubMemoryItems())
    {
        // A filler is recognised by its colour, not by its name, so a change of the filler brush
        // shows up here as a missing "empty" mark in the compared lines.
        const bool empty = segment->brush().color() == QColor("whiteSmoke");
        lines.append(QStringLiteral("%1 %2-%3%4")
                         .arg(segment->getName())
                         .arg(segment->getShownFirstAddress())
                         .arg(segment->getShownLastAddress())
                         .arg(empty ? QStringLiteral(" empty") : QString()));
    }
    return lines;
}
}

// Each test slot builds its own scene, so no box or connection carries over to the next one.
// segmentsAndFillers runs once for each row of its data slot.
class tst_AddressSpaceGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    void spaceBoxLabelsAndColours();
    void segmentsAndFillers_data();
    void segmentsAndFillers();
    void labelPlaces();
    void segmentRequestsTravelThroughTheSpace();
    void condensingWithoutConnectionsStacksSegments();
    void condensingWithConnectionsCutsGaps();
    void connectedAddressSpacesEachOnce();
};

void tst_AddressSpaceGraphicsItem::spaceBoxLabelsAndColours()
{
    QGraphicsScene scene;
    AddressSpaceGraphicsItem* space = addSpace(scene, spaceWithSegments(16, {}), true);

    // Item types count up from QGraphicsItem::UserType, 65536: 65567 is the space and 65568,
    // further down, its segments. The two must stay different, because qgraphicsitem_cast goes by
    // type().
    QCOMPARE(space->type(), 65567);
    QCOMPARE(space->brush(), QBrush(QColor(198, 239, 215), Qt::SolidPattern));
    // 16 addresses of 15 units give the height of 240. The rectangle is centred on x 0, which is
    // why later checks find the left half at negative x.
    QCOMPARE(space->rect(), QRectF(-125.5, 0, 251, 240));
    QCOMPARE(space->getFirstAddressLabel()->toPlainText(), QStringLiteral("0000"));
    QCOMPARE(space->getLastAddressLabel()->toPlainText(), QStringLiteral("000F"));
    QVERIFY(space->getSubMemoryItems().isEmpty());
    QVERIFY(space->toolTip().startsWith(QStringLiteral("<b>Address Space:</b> cpu_space")));

    // A space of range 0 is one row, its last address not wrapped.
    AddressSpaceGraphicsItem* none = addSpace(scene, spaceWithSegments(0, {}), false);
    QCOMPARE(none->rect().height(), 15.0);
    QCOMPARE(none->getShownLastAddress(), quint64(0));
    // Without filtering even a range of 0 gets a filler, so there is one sub-item to describe.
    QCOMPARE(describe(none), QStringList({QStringLiteral("Empty 0-0 empty")}));
}

void tst_AddressSpaceGraphicsItem::segmentsAndFillers_data()
{
    QTest::addColumn<quint64>("range");
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no segments") << quint64(16) << Segments()
                                 << QStringList({QStringLiteral("Empty 0-15 empty")});
    // In a range of 32, the pairs take 0 to 3 and 8 to 15. Fillers must cover 4 to 7 and 16 to 31,
    // so the four lines together hold each address once.
    QTest::newRow("gaps between and after")
        << quint64(32) << Segments({{0, 4}, {8, 8}})
        << QStringList({QStringLiteral("seg0 0-3"), QStringLiteral("Empty 4-7 empty"), QStringLiteral("seg1 8-15"),
               QStringLiteral("Empty 16-31 empty")});
    QTest::newRow("gap before") << quint64(8) << Segments({{4, 4}})
                                << QStringList({QStringLiteral("Empty 0-3 empty"), QStringLiteral("seg0 4-7")});
}

void tst_AddressSpaceGraphicsItem::segmentsAndFillers()
{
    QFETCH(quint64, range);
    QFETCH(Segments, segments);
    QFETCH(QStringList, expected);

    QGraphicsScene scene;
    AddressSpaceGraphicsItem* space = addSpace(scene, spaceWithSegments(range, segments), false);
    // Comparing the whole list also fixes the number and order of the sub-items, which the loop
    // below does not look at.
    QCOMPARE(describe(space), expected);

    for (MemoryDesignerChildGraphicsItem* segment : space->getSubMemoryItems())
    {
        QCOMPARE(segment->type(), 65568);
        QCOMPARE(segment->parentItem(), space);
        // Half the space's bounding width, centred on the middle of its left half.
        QCOMPARE(segment->rect().width(), 126.0);
        QCOMPARE(segment->x(), -63.0);
        // The place is relative to the space, the segment's parent, so the address alone gives it:
        // a segment starting at 8 lies at 120.
        QCOMPARE(segment->y(), qreal(segment->getShownFirstAddress()) * 15);
        QCOMPARE(segment->getIdentifierChain(),
            QVector<QString>({QStringLiteral("spaces"), QStringLiteral("cpu_space"), segment->getName()}));
        if (segment->getName() != QLatin1String("Empty"))
        {
            QCOMPARE(segment->brush(), QBrush(QColor(198, 239, 215), Qt::SolidPattern));
        }
    }
}

void tst_AddressSpaceGraphicsItem::labelPlaces()
{
    QGraphicsScene scene;
    AddressSpaceGraphicsItem* filtered = addSpace(scene, spaceWithSegments(16, {}), true);
    // The pairs {0, 1} and {1, 15} meet without a gap and fill the range, so there is no filler:
    // first() below is the one-address segment and last() the one with 15 addresses.
    AddressSpaceGraphicsItem* shown = addSpace(scene, spaceWithSegments(16, {{0, 1}, {1, 15}}), false);

    QCOMPARE(filtered->getNameLabel()->x(), filtered->boundingRect().left());
    // Here segments take the left half of the box, so the name starts at the centre instead of the
    // left edge.
    QCOMPARE(shown->getNameLabel()->x(), 0.0);
    const qreal nameHeight = shown->getNameLabel()->boundingRect().height();
    // The two names are centred as a pair: their tops lie three quarters and one quarter of a
    // label height above the middle of the box.
    QCOMPARE(shown->getNameLabel()->y(), shown->boundingRect().height() / 2 - 0.75 * nameHeight);
    QCOMPARE(shown->getInstanceNameLabel()->y(), shown->getNameLabel()->y() + nameHeight / 2);

    const QRectF bounds = shown->boundingRect();
    QGraphicsTextItem* last = shown->getLastAddressLabel();
    QCOMPARE(last->x() + last->boundingRect().width(), bounds.right());
    QCOMPARE(last->y() + last->boundingRect().height(), bounds.bottom());
    QCOMPARE(shown->getFirstAddressLabel()->pos().y(), bounds.top());

    // A one-address segment shows only its last label, 2 lower than the bottom-aligned place.
    MemoryDesignerChildGraphicsItem* single = shown->getSubMemoryItems().first();
    QVERIFY(!single->getFirstAddressLabel()->isVisibleTo(single));
    QGraphicsTextItem* singleLast = single->getLastAddressLabel();
    QCOMPARE(singleLast->y(), single->boundingRect().bottom() - singleLast->boundingRect().height() + 2);
    MemoryDesignerChildGraphicsItem* tall = shown->getSubMemoryItems().last();
    QCOMPARE(tall->getLastAddressLabel()->y() + tall->getLastAddressLabel()->boundingRect().height(),
        tall->boundingRect().bottom());
    QCOMPARE(tall->getNameLabel()->x() + tall->getNameLabel()->boundingRect().width(), tall->boundingRect().right());
}

void tst_AddressSpaceGraphicsItem::segmentRequestsTravelThroughTheSpace()
{
    QGraphicsScene scene;
    AddressSpaceGraphicsItem* space = addSpace(scene, spaceWithSegments(16, {{0, 16}}), false);
    // The spy listens to the space, not to the segment whose menu is used, so a count of 1 shows
    // that the space passes the segment's request on once.
    QSignalSpy requests(space, &MemoryDesignerGraphicsItem::openComponentDocument);

    auto* segment = qobject_cast<MemoryDesignerGraphicsItem*>(space->getSubMemoryItems().first());
    QMenu* menu = segment->createContextMenu();
    // The test relies on the action that opens the component being the last one in the menu. An
    // action added after it would be triggered instead and leave the spy empty.
    menu->actions().last()->trigger();
    delete menu;

    QCOMPARE(requests.count(), 1);
    // The second argument is the chain of the segment, not of the space that emitted the signal,
    // so the receiver can still tell which segment was meant.
    QCOMPARE(requests.first().at(1).value<QVector<QString>>(),
        QVector<QString>({QStringLiteral("spaces"), QStringLiteral("cpu_space"), QStringLiteral("seg0")}));
}

void tst_AddressSpaceGraphicsItem::condensingWithoutConnectionsStacksSegments()
{
    QGraphicsScene scene;
    AddressSpaceGraphicsItem* space = addSpace(scene, spaceWithSegments(0x100, {{0, 0x10}, {0x80, 0x80}}), false);

    // No connection hangs on the space, so nothing but the sub-items decides the result. They hold
    // 16, 112 and 128 addresses, and all end up 30 high, which is two rows.
    space->condenseItemAndChildItems(MainMemoryGraphicsItem::ItemList(new QVector<MainMemoryGraphicsItem*>()));
    QVERIFY(space->isCompressed());
    // Three sub-items (two segments and the filler between) of at least 30 each.
    const QVector<qreal> heights = {30, 30, 30};
    QVector<qreal> found;
    for (MemoryDesignerChildGraphicsItem* segment : space->getSubMemoryItems())
    {
        found.append(segment->rect().height());
    }
    QCOMPARE(found, heights);
    const qreal condensed = space->rect().height();
    QVERIFY(condensed < 0x100 * 15);

    // A fresh list is passed, so nothing in the argument tells that the space was condensed
    // before. The height stays because of what the space itself remembers.
    space->condenseItemAndChildItems(MainMemoryGraphicsItem::ItemList(new QVector<MainMemoryGraphicsItem*>()));
    QCOMPARE(space->rect().height(), condensed);
}

void tst_AddressSpaceGraphicsItem::condensingWithConnectionsCutsGaps()
{
    QGraphicsScene scene;
    AddressSpaceGraphicsItem* space = addSpace(scene, spaceWithSegments(0x100, {}), true);
    MemoryMapGraphicsItem* map = addMap(scene, QStringLiteral("ram"), 3, 100, 600);
    // The pointer is not kept, because the space finds the connection by itself once it is
    // registered there. It must exist before condensing: its ends 3 and 100 become un-cut
    // addresses beside the space's own 0 and 255.
    new MemoryConnectionItem(space, 3, 100, map, &scene, 3);

    // Un-cut addresses 0, 3, 100 and 255: gaps of 1, 95 and 153 addresses beyond the two kept rows.
    const qreal before = space->boundingRect().height();
    space->condenseItemAndChildItems(MainMemoryGraphicsItem::ItemList(new QVector<MainMemoryGraphicsItem*>()));
    QVERIFY(space->isCompressed());
    // Two rows stay between neighbouring un-cut addresses: 3 - 0 - 2 = 1, 100 - 3 - 2 = 95 and 255
    // - 100 - 2 = 153 rows go. That makes 249 rows of 15 units, or 3735, and 7 of the 256 rows
    // remain.
    QCOMPARE(space->rect().height(), before - 3735);
}

void tst_AddressSpaceGraphicsItem::connectedAddressSpacesEachOnce()
{
    QGraphicsScene scene;
    AddressSpaceGraphicsItem* cpu = addSpace(scene, spaceWithSegments(0x100, {}), true);
    AddressSpaceGraphicsItem* dma = addSpace(scene, spaceWithSegments(0x100, {}), true);
    MemoryMapGraphicsItem* ram = addMap(scene, QStringLiteral("ram"), 0, 0xF, 600);
    MemoryMapGraphicsItem* rom = addMap(scene, QStringLiteral("rom"), 0, 0xF, 600);
    new MemoryConnectionItem(cpu, 0, 0xF, ram, &scene, 0);
    // A space that has its map to itself shares it with nobody, and it must not list itself.
    QVERIFY(cpu->getConnectedAddressSpaceItems().isEmpty());

    new MemoryConnectionItem(dma, 0, 0xF, ram, &scene, 0);
    new MemoryConnectionItem(dma, 0x10, 0x1F, rom, &scene, 0x10);
    // Now both ram and rom link the same two spaces. Collecting one entry for each shared map
    // would list the other space twice.
    new MemoryConnectionItem(cpu, 0x20, 0x2F, rom, &scene, 0x20);
    QCOMPARE(cpu->getConnectedAddressSpaceItems(), QVector<AddressSpaceGraphicsItem*>({dma}));
    QCOMPARE(dma->getConnectedAddressSpaceItems(), QVector<AddressSpaceGraphicsItem*>({cpu}));
}

// The test class is declared in this source file, so its moc output has to be included at the end.
// Without it the meta-object code of the class is not compiled in and linking fails.
QTEST_MAIN(tst_AddressSpaceGraphicsItem)
#include "tst_AddressSpaceGraphicsItem.moc"
