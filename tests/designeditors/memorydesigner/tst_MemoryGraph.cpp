// The records of the memory connectivity graph: edges need both ends, the edges of an interface
// are found by identity, and flags are only ever raised.

#include "MemoryFixtures.h"

#include <QtTest>

// Builds MemoryGraph records by hand, with no builder or library, and checks what they give back.
// The edge tests make interfaces through vertex(), pass them to addEdge() and read the result
// through getEdges() and getEdgesOf(); the last test looks at freshly constructed records. Qt Test
// pairs addEdgeNeedsBothEnds() with its _data slot by name and runs it once for each of the four
// rows.
class tst_MemoryGraph : public QObject
{
    Q_OBJECT

private slots:
    void addEdgeNeedsBothEnds_data();
    void addEdgeNeedsBothEnds();
    void edgesOfInterfaceByIdentity();
    void recordsStartEmpty();
};

namespace
{
// Both edge tests give one instance to all their interfaces, so the instance never tells two of
// them apart.
QSharedPointer<ConnectivityInterface> vertex(const QString& name,
    const QSharedPointer<ConnectivityInstance>& instance)
{
    const auto interface = QSharedPointer<ConnectivityInterface>::create(name);
    interface->setInstance(instance);
    return interface;
}
}

void tst_MemoryGraph::addEdgeNeedsBothEnds_data()
{
    QTest::addColumn<bool>("withFirst");
    QTest::addColumn<bool>("withSecond");
    QTest::addColumn<int>("expectedEdges");

    QTest::newRow("both ends") << true << true << 1;
    QTest::newRow("no first end") << false << true << 0;
    QTest::newRow("no second end") << true << false << 0;
    QTest::newRow("no ends") << false << false << 0;
}

void tst_MemoryGraph::addEdgeNeedsBothEnds()
{
    QFETCH(bool, withFirst);
    QFETCH(bool, withSecond);
    QFETCH(int, expectedEdges);

    const auto instance = QSharedPointer<ConnectivityInstance>::create("u");
    const auto first = vertex("a", instance);
    const auto second = vertex("b", instance);
    MemoryGraph graph;
    graph.addEdge("e", withFirst ? first : QSharedPointer<ConnectivityInterface>(),
        withSecond ? second : QSharedPointer<ConnectivityInterface>());

    QCOMPARE(graph.getEdges().size(), expectedEdges);
    // The rows that expect no edge must not enter here, since first() needs a vector that is not
    // empty.
    if (expectedEdges == 1)
    {
        QCOMPARE(graph.getEdges().first()->getName(), QString("e"));
        QCOMPARE(graph.getEdges().first()->getFirstInterface(), first);
        QCOMPARE(graph.getEdges().first()->getSecondInterface(), second);
    }
    // A null interface matches nothing, even in the first row, where the graph does hold an edge.
    QVERIFY(graph.getEdgesOf(QSharedPointer<ConnectivityInterface>()).isEmpty());
}

void tst_MemoryGraph::edgesOfInterfaceByIdentity()
{
    const auto instance = QSharedPointer<ConnectivityInstance>::create("u");
    const auto a = vertex("a", instance);
    const auto b = vertex("b", instance);
    // Same name and same instance as b, but another object: a lookup by name would give b the
    // "twin" edge too.
    const auto twinOfB = vertex("b", instance);
    const auto lonely = vertex("c", instance);

    MemoryGraph graph;
    graph.addEdge("ab", a, b);
    graph.addEdge("self", a, a);
    graph.addEdge("ba", b, a);
    graph.addEdge("twin", twinOfB, twinOfB);

    const auto edges = graph.getEdges();
    QCOMPARE(edges.size(), 4);
    // "self" has a at both ends yet is listed once, and the edges keep the order they were added
    // in, whichever end a is.
    QCOMPARE(graph.getEdgesOf(a), QVector<QSharedPointer<ConnectivityEdge>>({edges[0], edges[1], edges[2]}));
    QCOMPARE(graph.getEdgesOf(b), QVector<QSharedPointer<ConnectivityEdge>>({edges[0], edges[2]}));
    QCOMPARE(graph.getEdgesOf(twinOfB), QVector<QSharedPointer<ConnectivityEdge>>({edges[3]}));
    QVERIFY(graph.getEdgesOf(lonely).isEmpty());
}

void tst_MemoryGraph::recordsStartEmpty()
{
    ConnectivityInterface interface("m");
    QCOMPARE(interface.getName(), QString("m"));
    QVERIFY(interface.getMode().isEmpty() && interface.getBaseAddress().isEmpty());
    QVERIFY(!interface.getInstance() && !interface.getConnectedMemory());
    QVERIFY(!interface.isHierarchical() && !interface.isBridged());
    // Set twice on purpose: a setter that toggled would leave the flag false after the second
    // call.
    interface.setHierarchical();
    interface.setHierarchical();
    interface.setBridged();
    QVERIFY(interface.isHierarchical() && interface.isBridged());

    ConnectivityInstance instance("u0");
    QVERIFY(instance.getVlnv().isEmpty() && instance.getInstanceUuid().isEmpty());
    QVERIFY(instance.getActiveView().isEmpty() && instance.getMemories().isEmpty());

    MemoryItem item("block", "addressBlock");
    QCOMPARE(item.getType(), QString("addressBlock"));
    QVERIFY(item.getAddress().isEmpty() && item.getChildItems().isEmpty());
}

QTEST_GUILESS_MAIN(tst_MemoryGraph)

#include "tst_MemoryGraph.moc"
