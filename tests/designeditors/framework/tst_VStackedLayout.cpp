/*
 * Checks a stacked layout that packs items into vertical slots, and the rounding to tens it uses.
 * A slot is the item's height rounded up to a multiple of 10, followed by a spacing of 30, and the
 * first slot starts at y 60. During a drag the list is reordered and the other items move at once,
 * while the dragged item reaches its slot only with setItemPos().
 */
#include <designeditors/framework/LayoutRounding.h>
#include <designeditors/framework/VStackedLayout.h>

#include <QGraphicsRectItem>
#include <QPen>
#include <QtTest>

#include <memory>
#include <vector>

namespace
{
constexpr qreal SPACING = 30;
constexpr qreal MIN_Y = 60;

// Three boxes of height 45 under one parent, named by their list index.
struct Stack
{
    Stack()
    {
        for (int i = 0; i < 3; ++i)
        {
            auto* item = new QGraphicsRectItem(-50, 0, 100, 45, &parent);
            item->setPen(Qt::NoPen);
            items.append(item);
        }
        // Keeps the original order, because the layout reorders items during a drag.
        names = {items[0], items[1], items[2]};
    }

    // Spells the current order by original index: if the third box has moved to the front, the
    // result is CAB.
    QString order() const
    {
        QString text;
        for (QGraphicsItem* item : items)
        {
            text += QChar('A' + names.indexOf(item));
        }
        return text;
    }

    QGraphicsRectItem parent;
    QList<QGraphicsItem*> items;
    QList<QGraphicsItem*> names;
};
}

class tst_VStackedLayout : public QObject
{
    Q_OBJECT

private slots:
    void roundUp10_data();
    void roundUp10();
    void relayPacksSlots();
    void dragInsertsAtNearestSlot_data();
    void dragInsertsAtNearestSlot();
    void roundsOffsetsOfItemsReachingAbove();
};

void tst_VStackedLayout::roundUp10_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("multiple stays") << 20 << 20;
    QTest::newRow("up") << 15 << 20;
    // Rounds away from zero, so -15 becomes -20 and not -10.
    QTest::newRow("negative keeps sign") << -15 << -20;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one above") << 81 << 90;
}

void tst_VStackedLayout::roundUp10()
{
    QFETCH(int, value);
    QFETCH(int, rounded);
    QCOMPARE(LayoutRounding::roundUp10(value), rounded);
}

void tst_VStackedLayout::relayPacksSlots()
{
    Stack stack;
    VStackedLayout<QGraphicsItem> layout(SPACING);
    layout.updateItemPositions(stack.items, 100, MIN_Y);

    // Height 45 takes a slot of 50, then the spacing.
    QCOMPARE(stack.items[0]->pos(), QPointF(100, 60));
    QCOMPARE(stack.items[1]->pos(), QPointF(100, 140));
    QCOMPARE(stack.items[2]->pos(), QPointF(100, 220));
}

void tst_VStackedLayout::dragInsertsAtNearestSlot_data()
{
    QTest::addColumn<qreal>("dragY");
    QTest::addColumn<QString>("order");
    QTest::addColumn<qreal>("releasedY");
    // The slots start at 60, 140 and 220. From 99 it is 39 to the first and 41 to the second, so
    // the dragged third box goes first.
    QTest::newRow("nearer the first slot") << 99.0 << "CAB" << 60.0;
    // 100 is 40 away from both 60 and 140.
    QTest::newRow("tie: the later slot wins") << 100.0 << "ACB" << 140.0;
    QTest::newRow("below every slot") << 300.0 << "ABC" << 220.0;
    QTest::newRow("above the stack") << -40.0 << "CAB" << 60.0;
}

void tst_VStackedLayout::dragInsertsAtNearestSlot()
{
    QFETCH(qreal, dragY);
    QFETCH(QString, order);
    QFETCH(qreal, releasedY);

    Stack stack;
    VStackedLayout<QGraphicsItem> layout(SPACING);
    // The boxes all start at y 0, so they must be laid out before a drag has slots to be measured
    // against.
    layout.updateItemPositions(stack.items, 100, MIN_Y);

    QGraphicsItem* dragged = stack.items[2];
    dragged->setY(dragY);
    layout.updateItemMove(stack.items, dragged, MIN_Y);

    QCOMPARE(stack.order(), order);
    // The dragged item follows the pointer; the others make room.
    QCOMPARE(dragged->y(), dragY);
    qreal y = MIN_Y;
    for (QGraphicsItem* item : stack.items)
    {
        if (item != dragged)
        {
            QCOMPARE(item->y(), y);
        }
        // Steps over the dragged item's slot as well, so the others must leave a gap of 80 for it:
        // 50 for the slot and 30 spacing.
        y += 80;
    }

    layout.setItemPos(stack.items, dragged, 100, MIN_Y);
    QCOMPARE(dragged->pos(), QPointF(100, releasedY));
}

void tst_VStackedLayout::roundsOffsetsOfItemsReachingAbove()
{
    // A box reaching 15 above its origin stands 20 lower and, 45 high, takes a slot of 50.
    QGraphicsRectItem parent;
    auto* first = new QGraphicsRectItem(0, -15, 10, 45, &parent);
    auto* second = new QGraphicsRectItem(0, 0, 10, 45, &parent);
    first->setPen(Qt::NoPen);
    second->setPen(Qt::NoPen);
    QList<QGraphicsItem*> items {first, second};

    VStackedLayout<QGraphicsItem> layout(SPACING);
    layout.updateItemPositions(items, 0, MIN_Y);
    // The 15 is rounded up to 20, giving 60 + 20 = 80. The next slot is still counted from 60, not
    // from 80: 60 + 50 + 30 = 140.
    QCOMPARE(first->y(), 80.0);
    QCOMPARE(second->y(), 140.0);

    // Not in the list: the first slot.
    QGraphicsRectItem stranger(0, 0, 10, 45);
    layout.setItemPos(items, &stranger, 5, MIN_Y);
    QCOMPARE(stranger.pos(), QPointF(5, 60));
}

QTEST_MAIN(tst_VStackedLayout)
#include "tst_VStackedLayout.moc"
