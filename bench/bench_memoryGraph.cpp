// Measures the memory graph builder and the route search. First a generated three-level
// hierarchy of 500 instances (10 subsystems of 7 clusters of 6 leaves): milliseconds per graph
// build, per route search, and per walk that only reads the same documents from the library.
// Then a chain of stages that each double the number of routes: the stage at which one search
// takes more than a second.
#include "support/FakeLibrary.h"

#include "designeditors/memorydesigner/MemoryFixtures.h"

#include <designeditors/memorydesigner/MemoryGraphBuilder.h>

#include <QElapsedTimer>

#include <cstdio>

using namespace MemoryFixtures;

namespace
{
// The hierarchy has 10 subsystems, 10 x 7 = 70 clusters and 70 x 6 = 420 leaves, 500 instances
// together. The six leaves of a cluster are one cpu, one bus and MEMORIES memories.
constexpr int SUBSYSTEMS = 10;
constexpr int CLUSTERS = 7;
// This count sets both the mirrored slaves of the bus and the memories of a cluster, which are
// joined by index through names such as ms2 and mem2. The two loops must therefore keep using the
// same constant.
constexpr int MEMORIES = 4;
constexpr int BUILDS = 20;

// Adds the three leaf components that every cluster instantiates. Their interface names m, mm, ms0
// to ms3 and s are the ones the interconnections in makeHierarchy refer to, so a rename must be
// made in both places.
void addLeaves(FakeLibrary& library)
{
    const auto cpu = component("acme:ip:cpu:1.0");
    // The default of 0 is what the master's base refers to; the cluster design overrides it with
    // 'h1000 for its cpu instance.
    addParameter(cpu, "uuid_base", "0");
    addSpace(cpu, "space", "'h1_0000_0000", "32", "8");
    addMaster(cpu, "m", "space", "uuid_base");
    library.add(cpu);

    const auto bus = component("acme:ip:bus:1.0");
    addInterface(bus, "mm", General::MIRROREDMASTER);
    QStringList channel({"mm"});
    for (int i = 0; i < MEMORIES; ++i)
    {
        // Windows of 'h1_0000 follow each other without a gap: ms0 starts at 'h0_0000 and ms3 at
        // 'h3_0000. The index is pasted as a decimal digit into a hexadecimal literal, so the
        // windows stay adjacent only for indices up to 9.
        addMirroredSlave(bus, QString("ms%1").arg(i), {QString("'h%1_0000").arg(i)}, "'h1_0000");
        channel.append(QString("ms%1").arg(i));
    }
    // The channel lists mm together with every mirrored slave, which is what lets a route from the
    // cpu pass through the bus to each memory.
    addChannel(bus, "ch", channel);
    library.add(bus);

    const auto mem = component("acme:ip:mem:1.0");
    addParameter(mem, "uuid_words", "'h100");
    const auto map = addMap(mem, "regs", "8");
    for (int b = 0; b < 4; ++b)
    {
        // Base and range use the same parameter, so the four blocks stay adjacent for any value.
        // With the default 'h100, block 2 starts at 512 and ends at 767.
        const auto block = addBlock(map, QString("b%1").arg(b), QString("%1 * uuid_words").arg(b), "uuid_words");
        for (int r = 0; r < 8; ++r)
        {
            // Eight 32-bit registers lie four addresses apart, from 0 to 28, and the four 8-bit
            // fields at bits 0, 8, 16 and 24 fill each of them.
            const auto reg = addRegister(block, QString("r%1").arg(r), QString::number(4 * r), "32");
            for (int f = 0; f < 4; ++f)
            {
                addField(reg, QString("f%1").arg(f), QString::number(8 * f), "8");
            }
        }
    }
    addSlave(mem, "s", "regs");
    library.add(mem);
}

// A hierarchical component whose only view leads to the design.
void addLevel(FakeLibrary& library, const QString& name, const QSharedPointer<Design>& levelDesign)
{
    const auto level = component("acme:sys:" + name + ":1.0");
    addSlave(level, "s");
    addHierarchicalView(level, "rtl", "acme:sys:" + name + ".design:1.0");
    library.add(level);
    library.add(levelDesign);
}

// Builds the levels from the leaves upwards. One cluster and one subsystem component are each
// instantiated many times, so the library stays small while the graph grows. The top component is
// returned rather than added to the library, and only its design is looked up there.
QSharedPointer<Component> makeHierarchy(FakeLibrary& library)
{
    addLeaves(library);

    const auto clusterDesign = design("acme:sys:cluster.design:1.0");
    addInstance(clusterDesign, "cpu", "acme:ip:cpu:1.0", {{"uuid_base", "'h1000"}});
    addInstance(clusterDesign, "bus", "acme:ip:bus:1.0");
    // The cpu's master meets the bus at mm, and the loop below ties each msN to the slave of memN,
    // so each cluster offers one path from its cpu to each of its memories.
    interconnect(clusterDesign, "cpu_bus", "cpu.m", {"bus.mm"});
    for (int i = 0; i < MEMORIES; ++i)
    {
        const QString memory = QString("mem%1").arg(i);
        addInstance(clusterDesign, memory, "acme:ip:mem:1.0", {{"uuid_words", QString("'h%1").arg(16 * (i + 1))}});
        interconnect(clusterDesign, "bus_" + memory, QString("bus.ms%1").arg(i), {memory + ".s"});
    }
    addLevel(library, "cluster", clusterDesign);

    const auto subsystemDesign = design("acme:sys:subsystem.design:1.0");
    for (int i = 0; i < CLUSTERS; ++i)
    {
        addInstance(subsystemDesign, QString("cluster%1").arg(i), "acme:sys:cluster:1.0");
    }
    addLevel(library, "subsystem", subsystemDesign);

    const auto topDesign = design("acme:sys:top.design:1.0");
    for (int i = 0; i < SUBSYSTEMS; ++i)
    {
        addInstance(topDesign, QString("subsystem%1").arg(i), "acme:sys:subsystem:1.0");
    }
    const auto top = component("acme:sys:top:1.0");
    addHierarchicalView(top, "rtl", "acme:sys:top.design:1.0");
    library.add(topDesign);
    return top;
}

// The documents the builder fetches, fetched the same way and nothing more.
int readDesign(FakeLibrary& library, const VLNV& designVlnv)
{
    const auto levelDesign = library.getModelReadOnly(designVlnv).dynamicCast<const Design>();
    int reads = 1;
    for (const QSharedPointer<ComponentInstance>& instance : *levelDesign->getComponentInstances())
    {
        const auto child = library.getModelReadOnly(*instance->getComponentRef()).dynamicCast<const Component>();
        ++reads;
        // A leaf, or a reference that does not yield a component, still counts as one read but is
        // not descended into.
        if (child && !child->getDesignInstantiations()->isEmpty())
        {
            reads += readDesign(library, *child->getDesignInstantiations()->first()->getDesignReference());
        }
    }
    return reads;
}

// Times the whole loop once and divides, so the result is a mean and the clock calls cost nothing
// per run. The count must be above zero.
double averageMs(const std::function<void()>& run, int times)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
    {
        run();
    }
    return double(timer.nsecsElapsed()) / 1e6 / times;
}

void measureHierarchy()
{
    // The builder is given a pointer to the library, so the library is declared first and
    // destroyed last.
    FakeLibrary library;
    const auto top = makeHierarchy(library);
    MemoryGraphBuilder builder(&library);
    QSharedPointer<MemoryGraph> graph;

    // Each run replaces the graph of the run before, so releasing the old one falls within the
    // measured time. The last graph stays for the route search.
    const double buildMs = averageMs([&] { graph = builder.createGraph(top, "rtl"); }, BUILDS);
    int routeCount = 0;
    const double searchMs = averageMs([&] { routeCount = MemoryRouteSearch().findRoutes(graph).size(); }, BUILDS);
    int reads = 0;
    // Starts at the same design as the builder. Its time shows how much of a graph build goes into
    // fetching documents alone.
    const double readMs = averageMs([&] {
        reads = readDesign(library, *top->getDesignInstantiations()->first()->getDesignReference());
    }, BUILDS);

    std::printf("hierarchy: %d instances, %d interfaces, %d edges, %d routes, %d documents read per build\n",
        int(graph->getInstances().size()) - 1, int(graph->getInterfaces().size()),
        int(graph->getEdges().size()), routeCount, reads);
    std::printf("  graph build   %8.2f ms\n  route search  %8.2f ms\n  reads alone   %8.3f ms\n",
        buildMs, searchMs, readMs);
}

// A master, then per stage two interfaces that both lead to a joint; the last joint leads to a
// slave, so every stage doubles the routes while the graph grows by three vertices.
QSharedPointer<MemoryGraph> doublingGraph(int stages)
{
    const auto graph = QSharedPointer<MemoryGraph>::create();
    const auto vertex = [&graph](const QString& name, const QString& mode) {
        const auto instance = QSharedPointer<ConnectivityInstance>::create(name);
        const auto interface = QSharedPointer<ConnectivityInterface>::create("i");
        interface->setInstance(instance);
        interface->setMode(mode);
        graph->addInterface(interface);
        return interface;
    };
    auto previous = vertex("master", "master");
    for (int stage = 0; stage < stages; ++stage)
    {
        const auto upper = vertex(QString("a%1").arg(stage), "slave");
        const auto lower = vertex(QString("b%1").arg(stage), "slave");
        const auto joint = vertex(QString("j%1").arg(stage), "slave");
        graph->addEdge("e", previous, upper);
        graph->addEdge("e", previous, lower);
        graph->addEdge("e", upper, joint);
        graph->addEdge("e", lower, joint);
        // The joint becomes the start of the next stage, so every route so far continues through
        // both of its branches.
        previous = joint;
    }
    graph->addEdge("e", previous, vertex("end", "slave"));
    return graph;
}

void measureDoubling()
{
    // The cap of 40 ends the loop even if no search ever takes a second.
    for (int stages = 1; stages <= 40; ++stages)
    {
        const auto graph = doublingGraph(stages);
        int routeCount = 0;
        // One run is enough here: the route count doubles with each stage, so the last search
        // outweighs the earlier ones. The graph is built before the clock starts.
        const double ms = averageMs([&] { routeCount = MemoryRouteSearch().findRoutes(graph).size(); }, 1);
        std::printf("doubling: stage %2d  %10d routes  %10.2f ms\n", stages, routeCount, ms);
        if (ms > 1000.0)
        {
            std::printf("doubling: one search passes a second at stage %d\n", stages);
            return;
        }
    }
}
}

int main()
{
    measureHierarchy();
    measureDoubling();
    return 0;
}
