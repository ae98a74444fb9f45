/*
 * Builds whole memory maps from item trees and checks how their boxes are laid out: range and
 * size, blocks, registers, fields, fillers for gaps, condensing and later changes of width. A case
 * makes a MemoryItem tree, passes it to addMap() with three filter flags and reads back the
 * sub-items created below the map. The flags stand for blocks, registers and fields, and true
 * leaves that level out; with blocks left out, registers sit directly under the map. The scene of
 * a case owns its maps, so the plain pointers hold until that scene goes.
 */
#include "MemoryMapFixtures.h"

#include <designeditors/memorydesigner/diagram/AddressBlockGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/FieldGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryExtensionGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/RegisterGraphicsItem.h>

#include <QtTest>

using namespace MemoryMapFixtures;
using namespace MemoryTestBoxes;

namespace
{
// Map M with block B (0x0 to 0xFF, registers r0 at 0x10 and wide at 0xFC over 8 addresses) and
// block C (0x100 to 0x10F).
QSharedPointer<MemoryItem> twoBlockMap()
{
    QSharedPointer<MemoryItem> m = map(QStringLiteral("M"));
    QSharedPointer<MemoryItem> b = block(QStringLiteral("B"), 0, 0x100);
    // Register sizes are given in bits, as text. At 8 bits to an address, 32 bits make 4
    // addresses, 0x10 to 0x13.
    QSharedPointer<MemoryItem> r0 = registerItem(QStringLiteral("r0"), 0x10, QStringLiteral("32"));
    r0->addChildItem(field(QStringLiteral("f"), 0x10, 0, 8));
    b->addChildItem(r0);
    // The register ends at 0x103, past the last address of B, 0xFF, and so covers the first four
    // addresses of C. The cases on fillers and on chains rely on this overhang.
    b->addChildItem(registerItem(QStringLiteral("wide"), 0xFC, QStringLiteral("64")));
    m->addChildItem(b);
    m->addChildItem(block(QStringLiteral("C"), 0x100, 0x10));
    return m;
}

// The single chain link, maps, is the root to which the levels below add their own links, as in
// maps, M, Default, B, r0.
MemoryMapGraphicsItem* addMap(QGraphicsScene& scene, QSharedPointer<MemoryItem> item, bool blocks, bool registers,
    bool fields)
{
    auto* created = new MemoryMapGraphicsItem(item, {QStringLiteral("maps")}, blocks, registers, fields,
        instance(QStringLiteral("ram_0"), QStringLiteral("acme.example:ip:ram:1.0")));
    scene.addItem(created);
    return created;
}

// A QStringList lets the expected chains be written as plain lists and lets QCOMPARE print the
// entry that differs.
QStringList chainOf(const MemoryDesignerGraphicsItem* item)
{
    return QStringList(item->getIdentifierChain().toList());
}
}

class tst_MemoryMapGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    void rangeFromBlocks_data();
    void rangeFromBlocks();
    void widthsFollowFilters_data();
    void widthsFollowFilters();
    void blocksRegistersAndFillers();
    void registerViewChains();
    void condensing();
    void changeWidthKeepsLeftEdgeAndPassesOn();
    void neededWidthAndOverlapsOnlyThroughShownLevels();
};

// The numbers are pairs of base and range, one pair per block. The map runs from the lowest base
// to the highest last address, gaps included: 0x1000 + 0x10 - 1 = 0x100F, which makes 0x1010 rows.
void tst_MemoryMapGraphicsItem::rangeFromBlocks_data()
{
    QTest::addColumn<QVector<quint64>>("blocks");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<qreal>("height");

    QTest::newRow("two blocks") << QVector<quint64>({0x0, 0x100, 0x1000, 0x10}) << QStringLiteral("0000")
                                << QStringLiteral("100F") << qreal(0x1010 * 15);
    // A map without blocks still gets one row, at address 0, so its height never drops to zero.
    QTest::newRow("no blocks") << QVector<quint64>() << QStringLiteral("0000") << QStringLiteral("0000")
                               << qreal(15);
    // Base plus range minus one would give 0x1F, below the base. The block counts as the single
    // address 0x20 instead.
    QTest::newRow("block of range 0") << QVector<quint64>({0x20, 0}) << QStringLiteral("0020")
                                      << QStringLiteral("0020") << qreal(15);
}

void tst_MemoryMapGraphicsItem::rangeFromBlocks()
{
    QFETCH(QVector<quint64>, blocks);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(qreal, height);

    QSharedPointer<MemoryItem> m = map(QStringLiteral("M"));
    // Steps over the pairs; testing i + 1 keeps the second read inside the vector and skips the
    // loop for the row without blocks.
    for (int i = 0; i + 1 < blocks.size(); i += 2)
    {
        m->addChildItem(block(QStringLiteral("b%1").arg(i), blocks.at(i), blocks.at(i + 1)));
    }
    QGraphicsScene scene;
    // With all three levels filtered out, the range has to come from the memory items and not from
    // boxes below the map.
    MemoryMapGraphicsItem* item = addMap(scene, m, true, true, true);

    // 65566 is QGraphicsItem::UserType + 30.
    QCOMPARE(item->type(), 65566);
    QCOMPARE(item->brush(), QBrush(QColor(165, 195, 239), Qt::SolidPattern));
    QCOMPARE(item->getFirstAddressLabel()->toPlainText(), first);
    QCOMPARE(item->getLastAddressLabel()->toPlainText(), last);
    QCOMPARE(item->rect().height(), height);
    QVERIFY(item->toolTip().startsWith(QStringLiteral("<b>Memory Map:</b> M")));
}

// A row name lists the levels that are filtered out. The map is wide while registers and their
// fields both show: 1280 with blocks, 1144 without. It drops to 405 for blocks with bare registers
// and to 250 where a single level is left.
void tst_MemoryMapGraphicsItem::widthsFollowFilters_data()
{
    QTest::addColumn<bool>("blocks");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<bool>("fields");
    QTest::addColumn<qreal>("width");

    QTest::newRow("no filters") << false << false << false << qreal(1280);
    QTest::newRow("fields") << false << false << true << qreal(405);
    QTest::newRow("blocks") << true << false << false << qreal(1144);
    // The fields flag is off, but fields sit inside registers, so filtering registers takes them
    // away too.
    QTest::newRow("registers") << false << true << false << qreal(250);
    QTest::newRow("blocks and fields") << true << false << true << qreal(250);
}

void tst_MemoryMapGraphicsItem::widthsFollowFilters()
{
    QFETCH(bool, blocks);
    QFETCH(bool, registers);
    QFETCH(bool, fields);
    QFETCH(qreal, width);

    QGraphicsScene scene;
    MemoryMapGraphicsItem* item = addMap(scene, twoBlockMap(), blocks, registers, fields);
    // The rectangle is centred on the item's origin, which is why it starts at -width / 2. The
    // height counts 0x100 rows for block B and 0x10 for block C.
    QCOMPARE(item->rect(), QRectF(-width / 2, 0, width, 0x110 * 15));

    // Sub-items are the bounding width less the label strip, and the name sits right-aligned to
    // the strip whenever they show.
    const SubMemoryLayout::SubItemMap subItems = item->getSubMemoryItems();
    QGraphicsTextItem* name = item->getNameLabel();
    const qreal nameRight = name->x() + name->boundingRect().width();
    if (subItems.isEmpty())
    {
        QCOMPARE(nameRight, item->boundingRect().right());
    }
    else
    {
        // The bounding width is the width plus 1 for the pen. For 1280 the result is 1280 + 1 -
        // 135 + 1 = 1147; the cast drops a fraction.
        QCOMPARE(subItems.first()->rect().width(), qreal(qint64(width + 1 - 135 + 1)));
        // Half of 135: moving a centred box to the right by half the strip leaves the strip free
        // on the left.
        QCOMPARE(subItems.first()->x(), 67.5);
        QCOMPARE(nameRight, item->boundingRect().left() + 135);
    }
}

void tst_MemoryMapGraphicsItem::blocksRegistersAndFillers()
{
    QGraphicsScene scene;
    MemoryMapGraphicsItem* item = addMap(scene, twoBlockMap(), false, false, false);

    const SubMemoryLayout::SubItemMap blocks = item->getSubMemoryItems();
    QCOMPARE(blocks.size(), 2);
    // Sub-items come back as their common base class, so the cast shows which kind was built.
    // QVERIFY ends the case on null before b is used.
    auto* b = dynamic_cast<AddressBlockGraphicsItem*>(blocks.first());
    QVERIFY(b);
    QCOMPARE(b->brush(), QBrush(QColor(194, 214, 244), Qt::SolidPattern));
    QCOMPARE(chainOf(b), QStringList({"maps", "M", "Default", "B"}));

    // r0 at 0x10 (4 addresses), "wide" at 0xFC (8 addresses, past the block), Reserved fillers around.
    QStringList registers;
    // An entry reads name, first and last address in hexadecimal, then size in bits. Fillers count
    // 8 bits per address: 0x0 to 0xF is 16 * 8 = 128, and 0x14 to 0xFB is 232 * 8 = 1856. No
    // filler follows the wide register, as it runs past the end of the block.
    for (MemoryDesignerChildGraphicsItem* sub : b->getSubMemoryItems())
    {
        registers.append(QStringLiteral("%1 %2-%3 %4")
                             .arg(sub->getName())
                             .arg(sub->getShownFirstAddress(), 0, 16)
                             .arg(sub->getShownLastAddress(), 0, 16)
                             .arg(dynamic_cast<RegisterGraphicsItem*>(sub)->getRegisterSize()));
    }
    QCOMPARE(registers, QStringList({"Reserved 0-f 128", "r0 10-13 32", "Reserved 14-fb 1856", "wide fc-103 64"}));
    QCOMPARE(b->getSubMemoryItems().values().at(1)->x(), 66.5);
    QCOMPARE(chainOf(b->getSubMemoryItems().values().at(1)), QStringList({"maps", "M", "Default", "B", "r0"}));
    // The item width of a block is what remains beside its registers, not its full width, so a
    // label fitted to it is measured against the free part.
    QCOMPARE(b->getItemWidth(), b->boundingRect().width() - b->getSubMemoryItems().first()->boundingRect().width());

    // The block without registers gets one Reserved register over its range.
    auto* c = dynamic_cast<AddressBlockGraphicsItem*>(blocks.last());
    QCOMPARE(c->getSubMemoryItems().size(), 1);
    QCOMPARE(c->getSubMemoryItems().first()->getName(), QStringLiteral("Reserved"));

    // A gap between blocks is a Reserved block.
    QSharedPointer<MemoryItem> gapped = map(QStringLiteral("G"));
    // This block ends at 0xF and the next starts at 0x20, which leaves 0x10 to 0x1F free. The
    // filler is kept among the real blocks in address order, hence index 1.
    gapped->addChildItem(block(QStringLiteral("low"), 0, 0x10));
    gapped->addChildItem(block(QStringLiteral("high"), 0x20, 0x10));
    MemoryMapGraphicsItem* gappedItem = addMap(scene, gapped, false, true, true);
    QCOMPARE(gappedItem->getSubMemoryItems().values().at(1)->getName(), QStringLiteral("Reserved"));
    QCOMPARE(gappedItem->getSubMemoryItems().values().at(1)->getShownLastAddress(), quint64(0x1F));
}

void tst_MemoryMapGraphicsItem::registerViewChains()
{
    QGraphicsScene scene;
    MemoryMapGraphicsItem* item = addMap(scene, twoBlockMap(), true, false, true);
    // Blocks are filtered out, yet the map still has sub-items, since registers take their place.
    QVERIFY(!item->subItemsAreFiltered());

    QMap<QString, QStringList> chains;
    for (MemoryDesignerChildGraphicsItem* sub : item->getSubMemoryItems())
    {
        QVERIFY(dynamic_cast<RegisterGraphicsItem*>(sub));
        // Several fillers can be named Reserved, so the start address is part of the key; with the
        // name alone a later one would overwrite an earlier one.
        chains.insert(sub->getName() + QString::number(sub->getShownFirstAddress(), 16), chainOf(sub));
    }
    // r0 lies wholly inside B, so its chain names that block although no box was built for it.
    QCOMPARE(chains.value("r010"), QStringList({"maps", "M", "Default", "B", "r0"}));
    // Across blocks B and C: the register keeps the chain it built itself.
    QCOMPARE(chains.value("widefc"), QStringList({"maps", "M", "Default", "wide"}));
    // A filler register of the map's gap 0x104 to 0x10F is AUB x count bits.
    QCOMPARE(chains.value("Reserved104"), QStringList({"maps", "M", "Default", "C", "Reserved"}));
}

void tst_MemoryMapGraphicsItem::condensing()
{
    QGraphicsScene scene;
    QSharedPointer<MemoryItem> single = map(QStringLiteral("S"));
    QSharedPointer<MemoryItem> onlyBlock = block(QStringLiteral("B"), 0, 0x100);
    // 2048 bits are 256 addresses, so the register fills the block and leaves no gap for a filler.
    onlyBlock->addChildItem(registerItem(QStringLiteral("r"), 0, QStringLiteral("2048")));
    single->addChildItem(onlyBlock);
    MemoryMapGraphicsItem* one = addMap(scene, single, false, false, true);
    // The map whose one block spans it entirely has a minimum of 45, three rows of 15. The map
    // with two blocks below has 30, two rows.
    QCOMPARE(one->getMinimumSubItemHeight(), 45);

    MemoryMapGraphicsItem* two = addMap(scene, twoBlockMap(), false, false, true);
    QCOMPARE(two->getMinimumSubItemHeight(), 30);

    one->condenseItemAndChildItems(MainMemoryGraphicsItem::ItemList(new QVector<MainMemoryGraphicsItem*>()));
    QVERIFY(one->isCompressed());
    // Uncut, the 0x100 addresses would take 256 * 15 = 3840 units.
    QVERIFY(one->rect().height() < 0x100 * 15);

    // With a connection the map waits for the address space at its other end.
    MainBox* space = new MainBox(memory(QStringLiteral("s"), QStringLiteral("addressSpace"), 0, 0x200), 0, 0x1FF);
    scene.addItem(space);
    // The connection registers itself with both ends, so its pointer is not kept. It has to exist
    // before the condense call, or the map would be condensed at once like the one above.
    new MemoryConnectionItem(space, 0, 0x10F, two, &scene, 0);
    const qreal before = two->rect().height();
    two->condenseItemAndChildItems(MainMemoryGraphicsItem::ItemList(new QVector<MainMemoryGraphicsItem*>()));
    QVERIFY(!two->isCompressed());
    QCOMPARE(two->rect().height(), before);
}

void tst_MemoryMapGraphicsItem::changeWidthKeepsLeftEdgeAndPassesOn()
{
    QGraphicsScene scene;
    MemoryMapGraphicsItem* item = addMap(scene, twoBlockMap(), false, false, false);
    // As a child of the map, the extension is placed in the map's coordinates. Setting it as the
    // extension item as well lets its width follow the map's.
    auto* extension = new MemoryExtensionGraphicsItem(item->rect().left(), item->boundingRect().bottom() - 1,
        item->rect().width(), 60, {}, item);
    item->setExtensionItem(extension);

    // Scene coordinates are compared because the rectangle is centred on the origin: to grow on
    // the right alone, the map may have to change both its rectangle and its position.
    const QRectF before = item->sceneBoundingRect();
    auto* b = dynamic_cast<AddressBlockGraphicsItem*>(item->getSubMemoryItems().first());
    const QRectF blockBefore = b->sceneBoundingRect();
    auto* r0 = dynamic_cast<RegisterGraphicsItem*>(b->getSubMemoryItems().values().at(1));
    // The last of r0's field items is f, which covers the lowest 8 bits; the remaining 24 bits
    // come before it.
    const qreal fieldsBefore = r0->getFieldItems().last()->rect().width();

    item->changeWidth(100);

    QCOMPARE(item->sceneBoundingRect().left(), before.left());
    QCOMPARE(item->sceneBoundingRect().width(), before.width() + 100);
    QCOMPARE(item->sceneBoundingRect().height(), before.height());
    QCOMPARE(extension->rect().width(), item->rect().width());
    // The block keeps its place and size in the scene while the fields further down grow, so
    // whatever the map does to its own position must not carry the block along.
    QCOMPARE(b->sceneBoundingRect(), blockBefore);
    // r0's 8-bit field of a 32-bit register grows by a quarter of the change.
    QCOMPARE(r0->getFieldItems().last()->rect().width(), fieldsBefore + 25);

    // The opposite change has to restore the same values exactly, so that repeated changes do not
    // let the layout drift.
    item->changeWidth(-100);
    QCOMPARE(item->sceneBoundingRect(), before);
    QCOMPARE(r0->getFieldItems().last()->rect().width(), fieldsBefore);
}

// The needed width is looked up through the shown levels down to the fields. Where the fields are
// filtered out, or both levels that lead to them, the result is 0.
void tst_MemoryMapGraphicsItem::neededWidthAndOverlapsOnlyThroughShownLevels()
{
    QSharedPointer<MemoryItem> m = map(QStringLiteral("M"));
    QSharedPointer<MemoryItem> b = block(QStringLiteral("B"), 0, 4);
    QSharedPointer<MemoryItem> r = registerItem(QStringLiteral("r"), 0, QStringLiteral("32"));
    // This field takes bit 0 alone and the next one bits 0 to 3, so the two overlap. One bit is
    // too narrow for such a name, which makes the needed change greater than 0.
    r->addChildItem(field(QStringLiteral("a_field_with_a_name_far_too_long_for_one_bit"), 0, 0, 1));
    r->addChildItem(field(QStringLiteral("low"), 0, 0, 4));
    b->addChildItem(r);
    m->addChildItem(b);

    QGraphicsScene scene;
    // The four maps share one tree, so differences between them come from the flags alone.
    MemoryMapGraphicsItem* shown = addMap(scene, m, false, false, false);
    MemoryMapGraphicsItem* registerView = addMap(scene, m, true, false, false);
    MemoryMapGraphicsItem* noFields = addMap(scene, m, false, false, true);
    MemoryMapGraphicsItem* noBlocks = addMap(scene, m, true, true, false);

    QVERIFY(shown->getMaximumNeededChangeInFieldWidth() > 0);
    QVERIFY(registerView->getMaximumNeededChangeInFieldWidth() > 0);
    QCOMPARE(noFields->getMaximumNeededChangeInFieldWidth(), 0.0);
    QCOMPARE(noBlocks->getMaximumNeededChangeInFieldWidth(), 0.0);

    // The call has to cope with maps that show no fields or have no sub-items.
    for (MemoryMapGraphicsItem* item : {shown, registerView, noFields, noBlocks})
    {
        item->createFieldOverlapItems();
    }
    // Finds the first register of a map, going through the first block where blocks show. noBlocks
    // must not be passed in: it has no sub-items, and first() needs a map that is not empty.
    auto fieldsOf = [](MemoryMapGraphicsItem* item) {
        MemoryDesignerChildGraphicsItem* sub = item->getSubMemoryItems().first();
        if (auto* blockItem = dynamic_cast<AddressBlockGraphicsItem*>(sub))
        {
            sub = blockItem->getSubMemoryItems().first();
        }
        return dynamic_cast<RegisterGraphicsItem*>(sub)->getFieldItems();
    };
    // The two fields clash once, which gives one entry whether the register sits in a block or
    // directly under the map.
    QCOMPARE(fieldsOf(shown).at(1)->getOverlapEntries().size(), 1);
    QCOMPARE(fieldsOf(registerView).at(1)->getOverlapEntries().size(), 1);
    QVERIFY(fieldsOf(noFields).isEmpty());
}

// The generated main() creates the application object before the cases run, since the text items
// need its fonts. The moc include has to follow the class it describes.
QTEST_MAIN(tst_MemoryMapGraphicsItem)
#include "tst_MemoryMapGraphicsItem.moc"
