// The route search over small hand-made graphs: where walks start, where they end, the loop
// guard, the mirrored-slave rule and the local-memory-map routes.

#include "MemoryFixtures.h"

#include <QtTest>

// The table cases describe a graph in short strings and compare the routes found as strings too,
// so a new case needs no more than a new row.
class tst_MemoryRouteSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name: findRoutes runs once for each row that
    // findRoutes_data adds, so rename the two together.
    void findRoutes_data();
    void findRoutes();
    void searchStartsAfresh();
};

namespace
{
// Interfaces as "instance.name:mode:flags" (flags H hierarchical, B bridged), edges as
// "name:instance.a-instance.b".
QSharedPointer<MemoryGraph> makeGraph(const QStringList& interfaceTexts, const QStringList& edgeTexts)
{
    const auto graph = QSharedPointer<MemoryGraph>::create();
    QMap<QString, QSharedPointer<ConnectivityInstance>> instances;
    QMap<QString, QSharedPointer<ConnectivityInterface>> interfaces;
    for (const QString& text : interfaceTexts)
    {
        const QString path = text.section(':', 0, 0);
        const QString instanceName = path.section('.', 0, 0);
        if (!instances.contains(instanceName))
        {
            instances.insert(instanceName, QSharedPointer<ConnectivityInstance>::create(instanceName));
        }
        // From "br.s:slave:B" comes interface s of instance br, with mode slave and the bridged
        // flag. The mode is passed on unchecked, so "x.y:" gives an empty one.
        const auto interface = QSharedPointer<ConnectivityInterface>::create(path.section('.', 1));
        interface->setInstance(instances.value(instanceName));
        interface->setMode(text.section(':', 1, 1));
        if (text.section(':', 2).contains('H'))
        {
            interface->setHierarchical();
        }
        if (text.section(':', 2).contains('B'))
        {
            interface->setBridged();
        }
        interfaces.insert(path, interface);
        graph->addInterface(interface);
    }
    for (const QString& text : edgeTexts)
    {
        const QString ends = text.section(':', 1);
        // An end missing from the interface list comes out of the map as a null pointer, so spell
        // both ends exactly as they were listed. The first dash splits the ends.
        graph->addEdge(text.section(':', 0, 0), interfaces.value(ends.section('-', 0, 0)),
            interfaces.value(ends.section('-', 1)));
    }
    return graph;
}
}

void tst_MemoryRouteSearch::findRoutes_data()
{
    QTest::addColumn<QStringList>("interfaces");
    QTest::addColumn<QStringList>("edges");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("master to one slave")
        << QStringList({"cpu.m:master", "mem.s:slave"}) << QStringList({"bus:cpu.m-mem.s"})
        << QStringList({"cpu.m > mem.s"});
    QTest::newRow("master without edges ends at once")
        << QStringList({"cpu.m:master"}) << QStringList() << QStringList({"cpu.m"});
    // From b.m, edge y ends at mem.s1, while z is followed against its written direction to mem.s2
    // and x leads on to a.m. That b.m comes before a.m shows that masters are not sorted by name.
    QTest::newRow("masters in graph order, branches in edge order")
        << QStringList({"b.m:master", "mem.s1:slave", "a.m:master", "mem.s2:slave"})
        << QStringList({"x:a.m-mem.s2", "y:b.m-mem.s1", "z:mem.s2-b.m"})
        << QStringList({"b.m > mem.s1", "b.m > mem.s2 > a.m", "a.m > mem.s2 > b.m > mem.s1"});
    QTest::newRow("mode text other than master does not start")
        << QStringList({"cpu.m:Master", "mem.s:slave"}) << QStringList({"bus:cpu.m-mem.s"})
        << QStringList();
    QTest::newRow("hierarchical and bridged masters only inside routes")
        << QStringList({"top.m:master:H", "cpu.m:master", "br.s:slave:B", "br.m:master:B", "mem.s:slave"})
        << QStringList({"i1:cpu.m-br.s", "s_bridge:br.s-br.m", "i2:br.m-mem.s", "h:top.m-mem.s"})
        << QStringList({"cpu.m > br.s > br.m > mem.s > top.m"});
    QTest::newRow("mirrored master may step inside its instance")
        << QStringList({"cpu.m:master", "bus.mm:mirroredMaster", "bus.ms:mirroredSlave", "mem.s:slave"})
        << QStringList({"i1:cpu.m-bus.mm", "ch:bus.mm-bus.ms", "i2:bus.ms-mem.s"})
        << QStringList({"cpu.m > bus.mm > bus.ms > mem.s"});
    // The walk enters bus.ms1 from cpu.m, and its one unused edge stays inside bus, so it is
    // stuck. A stuck walk leaves no route, not even the part up to bus.ms1, unlike a walk that
    // runs out of edges.
    QTest::newRow("mirrored slave only leaves its instance")
        << QStringList({"cpu.m:master", "bus.ms1:mirroredSlave", "bus.ms2:mirroredSlave", "mem.s:slave"})
        << QStringList({"i1:cpu.m-bus.ms1", "ch:bus.ms1-bus.ms2", "i2:bus.ms2-mem.s"})
        << QStringList();
    QTest::newRow("mirrored slave rule ignores case")
        << QStringList({"cpu.m:master", "bus.ms1:MirroredSlave", "bus.ms2:mirroredSlave", "mem.s:slave"})
        << QStringList({"i1:cpu.m-bus.ms1", "ch:bus.ms1-bus.ms2", "i2:bus.ms2-mem.s"})
        << QStringList();
    // Whichever edge is taken first, the other one leads from mem.s back to cpu.m, which is
    // already in the route, so both walks are dropped.
    QTest::newRow("parallel edges lead back into the route")
        << QStringList({"cpu.m:master", "mem.s:slave"})
        << QStringList({"e1:cpu.m-mem.s", "e2:mem.s-cpu.m"}) << QStringList();
    // At b.x the branch through c.y closes the circle and is lost, while the one to d.z ends.
    // Going round the other way reaches d.z through c.y, which gives the second route.
    QTest::newRow("cycle records only the ways out")
        << QStringList({"a.m:master", "b.x:slave", "c.y:slave", "d.z:slave"})
        << QStringList({"ab:a.m-b.x", "bc:b.x-c.y", "ca:c.y-a.m", "bd:b.x-d.z"})
        << QStringList({"a.m > b.x > d.z", "a.m > c.y > b.x > d.z"});
    // The self edge of cpu.m is added first, yet its route follows the ordinary one. For dsp.m the
    // self edge yields just the local route and no lone "dsp.m".
    QTest::newRow("local memory map routes come last")
        << QStringList({"cpu.m:master", "mem.s:slave", "dsp.m:master"})
        << QStringList({"space_to_local_memory_map_local:cpu.m-cpu.m", "bus:cpu.m-mem.s",
               "dsp_to_local_memory_map_lm:dsp.m-dsp.m"})
        << QStringList({"cpu.m > mem.s", "cpu.m > cpu.m", "dsp.m > dsp.m"});
    // The first edge has the name but two different ends; the second has equal ends but other
    // capitals, so this match is case-sensitive, unlike the mirrored slave rule. No interface is a
    // master, so no ordinary route can blur the result.
    QTest::newRow("local memory map edges need equal ends and the name part")
        << QStringList({"cpu.m:slave", "mem.s:slave", "x.y:"})
        << QStringList({"space_to_local_memory_map_local:cpu.m-mem.s", "space_to_Local_Memory_Map_x:x.y-x.y"})
        << QStringList();
    QTest::newRow("no masters and no local memory maps")
        << QStringList({"mem.s:slave", "bus.ms:mirroredSlave"}) << QStringList({"i:bus.ms-mem.s"})
        << QStringList();
}

void tst_MemoryRouteSearch::findRoutes()
{
    QFETCH(QStringList, interfaces);
    QFETCH(QStringList, edges);
    QFETCH(QStringList, expected);

    MemoryRouteSearch search;
    // Comparing whole lists makes the order of the routes part of what is tested.
    QCOMPARE(MemoryFixtures::routes(search.findRoutes(makeGraph(interfaces, edges))), expected);
}

void tst_MemoryRouteSearch::searchStartsAfresh()
{
    const auto graph = makeGraph({"cpu.m:master", "mem.s:slave"}, {"bus:cpu.m-mem.s"});
    MemoryRouteSearch search;
    search.findRoutes(graph);
    // The same object searches twice; routes kept from the first run would make the count two.
    const auto routes = search.findRoutes(graph);

    QCOMPARE(routes.size(), 1);
    // Routes share the graph's interfaces rather than copies of them.
    QCOMPARE(routes.first().first(), graph->getInterfaces().first());

    // A null graph must give an empty result even though the search before it found a route.
    QVERIFY(search.findRoutes(QSharedPointer<MemoryGraph>()).isEmpty());
}

QTEST_GUILESS_MAIN(tst_MemoryRouteSearch)

#include "tst_MemoryRouteSearch.moc"
