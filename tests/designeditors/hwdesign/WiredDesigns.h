#pragma once

#include "HWDeletionFixture.h"

#include <docmodel/component/Channel.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/SlaveInterface.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

// Top levels wired by hand, as other tools write them: instances, interconnections and ad-hoc
// connections, and nothing of the picture, so that the tab lays out and routes everything on the
// first open.
namespace WiredDesigns
{
inline const VLNV BRIDGE = TestLibrary::component("acme.example:subsys:bridge:1.0");
inline const VLNV SLAVE = TestLibrary::component("acme.example:subsys:periph:1.0");
inline const VLNV SUBSYSTEM = TestLibrary::component("acme.example:subsys:subsys:1.0");
inline const VLNV SUBSYSTEM_DESIGN = TestLibrary::design("acme.example:subsys:subsys.design:1.0");
inline const VLNV CORE = TestLibrary::component("acme.example:platform:core:1.0");
inline const VLNV CROSSBAR = TestLibrary::component("acme.example:platform:xbar:1.0");
inline const VLNV DEVICE = TestLibrary::component("acme.example:platform:device:1.0");
inline const VLNV INTERRUPTS = TestLibrary::component("acme.example:platform:intc:1.0");
inline const VLNV PLATFORM = TestLibrary::component("acme.example:platform:platform:1.0");
inline const VLNV PLATFORM_DESIGN = TestLibrary::design("acme.example:platform:platform.design:1.0");
inline const VLNV BUS_PLATFORM = TestLibrary::component("acme.example:busplatform:busplatform:1.0");
inline const VLNV BUS_PLATFORM_DESIGN = TestLibrary::design("acme.example:busplatform:busplatform.design:1.0");
inline const VLNV PERIPHERALS = TestLibrary::component("acme.example:peripherals:peripherals:1.0");
inline const VLNV PERIPHERALS_DESIGN = TestLibrary::design("acme.example:peripherals:peripherals.design:1.0");
inline const VLNV SYSTEM_BUS = TestLibrary::component("acme.example:soc10:sbus:1.0");
inline const VLNV SYSTEM_BRIDGE = TestLibrary::component("acme.example:soc10:apb:1.0");
inline const VLNV SYSTEM_BLOCK = TestLibrary::component("acme.example:soc10:block:1.0");
inline const VLNV SYSTEM = TestLibrary::component("acme.example:soc10:soc10:1.0");
inline const VLNV SYSTEM_DESIGN = TestLibrary::design("acme.example:soc10:soc10.design:1.0");
inline const VLNV AUDIO = TestLibrary::component("acme.example:audio:audio:1.0");
inline const VLNV AUDIO_DESIGN = TestLibrary::design("acme.example:audio:audio.design:1.0");
inline const VLNV CELL = TestLibrary::component("acme.example:chain:cell:1.0");
inline const VLNV CHAIN = TestLibrary::component("acme.example:chain:chain:1.0");
inline const VLNV CHAIN_DESIGN = TestLibrary::design("acme.example:chain:chain.design:1.0");

using HWDeletionFixture::adHocConnection;
using HWDeletionFixture::busInterface;
using HWDeletionFixture::connection;
using HWDeletionFixture::port;

inline QSharedPointer<Component> component(const VLNV& vlnv)
{
    auto result = QSharedPointer<Component>::create(vlnv);
    result->setImplementation(CorvenaAttribute::HW);
    return result;
}

// A top component whose structural view is the design.
inline QSharedPointer<Component> top(const VLNV& vlnv, const VLNV& design)
{
    auto result = component(vlnv);
    auto view = QSharedPointer<View>::create(QStringLiteral("structural"));
    view->setDesignInstantiationRef(QStringLiteral("structural_design"));
    result->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("structural_design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(design));
    result->getDesignInstantiations()->append(instantiation);
    return result;
}

inline QStringList numberedNames(const QString& stem, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
    {
        names.append(stem + QString::number(i));
    }
    return names;
}

inline QSharedPointer<ComponentInstance> instance(const QString& name, const VLNV& vlnv)
{
    return QSharedPointer<ComponentInstance>::create(name, QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
}

// A bridge whose slave side passes to masters m0 .. m(count - 1).
inline QSharedPointer<Component> bridge(const VLNV& vlnv, int count)
{
    auto result = component(vlnv);
    auto slave = busInterface("s", General::SLAVE);
    for (int i = 0; i < count; ++i)
    {
        const QString master = QStringLiteral("m%1").arg(i);
        result->getBusInterfaces()->append(busInterface(master, General::MASTER));
        auto passage = QSharedPointer<SlaveInterface::Bridge>::create();
        passage->masterRef = master;
        slave->getSlave()->getBridges()->append(passage);
    }
    result->getBusInterfaces()->prepend(slave);
    return result;
}

// Makes the component a bus of the bus column: a channel between its mirrored masters
// mm0 .. mm(masters - 1) and mirrored slaves ms0 .. ms(slaves - 1), appended to its interfaces.
inline void addChannel(Component& component, int masters, int slaves)
{
    QStringList joined;
    for (int i = 0; i < masters + slaves; ++i)
    {
        const QString name = i < masters ? QStringLiteral("mm%1").arg(i) : QStringLiteral("ms%1").arg(i - masters);
        component.getBusInterfaces()->append(
            busInterface(name, i < masters ? General::MIRROREDMASTER : General::MIRROREDSLAVE));
        joined.append(name);
    }
    auto channel = QSharedPointer<Channel>::create();
    channel->setName("fabric");
    channel->setInterfaces(joined);
    component.getChannels()->append(channel);
}

// A block with a master, a slave, a clock, a reset and an interrupt, and data in and out.
inline QSharedPointer<Component> block(const VLNV& vlnv)
{
    auto result = component(vlnv);
    result->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    result->getPorts()->append({port("clk", DirectionTypes::IN), port("rst_n", DirectionTypes::IN),
        port("irq", DirectionTypes::OUT), port("din", DirectionTypes::IN), port("dout", DirectionTypes::OUT)});
    return result;
}

// A processor platform of ten instances: three masters and three slaves on a system bus, a bridge
// to two peripherals, an interrupt controller; the platform's own clock, reset, debug bus and
// pins, and its external bus from a peripheral in the components column to the top.
inline bool addTenInstancePlatform(TestLibrary& library)
{
    auto platform = top(SYSTEM, SYSTEM_DESIGN);
    for (const char* name : {"clk", "rst_n", "uart_rx", "gpio_in"})
    {
        platform->getPorts()->append(port(name, DirectionTypes::IN));
    }
    platform->getPorts()->append({port("uart_tx", DirectionTypes::OUT), port("gpio_out", DirectionTypes::OUT)});
    platform->getBusInterfaces()->append({busInterface("ext", General::MASTER), busInterface("dbg", General::SLAVE)});

    auto design = QSharedPointer<Design>::create(SYSTEM_DESIGN);
    const QStringList blocks {"cpu0", "cpu1", "dma", "rom", "ram", "sram", "uart", "gpio", "intc"};
    design->getComponentInstances()->append({instance("sbus", SYSTEM_BUS), instance("apb", SYSTEM_BRIDGE)});
    for (const QString& name : blocks)
    {
        design->getComponentInstances()->append(instance(name, SYSTEM_BLOCK));
    }
    design->getInterconnections()->append({connection("cpu0_bus", "cpu0.m", "sbus.mm0"),
        connection("cpu1_bus", "cpu1.m", "sbus.mm1"), connection("dma_bus", "dma.m", "sbus.mm2"),
        connection("rom_bus", "sbus.ms0", "rom.s"), connection("ram_bus", "sbus.ms1", "ram.s"),
        connection("apb_bus", "sbus.ms2", "apb.s"), connection("uart_bus", "apb.m0", "uart.s"),
        connection("gpio_bus", "apb.m1", "gpio.s"), connection("dbg_bus", "cpu0.s", "dbg"),
        connection("ext_bus", "gpio.m", "ext")});
    QStringList clocked;
    QStringList reset;
    for (const QString& name : blocks)
    {
        clocked.append(name + ".clk");
        reset.append(name + ".rst_n");
    }
    design->getAdHocConnections()->append({adHocConnection("clk", clocked, {"clk"}),
        adHocConnection("rst_n", reset, {"rst_n"}), adHocConnection("uart_irq", {"uart.irq", "intc.din"}),
        adHocConnection("cpu_irq", {"intc.irq", "cpu0.din"}), adHocConnection("uart_rx", {"uart.din"}, {"uart_rx"}),
        adHocConnection("uart_tx", {"uart.dout"}, {"uart_tx"}), adHocConnection("gpio_in", {"gpio.din"}, {"gpio_in"}),
        adHocConnection("gpio_out", {"gpio.dout"}, {"gpio_out"})});
    auto apb = bridge(SYSTEM_BRIDGE, 2);
    auto hub = component(SYSTEM_BUS);
    addChannel(*hub, 3, 3);
    return library.add(hub) && library.add(apb) && library.add(block(SYSTEM_BLOCK)) &&
        library.add(platform) && library.add(design);
}

// Nine slaves behind a bridge whose slave side is the subsystem's own bus interface, each slave's
// interrupt taken to a port of the subsystem.
inline bool addBusSubsystem(TestLibrary& library)
{
    auto slave = component(SLAVE);
    slave->getBusInterfaces()->append(busInterface("s", General::SLAVE));
    slave->getPorts()->append({port("clk", DirectionTypes::IN), port("irq", DirectionTypes::OUT)});
    auto subsystem = top(SUBSYSTEM, SUBSYSTEM_DESIGN);
    subsystem->getBusInterfaces()->append(busInterface("host", General::SLAVE));

    auto design = QSharedPointer<Design>::create(SUBSYSTEM_DESIGN);
    design->getComponentInstances()->append(instance("bridge", BRIDGE));
    design->getInterconnections()->append(connection("host_to_bridge", "bridge.s", "host"));
    for (int i = 0; i < 9; ++i)
    {
        const QString name = QStringLiteral("slave_%1").arg(i);
        const QString irq = QStringLiteral("irq_%1").arg(i);
        subsystem->getPorts()->append(port(irq, DirectionTypes::OUT));
        design->getComponentInstances()->append(instance(name, SLAVE));
        design->getInterconnections()->append(
            connection("bridge_to_" + name, QStringLiteral("bridge.m%1").arg(i), name + ".s"));
        design->getAdHocConnections()->append(adHocConnection(name + "_irq", {name + ".irq"}, {irq}));
    }
    return library.add(bridge(BRIDGE, 9)) && library.add(slave) && library.add(subsystem) && library.add(design);
}

// A processor on a crossbar to six devices, four of whose interrupts meet in an interrupt
// controller that interrupts the processor: nine instances, one clock for all.
inline bool addPlatform(TestLibrary& library)
{
    auto core = component(CORE);
    core->getBusInterfaces()->append(busInterface("m", General::MASTER));
    core->getPorts()->append({port("clk", DirectionTypes::IN), port("irq", DirectionTypes::IN)});
    auto device = component(DEVICE);
    device->getBusInterfaces()->append(busInterface("s", General::SLAVE));
    device->getPorts()->append({port("clk", DirectionTypes::IN), port("irq", DirectionTypes::OUT)});
    auto interrupts = component(INTERRUPTS);
    interrupts->getPorts()->append(port("irq", DirectionTypes::OUT));
    for (int i = 0; i < 4; ++i)
    {
        interrupts->getPorts()->append(port(QStringLiteral("in%1").arg(i), DirectionTypes::IN));
    }
    auto platform = top(PLATFORM, PLATFORM_DESIGN);
    platform->getPorts()->append(port("clk", DirectionTypes::IN));

    auto design = QSharedPointer<Design>::create(PLATFORM_DESIGN);
    design->getComponentInstances()->append({instance("cpu", CORE), instance("xbar", CROSSBAR)});
    design->getInterconnections()->append(connection("cpu_bus", "cpu.m", "xbar.s"));
    const QStringList devices {"rom", "ram", "uart", "gpio", "timer", "spi"};
    QStringList clocked {"cpu.clk"};
    for (int i = 0; i < devices.size(); ++i)
    {
        const QString name = devices.at(i);
        design->getComponentInstances()->append(instance(name, DEVICE));
        design->getInterconnections()->append(
            connection(name + "_bus", QStringLiteral("xbar.m%1").arg(i), name + ".s"));
        clocked.append(name + ".clk");
        if (i >= 2)
        {
            design->getAdHocConnections()->append(
                adHocConnection(name + "_irq", {name + ".irq", QStringLiteral("intc.in%1").arg(i - 2)}));
        }
    }
    design->getComponentInstances()->append(instance("intc", INTERRUPTS));
    design->getAdHocConnections()->append(adHocConnection("cpu_irq", {"intc.irq", "cpu.irq"}));
    design->getAdHocConnections()->append(adHocConnection("clk", clocked, {"clk"}));
    return library.add(core) && library.add(bridge(CROSSBAR, devices.size())) && library.add(device) &&
        library.add(interrupts) && library.add(platform) && library.add(design);
}

// A part of the libraries below: its bus interfaces, then a clock, a reset and its other ports in and
// out.
inline QSharedPointer<Component> clockedPart(const VLNV& vlnv, const QList<QSharedPointer<BusInterface>>& interfaces,
    const QStringList& inputs = {}, const QStringList& outputs = {})
{
    auto result = component(vlnv);
    result->getBusInterfaces()->append(interfaces);
    for (const QString& name : QStringList{"clk", "rst_n"} + inputs)
    {
        result->getPorts()->append(port(name, DirectionTypes::IN));
    }
    for (const QString& name : outputs)
    {
        result->getPorts()->append(port(name, DirectionTypes::OUT));
    }
    return result;
}

// Every instance and the top's port of that name on one ad-hoc connection.
inline QSharedPointer<AdHocConnection> toEveryInstance(const QString& name, const QStringList& instances)
{
    QStringList ends;
    for (const QString& instance : instances)
    {
        ends.append(instance + "." + name);
    }
    return adHocConnection(name, ends, {name});
}

inline QSharedPointer<AdHocConnection> tiedOff(const QString& name, const QString& end, const QString& value)
{
    auto result = adHocConnection(name, {end});
    result->setTiedValue(value);
    return result;
}

// A processor platform of ten instances as other tools write it, nothing of its picture stored: in
// the bus column a bus that joins three masters (processor, DMA, debug unit) to three slaves
// (memory controller, RAM and a bridge), and the bridge, which passes to a timer, a UART, an
// interrupt controller and the DMA's registers; the interrupts meet in the controller, which
// interrupts the processor; the debug unit halts the processor and the DMA; clock, reset, the
// memory, the serial line and the debug port at top-level ports; two inputs tied off.
inline bool addBusPlatform(TestLibrary& library)
{
    const auto vlnv = [](const QString& name) {
        return TestLibrary::component("acme.example:busplatform:" + name + ":1.0");
    };
    auto bus = clockedPart(vlnv("bus"), {});
    addChannel(*bus, 3, 3);
    auto apbBridge = bridge(vlnv("apb_bridge"), 4);
    apbBridge->getPorts()->append({port("clk", DirectionTypes::IN), port("rst_n", DirectionTypes::IN)});
    const QList<QSharedPointer<Component>> parts {bus, apbBridge,
        clockedPart(vlnv("cpu"), {busInterface("m", General::MASTER)}, {"irq", "halt"}, {"halted"}),
        clockedPart(vlnv("dma"), {busInterface("m", General::MASTER), busInterface("regs", General::SLAVE)},
            {"halt"}, {"done"}),
        clockedPart(vlnv("dbg"), {busInterface("m", General::MASTER)}, {"tck", "tdi"}, {"tdo", "halt_req"}),
        clockedPart(vlnv("memctrl"), {busInterface("s", General::SLAVE)}, {}, {"mem_addr", "mem_data"}),
        clockedPart(vlnv("ram"), {busInterface("s", General::SLAVE)}),
        clockedPart(vlnv("timer"), {busInterface("s", General::SLAVE)}, {"pause"}, {"irq"}),
        clockedPart(vlnv("uart"), {busInterface("s", General::SLAVE)}, {"rx"}, {"tx", "irq"}),
        clockedPart(vlnv("intc"), {busInterface("s", General::SLAVE)}, {"in0", "in1", "in2", "in3"}, {"irq"})};

    auto platform = top(BUS_PLATFORM, BUS_PLATFORM_DESIGN);
    for (const QString& name : QStringList {"clk", "rst_n", "uart_rx", "tck", "tdi"})
    {
        platform->getPorts()->append(port(name, DirectionTypes::IN));
    }
    for (const QString& name : QStringList {"uart_tx", "tdo", "mem_addr", "mem_data", "halted"})
    {
        platform->getPorts()->append(port(name, DirectionTypes::OUT));
    }
    auto design = QSharedPointer<Design>::create(BUS_PLATFORM_DESIGN);
    const QStringList instances {"bus", "bridge", "cpu", "dma", "dbg", "memctrl", "ram", "timer", "uart", "intc"};
    for (const QString& name : instances)
    {
        design->getComponentInstances()->append(instance(name, vlnv(name == "bridge" ? "apb_bridge" : name)));
    }
    design->getInterconnections()->append({connection("cpu_bus", "cpu.m", "bus.mm0"),
        connection("dma_bus", "dma.m", "bus.mm1"), connection("dbg_bus", "dbg.m", "bus.mm2"),
        connection("memctrl_bus", "bus.ms0", "memctrl.s"), connection("ram_bus", "bus.ms1", "ram.s"),
        connection("bridge_bus", "bus.ms2", "bridge.s"), connection("timer_apb", "bridge.m0", "timer.s"),
        connection("uart_apb", "bridge.m1", "uart.s"), connection("intc_apb", "bridge.m2", "intc.s"),
        connection("dma_apb", "bridge.m3", "dma.regs")});
    design->getAdHocConnections()->append({toEveryInstance("clk", instances), toEveryInstance("rst_n", instances),
        adHocConnection("timer_irq", {"timer.irq", "intc.in0"}), adHocConnection("uart_irq", {"uart.irq", "intc.in1"}),
        adHocConnection("dma_done", {"dma.done", "intc.in2"}), adHocConnection("cpu_irq", {"intc.irq", "cpu.irq"}),
        tiedOff("timer_pause", "timer.pause", "0"), adHocConnection("uart_rx", {"uart.rx"}, {"uart_rx"}),
        adHocConnection("uart_tx", {"uart.tx"}, {"uart_tx"}), adHocConnection("tck", {"dbg.tck"}, {"tck"}),
        adHocConnection("tdi", {"dbg.tdi"}, {"tdi"}), adHocConnection("tdo", {"dbg.tdo"}, {"tdo"}),
        adHocConnection("mem_addr", {"memctrl.mem_addr"}, {"mem_addr"}),
        adHocConnection("mem_data", {"memctrl.mem_data"}, {"mem_data"}), tiedOff("spare_irq", "intc.in3", "0"),
        adHocConnection("halted", {"cpu.halted"}, {"halted"}),
        adHocConnection("halt_req", {"dbg.halt_req", "cpu.halt", "dma.halt"})});
    for (const QSharedPointer<Component>& part : parts)
    {
        if (!library.add(part))
        {
            return false;
        }
    }
    return library.add(platform) && library.add(design);
}

// A bus subsystem as other tools write it, nothing of its picture stored: nine slaves behind a
// bridge whose slave side is the subsystem's bus interface, the interrupts of eight of them in the
// ninth, an interrupt controller, whose interrupt, the clock, the reset and the slaves' pins are
// twelve top-level ports.
inline bool addPeripheralSubsystem(TestLibrary& library)
{
    const auto vlnv = [](const QString& name) {
        return TestLibrary::component("acme.example:peripherals:" + name + ":1.0");
    };
    const QList<QPair<QString, QPair<QStringList, QStringList>>> slaves {{"intc", {numberedNames("in", 8), {"irq"}}},
        {"uart0", {{"rx"}, {"tx", "irq"}}}, {"uart1", {{"rx"}, {"tx", "irq"}}}, {"timer0", {{}, {"irq"}}},
        {"timer1", {{}, {"irq"}}}, {"gpio", {{"pins_in"}, {"pins_out", "irq"}}},
        {"spi", {{"miso"}, {"sck", "mosi", "irq"}}}, {"i2c", {{}, {"irq"}}}, {"wdt", {{}, {"irq"}}}};
    auto subsystem = top(PERIPHERALS, PERIPHERALS_DESIGN);
    subsystem->getBusInterfaces()->append(busInterface("host", General::SLAVE));
    for (const QString& name : QStringList {"clk", "rst_n", "uart0_rx", "uart1_rx", "gpio_in", "spi_miso"})
    {
        subsystem->getPorts()->append(port(name, DirectionTypes::IN));
    }
    for (const QString& name : QStringList {"irq", "uart0_tx", "uart1_tx", "gpio_out", "spi_sck", "spi_mosi"})
    {
        subsystem->getPorts()->append(port(name, DirectionTypes::OUT));
    }
    auto peripheralBridge = bridge(vlnv("bridge"), slaves.size());
    peripheralBridge->getPorts()->append({port("clk", DirectionTypes::IN), port("rst_n", DirectionTypes::IN)});
    if (!library.add(peripheralBridge))
    {
        return false;
    }

    auto design = QSharedPointer<Design>::create(PERIPHERALS_DESIGN);
    design->getComponentInstances()->append(instance("bridge", vlnv("bridge")));
    design->getInterconnections()->append(connection("host_to_bridge", "bridge.s", "host"));
    QStringList instances {"bridge"};
    int interrupt = 0;
    for (int i = 0; i < slaves.size(); ++i)
    {
        const QString name = slaves.at(i).first;
        if (!library.add(clockedPart(vlnv(name), {busInterface("s", General::SLAVE)}, slaves.at(i).second.first,
                slaves.at(i).second.second)))
        {
            return false;
        }
        instances.append(name);
        design->getComponentInstances()->append(instance(name, vlnv(name)));
        design->getInterconnections()->append(
            connection("bridge_to_" + name, QStringLiteral("bridge.m%1").arg(i), name + ".s"));
        if (name != "intc")
        {
            design->getAdHocConnections()->append(adHocConnection(
                name + "_irq", {name + ".irq", QStringLiteral("intc.in%1").arg(interrupt++)}));
        }
    }
    design->getAdHocConnections()->append({toEveryInstance("clk", instances), toEveryInstance("rst_n", instances),
        adHocConnection("irq", {"intc.irq"}, {"irq"})});
    const QList<QPair<QString, QString>> pins {{"uart0_rx", "uart0.rx"}, {"uart0_tx", "uart0.tx"},
        {"uart1_rx", "uart1.rx"}, {"uart1_tx", "uart1.tx"}, {"gpio_in", "gpio.pins_in"}, {"gpio_out", "gpio.pins_out"},
        {"spi_miso", "spi.miso"}, {"spi_sck", "spi.sck"}, {"spi_mosi", "spi.mosi"}};
    for (const auto& pin : pins)
    {
        design->getAdHocConnections()->append(adHocConnection(pin.first, {pin.second}, {pin.first}));
    }
    return library.add(subsystem) && library.add(design);
}

// An audio subsystem with a DMA as other tools write it, nothing of its picture stored: a processor
// and a DMA on a crossbar to a RAM, a serial audio transmitter and receiver, an interrupt
// controller and the DMA's own registers; the audio blocks ask the DMA for data, their interrupts
// and the DMA's meet in the controller, which interrupts the processor; a clock generator drives
// every clock from the top's reference clock, and the audio pins are top-level ports.
inline bool addAudioSubsystem(TestLibrary& library)
{
    const auto vlnv = [](const QString& name) {
        return TestLibrary::component("acme.example:audio:" + name + ":1.0");
    };
    auto crossbar = clockedPart(vlnv("xbar"), {});
    addChannel(*crossbar, 2, 5);
    auto clocks = component(vlnv("clkgen"));
    clocks->getPorts()->append({port("ref_clk", DirectionTypes::IN), port("rst_n", DirectionTypes::IN),
        port("clk", DirectionTypes::OUT), port("mclk", DirectionTypes::OUT)});
    const QList<QSharedPointer<Component>> parts {crossbar, clocks,
        clockedPart(vlnv("cpu"), {busInterface("m", General::MASTER)}, {"irq"}),
        clockedPart(vlnv("dma"), {busInterface("m", General::MASTER), busInterface("regs", General::SLAVE)},
            {"req0", "req1"}, {"done"}),
        clockedPart(vlnv("ram"), {busInterface("s", General::SLAVE)}),
        clockedPart(vlnv("i2s_tx"), {busInterface("s", General::SLAVE)}, {"mclk"}, {"sclk", "lrclk", "sdo", "req", "irq"}),
        clockedPart(vlnv("i2s_rx"), {busInterface("s", General::SLAVE)}, {"sclk", "lrclk", "sdi"}, {"req", "irq"}),
        clockedPart(vlnv("intc"), {busInterface("s", General::SLAVE)}, numberedNames("in", 3), {"irq"})};
    for (const QSharedPointer<Component>& part : parts)
    {
        if (!library.add(part))
        {
            return false;
        }
    }

    auto subsystem = top(AUDIO, AUDIO_DESIGN);
    subsystem->getPorts()->append({port("ref_clk", DirectionTypes::IN), port("rst_n", DirectionTypes::IN),
        port("sdi", DirectionTypes::IN), port("mclk", DirectionTypes::OUT), port("sclk", DirectionTypes::OUT),
        port("lrclk", DirectionTypes::OUT), port("sdo", DirectionTypes::OUT)});
    auto design = QSharedPointer<Design>::create(AUDIO_DESIGN);
    const QStringList clocked {"xbar", "cpu", "dma", "ram", "i2s_tx", "i2s_rx", "intc"};
    for (const QString& name : QStringList {"clkgen"} + clocked)
    {
        design->getComponentInstances()->append(instance(name, vlnv(name)));
    }
    design->getInterconnections()->append({connection("cpu_bus", "cpu.m", "xbar.mm0"),
        connection("dma_bus", "dma.m", "xbar.mm1"), connection("ram_bus", "xbar.ms0", "ram.s"),
        connection("tx_bus", "xbar.ms1", "i2s_tx.s"), connection("rx_bus", "xbar.ms2", "i2s_rx.s"),
        connection("intc_bus", "xbar.ms3", "intc.s"), connection("dma_regs", "xbar.ms4", "dma.regs")});
    QStringList clockEnds {"clkgen.clk"};
    QStringList resetEnds {"clkgen.rst_n"};
    for (const QString& name : clocked)
    {
        clockEnds.append(name + ".clk");
        resetEnds.append(name + ".rst_n");
    }
    design->getAdHocConnections()->append({adHocConnection("clk", clockEnds),
        adHocConnection("rst_n", resetEnds, {"rst_n"}), adHocConnection("ref_clk", {"clkgen.ref_clk"}, {"ref_clk"}),
        adHocConnection("mclk", {"clkgen.mclk", "i2s_tx.mclk"}, {"mclk"}),
        adHocConnection("sclk", {"i2s_tx.sclk", "i2s_rx.sclk"}, {"sclk"}),
        adHocConnection("lrclk", {"i2s_tx.lrclk", "i2s_rx.lrclk"}, {"lrclk"}),
        adHocConnection("sdo", {"i2s_tx.sdo"}, {"sdo"}), adHocConnection("sdi", {"i2s_rx.sdi"}, {"sdi"}),
        adHocConnection("tx_req", {"i2s_tx.req", "dma.req0"}), adHocConnection("rx_req", {"i2s_rx.req", "dma.req1"}),
        adHocConnection("dma_done", {"dma.done", "intc.in0"}), adHocConnection("tx_irq", {"i2s_tx.irq", "intc.in1"}),
        adHocConnection("rx_irq", {"i2s_rx.irq", "intc.in2"}), adHocConnection("cpu_irq", {"intc.irq", "cpu.irq"})});
    return library.add(subsystem) && library.add(design);
}

// Cells one below the other, every second driving the next one's bus, a line from each cell's q
// to the next one's clk; with lines false, the same without the ad-hoc lines.
inline QSharedPointer<Design> chainDesign(int cells, bool lines = true)
{
    auto design = QSharedPointer<Design>::create(CHAIN_DESIGN);
    for (int i = 0; i < cells; ++i)
    {
        const QString name = QStringLiteral("cell_%1").arg(i);
        design->getComponentInstances()->append(instance(name, CELL));
        if (i == 0)
        {
            continue;
        }
        const QString previous = QStringLiteral("cell_%1").arg(i - 1);
        if (i % 2 == 1)
        {
            design->getInterconnections()->append(connection("bus_" + name, previous + ".m", name + ".s"));
        }
        if (lines)
        {
            design->getAdHocConnections()->append(adHocConnection("wire_" + name, {previous + ".q", name + ".clk"}));
        }
    }
    return design;
}

inline bool addChain(TestLibrary& library, QSharedPointer<Design> design)
{
    auto cell = component(CELL);
    cell->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    cell->getPorts()->append({port("clk", DirectionTypes::IN), port("q", DirectionTypes::OUT)});
    return library.add(cell) && library.add(top(CHAIN, CHAIN_DESIGN)) && library.add(design);
}
}
