// Loads a memory design of 200 instances and 2,000 registers the way the memory design tab does,
// and reports the milliseconds of each stage as the median of five runs (or of the count given as
// the only argument), with the machine's load average: the graph, the boxes, the bands with
// condensing off, and the bands with condensing on.
// With "--dump N" it instead prints every drawn item of a system of N memories and of the memory
// design tests' hierarchies, with each filter, chain and condensing setting, so that two builds of
// the tab can be compared line by line.
#include "BenchTiming.h"
#include "support/FakeLibrary.h"

#include "designeditors/memorydesigner/MemoryFixtures.h"
#include "designeditors/memorydesigner/diagram/MemoryDesignFixtures.h"

#include <designeditors/memorydesigner/MemoryGraphBuilder.h>
#include <designeditors/memorydesigner/diagram/MemoryColumn.h>
#include <designeditors/memorydesigner/diagram/MemoryColumnArranger.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignConstructor.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerDiagram.h>
#include <designeditors/memorydesigner/diagram/MemoryGraphicsItemHandler.h>
#include <designeditors/memorydesigner/diagram/MemoryLinkBuilder.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QPainterPath>

#include <algorithm>

#include <cstdio>

using namespace MemoryFixtures;

namespace
{
// With the processor and the interconnect, 198 memories make the 200 instances of the design.
constexpr int MEMORIES = 198;
constexpr int REGISTERS = 2000;

// The sizes buildSystem reads. A dump replaces them, which has to happen before the system is
// built.
int memoryCount = MEMORIES;
int registerCount = REGISTERS;
bool dumpOverlaps = false;

// A processor, an interconnect with one master per memory, and the memories, 4 KB apart.
QSharedPointer<Component> buildSystem(FakeLibrary& library)
{
    // The space spans 2^32 = 4294967296 addresses, so the 198 memories, ending at 198 * 4096 =
    // 811008, lie well inside it.
    const auto cpu = component(QStringLiteral("corvena.org:bench:cpu:1.0"));
    addSpace(cpu, QStringLiteral("as"), QStringLiteral("4294967296"), QStringLiteral("32"));
    addMaster(cpu, QStringLiteral("m"), QStringLiteral("as"), QStringLiteral("0"));
    library.add(cpu);

    const auto noc = component(QStringLiteral("corvena.org:bench:noc:1.0"));
    QStringList bridges;
    for (int i = 0; i < memoryCount; ++i)
    {
        const QString port = QStringLiteral("p%1").arg(i);
        // When dumping every third memory shares its neighbour's addresses, to draw overlaps too.
        const int slot = dumpOverlaps && i % 3 == 2 ? i - 1 : i;
        // While dumping, i = 2 takes slot 1 and so address 4096, the same as p1; i = 5 takes slot
        // 4 and address 16384. The cast comes before the multiplication because an int product
        // would overflow from slot 524288 on.
        addMaster(noc, port, QString(), QString::number(quint64(slot) * 4096));
        bridges.append(port);
    }
    // The slave names every master port as a bridge, so it is added once the loop has collected
    // them all.
    addSlave(noc, QStringLiteral("in"), QString(), bridges);
    library.add(noc);

    const auto top = component(QStringLiteral("corvena.org:bench:top:1.0"));
    addHierarchicalView(top, QStringLiteral("structural"), QStringLiteral("corvena.org:bench:top.design:1.0"));
    const auto topDesign = design(QStringLiteral("corvena.org:bench:top.design:1.0"));
    addInstance(topDesign, QStringLiteral("cpu"), QStringLiteral("corvena.org:bench:cpu:1.0"));
    addInstance(topDesign, QStringLiteral("noc"), QStringLiteral("corvena.org:bench:noc:1.0"));
    interconnect(topDesign, QStringLiteral("up"), QStringLiteral("cpu.m"), {QStringLiteral("noc.in")});

    int registers = 0;
    for (int i = 0; i < memoryCount; ++i)
    {
        const QString vlnvText = QStringLiteral("corvena.org:bench:mem%1:1.0").arg(i);
        const auto mem = component(vlnvText);
        const auto map = addMap(mem, QStringLiteral("mm"));
        const auto block = addBlock(map, QStringLiteral("regs"), QStringLiteral("0"), QStringLiteral("256"));
        // Shares what is left among the memories still to come. With 2000 registers and 198
        // memories the first 178 get 10 each and the last 20 get 11. The last one divides by 1 and
        // takes the whole remainder, so the total is always exact.
        const int count = (registerCount - registers) / (memoryCount - i);
        for (int r = 0; r < count; ++r)
        {
            // Registers are 32 bits wide and 4 addresses apart, so they never overlap. With at
            // most 11 in a memory the highest offset is 40, well within the block's 256.
            const auto reg = addRegister(block, QStringLiteral("r%1").arg(r), QString::number(r * 4),
                QStringLiteral("32"));
            // The two 16-bit fields fill the 32 bits of the register without a gap.
            addField(reg, QStringLiteral("low"), QStringLiteral("0"), QStringLiteral("16"));
            addField(reg, QStringLiteral("high"), QStringLiteral("16"), QStringLiteral("16"));
        }
        registers += count;
        addSlave(mem, QStringLiteral("s"), QStringLiteral("mm"));
        library.add(mem);
        const QString name = QStringLiteral("mem%1").arg(i);
        addInstance(topDesign, name, vlnvText);
        // The names must match those given above: p0, p1 and so on for the interconnect's masters,
        // and s for the slave of each memory.
        interconnect(topDesign, QStringLiteral("bus%1").arg(i), QStringLiteral("noc.p%1").arg(i),
            {name + QStringLiteral(".s")});
    }
    library.add(top);
    library.add(topDesign);
    return top;
}

// Reads the timer and restarts it, so that successive calls give the time of each stage alone and
// not a running total.
double elapsedMs(QElapsedTimer& timer)
{
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}

// One build in stages on a fresh scene; returns the milliseconds of graph, items and links.
void build(FakeLibrary& library, QSharedPointer<Component> top, bool condense, bool showRegisters,
    double stages[3])
{
    // The diagram is set up before the timer starts and destroyed after the last reading, so
    // neither cost shows up in a stage.
    MemoryDesignerDiagram diagram(&library, nullptr);
    MemoryDesignConstructor* constructor = diagram.getConstructor();
    // The setters take the filter, not the visibility, hence the negation: showing registers means
    // switching both filters off. They are set before any item is created.
    constructor->getItemHandler()->setFilterAddressBlockRegisters(!showRegisters);
    constructor->getItemHandler()->setFilterFields(!showRegisters);
    constructor->getLinkBuilder()->setCondenseMemoryItems(condense);

    QElapsedTimer timer;
    timer.start();
    MemoryGraphBuilder builder(&library);
    QSharedPointer<MemoryGraph> graph = builder.createGraph(top, QStringLiteral("structural"));
    stages[0] = elapsedMs(timer);

    // The work is split into its steps here, since a single loading call could not be timed by
    // stage. The column width is set before the columns are created, and creating them counts
    // towards the items stage.
    QSharedPointer<MemoryColumnArranger> arranger = constructor->getColumnArranger();
    arranger->setMemoryMapColumnWidth(constructor->memoryMapColumnWidth());
    arranger->createAddressSpaceColumn();
    arranger->createMemoryMapColumn();
    // The columns are found by their names, so these texts have to stay equal to the ones the
    // arranger uses.
    MemoryColumn* spaces = arranger->findColumnByName(QStringLiteral("Address Space"));
    MemoryColumn* maps = arranger->findColumnByName(QStringLiteral("Memory Maps"));
    constructor->getItemHandler()->createMemoryItems(graph, spaces, maps);
    stages[1] = elapsedMs(timer);

    // The links get the same graph and columns that the items were just created from, so this
    // follows createMemoryItems. The field overlap items are counted in this stage too.
    constructor->getLinkBuilder()->createConnections(graph, spaces, maps);
    constructor->getItemHandler()->createFieldOverlapItems();
    stages[2] = elapsedMs(timer);
}
}

// One line for an item: its type, 1 or 0 for visible, and its bounds in scene coordinates, so that
// a moved parent shows in its children as well. Fixed decimals keep the text stable for comparing.
QString describe(QGraphicsItem* item)
{
    const QRectF rect = item->sceneBoundingRect();
    QString line = QStringLiteral("%1 %2 [%3 %4 %5 %6]").arg(item->type()).arg(item->isVisible())
        .arg(rect.x(), 0, 'f', 2).arg(rect.y(), 0, 'f', 2).arg(rect.width(), 0, 'f', 2).arg(rect.height(), 0, 'f', 2);
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
    {
        // Appended instead of passed through arg(), so a percent sign in the text stays as it is.
        line += QLatin1Char(' ') + text->toPlainText();
    }
    if (auto* path = dynamic_cast<QGraphicsPathItem*>(item))
    {
        const QPainterPath shape = path->path();
        // Each element is written as type:x,y, where 0 is a move and 1 a line. A line from (10, 4)
        // to (30, 4) gives " 0:10.00,4.00 1:30.00,4.00".
        for (int i = 0; i < shape.elementCount(); ++i)
        {
            line += QStringLiteral(" %1:%2,%3").arg(int(shape.elementAt(i).type))
                .arg(shape.elementAt(i).x, 0, 'f', 2).arg(shape.elementAt(i).y, 0, 'f', 2);
        }
    }
    return line;
}

// Every drawn item of the design, with each filter and condensing setting and the chains both
// filtered and drawn.
int dumpDesign(FakeLibrary& library, QSharedPointer<Component> top)
{
    // Two values for each of three settings give eight loads of the design, each in a new diagram
    // and in a fixed order, so that the lines of two dumps match up.
    for (const bool condense : {false, true})
    {
        for (const bool showRegisters : {false, true})
        {
            for (const bool filterChains : {true, false})
            {
                MemoryDesignerDiagram diagram(&library, nullptr);
                MemoryDesignConstructor* constructor = diagram.getConstructor();
                constructor->getItemHandler()->setFilterAddressBlockRegisters(!showRegisters);
                constructor->getItemHandler()->setFilterFields(!showRegisters);
                constructor->getLinkBuilder()->setCondenseMemoryItems(condense);
                constructor->getLinkBuilder()->setFilterAddressSpaceChains(filterChains);
                // Loads everything in one call, unlike build(). A failed load ends the whole dump,
                // and the 1 becomes the exit code of the program.
                if (!diagram.loadDesign(top, QStringLiteral("structural")))
                {
                    return 1;
                }
                std::printf("condense %d registers %d chains filtered %d\n", condense, showRegisters, filterChains);
                // Ascending order lists the items from the bottom of the stack to the top, so a
                // change in stacking shows as moved lines. Hidden items are listed too, which is
                // why describe() prints the visibility.
                for (QGraphicsItem* item : diagram.items(Qt::AscendingOrder))
                {
                    std::printf("%s\n", qPrintable(describe(item)));
                }
            }
        }
    }
    return 0;
}

// The bench's system, then the small hierarchies of the memory design tests.
int dump(FakeLibrary& library, QSharedPointer<Component> top)
{
    if (dumpDesign(library, top) != 0)
    {
        return 1;
    }
    using Fixture = void (*)(MemoryDesignFixtures::Hierarchy&);
    // Fixture is a plain function pointer, so a lambda in this list can't capture anything; values
    // such as the address 4096 are written inside it.
    const QVector<QPair<const char*, Fixture>> fixtures = {
        {"single master at 4096", [](MemoryDesignFixtures::Hierarchy& h) {
             MemoryDesignFixtures::singleMaster(h, QStringLiteral("4096"));
         }},
        {"32-bit system", MemoryDesignFixtures::system32},
        {"bridge at 256", [](MemoryDesignFixtures::Hierarchy& h) { MemoryDesignFixtures::bridged(h, "256"); }},
        {"mirrored slave", [](MemoryDesignFixtures::Hierarchy& h) { MemoryDesignFixtures::mirrored(h); }},
        {"two masters", MemoryDesignFixtures::twoMasters},
        {"overlapping maps", MemoryDesignFixtures::overlappingMaps},
        {"local map and unconnected", MemoryDesignFixtures::localAndUnconnected}};
    for (const auto& fixture : fixtures)
    {
        // Each fixture fills a hierarchy of its own, with its own library, so nothing carries over
        // from the one before or from the bench's system.
        MemoryDesignFixtures::Hierarchy hierarchy;
        fixture.second(hierarchy);
        std::printf("fixture %s\n", fixture.first);
        if (dumpDesign(hierarchy.library, hierarchy.top) != 0)
        {
            return 1;
        }
    }
    return 0;
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The switch counts only with a value after it. A lone "--dump" is read as the number of runs
    // further down, where it converts to 0 and is raised to 1.
    const bool dumping = arguments.size() > 2 && arguments.at(1) == QLatin1String("--dump");
    if (dumping)
    {
        // Text that is not a number converts to 0 and is raised to 1. Ten registers for each
        // memory then divide evenly, so each memory gets exactly 10.
        memoryCount = std::max(1, arguments.at(2).toInt());
        registerCount = memoryCount * 10;
        dumpOverlaps = true;
    }
    FakeLibrary library;
    const QSharedPointer<Component> top = buildSystem(library);
    if (dumping)
    {
        return dump(library, top);
    }

    // No argument gives 5 runs and "3" gives 3; zero, a negative number or other text gives 1, so
    // the medians always have a value to work on.
    const int runs = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 5;
    std::printf("load average before: %s\n", qPrintable(loadAverage()));
    for (const bool showRegisters : {false, true})
    {
        // Graph, items and links of the plain build, then the links of the condensed one.
        QList<double> stages[4];
        for (int run = 0; run < runs; ++run)
        {
            double plain[3] = {0, 0, 0};
            double condensed[3] = {0, 0, 0};
            // Plain and condensed builds alternate within a run, so a change in the machine's load
            // falls on both alike. Of the condensed build only the links time is kept.
            build(library, top, false, showRegisters, plain);
            build(library, top, true, showRegisters, condensed);
            stages[0].append(plain[0]);
            stages[1].append(plain[1]);
            stages[2].append(plain[2]);
            stages[3].append(condensed[2]);
        }
        std::printf("%s, median of %d: graph %.1f ms, items %.1f ms, links %.1f ms, links condensed %.1f ms\n",
            showRegisters ? "registers and fields shown" : "every filter set", runs, medianMs(stages[0]),
            medianMs(stages[1]), medianMs(stages[2]), medianMs(stages[3]));
    }
    // Read again after the builds: a figure far from the first one suggests that other work
    // disturbed the timings.
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    return 0;
}
