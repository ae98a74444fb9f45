/*
 * Checks how a collision layout resolves overlaps in a vertical list of items, with a spacing of
 * 18 and a minimum y of 60. A test moves an item first and then calls the layout, which reads the
 * new place, shifts other items and may reorder the list passed to it. Items that do not collide
 * keep their places, gaps included.
 */
#include <designeditors/framework/VCollisionLayout.h>

#include <QGraphicsRectItem>
#include <QPen>
#include <QtTest>

namespace
{
constexpr qreal SPACING = 18;
constexpr qreal MIN_Y = 60;

// The top argument shifts the rectangle against the item's origin, so y and visible top can
// differ. No pen is used, since its width would enlarge the bounding rectangle and upset the
// numbers. The parent deletes the box.
QGraphicsRectItem* box(QGraphicsItem* parent, qreal y, qreal top = 0)
{
    auto* item = new QGraphicsRectItem(-50, top, 100, 40, parent);
    item->setPen(Qt::NoPen);
    item->setY(y);
    return item;
}
}

class tst_VCollisionLayout : public QObject
{
    Q_OBJECT

private slots:
    void dragResolvesOverlap_data();
    void dragResolvesOverlap();
    void pushesEveryItemBelow();
    void keepsPlacesOtherwise();
};

void tst_VCollisionLayout::dragResolvesOverlap_data()
{
    QTest::addColumn<qreal>("dragY");
    QTest::addColumn<qreal>("nextY");
    QTest::addColumn<qreal>("nextTop");
    QTest::addColumn<qreal>("nextYAfter");
    QTest::addColumn<bool>("jumped");

    // Above the dragged item the next one lands at 190 - 18 - 40 = 132, which is not less than 60,
    // so it jumps and the list order changes.
    QTest::newRow("room above: the next jumps") << 190.0 << 200.0 << 0.0 << 132.0 << true;
    // A jump would give 100 - 18 - 40 = 42, below the minimum, so it goes to 100 + 40 + 18 = 158.
    QTest::newRow("no room above: pushed by the overlap") << 100.0 << 120.0 << 0.0 << 158.0 << false;
    // The limit applies to y, not to the visible top: the top would be at 72, but y would be 52.
    QTest::newRow("jump would put it above the minimum") << 130.0 << 150.0 << 20.0 << 168.0 << false;
    QTest::newRow("jump just stays at the minimum") << 140.0 << 160.0 << 20.0 << 62.0 << true;
    QTest::newRow("no overlap: nothing moves") << 60.0 << 200.0 << 0.0 << 200.0 << false;
}

void tst_VCollisionLayout::dragResolvesOverlap()
{
    QFETCH(qreal, dragY);
    QFETCH(qreal, nextY);
    QFETCH(qreal, nextTop);
    QFETCH(qreal, nextYAfter);
    QFETCH(bool, jumped);

    QGraphicsRectItem parent;
    QGraphicsRectItem* dragged = box(&parent, 60);
    QGraphicsRectItem* next = box(&parent, nextY, nextTop);
    QList<QGraphicsItem*> items {dragged, next};

    VCollisionLayout<QGraphicsItem> layout(SPACING);
    dragged->setY(dragY);
    layout.updateItemMove(items, dragged, MIN_Y);

    QCOMPARE(dragged->y(), dragY);
    QCOMPARE(next->y(), nextYAfter);
    QCOMPARE(items.indexOf(next), jumped ? 0 : 1);
}

void tst_VCollisionLayout::pushesEveryItemBelow()
{
    QGraphicsRectItem parent;
    QGraphicsRectItem* a = box(&parent, 60);
    QGraphicsRectItem* b = box(&parent, 120);
    QGraphicsRectItem* c = box(&parent, 180);
    QGraphicsRectItem* far = box(&parent, 400);
    QList<QGraphicsItem*> items {a, b, c, far};

    VCollisionLayout<QGraphicsItem> layout(SPACING);
    a->setY(80);
    layout.updateItemMove(items, a, MIN_Y);

    // From a at 80, b moves to 80 + 40 + 18 = 138 and c to 138 + 58 = 196. c ends at 236, well
    // clear of 400.
    QCOMPARE(b->y(), 138.0);
    QCOMPARE(c->y(), 196.0);
    QCOMPARE(far->y(), 400.0);
    QCOMPARE(items, (QList<QGraphicsItem*> {a, b, c, far}));
}

void tst_VCollisionLayout::keepsPlacesOtherwise()
{
    QGraphicsRectItem parent;
    QGraphicsRectItem* a = box(&parent, 60);
    QGraphicsRectItem* b = box(&parent, 300);
    QList<QGraphicsItem*> items {a, b};
    VCollisionLayout<QGraphicsItem> layout(SPACING);

    // Never above the minimum.
    a->setY(10);
    layout.updateItemMove(items, a, MIN_Y);
    QCOMPARE(a->y(), 60.0);

    // A release sets only x; a re-lay, as after a removal, moves nothing.
    layout.setItemPos(items, b, 75, MIN_Y);
    QCOMPARE(b->pos(), QPointF(75, 300));
    items.removeAll(a);
    layout.updateItemPositions(items, 0, MIN_Y);
    // The 0 passed as x is not applied either.
    QCOMPARE(b->pos(), QPointF(75, 300));
}

QTEST_MAIN(tst_VCollisionLayout)
#include "tst_VCollisionLayout.moc"
