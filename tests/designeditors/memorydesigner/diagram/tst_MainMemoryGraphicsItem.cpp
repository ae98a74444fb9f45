/*
 * Checks what boxes joined by connections do as a group: walking from one to another, moving
 * together, finding their outermost connections and marking overlapping bands. Each test places
 * its boxes first and then creates connections, which make their two ends known to each other. The
 * walk and the group move ignore the direction of a connection, while the search for start items
 * goes from end to start and the overlap markers are kept by the start box. The caller hands the
 * walk a list of visited boxes and can read from it afterwards which ones were reached.
 */
#include "MemoryTestBoxes.h"

#include <designeditors/memorydesigner/diagram/MemoryCollisionItem.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

using namespace MemoryTestBoxes;

namespace
{
// The last address is included, so the memory gets a range of last + 1, 0x100 by default. The
// scene owns the box, and its place is set here so that connections created later start from the
// final position.
MainBox* addBox(QGraphicsScene& scene, const QString& name, qreal x, qreal y, quint64 last = 0xFF)
{
    auto* box = new MainBox(memory(name, QStringLiteral("map"), 0, last + 1), 0, last, true,
        instance(name + QStringLiteral("_0"), QStringLiteral("acme.example:ip:") + name + QStringLiteral(":1.0")));
    scene.addItem(box);
    box->setPos(x, y);
    return box;
}

// Two spaces reach three maps; the middle map is reached from both.
struct TwoSpacesThreeMaps
{
    // Members are initialised in the order of their declaration: the scene, then the boxes put
    // into it, then the connections that join them. Moving a connection above its boxes would hand
    // it pointers that are not set yet.
    QGraphicsScene scene;
    MainBox* spaceA = addBox(scene, QStringLiteral("a"), 0, 0);
    MainBox* spaceB = addBox(scene, QStringLiteral("b"), 0, 5000);
    MainBox* map1 = addBox(scene, QStringLiteral("m1"), 500, 0, 0xF);
    MainBox* shared = addBox(scene, QStringLiteral("m2"), 500, 300, 0xF);
    MainBox* map3 = addBox(scene, QStringLiteral("m3"), 500, 5000, 0xF);
    MemoryConnectionItem* a1 = new MemoryConnectionItem(spaceA, 0x0, 0xF, map1, &scene, 0);
    // The last argument counts rows below the start box's top and is independent of the address.
    // 20 rows of 15 units put this band 300 below the top of spaceA, level with the shared map at
    // y 300, although its range starts at 0x20, which is 32.
    MemoryConnectionItem* a2 = new MemoryConnectionItem(spaceA, 0x20, 0x2F, shared, &scene, 20);
    MemoryConnectionItem* b2 = new MemoryConnectionItem(spaceB, 0x0, 0xF, shared, &scene, 0);
    MemoryConnectionItem* b3 = new MemoryConnectionItem(spaceB, 0x10, 0x1F, map3, &scene, 16);

    QVector<MainBox*> boxes() const { return {spaceA, spaceB, map1, shared, map3}; }
};

// A set drops both order and duplicates, so a caller that cares about either has to check it
// separately.
QSet<MemoryConnectionItem*> asSet(const MemoryDiagram::ConnectionMap& connections)
{
    QSet<MemoryConnectionItem*> set;
    for (MemoryConnectionItem* connection : connections)
    {
        set.insert(connection);
    }
    return set;
}
}

class tst_MainMemoryGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    void instanceLabelIsBoldAndItemWatchesItsGeometry();
    void groupWalkReturnsEachConnectionOnce();
    void groupMovesTogetherEachBoxOnce();
    void groupWalkKeepsSameKeyOrder();
    void chainsAndReachFollowStartItems();
    void firstAndLastConnectionTiesGoToTheLater();
    void markersOnlyForOverlappingBands_data();
    void markersOnlyForOverlappingBands();
    void lowestPointsCoverTheGroup();
    void boxWithoutConnections();
};

void tst_MainMemoryGraphicsItem::instanceLabelIsBoldAndItemWatchesItsGeometry()
{
    QGraphicsScene scene;
    MainBox* box = addBox(scene, QStringLiteral("ram"), 0, 0);

    QCOMPARE(box->getInstanceNameLabel()->toPlainText(), QStringLiteral("ram_0"));
    QCOMPARE(box->getInstanceNameLabel()->font().weight(), 75);
    // Without ItemSendsGeometryChanges Qt does not report an item's own moves to itemChange().
    // ItemSendsScenePositionChanges adds the moves caused by a parent, which leave the item's own
    // pos() unchanged.
    QVERIFY(box->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QVERIFY(box->flags() & QGraphicsItem::ItemSendsScenePositionChanges);
    QVERIFY(!box->isCompressed());
    QVERIFY(!box->getExtensionItem());

    // Built without instance data, so the label must be empty and the VLNV invalid. The box never
    // enters a scene and is destroyed with the test.
    MainBox orphan(memory(QStringLiteral("x"), QStringLiteral("map"), 0, 1), 0, 0);
    QVERIFY(orphan.getInstanceNameLabel()->toPlainText().isEmpty());
    QVERIFY(!orphan.getContainingComponentVlnv().isValid());
}

void tst_MainMemoryGraphicsItem::groupWalkReturnsEachConnectionOnce()
{
    TwoSpacesThreeMaps group;
    const QSet<MemoryConnectionItem*> all{group.a1, group.a2, group.b2, group.b3};

    // The walk is started from all five boxes in turn, because the result must not depend on where
    // in the group it begins.
    for (MainBox* start : group.boxes())
    {
        // The caller puts the start box into the list itself and the walk appends the others, so
        // the list ends with five entries, the start included.
        MainMemoryGraphicsItem::ItemList visited(new QVector<MainMemoryGraphicsItem*>({start}));
        const MemoryDiagram::ConnectionMap reached = start->getAllConnectionsFromConnectedItems(visited);
        // The size has to be checked apart from the set below, which would hide a connection
        // collected from both of its ends.
        QCOMPARE(reached.size(), 4);
        QCOMPARE(asSet(reached), all);
        QCOMPARE(visited->size(), 5);
    }
}

void tst_MainMemoryGraphicsItem::groupMovesTogetherEachBoxOnce()
{
    TwoSpacesThreeMaps group;
    MainBox* alone = addBox(group.scene, QStringLiteral("alone"), 1000, 0, 0xF);

    QMap<MainBox*, qreal> before;
    for (MainBox* box : group.boxes() + QVector<MainBox*>{alone})
    {
        before.insert(box, box->y());
    }

    // Starting at map1, the move has to pass through spaceA and the shared map to reach spaceB and
    // map3. The shared map hangs on two connections, so moving it once for each of them would
    // shift it by 200 instead of 100.
    group.map1->moveConnectedItems(100);

    for (MainBox* box : group.boxes())
    {
        QCOMPARE(box->y(), before.value(box) + 100);
    }
    QCOMPARE(alone->y(), before.value(alone));
    // The band follows its boxes.
    QCOMPARE(group.a2->path().elementAt(0).y, group.spaceA->sceneBoundingRect().top() + 300 + 0.5);
}

void tst_MainMemoryGraphicsItem::groupWalkKeepsSameKeyOrder()
{
    QGraphicsScene scene;
    MainBox* space = addBox(scene, QStringLiteral("s"), 0, 0);
    MainBox* map = addBox(scene, QStringLiteral("m"), 500, 0, 0xF);
    MainBox* other = addBox(scene, QStringLiteral("o"), 0, 2000);
    MainBox* otherMap = addBox(scene, QStringLiteral("p"), 500, 2000, 0xF);
    // All three connections start at 0x10, so the address cannot order them. The walk must return
    // them as it meets them: held at the space, reachedFirst at the map, and reachedLater only
    // through the other box.
    auto* held = new MemoryConnectionItem(space, 0x10, 0x1F, map, &scene, 16);
    auto* reachedFirst = new MemoryConnectionItem(other, 0x10, 0x1F, map, &scene, 0);
    auto* reachedLater = new MemoryConnectionItem(other, 0x10, 0x1F, otherMap, &scene, 0);

    MainMemoryGraphicsItem::ItemList visited(new QVector<MainMemoryGraphicsItem*>({space}));
    const MemoryDiagram::ConnectionMap group = space->getAllConnectionsFromConnectedItems(visited);

    QCOMPARE(group.values(), (QList<MemoryConnectionItem*>{held, reachedFirst, reachedLater}));
}

void tst_MainMemoryGraphicsItem::chainsAndReachFollowStartItems()
{
    QGraphicsScene scene;
    MainBox* top = addBox(scene, QStringLiteral("top"), 0, 0);
    MainBox* bridge = addBox(scene, QStringLiteral("bridge"), 500, 0);
    MainBox* leaf = addBox(scene, QStringLiteral("leaf"), 1000, 0, 0xF);
    MainBox* stranger = addBox(scene, QStringLiteral("stranger"), 0, 5000);
    new MemoryConnectionItem(top, 0x0, 0xFF, bridge, &scene, 0);
    new MemoryConnectionItem(bridge, 0x0, 0xF, leaf, &scene, 0);

    // The search runs against the direction of the connections and lists the nearest start box
    // first: leaf is reached from bridge, and bridge from top.
    QCOMPARE(leaf->getChainedStartItems(), (QVector<MainMemoryGraphicsItem*>{bridge, top}));
    QVERIFY(leaf->hasConnectionFromItems({top}));
    QVERIFY(!leaf->hasConnectionFromItems({stranger}));
    // The connection runs from top to bridge, so it counts for bridge but not the other way round.
    QVERIFY(!top->hasConnectionFromItems({bridge}));
}

void tst_MainMemoryGraphicsItem::firstAndLastConnectionTiesGoToTheLater()
{
    QGraphicsScene scene;
    MainBox* space = addBox(scene, QStringLiteral("s"), 0, 0);
    MainBox* map = addBox(scene, QStringLiteral("m"), 500, 0);
    new MemoryConnectionItem(space, 0x10, 0x3F, map, &scene, 16);
    // Ties with the connection above at first address 0x10, and the one created later must win
    // although its range is shorter.
    auto* laterFirst = new MemoryConnectionItem(space, 0x10, 0x1F, map, &scene, 16);
    new MemoryConnectionItem(space, 0x20, 0x4F, map, &scene, 32);
    // Ties with the connection above at last address 0x4F. Again the one created later is
    // expected.
    auto* laterLast = new MemoryConnectionItem(space, 0x30, 0x4F, map, &scene, 48);

    QCOMPARE(space->getFirstConnection(), laterFirst);
    QCOMPARE(space->getLastConnection(), laterLast);
}

void tst_MainMemoryGraphicsItem::markersOnlyForOverlappingBands_data()
{
    QTest::addColumn<quint64>("secondFirst");
    QTest::addColumn<quint64>("secondLast");
    QTest::addColumn<int>("markers");

    // The first band covers 0x0 to 0xF.
    QTest::newRow("touching") << quint64(0x10) << quint64(0x1F) << 0;
    // Both ends belong to a range, so 0x8 to 0x17 shares 0x8 to 0xF with the first band. The
    // touching row above starts at 0x10, where the bands have an edge in common but no address,
    // and so gets no marker.
    QTest::newRow("overlapping") << quint64(0x8) << quint64(0x17) << 1;
    QTest::newRow("inside") << quint64(0x4) << quint64(0x7) << 1;
    QTest::newRow("same band") << quint64(0x0) << quint64(0xF) << 1;
    QTest::newRow("apart") << quint64(0x40) << quint64(0x4F) << 0;
}

void tst_MainMemoryGraphicsItem::markersOnlyForOverlappingBands()
{
    QFETCH(quint64, secondFirst);
    QFETCH(quint64, secondLast);
    QFETCH(int, markers);

    QGraphicsScene scene;
    MainBox* space = addBox(scene, QStringLiteral("s"), 0, 0);
    MainBox* map1 = addBox(scene, QStringLiteral("m1"), 500, 0, 0xF);
    // The map stands at its band's first address times 15, level with the band, so the band runs
    // straight across and covers the same rows at both ends.
    MainBox* map2 = addBox(scene, QStringLiteral("m2"), 500, qreal(secondFirst) * 15, 0xF);
    auto* first = new MemoryConnectionItem(space, 0x0, 0xF, map1, &scene, 0);
    auto* second = new MemoryConnectionItem(space, secondFirst, secondLast, map2, &scene, secondFirst);

    space->createOverlappingConnectionMarkers();
    // Markers belong to the start item only.
    map1->createOverlappingConnectionMarkers();

    QCOMPARE(space->getMemoryCollisions().size(), markers);
    QVERIFY(map1->getMemoryCollisions().isEmpty());
    if (markers == 1)
    {
        MemoryCollisionItem* marker = space->getMemoryCollisions().first();
        QCOMPARE(marker->scene(), &scene);
        // Which of the two bands the marker names first is left open, so either is accepted.
        QVERIFY(marker->getFirstConnection() == first || marker->getFirstConnection() == second);
        const QRectF area = marker->rect();
        // A band's bounding rectangle reaches half a pen width beyond its line. Adding 0.5 brings
        // the marker's top back to the line of the band that starts lower.
        QCOMPARE(area.top(), qMax(first->sceneBoundingRect().top(), second->sceneBoundingRect().top()) + 0.5);
        QCOMPARE(marker->brush().color(), QColor(232, 197, 197));
    }
}

void tst_MainMemoryGraphicsItem::lowestPointsCoverTheGroup()
{
    QGraphicsScene scene;
    MainBox* space = addBox(scene, QStringLiteral("s"), 0, 0, 0xF);
    MainBox* map = addBox(scene, QStringLiteral("m"), 500, 100, 0xF);
    MainBox* far = addBox(scene, QStringLiteral("far"), 500, 1000, 0xF);
    // 64 addresses of 15 units take this band down to about 960, far below its own small boxes but
    // still above the far box, which starts at 1000. The far box therefore decides both results.
    auto* band = new MemoryConnectionItem(space, 0x0, 0x3F, map, &scene, 0);
    new MemoryConnectionItem(space, 0x0, 0xF, far, &scene, 0);

    // The scene end point is a whole number, so the bottoms are truncated to quint64 before they
    // are compared. The lowest point below keeps its fraction.
    QCOMPARE(space->getSceneEndPoint(),
        qMax(quint64(band->sceneBoundingRect().bottom()), quint64(far->sceneBoundingRect().bottom())));
    QCOMPARE(space->getLowestPointOfConnectedItems(), far->sceneBoundingRect().bottom());
}

void tst_MainMemoryGraphicsItem::boxWithoutConnections()
{
    QGraphicsScene scene;
    MainBox* box = addBox(scene, QStringLiteral("lone"), 0, 50, 0xF);

    QVERIFY(!box->getFirstConnection());
    QVERIFY(!box->getLastConnection());
    box->createOverlappingConnectionMarkers();
    QVERIFY(box->getMemoryCollisions().isEmpty());
    QCOMPARE(box->getSceneEndPoint(), quint64(box->sceneBoundingRect().bottom()));
    QCOMPARE(box->getLowestPointOfConnectedItems(), box->sceneBoundingRect().bottom());

    // A box without connections is a group of its own and still moves: 50 - 20 = 30.
    box->moveConnectedItems(-20);
    QCOMPARE(box->y(), 30.0);
}

QTEST_MAIN(tst_MainMemoryGraphicsItem)
#include "tst_MainMemoryGraphicsItem.moc"
