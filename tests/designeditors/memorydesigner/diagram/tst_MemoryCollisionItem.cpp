/*
 * Checks the marker drawn where two bands from one start box cover the same addresses: its
 * rectangle, labels, opacity and refresh. The marker takes its rectangle from the scene rectangles
 * of the two bands and its texts from their address ranges, so boxes and connections must be in
 * place before it is created. After a move the bands are redrawn first and the marker is refreshed
 * from them. Markers also act on each other, since a new one can lower the opacity of those it
 * covers in the same scene.
 */
#include "MemoryTestBoxes.h"

#include <designeditors/memorydesigner/diagram/MemoryCollisionItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>

#include <QtTest>

using namespace MemoryTestBoxes;

namespace
{
// Children of equal z value are returned in the order they were added, so the tests can go by
// index: first address, last address, then the pairs for crossed columns. The cast gives null for
// a child that is no text item, so these helpers need all children of a marker to be labels.
QVector<QGraphicsTextItem*> labelsOf(const MemoryCollisionItem* marker)
{
    QVector<QGraphicsTextItem*> labels;
    for (QGraphicsItem* child : marker->childItems())
    {
        labels.append(dynamic_cast<QGraphicsTextItem*>(child));
    }
    return labels;
}

QStringList textsOf(const MemoryCollisionItem* marker)
{
    QStringList texts;
    for (QGraphicsTextItem* label : labelsOf(marker))
    {
        texts.append(label->toPlainText());
    }
    return texts;
}

// A start box with two connections to two end boxes beside it.
struct TwoBands
{
    QGraphicsScene scene;
    MainBox* space;
    MemoryConnectionItem* first;
    MemoryConnectionItem* second;

    // secondRows, when given, puts the second band that many rows below the space's top.
    TwoBands(quint64 first1, quint64 last1, quint64 first2, quint64 last2, qint64 secondRows = -1)
    {
        // The space ends at the larger of the two last addresses, so both bands lie within it.
        space = addBox(0, 0, qMax(last1, last2));
        // addBox counts from address 0, so a map gets last - first as its last address: the range
        // 0x800 to 0x17FF becomes a box from 0 to 0xFFF. Its y is the first address times 15,
        // level with the band.
        MainBox* mapA = addBox(500, qreal(first1) * 15, last1 - first1);
        MainBox* mapB = addBox(500, qreal(first2) * 15, last2 - first2);
        first = new MemoryConnectionItem(space, first1, last1, mapA, &scene, first1);
        // With secondRows given, only the place of the second band changes. Its address range
        // stays the same, so the drawn overlap and the overlap of addresses can differ.
        second = new MemoryConnectionItem(space, first2, last2, mapB, &scene,
            secondRows < 0 ? first2 : quint64(secondRows));
    }

    MainBox* addBox(qreal x, qreal y, quint64 last)
    {
        auto* box = new MainBox(memory(QStringLiteral("box"), QStringLiteral("addressSpace"), 0, last + 1), 0, last);
        scene.addItem(box);
        box->setPos(x, y);
        return box;
    }
};
}

class tst_MemoryCollisionItem : public QObject
{
    Q_OBJECT

private slots:
    void rectangleAndLook();
    void labels_data();
    void labels();
    void shortMarkerRaisesItsLabels();
    void stackedMarkersFade();
    void refreshFollowsTheConnections();
    void onePairPerMemoryMapColumn();
};

void tst_MemoryCollisionItem::rectangleAndLook()
{
    // The ranges share 0x800 to 0xFFF, which is 2048 rows. The top of the marker comes from the
    // second band and its bottom from the first.
    TwoBands bands(0x0, 0xFFF, 0x800, 0x17FF);
    auto* marker = new MemoryCollisionItem(bands.first, bands.second, &bands.scene);

    const QRectF r1 = bands.first->sceneBoundingRect();
    const QRectF r2 = bands.second->sceneBoundingRect();
    const qreal top = qMax(r1.top(), r2.top()) + 0.5;
    const qreal bottom = qMin(r1.bottom(), r2.bottom() + 0.5);
    // Both bands run between the same two x positions, so the left and right edges are those of
    // either band.
    QCOMPARE(marker->rect(), QRectF(qMax(r1.left(), r2.left()), top, qMax(r1.right(), r2.right()) - qMax(r1.left(), r2.left()),
                                 bottom - top - 1));
    // The marker itself stays at the scene's origin and its rectangle carries the place, which is
    // why rect() can be compared with scene coordinates.
    QCOMPARE(marker->pos(), QPointF(0, 0));
    QCOMPARE(marker->scene(), &bands.scene);
    QCOMPARE(marker->brush(), QBrush(QColor(232, 197, 197), Qt::SolidPattern));
    QCOMPARE(marker->opacity(), 0.4);

    for (QGraphicsTextItem* label : labelsOf(marker))
    {
        QCOMPARE(label->defaultTextColor(), QColor(255, 0, 0, 255));
        QCOMPARE(label->font().weight(), 75);
    }
}

void tst_MemoryCollisionItem::labels_data()
{
    QTest::addColumn<QVector<quint64>>("ranges");
    QTest::addColumn<QStringList>("texts");

    // Each row gives the first and last address of both bands. The expected texts are the larger
    // of the first and the smaller of the last addresses, here 0x800 and 0xFFF.
    QTest::newRow("half over half") << QVector<quint64>({0x0, 0xFFF, 0x800, 0x17FF})
                                    << QStringList({QStringLiteral("0800"), QStringLiteral("0FFF")});
    QTest::newRow("one inside the other") << QVector<quint64>({0x0, 0xFF, 0x10, 0x1F})
                                          << QStringList({QStringLiteral("0010"), QStringLiteral("001F")});
    // The longer address sets the width for both labels: 0x12345 and 0x1FFFF have five digits,
    // more than the usual four, so both are padded to eight.
    QTest::newRow("padded together to eight digits")
        << QVector<quint64>({0x12345, 0x1FFFF, 0x10000, 0x2FFFF})
        << QStringList({QStringLiteral("00012345"), QStringLiteral("0001FFFF")});
    // The bands share only 0x10, the last address of one and the first of the other. Both labels
    // would read the same, so there is just one.
    QTest::newRow("one address") << QVector<quint64>({0x0, 0x10, 0x10, 0x20}) << QStringList({QStringLiteral("0010")});
}

void tst_MemoryCollisionItem::labels()
{
    QFETCH(QVector<quint64>, ranges);
    QFETCH(QStringList, texts);

    TwoBands bands(ranges.at(0), ranges.at(1), ranges.at(2), ranges.at(3));
    auto* marker = new MemoryCollisionItem(bands.first, bands.second, &bands.scene);
    QCOMPARE(textsOf(marker), texts);

    const QRectF bounds = marker->boundingRect();
    const QVector<QGraphicsTextItem*> labels = labelsOf(marker);
    QCOMPARE(labels.first()->x(), bounds.left() + 2);
    // The single label belongs to a marker of one row and is raised by 3. With two labels, the
    // first starts exactly at the top.
    if (texts.size() == 1)
    {
        QCOMPARE(labels.first()->y(), bounds.top() - 3);
    }
    else
    {
        QCOMPARE(labels.first()->y(), bounds.top());
        // The last label reaches 1 unit below the marker's bounds, so its y is not simply the
        // bottom less its height.
        QCOMPARE(labels.last()->y(), bounds.bottom() - (labels.last()->boundingRect().height() - 1));
    }
}

void tst_MemoryCollisionItem::shortMarkerRaisesItsLabels()
{
    // Two two-address bands one row apart share a single row of the scene.
    TwoBands bands(0x0, 0x1, 0x0, 0x1, 1);
    auto* marker = new MemoryCollisionItem(bands.first, bands.second, &bands.scene);
    const QRectF bounds = marker->boundingRect();
    // The first band covers rows 0 and 1 and the second rows 1 and 2. They share one row of 15
    // units, and the pen makes it at most 16.
    QVERIFY(bounds.height() <= 16);

    const QVector<QGraphicsTextItem*> labels = labelsOf(marker);
    QCOMPARE(labels.size(), 2);
    // Two labels do not fit into one row, so they are pushed apart: the lower one starts 4 above
    // the bottom and hangs out below, the upper one reaches only 4 into the marker from above.
    QCOMPARE(labels.last()->y(), bounds.bottom() - 4);
    // The offset is cut to a whole number towards zero: a label 22.4 high would give 4 - 22.4 =
    // -18.4 and so be placed 18 above the top.
    QCOMPARE(labels.first()->y(), bounds.top() + int(4 - labels.first()->boundingRect().height()));
}

void tst_MemoryCollisionItem::stackedMarkersFade()
{
    TwoBands bands(0x0, 0xFF, 0x10, 0x1F);
    auto* lowest = new MemoryCollisionItem(bands.first, bands.second, &bands.scene);
    auto* middle = new MemoryCollisionItem(bands.first, bands.second, &bands.scene);
    // Alone, the first marker would have 0.4, as the check at the end shows. The second one takes
    // both to 0.3, so creating a marker also changes those already there.
    QCOMPARE(lowest->opacity(), 0.3);
    QCOMPARE(middle->opacity(), 0.3);

    auto* newest = new MemoryCollisionItem(bands.first, bands.second, &bands.scene);
    QCOMPARE(newest->opacity(), 0.3);
    // The walk goes by pointer order, so either older marker may take either step.
    QList<qreal> older = {lowest->opacity(), middle->opacity()};
    std::sort(older.begin(), older.end());
    QCOMPARE(older, QList<qreal>({0.15, 0.3}));

    // A marker elsewhere keeps the plain opacity.
    TwoBands apart(0x0, 0xF, 0x8, 0x1F);
    QCOMPARE((new MemoryCollisionItem(apart.first, apart.second, &apart.scene))->opacity(), 0.4);
}

void tst_MemoryCollisionItem::refreshFollowsTheConnections()
{
    TwoBands bands(0x0, 0xFFF, 0x800, 0x17FF);
    auto* marker = new MemoryCollisionItem(bands.first, bands.second, &bands.scene);
    // A single marker does not get this value when it is created, so finding it again at the end
    // shows that refresh leaves the opacity alone.
    marker->setOpacity(0.15);
    const QRectF before = marker->rect();

    bands.space->moveBy(0, 100);
    // The marker reads its place from the bands, so both are redrawn before refresh(). In the
    // opposite order it would take over their old rectangles.
    bands.first->reDrawConnection();
    bands.second->reDrawConnection();
    marker->refresh();

    QCOMPARE(marker->rect().top(), before.top() + 100);
    // The boxes moved but the ranges did not change, so the texts stay while the labels follow the
    // rectangle.
    QCOMPARE(textsOf(marker), QStringList({QStringLiteral("0800"), QStringLiteral("0FFF")}));
    QCOMPARE(labelsOf(marker).first()->y(), marker->boundingRect().top());
    QCOMPARE(marker->opacity(), 0.15);
}

void tst_MemoryCollisionItem::onePairPerMemoryMapColumn()
{
    QGraphicsScene scene;
    MemoryColumn* spaces = addColumn(scene, QStringLiteral("Address Spaces"), 0);
    MemoryColumn* maps = addColumn(scene, QStringLiteral("Memory Maps"), 800);

    QSharedPointer<MemoryItem> spaceItem = memory(QStringLiteral("cpu"), QStringLiteral("addressSpace"), 0, 0x40);
    auto* space = new MainBox(spaceItem, 0, 0x3F);
    spaces->addItem(space, false);
    space->setPos(150, 0);

    QVector<MemoryMapGraphicsItem*> mapItems;
    for (quint64 first : {quint64(0x0), quint64(0x10)})
    {
        QSharedPointer<MemoryItem> mapItem = memory(QStringLiteral("map"), QStringLiteral("memoryMap"), 0, 0);
        // The blocks cover 0x0 to 0x1F and 0x10 to 0x2F, matching the two connections below. They
        // share 0x10 to 0x1F, the addresses shown in the labels.
        mapItem->addChildItem(memory(QStringLiteral("b"), QStringLiteral("addressBlock"), first, 0x20));
        auto* map = new MemoryMapGraphicsItem(mapItem, {}, false, true, true, {});
        maps->addItem(map, false);
        map->setPos(150, qreal(first) * 15);
        mapItems.append(map);
    }
    auto* first = new MemoryConnectionItem(space, 0x0, 0x1F, mapItems.at(0), &scene, 0);
    auto* second = new MemoryConnectionItem(space, 0x10, 0x2F, mapItems.at(1), &scene, 0x10);
    auto* marker = new MemoryCollisionItem(first, second, &scene);

    // The marker's own pair and one more pair for the one memory map column it crosses.
    QCOMPARE(textsOf(marker), QStringList({"0010", "001F", "0010", "001F"}));
    const QVector<QGraphicsTextItem*> labels = labelsOf(marker);
    // Labels are placed in the marker's coordinates, so the map's left edge is converted before it
    // is compared.
    const qreal mapLeft = marker->mapFromScene(mapItems.first()->sceneBoundingRect().topLeft()).x();
    // The extra pair ends 2 units short of the map's left edge, at the same heights as the
    // marker's own pair.
    QCOMPARE(labels.at(2)->x() + labels.at(2)->boundingRect().width() + 2, mapLeft);
    QCOMPARE(labels.at(2)->y(), labels.at(0)->y());
    QCOMPARE(labels.at(3)->y(), labels.at(1)->y());
}

QTEST_MAIN(tst_MemoryCollisionItem)
#include "tst_MemoryCollisionItem.moc"
