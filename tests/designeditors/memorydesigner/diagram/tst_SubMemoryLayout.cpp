/*
 * Builds memory boxes from lists of address blocks and checks how the boxes stack, colour,
 * condense and connect their sub-items. boxWithBlocks makes the memory item and the box over it,
 * and describe prints the resulting sub-items, including the Empty fillers between blocks, as text
 * to compare. Uncondensed, an address takes a row of 15, so a sub-item's y is its distance from
 * the box's first address times 15. Boxes are held by a scoped pointer or handed to a scene, and
 * one of the two must own them.
 */
#include "MemoryTestBoxes.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

using namespace MemoryTestBoxes;

using Blocks = QVector<QPair<quint64, quint64>>;

namespace
{
// A box over first to last whose memory item holds the given (address, range) blocks, plus one
// child of another type that must not show.
MainBox* boxWithBlocks(quint64 first, quint64 last, const Blocks& blocks,
    bool filtered = false)
{
    // Both ends are inclusive, hence the + 1: 0 to 0xFF is a range of 0x100.
    QSharedPointer<MemoryItem> item = memory(QStringLiteral("map"), QStringLiteral("map"), first, last - first + 1);
    int index = 0;
    for (const QPair<quint64, quint64>& block : blocks)
    {
        // Names follow the order of the list, not the addresses, so b1 can come before b0 in the
        // results.
        item->addChildItem(memory(QStringLiteral("b%1").arg(index++), QStringLiteral("BLOCK"), block.first,
            block.second));
    }
    item->addChildItem(memory(QStringLiteral("other"), QStringLiteral("register"), first, 1));
    return new MainBox(item, first, last, filtered);
}

// "name first-last y brush" for every sub-item in address order.
QStringList describe(const SubMemoryLayout& layout)
{
    QStringList lines;
    // The map is kept in a local so that both iterators belong to the same container even if the
    // getter returns a copy.
    const SubMemoryLayout::SubItemMap subItems = layout.getSubMemoryItems();
    for (auto it = subItems.cbegin(); it != subItems.cend(); ++it)
    {
        MemoryDesignerChildGraphicsItem* sub = it.value();
        QString brush = QStringLiteral("block");
        if (sub->brush().color() == QColor(232, 197, 197))
        {
            brush = QStringLiteral("red");
        }
        else if (sub->brush().color() == QColor("whiteSmoke"))
        {
            brush = QStringLiteral("empty");
        }
        lines.append(QStringLiteral("%1 %2-%3 %4 %5")
                         .arg(sub->getName())
                         .arg(sub->getShownFirstAddress(), 0, 16)
                         .arg(sub->getShownLastAddress(), 0, 16)
                         .arg(sub->y())
                         .arg(brush));
    }
    return lines;
}
}

// The alias is needed as well as the registration: the comma inside QPair<quint64, quint64> would
// split the macro's argument in two.
Q_DECLARE_METATYPE(Blocks)

class tst_SubMemoryLayout : public QObject
{
    Q_OBJECT

private slots:
    void subItemsAreFilledOutByAddress_data();
    void subItemsAreFilledOutByAddress();
    void overflowReachesBelowTheBox();
    void filteredBoxesHaveNoSubItems();
    void condensedStackingKeepsShortSubItems();
    void unCutAddressesComeOnceInLayoutOrder();
    void condensingSlidesLaterSubItemsUp();
    void connectionsReachTheSubItemsTheyMeet();
};

void tst_SubMemoryLayout::subItemsAreFilledOutByAddress_data()
{
    QTest::addColumn<quint64>("first");
    QTest::addColumn<quint64>("last");
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QStringList>("subItems");

    // The block starts 0x10 rows down, 16 * 15 = 240, and the filler after it at 0x20 * 15 = 480.
    QTest::newRow("one block in the middle") << quint64(0) << quint64(0xFF)
                                             << Blocks{{0x10, 0x10}}
                                             << QStringList{"Empty 0-f 0 empty", "b0 10-1f 240 block",
                                                    "Empty 20-ff 480 empty"};
    QTest::newRow("no block") << quint64(0) << quint64(0xFF) << Blocks()
                              << QStringList{"Empty 0-ff 0 empty"};
    QTest::newRow("overlapping blocks leave no filler inside")
        << quint64(0) << quint64(0xFF) << Blocks{{0x8, 0x10}, {0x0, 0x10}}
        << QStringList{"b1 0-f 0 red", "b0 8-17 120 red", "Empty 18-ff 360 empty"};
    // The second filler starts after the furthest end so far, 0x1f of b0, not after 0x7 where the
    // inner b1 ends.
    QTest::newRow("a block inside another")
        << quint64(0) << quint64(0x3F) << Blocks{{0x0, 0x20}, {0x4, 0x4}, {0x30, 0x10}}
        << QStringList{"b0 0-1f 0 red", "b1 4-7 60 red", "Empty 20-2f 480 empty", "b2 30-3f 720 block"};
    // y counts from the box's first address: 0x1F0 - 0x100 is 240 rows, or 3600.
    QTest::newRow("box not starting at zero")
        << quint64(0x100) << quint64(0x1FF) << Blocks{{0x1F0, 0x10}}
        << QStringList{"Empty 100-1ef 0 empty", "b0 1f0-1ff 3600 block"};
    // A block that leaves the box is red even with no other block to overlap. Its shown end stays
    // 0x17 and is not cut to 0xF.
    QTest::newRow("block past the end")
        << quint64(0) << quint64(0xF) << Blocks{{0x8, 0x10}}
        << QStringList{"Empty 0-7 0 empty", "b0 8-17 120 red"};
    // Range 0 would put the last address before the first, so the block is shown as the single
    // address 3.
    QTest::newRow("block of range zero takes one row")
        << quint64(0) << quint64(0x3) << Blocks{{0x3, 0x0}}
        << QStringList{"Empty 0-2 0 empty", "b0 3-3 45 block"};
}

void tst_SubMemoryLayout::subItemsAreFilledOutByAddress()
{
    QFETCH(quint64, first);
    QFETCH(quint64, last);
    QFETCH(Blocks, blocks);
    QFETCH(QStringList, subItems);

    QScopedPointer<MainBox> box(boxWithBlocks(first, last, blocks));
    // The marking runs before describe, so the colours compared are the ones it leaves.
    box->markOverlappingSubItems();

    QCOMPARE(describe(*box), subItems);
    for (MemoryDesignerChildGraphicsItem* sub : box->getSubMemoryItems())
    {
        QCOMPARE(sub->parentItem(), box.data());
        QCOMPARE(sub->x(), -50.0);
        // The ends are inclusive and the height is not cut at the box: b0 on 8-17 is 16 rows, or
        // 240.
        QCOMPARE(sub->rect().height(), (sub->getShownLastAddress() - sub->getShownFirstAddress() + 1) * 15.0);
    }
}

void tst_SubMemoryLayout::overflowReachesBelowTheBox()
{
    QGraphicsScene scene;
    MainBox* box = boxWithBlocks(0, 0xF, {{0x8, 0x10}});
    scene.addItem(box);
    // The offset of 100 makes the scene end point differ from the height, so mixing up the two
    // would show.
    box->setPos(0, 100);

    // The block ends 8 rows below the box; the pens add to both bottoms alike.
    QCOMPARE(box->getSubItemExtension(), quint64(8 * 15));
    QCOMPARE(box->getHeightWithSubItems(), quint64(box->boundingRect().height() + 8 * 15));
    QCOMPARE(box->getSceneRectWithSubItems().height(), qreal(box->getHeightWithSubItems()));
    QCOMPARE(box->getSceneEndPoint(), quint64(box->sceneBoundingRect().bottom()) + 8 * 15);

    MainBox* inside = boxWithBlocks(0, 0xFF, {{0x8, 0x10}});
    scene.addItem(inside);
    QCOMPARE(inside->getSubItemExtension(), quint64(0));
}

void tst_SubMemoryLayout::filteredBoxesHaveNoSubItems()
{
    // The same block gives sub-items in the unfiltered box below, so it is the flag that removes
    // them.
    QScopedPointer<MainBox> box(boxWithBlocks(0x10, 0x1F, {{0x10, 0x4}}, true));

    QVERIFY(box->getSubMemoryItems().isEmpty());
    QCOMPARE(box->getSubItemExtension(), quint64(0));
    QCOMPARE(box->getUnCutAddressesFromSubItems(), (QVector<quint64>{0x10, 0x1F}));
    // With nothing to stack, the given height comes back with its fraction cut off, not rounded to
    // 31.
    QCOMPARE(box->setCondensedSubItemPositions(30.7), quint64(30));
    QCOMPARE(box->getItemWidth(), box->boundingRect().width() - 1);

    QScopedPointer<MainBox> shown(boxWithBlocks(0x10, 0x1F, {{0x10, 0x4}}));
    // Sub-items take their width from the box: the item width is what is left after the pen and
    // one sub-item.
    QCOMPARE(shown->getItemWidth(),
        shown->boundingRect().width() - 1 - shown->getSubMemoryItems().first()->boundingRect().width());
}

void tst_SubMemoryLayout::condensedStackingKeepsShortSubItems()
{
    QScopedPointer<MainBox> box(boxWithBlocks(0, 0xFF, {{0x0, 0x1}, {0x1, 0x2}, {0x3, 0x20}}));

    // The argument is a ceiling for each sub-item: b2 covers 32 addresses, 480 when uncondensed,
    // and shrinks to 30.
    const quint64 height = box->setCondensedSubItemPositions(30);

    QStringList stacked;
    for (MemoryDesignerChildGraphicsItem* sub : box->getSubMemoryItems())
    {
        stacked.append(QStringLiteral("%1 %2 %3").arg(sub->getName()).arg(sub->y()).arg(sub->rect().height()));
    }
    // One- and two-address sub-items keep 15 and 30; the others take 30. Each bounding height holds
    // the pen, so y grows by the rectangle height plus the half pen above the rectangle.
    QCOMPARE(stacked, (QStringList{"b0 0 15", "b1 15 30", "b2 45 30", "Empty 75 30"}));
    QCOMPARE(height, quint64(105));
}

void tst_SubMemoryLayout::unCutAddressesComeOnceInLayoutOrder()
{
    QScopedPointer<MainBox> box(boxWithBlocks(0, 0xFF, {{0x40, 0x10}, {0x0, 0x40}}));

    // The box's own ends first, then each sub-item's ends unless already there; not sorted.
    QCOMPARE(box->getUnCutAddressesFromSubItems(), (QVector<quint64>{0x0, 0xFF, 0x3F, 0x40, 0x4F, 0x50}));
}

void tst_SubMemoryLayout::condensingSlidesLaterSubItemsUp()
{
    QScopedPointer<MainBox> box(boxWithBlocks(0, 0xFF, {{0x0, 0x10}, {0x10, 0x10}}));
    QMap<QString, qreal> before;
    for (MemoryDesignerChildGraphicsItem* sub : box->getSubMemoryItems())
    {
        before.insert(sub->getName(), sub->y());
    }

    // Each gap between kept addresses shrinks to 2 rows, or 30. From 0x0 to 0x10 that saves 16 *
    // 15 - 30 = 210, and from 0x10 to 0xFF it saves 239 * 15 - 30 = 3555.
    box->condenseChildItems({0x0, 0x10, 0xFF}, 2);

    QMap<QString, qreal> shift;
    for (MemoryDesignerChildGraphicsItem* sub : box->getSubMemoryItems())
    {
        shift.insert(sub->getName(), before.value(sub->getName()) - sub->y());
    }
    // b0 starts at 0x0, b1 at 0x10 (above 0x0 only), the filler at 0x20 (above 0x10 as well).
    QCOMPARE(shift.value(QStringLiteral("b0")), 0.0);
    QCOMPARE(shift.value(QStringLiteral("b1")), 210.0);
    QCOMPARE(shift.value(QStringLiteral("Empty")), 210.0 + 3555.0);
}

void tst_SubMemoryLayout::connectionsReachTheSubItemsTheyMeet()
{
    QGraphicsScene scene;
    MainBox* space = boxWithBlocks(0, 0xFF, {});
    MainBox* map = boxWithBlocks(0, 0xFF, {{0x0, 0x10}, {0x10, 0x10}});
    scene.addItem(space);
    scene.addItem(map);
    map->setPos(500, 0);

    // The connection covers exactly b1. Its neighbours end at 0xF and start at 0x20, so a range
    // check off by one at either end would reach one of them.
    auto* connection = new MemoryConnectionItem(space, 0x10, 0x1F, map, &scene, 16);

    QStringList reached;
    for (MemoryDesignerChildGraphicsItem* sub : map->getSubMemoryItems())
    {
        if (!sub->getMemoryConnections().isEmpty())
        {
            reached.append(sub->getName());
        }
    }
    QCOMPARE(reached, (QStringList{"b1"}));
    // The connection is recorded at both ends: the single filler of the box without blocks holds
    // it too.
    QCOMPARE(space->getSubMemoryItems().first()->getMemoryConnections().values(), {connection});
}

QTEST_MAIN(tst_SubMemoryLayout)
#include "tst_SubMemoryLayout.moc"
