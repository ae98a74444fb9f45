#pragma once

// Small hierarchies for the memory design tab: a top component whose design holds masters,
// bridges and memories, put whole into a fake library.

#include "../MemoryFixtures.h"
#include "support/FakeLibrary.h"

namespace MemoryDesignFixtures
{
using namespace MemoryFixtures;

const QString TOP = QStringLiteral("corvena.org:sys:top:1.0");
const QString TOP_DESIGN = QStringLiteral("corvena.org:sys:top.design:1.0");

// A processor with one address space "as" and a master "m" on it.
inline QSharedPointer<Component> processor(const QString& vlnvText, const QString& range, const QString& base)
{
    const auto cpu = component(vlnvText);
    addSpace(cpu, QStringLiteral("as"), range, QStringLiteral("32"));
    addMaster(cpu, QStringLiteral("m"), QStringLiteral("as"), base);
    return cpu;
}

// A memory with one map ("mm" unless named) of one block at 0 and a slave "s" on it.
inline QSharedPointer<Component> memory(const QString& vlnvText, const QString& range,
    const QString& mapName = QStringLiteral("mm"))
{
    const auto mem = component(vlnvText);
    const auto map = addMap(mem, mapName);
    addBlock(map, QStringLiteral("blk"), QStringLiteral("0"), range);
    addSlave(mem, QStringLiteral("s"), mapName);
    return mem;
}

// The top component and its design, both in the library; the caller adds instances and links.
struct Hierarchy
{
    FakeLibrary library;
    QSharedPointer<Component> top = component(TOP);
    QSharedPointer<Design> topDesign = design(TOP_DESIGN);
    // Every document put into the library, for a program that writes them into a folder.
    QList<QSharedPointer<Document>> documents{top, topDesign};

    Hierarchy()
    {
        addHierarchicalView(top, QStringLiteral("structural"), TOP_DESIGN);
        addFlatView(top, QStringLiteral("rtl"));
        library.add(top);
        library.add(topDesign);
    }

    void place(const QString& instanceName, const QSharedPointer<Component>& part)
    {
        if (!library.getModelReadOnly(part->getVlnv()))
        {
            library.add(part);
            documents.append(part);
        }
        addInstance(topDesign, instanceName, part->getVlnv().toString(QStringLiteral(":")));
    }

    void link(const QString& name, const QString& start, const QString& end)
    {
        interconnect(topDesign, name, start, {end});
    }

    VLNV topVlnv() const { return top->getVlnv(); }
};

// One processor whose master, at the given base, reaches one memory of 16 addresses.
inline void singleMaster(Hierarchy& hierarchy, const QString& base)
{
    hierarchy.place(QStringLiteral("cpu"), processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "65536", base));
    hierarchy.place(QStringLiteral("ram"), memory(QStringLiteral("corvena.org:ip:ram:1.0"), "16"));
    hierarchy.link(QStringLiteral("bus"), QStringLiteral("cpu.m"), QStringLiteral("ram.s"));
}

// A memory behind the interconnect of a system: its instance name, its component, the range of
// its one block and the base of the interconnect's master that reaches it.
struct Peripheral
{
    QString name;
    QString vlnv;
    QString range;
    QString base;
    QString mapName = QStringLiteral("mm");
};

// A processor whose master at base 0 reaches, through an interconnect with a bridge, each memory
// at its base; the interconnect has an address space "window" of its own when windowRange is given.
inline void bridgedSystem(Hierarchy& hierarchy, const QString& cpuVlnv, const QString& spaceRange,
    const QString& interconnectVlnv, const QString& windowRange, const QVector<Peripheral>& memories)
{
    hierarchy.place(QStringLiteral("cpu"), processor(cpuVlnv, spaceRange, QStringLiteral("0")));

    const auto interconnectPart = component(interconnectVlnv);
    if (!windowRange.isEmpty())
    {
        addSpace(interconnectPart, QStringLiteral("window"), windowRange, QStringLiteral("32"));
    }
    QStringList ports;
    for (const Peripheral& peripheral : memories)
    {
        ports.append(peripheral.name + QStringLiteral("_port"));
        addMaster(interconnectPart, ports.last(), QString(), peripheral.base);
    }
    addSlave(interconnectPart, QStringLiteral("cpu_port"), QString(), ports);
    hierarchy.place(QStringLiteral("noc"), interconnectPart);

    for (const Peripheral& peripheral : memories)
    {
        hierarchy.place(peripheral.name, memory(peripheral.vlnv, peripheral.range, peripheral.mapName));
    }
    hierarchy.link(QStringLiteral("cpu_bus"), QStringLiteral("cpu.m"), QStringLiteral("noc.cpu_port"));
    for (const Peripheral& peripheral : memories)
    {
        hierarchy.link(peripheral.name + QStringLiteral("_bus"), QStringLiteral("noc.") + peripheral.name +
            QStringLiteral("_port"), peripheral.name + QStringLiteral(".s"));
    }
}

// A 32-bit processor with a 4 GB space: RAM at 0, and behind an interconnect with a bridge the
// peripherals at 'h4000_0000 and 'h8000_0000.
inline void system32(Hierarchy& hierarchy)
{
    bridgedSystem(hierarchy, QStringLiteral("corvena.org:ip:cpu32:1.0"), QStringLiteral("4294967296"),
        QStringLiteral("corvena.org:ip:interconnect:1.0"), QStringLiteral("4294967296"),
        {{QStringLiteral("ram"), QStringLiteral("corvena.org:ip:ram32:1.0"), QStringLiteral("'h1000"), QStringLiteral("0")},
            {QStringLiteral("uart"), QStringLiteral("corvena.org:ip:uart:1.0"), QStringLiteral("32"),
                QStringLiteral("1073741824")},
            {QStringLiteral("timer"), QStringLiteral("corvena.org:ip:timer:1.0"), QStringLiteral("16"),
                QStringLiteral("2147483648")}});
}

// A platform as real ones are: a processor with a 4 GB space whose bus reaches a RAM and, high up,
// a row of peripherals whose register maps are a few addresses each, with long names.
inline void platform(Hierarchy& hierarchy)
{
    QVector<Peripheral> memories{{QStringLiteral("uhbusram"), QStringLiteral("corvena.org:ip:hbus_ram:1.0"),
        QStringLiteral("'h1000"), QStringLiteral("1073741824"), QStringLiteral("hbusMemory")}};
    const QStringList peripherals{QStringLiteral("ureset"), QStringLiteral("uproc"), QStringLiteral("uirq"),
        QStringLiteral("utimers"), QStringLiteral("uuart1"), QStringLiteral("uuart2"), QStringLiteral("uio")};
    const QStringList ranges{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("'h20"),
        QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1")};
    for (int i = 0; i < peripherals.size(); ++i)
    {
        memories.append({peripherals.at(i), QStringLiteral("corvena.org:ip:%1:1.0").arg(peripherals.at(i).mid(1)),
            ranges.at(i), QString::number(2147483648LL + 256 * i), QStringLiteral("pbusRegisters")});
    }
    bridgedSystem(hierarchy, QStringLiteral("corvena.org:ip:cpu32:1.0"), QStringLiteral("4294967296"),
        QStringLiteral("corvena.org:ip:hbus:1.0"), QStringLiteral("4294967296"), memories);
}

// A 64-bit processor with a space of 10^18 - 1 addresses: RAM at 0 and, behind an interconnect with a
// bridge, a map at 2^40 and one at 'h0C00_0000_0000_0000 (in decimal, as the expressions take it),
// where 15 scene units an address overflow 64 bits.
inline void system64(Hierarchy& hierarchy)
{
    bridgedSystem(hierarchy, QStringLiteral("corvena.org:ip:cpu64:1.0"), QStringLiteral("999999999999999999"),
        QStringLiteral("corvena.org:ip:interconnect64:1.0"), QString(),
        {{QStringLiteral("ram"), QStringLiteral("corvena.org:ip:ram64:1.0"), QStringLiteral("'h1000"), QStringLiteral("0")},
            {QStringLiteral("wide"), QStringLiteral("corvena.org:ip:wide:1.0"), QStringLiteral("32"),
                QStringLiteral("'h100_0000_0000")},
            {QStringLiteral("far"), QStringLiteral("corvena.org:ip:far:1.0"), QStringLiteral("16"),
                QStringLiteral("864691128455135232")}});
}

// Graphs made by hand, for addresses no expression of a document reaches: a processor whose space
// "as" of the given range reaches, through an interconnect, one memory map "mm" of the given size at
// each base. The maps' instances are named map0, map1, ...
struct HandGraph
{
    QSharedPointer<MemoryGraph> graph{new MemoryGraph()};
    QSharedPointer<ConnectivityInterface> interconnectSlave;

    QSharedPointer<ConnectivityInstance> addInstance(const QString& name)
    {
        QSharedPointer<ConnectivityInstance> instance(new ConnectivityInstance(name));
        instance->setVlnv(QStringLiteral("corvena.org:ip:%1:1.0").arg(name));
        instance->setInstanceUuid(name);
        graph->addInstance(instance);
        return instance;
    }

    QSharedPointer<ConnectivityInterface> addInterface(const QSharedPointer<ConnectivityInstance>& instance,
        const QString& name, const QString& mode, const QSharedPointer<MemoryItem>& memory = {})
    {
        QSharedPointer<ConnectivityInterface> interface(new ConnectivityInterface(name));
        interface->setMode(mode);
        interface->setInstance(instance);
        interface->setConnectedMemory(memory);
        graph->addInterface(interface);
        return interface;
    }

    HandGraph(const QString& spaceRange)
    {
        const auto cpu = addInstance(QStringLiteral("cpu"));
        QSharedPointer<MemoryItem> space(new MemoryItem(QStringLiteral("as"), QStringLiteral("addressSpace")));
        space->setRange(spaceRange);
        space->setAddress(QStringLiteral("0"));
        space->setAddressUnitBits(QStringLiteral("8"));
        cpu->addMemory(space);
        const auto master = addInterface(cpu, QStringLiteral("m"), QStringLiteral("master"), space);
        master->setBaseAddress(QStringLiteral("0"));

        const auto noc = addInstance(QStringLiteral("noc"));
        interconnectSlave = addInterface(noc, QStringLiteral("in"), QStringLiteral("slave"));
        graph->addEdge(QStringLiteral("up"), master, interconnectSlave);
    }

    // A map of one block of the given range behind a bridge master at the base.
    void addMap(const QString& base, const QString& range)
    {
        const int index = graph->getInstances().size() - 2;
        const auto owner = addInstance(QStringLiteral("map%1").arg(index));
        QSharedPointer<MemoryItem> map(new MemoryItem(QStringLiteral("mm"), QStringLiteral("memoryMap")));
        map->setAddressUnitBits(QStringLiteral("8"));
        QSharedPointer<MemoryItem> block(new MemoryItem(QStringLiteral("blk"), QStringLiteral("addressBlock")));
        block->setAddress(QStringLiteral("0"));
        block->setRange(range);
        block->setAddressUnitBits(QStringLiteral("8"));
        map->addChildItem(block);
        owner->addMemory(map);

        const auto port = addInterface(interconnectSlave->getInstance(), QStringLiteral("p%1").arg(index),
            QStringLiteral("master"));
        port->setBaseAddress(base);
        port->setBridged();
        interconnectSlave->setBridged();
        graph->addEdge(QStringLiteral("in_bridge"), interconnectSlave, port);
        graph->addEdge(QStringLiteral("bus%1").arg(index), port,
            addInterface(owner, QStringLiteral("s"), QStringLiteral("slave"), map));
    }
};

// One processor whose master reaches a memory block of 'h400_0000_0000 addresses that holds a
// 32-bit register array of the given dimension, each element with a field "f" over its low byte.
inline void registerArray(Hierarchy& hierarchy, const QString& dimension)
{
    hierarchy.place(QStringLiteral("cpu"),
        processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "'h1000_0000_0000", QStringLiteral("0")));
    const auto mem = memory(QStringLiteral("corvena.org:ip:regfile:1.0"), "'h400_0000_0000");
    const auto block = mem->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    addField(addRegister(block, QStringLiteral("r"), QStringLiteral("0"), QStringLiteral("32"), dimension),
        QStringLiteral("f"), QStringLiteral("0"), QStringLiteral("8"));
    hierarchy.place(QStringLiteral("regs"), mem);
    hierarchy.link(QStringLiteral("bus"), QStringLiteral("cpu.m"), QStringLiteral("regs.s"));
}

// One processor reaching a memory block that holds a 32-bit array "lead" of 4 elements, each with
// a field "f" over its low byte, and after it the given number of 32-bit arrays r0, r1, ... of
// 4096 elements each, without fields, one after the other from 'h10.
inline void registerArrays(Hierarchy& hierarchy, int arrays)
{
    hierarchy.place(QStringLiteral("cpu"),
        processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "'h1000_0000_0000", QStringLiteral("0")));
    const auto mem = memory(QStringLiteral("corvena.org:ip:regbank:1.0"), "'h400_0000_0000");
    const auto block = mem->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    addField(addRegister(block, QStringLiteral("lead"), QStringLiteral("0"), QStringLiteral("32"),
                 QStringLiteral("4")),
        QStringLiteral("f"), QStringLiteral("0"), QStringLiteral("8"));
    for (int i = 0; i < arrays; ++i)
    {
        addRegister(block, QStringLiteral("r%1").arg(i), QString::number(16 + qint64(i) * 4096 * 4),
            QStringLiteral("32"), QStringLiteral("4096"));
    }
    hierarchy.place(QStringLiteral("regs"), mem);
    hierarchy.link(QStringLiteral("bus"), QStringLiteral("cpu.m"), QStringLiteral("regs.s"));
}

// One processor with a space of 2^63 - 1 addresses reaching a memory block that holds a 32-bit
// register "low" at 0 and one "high" at the given offset; the block ends with "high".
inline void farApartRegisters(Hierarchy& hierarchy, const QString& highOffset)
{
    hierarchy.place(QStringLiteral("cpu"), processor(QStringLiteral("corvena.org:ip:cpu:1.0"),
        "'h7FFF_FFFF_FFFF_FFFF", QStringLiteral("0")));
    const auto mem = memory(QStringLiteral("corvena.org:ip:sparse:1.0"), highOffset + QStringLiteral(" + 4"));
    const auto block = mem->getMemoryMaps()->first()->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    addRegister(block, QStringLiteral("low"), QStringLiteral("0"), QStringLiteral("32"));
    addRegister(block, QStringLiteral("high"), highOffset, QStringLiteral("32"));
    hierarchy.place(QStringLiteral("regs"), mem);
    hierarchy.link(QStringLiteral("bus"), QStringLiteral("cpu.m"), QStringLiteral("regs.s"));
}

// A processor at base 0 reaching a memory through a bridge whose master, at the given base, has
// an address space of its own.
inline void bridged(Hierarchy& hierarchy, const QString& bridgeBase)
{
    hierarchy.place(QStringLiteral("cpu"), processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "65536", "0"));
    const auto bridge = component(QStringLiteral("corvena.org:ip:bridge:1.0"));
    addSpace(bridge, QStringLiteral("bas"), QStringLiteral("65536"), QStringLiteral("32"));
    addMaster(bridge, QStringLiteral("bm"), QStringLiteral("bas"), bridgeBase);
    addSlave(bridge, QStringLiteral("bs"), QString(), {QStringLiteral("bm")});
    hierarchy.place(QStringLiteral("br"), bridge);
    hierarchy.place(QStringLiteral("ram"), memory(QStringLiteral("corvena.org:ip:ram:1.0"), "16"));
    hierarchy.link(QStringLiteral("up"), QStringLiteral("cpu.m"), QStringLiteral("br.bs"));
    hierarchy.link(QStringLiteral("down"), QStringLiteral("br.bm"), QStringLiteral("ram.s"));
}

// A processor at base 0 reaching, through a bus channel whose mirrored slave remaps 'h100 (or the
// given range of) addresses to 'h1000, a memory whose map begins at 16.
inline void mirrored(Hierarchy& hierarchy, const QString& range = QStringLiteral("'h100"))
{
    hierarchy.place(QStringLiteral("cpu"), processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "65536", "0"));
    const auto bus = component(QStringLiteral("corvena.org:ip:bus:1.0"));
    addInterface(bus, QStringLiteral("mm"), General::MIRROREDMASTER);
    addMirroredSlave(bus, QStringLiteral("ms"), {QStringLiteral("'h1000")}, range);
    addChannel(bus, QStringLiteral("ch"), {QStringLiteral("mm"), QStringLiteral("ms")});
    hierarchy.place(QStringLiteral("bus"), bus);
    const auto ram = component(QStringLiteral("corvena.org:ip:ram16:1.0"));
    addBlock(addMap(ram, QStringLiteral("mm")), QStringLiteral("blk"), QStringLiteral("16"), QStringLiteral("16"));
    addSlave(ram, QStringLiteral("s"), QStringLiteral("mm"));
    hierarchy.place(QStringLiteral("ram"), ram);
    hierarchy.link(QStringLiteral("up"), QStringLiteral("cpu.m"), QStringLiteral("bus.mm"));
    hierarchy.link(QStringLiteral("down"), QStringLiteral("bus.ms"), QStringLiteral("ram.s"));
}

// Two processors reaching one memory map through two slave ports.
inline void twoMasters(Hierarchy& hierarchy)
{
    const auto cpu = processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "65536", "0");
    hierarchy.place(QStringLiteral("cpu0"), cpu);
    hierarchy.place(QStringLiteral("cpu1"), cpu);
    const auto ram = memory(QStringLiteral("corvena.org:ip:dualram:1.0"), "16");
    addSlave(ram, QStringLiteral("s2"), QStringLiteral("mm"));
    hierarchy.place(QStringLiteral("ram"), ram);
    hierarchy.link(QStringLiteral("bus0"), QStringLiteral("cpu0.m"), QStringLiteral("ram.s"));
    hierarchy.link(QStringLiteral("bus1"), QStringLiteral("cpu1.m"), QStringLiteral("ram.s2"));
}

// One processor seeing two memories at the same addresses through a bridge with two masters.
inline void overlappingMaps(Hierarchy& hierarchy)
{
    hierarchy.place(QStringLiteral("cpu"), processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "65536", "0"));
    const auto fork = component(QStringLiteral("corvena.org:ip:fork:1.0"));
    addMaster(fork, QStringLiteral("a"), QString(), QStringLiteral("0"));
    addMaster(fork, QStringLiteral("b"), QString(), QStringLiteral("0"));
    addSlave(fork, QStringLiteral("in"), QString(), {QStringLiteral("a"), QStringLiteral("b")});
    hierarchy.place(QStringLiteral("fork"), fork);
    const auto ram = memory(QStringLiteral("corvena.org:ip:ram:1.0"), "16");
    hierarchy.place(QStringLiteral("ram0"), ram);
    hierarchy.place(QStringLiteral("ram1"), ram);
    hierarchy.link(QStringLiteral("up"), QStringLiteral("cpu.m"), QStringLiteral("fork.in"));
    hierarchy.link(QStringLiteral("left"), QStringLiteral("fork.a"), QStringLiteral("ram0.s"));
    hierarchy.link(QStringLiteral("right"), QStringLiteral("fork.b"), QStringLiteral("ram1.s"));
}

// A processor reaching a register file of blocks one and two addresses long, with long names, one
// block holding registers of one and two addresses.
inline void shortBlocks(Hierarchy& hierarchy)
{
    hierarchy.place(QStringLiteral("cpu"), processor(QStringLiteral("corvena.org:ip:cpu:1.0"), "256", "0"));
    const auto mem = component(QStringLiteral("corvena.org:ip:regs:1.0"));
    const auto map = addMap(mem, QStringLiteral("registers"));
    addBlock(map, QStringLiteral("ctrl"), QStringLiteral("0"), QStringLiteral("1"));
    addBlock(map, QStringLiteral("status"), QStringLiteral("1"), QStringLiteral("1"));
    addBlock(map, QStringLiteral("interrupt_enable"), QStringLiteral("2"), QStringLiteral("2"));
    const auto fifo = addBlock(map, QStringLiteral("fifo"), QStringLiteral("8"), QStringLiteral("4"));
    addRegister(fifo, QStringLiteral("data_register"), QStringLiteral("0"), QStringLiteral("8"));
    addRegister(fifo, QStringLiteral("level"), QStringLiteral("1"), QStringLiteral("8"));
    addRegister(fifo, QStringLiteral("threshold"), QStringLiteral("2"), QStringLiteral("16"));
    addSlave(mem, QStringLiteral("s"), QStringLiteral("registers"));
    hierarchy.place(QStringLiteral("uart_with_a_long_name"), mem);
    hierarchy.link(QStringLiteral("bus"), QStringLiteral("cpu.m"), QStringLiteral("uart_with_a_long_name.s"));
}

// A processor whose only memory is the local map of its space, and a memory nothing reaches.
inline void localAndUnconnected(Hierarchy& hierarchy)
{
    const auto dsp = component(QStringLiteral("corvena.org:ip:dsp:1.0"));
    const auto space = addSpace(dsp, QStringLiteral("as"), QStringLiteral("256"), QStringLiteral("32"));
    addBlock(addLocalMap(space, QStringLiteral("lm")), QStringLiteral("scratch"), QStringLiteral("0"),
        QStringLiteral("16"));
    addMaster(dsp, QStringLiteral("m"), QStringLiteral("as"), QStringLiteral("0"));
    hierarchy.place(QStringLiteral("dsp"), dsp);
    hierarchy.place(QStringLiteral("spare"), memory(QStringLiteral("corvena.org:ip:ram:1.0"), "16"));
}
}

