/*
 * Builds a random hardware design, with its top component, from a Shape, for use as test input.
 * The constructor does all the work: it makes the instances, lays out the columns, then wires
 * buses, nets, top-level ports and tie-offs in a fixed order. The instances_ list holds the
 * interfaces and ports each instance still has free; the wiring steps remove what they use, so no
 * port or interface is wired twice and later steps get what earlier ones left. Ends of connections
 * travel between the methods as "instance.name" strings, with an empty string for nothing found.
 * Random choices draw on one generator started from the shape's seed, so the order of the draws is
 * part of the result.
 */
#include "DesignGenerator.h"

#include "WiredDesigns.h"

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QVector>
#include <QVector2D>

#include <algorithm>
#include <iterator>

namespace
{
using WiredDesigns::adHocConnection;
using WiredDesigns::bridge;
using WiredDesigns::busInterface;
using WiredDesigns::component;
using WiredDesigns::connection;
using WiredDesigns::instance;
using WiredDesigns::port;
using WiredDesigns::top;

inline const VLNV PROCESSOR = TestLibrary::component("acme.example:generated:processor:1.0");
inline const VLNV DEVICE = TestLibrary::component("acme.example:generated:device:1.0");
// The visibility flag belongs to the component's ports, not to the instance, so the variants with
// shown clocks need identities of their own beside the plain ones.
inline const VLNV SHOWING_PROCESSOR = TestLibrary::component("acme.example:generated:processor_shown:1.0");
inline const VLNV SHOWING_DEVICE = TestLibrary::component("acme.example:generated:device_shown:1.0");
inline const VLNV HUB = TestLibrary::component("acme.example:generated:hub:1.0");
inline const VLNV BRIDGE = TestLibrary::component("acme.example:generated:bridge:1.0");
// The ports of the blocks of very different heights, half of them inputs.
const int BLOCK_PORTS[] {2, 4, 8, 16, 28, 40};

const int IO_WIDTH = 119;
// Sets both the interfaces built into the hub and bridge components and the names makeInstances
// lists as free, which have to agree.
const int HUB_INTERFACES = 4;
const int DATA_PORTS = 6;
// Far enough apart that the stored places keep the columns' order of the instances.
const int ROW_SPACING = 200;

// Counts from zero: numbered("in", 2) gives in0 and in1, and a count of zero an empty list. The
// components' ports and the free lists of the instances both get their names here, which keeps
// them matching.
QStringList numbered(const QString& stem, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
    {
        names.append(stem + QString::number(i));
    }
    return names;
}

// Clocked and reset, with data ports in and out; the clock and the reset shown by the component's
// own flag or only by their lines.
QSharedPointer<Component> clockedLeaf(const VLNV& vlnv, int dataPorts, bool shown = false)
{
    auto result = component(vlnv);
    result->getPorts()->append({port("clk", DirectionTypes::IN, shown), port("rst_n", DirectionTypes::IN, shown)});
    for (const QString& name : numbered("in", dataPorts))
    {
        result->getPorts()->append(port(name, DirectionTypes::IN));
    }
    for (const QString& name : numbered("out", dataPorts))
    {
        result->getPorts()->append(port(name, DirectionTypes::OUT));
    }
    return result;
}

// Has masters only, so makeInstances gives its instances no downstream interfaces. A change to the
// interfaces here has to be repeated in the lists of makeInstances and makeCrowdedInstances.
QSharedPointer<Component> processor(bool shown = false)
{
    auto result = clockedLeaf(shown ? SHOWING_PROCESSOR : PROCESSOR, DATA_PORTS, shown);
    result->getBusInterfaces()->append({busInterface("m0", General::MASTER), busInterface("m1", General::MASTER)});
    return result;
}

// Can stand at either end of a bus: its slaves are listed as downstream interfaces, its master as
// an upstream one.
QSharedPointer<Component> device(bool shown = false)
{
    auto result = clockedLeaf(shown ? SHOWING_DEVICE : DEVICE, DATA_PORTS, shown);
    result->getBusInterfaces()->append({busInterface("s0", General::SLAVE), busInterface("s1", General::SLAVE),
        busInterface("m0", General::MASTER)});
    return result;
}

// Masters meet on its mirrored masters, slaves on its mirrored slaves; its channel makes it a bus
// that the bus column takes.
QSharedPointer<Component> hub()
{
    auto result = clockedLeaf(HUB, 2);
    WiredDesigns::addChannel(*result, HUB_INTERFACES, HUB_INTERFACES);
    return result;
}

// Two data ports each way, as on the hub; makeInstances offers exactly these, and leaves clk and
// rst_n of hubs and bridges out of its free lists.
QSharedPointer<Component> bridgeComponent()
{
    auto result = bridge(BRIDGE, HUB_INTERFACES);
    result->getPorts()->append({port("clk", DirectionTypes::IN), port("rst_n", DirectionTypes::IN)});
    for (const QString& name : numbered("in", 2))
    {
        result->getPorts()->append(port(name, DirectionTypes::IN));
    }
    for (const QString& name : numbered("out", 2))
    {
        result->getPorts()->append(port(name, DirectionTypes::OUT));
    }
    return result;
}

// The underscore matters: instance names take the part before it, so block_16 gives instances
// called block_0, block_1 and so on.
VLNV blockVlnv(int ports)
{
    return TestLibrary::component(QStringLiteral("acme.example:generated:block_%1:1.0").arg(ports));
}

// Half of them inputs, half outputs, every one shown by the component's own flag.
QSharedPointer<Component> block(int ports)
{
    auto result = component(blockVlnv(ports));
    for (const QString& name : numbered("in", ports / 2))
    {
        result->getPorts()->append(port(name, DirectionTypes::IN, true));
    }
    for (const QString& name : numbered("out", ports / 2))
    {
        result->getPorts()->append(port(name, DirectionTypes::OUT, true));
    }
    return result;
}

// Splits at the first dot: "device_3.s0" becomes the instance device_3 and the interface s0.
QSharedPointer<ActiveInterface> activeInterface(const QString& reference)
{
    return QSharedPointer<ActiveInterface>::create(reference.section('.', 0, 0), reference.section('.', 1));
}

// Rounds up to the next ten strictly above the width, so neighbouring columns never touch: 119
// gives 129 / 10 * 10 = 120, and 120 gives 130.
int slotWidth(int width)
{
    return (width + 1 + 9) / 10 * 10;
}
}

// Draws the sizes from a generator of its own; the constructor starts another from the same seed.
// The order of the draws decides which value each field gets, so a new draw in the middle changes
// the shape of every seed.
DesignGenerator::Shape DesignGenerator::seeded(unsigned seed)
{
    std::mt19937 random(seed);
    auto below = [&random](int bound) { return int(random() % unsigned(bound)); };
    Shape shape;
    shape.seed = seed;
    // Gives 5 to 40 instances; the counts of buses and nets below follow from it without a draw.
    // With 20 instances there are 15 buses, 1 + 15 / 5 = 4 of them three-way, and 11 nets.
    shape.instances = 5 + below(36);
    shape.columns = 2 + below(2);
    shape.topPorts = 5 + below(16);
    shape.topBusInterfaces = 1 + below(3);
    // One more than the number of interfaces as the bound, so that none and all of them are both
    // possible.
    shape.topBusesWithInstance = below(shape.topBusInterfaces + 1);
    shape.buses = shape.instances * 3 / 4;
    shape.threeWayBuses = 1 + shape.buses / 5;
    shape.nets = shape.instances / 2 + 1;
    return shape;
}

// Sets only what the crowding needs and leaves the other fields at the Shape's defaults. Mixed
// heights get no buses because the blocks have no bus interfaces.
DesignGenerator::Shape DesignGenerator::crowded(Crowding crowding, unsigned seed, int instances)
{
    Shape shape;
    shape.seed = seed;
    shape.instances = instances;
    shape.crowding = crowding;
    shape.columns = crowding == Crowding::COLUMN_TO_TOP ? 1 : 2;
    // No drawn ports for the single column: connectEachToTheTop makes one for each instance
    // instead.
    shape.topPorts = crowding == Crowding::COLUMN_TO_TOP ? 0 : 10;
    shape.buses = crowding == Crowding::MIXED_HEIGHTS ? 0 : instances / 10;
    shape.nets = 0;
    return shape;
}

// The order of the steps is binding. makeColumns needs the rows of the instances and fills
// centres_, which the top-level steps read; connectAcross and connectEachToTheTop claim their
// ports before the general nets can use them up; tieOff comes last and ties only inputs that are
// left over. Moving a step also shifts the random draws of those after it.
DesignGenerator::DesignGenerator(const Shape& shape) : shape_(shape), random_(shape.seed)
{
    top_ = top(topComponent(), designVlnv());
    design_ = QSharedPointer<Design>::create(designVlnv());
    if (shape_.crowding == Crowding::NONE)
    {
        makeInstances();
    }
    else
    {
        makeCrowdedInstances();
    }
    makeColumns();
    connectAcross();
    connectEachToTheTop();
    connectBuses();
    connectTopBusInterfaces();
    connectNets();
    connectTopPorts();
    tieOff();
}

// Builds the library components anew on each call, while top_ and design_ are handed out as the
// shared objects themselves. The two come last, after the components that the design's instances
// refer to.
QList<QSharedPointer<Document>> DesignGenerator::documents() const
{
    QList<QSharedPointer<Document>> made {processor(shape_.shownPorts), device(shape_.shownPorts), hub(),
        bridgeComponent()};
    if (shape_.crowding == Crowding::MIXED_HEIGHTS)
    {
        for (const int ports : BLOCK_PORTS)
        {
            made.append(block(ports));
        }
    }
    return made << top_ << design_;
}

// Stops at the first document the library refuses; those before it stay added and no rescan
// follows. On success a single rescan covers them all.
bool DesignGenerator::addTo(TestLibrary& library) const
{
    for (const QSharedPointer<Document>& document : documents())
    {
        if (!library.add(document))
        {
            return false;
        }
    }
    library.handler()->rescanLibrary();
    return true;
}

// Named after the seed alone, so two different shapes with the same seed have the same identity.
// The same holds for the design.
VLNV DesignGenerator::topComponent() const
{
    return TestLibrary::component(QStringLiteral("acme.example:generated:top_%1:1.0").arg(shape_.seed));
}

VLNV DesignGenerator::designVlnv() const
{
    return TestLibrary::design(QStringLiteral("acme.example:generated:top_%1.design:1.0").arg(shape_.seed));
}

QSharedPointer<Design> DesignGenerator::design() const
{
    return design_;
}

QString DesignGenerator::description() const
{
    // The texts start at %2 because the seed is filled in separately; arg replaces the lowest
    // marker left, so %2 takes the instance count and %3 the number of lines.
    if (shape_.crowding != Crowding::NONE)
    {
        const QString crowding = shape_.crowding == Crowding::WIRED_ACROSS
            ? QStringLiteral("%2 instances in two tall columns, %3 lines from each on the left far down the right")
            : shape_.crowding == Crowding::MIXED_HEIGHTS
            ? QStringLiteral("%2 boxes of 2 to 40 ports in two columns, each output to an input far off")
            : QStringLiteral("a column of %2 instances, each driven by a top-level input of its own");
        return QStringLiteral("seed %1: ").arg(shape_.seed) +
            crowding.arg(shape_.instances).arg(shape_.crossLines) +
            (shape_.placed ? QString() : QStringLiteral(", nothing placed"));
    }
    const int columns = shape_.placed ? shape_.columns : 2;
    QString text = QStringLiteral("seed %1: %2 instances in %3 column%4, %5 top-level ports, %6 top-level buses")
                       .arg(shape_.seed)
                       .arg(shape_.instances)
                       .arg(columns)
                       .arg(columns == 1 ? "" : "s")
                       .arg(shape_.topPorts)
                       .arg(shape_.topBusInterfaces);
    if (shape_.tieOffs > 0)
    {
        text += QStringLiteral(", %1 tie-offs").arg(shape_.tieOffs);
    }
    if (shape_.shownPorts)
    {
        text += QStringLiteral(", clocks shown");
    }
    if (!shape_.placed)
    {
        text += QStringLiteral(", nothing placed");
    }
    return text;
}

// Numbers below the bus count become hubs when even and bridges when odd, the next ones
// processors, the rest devices. With 30 instances, 0 to 4 give three hubs and two bridges, 5 to 10
// processors and 11 to 29 devices.
void DesignGenerator::makeInstances()
{
    // A single placed column holds components only, so it gets no hubs or bridges.
    const bool busColumn = shape_.columns > 1 || !shape_.placed;
    const int buses = busColumn ? std::max(1, shape_.instances / 6) : 0;
    const int processors = std::max(1, shape_.instances / 5);
    // Shuffled, so that the kinds mix in the design's list and in their columns.
    QList<int> kinds;
    for (int i = 0; i < shape_.instances; ++i)
    {
        kinds.append(i);
    }
    // The standard does not fix how shuffle uses the generator, so another standard library may
    // give another order for the same seed.
    std::shuffle(kinds.begin(), kinds.end(), random_);

    // The bus column stands first of two, in the middle of three.
    const int busColumnIndex = shape_.columns == 3 ? 1 : 0;
    // At least two counters, because unplaced designs put processors and devices in column 1 even
    // when the shape asks for one column.
    QVector<int> rows(std::max(shape_.columns, 2), 0);
    for (const int kind : qAsConst(kinds))
    {
        Placed made;
        made.hub = kind < buses && kind % 2 == 0;
        VLNV vlnv = made.hub ? HUB : BRIDGE;
        if (kind < buses)
        {
            made.column = busColumnIndex;
            // Upstream are the interfaces that drive a bus: masters and the hub's mirrored slaves.
            // Downstream are those that a bus drives: slaves and the hub's mirrored masters. A bus
            // joins one upstream interface to downstream ones.
            made.upstream = made.hub ? numbered("ms", HUB_INTERFACES) : numbered("m", HUB_INTERFACES);
            made.downstream = made.hub ? numbered("mm", HUB_INTERFACES) : QStringList{"s"};
            made.outputs = numbered("out", 2);
            made.inputs = numbered("in", 2);
        }
        else
        {
            const bool isProcessor = kind < buses + processors;
            vlnv = isProcessor ? (shape_.shownPorts ? SHOWING_PROCESSOR : PROCESSOR)
                               : (shape_.shownPorts ? SHOWING_DEVICE : DEVICE);
            // Left of the bus column of three stand the processors and a third of the devices.
            made.column = shape_.columns == 3 ? (isProcessor || below(3) == 0 ? 0 : 2) : shape_.columns - 1;
            if (!shape_.placed)
            {
                made.column = 1;
            }
            made.upstream = isProcessor ? QStringList{"m0", "m1"} : QStringList{"m0"};
            made.downstream = isProcessor ? QStringList() : QStringList{"s0", "s1"};
            made.outputs = numbered("out", DATA_PORTS);
            // The clock and reset are offered as ordinary inputs, so nets, top-level ports and
            // tie-offs can reach them.
            made.inputs = numbered("in", DATA_PORTS) << "clk"
                                                     << "rst_n";
        }
        // The running size makes the name unique, and cutting at the underscore turns
        // processor_shown into processor. The name must hold no dot, since references are split
        // there.
        made.name = QStringLiteral("%1_%2").arg(vlnv.getName().section('_', 0, 0)).arg(instances_.size());
        made.row = rows[made.column]++;
        design_->getComponentInstances()->append(instance(made.name, vlnv));
        instances_.append(made);
    }
}

// Unlike makeInstances, it also fills columns_, the indices into instances_ by column and row,
// which connectAcross and takeInputFrom depend on.
void DesignGenerator::makeCrowdedInstances()
{
    const int columns = shape_.crowding == Crowding::COLUMN_TO_TOP ? 1 : 2;
    for (int column = 0; column < columns; ++column)
    {
        columns_.append(QList<int>());
    }
    for (int i = 0; i < shape_.instances; ++i)
    {
        Placed made;
        made.hub = false;
        // The first half goes left, with the odd one: of 45 instances, 0 to 22 stand in column 0
        // and 23 to 44 in column 1.
        made.column = columns == 1 || i < (shape_.instances + 1) / 2 ? 0 : 1;
        VLNV vlnv;
        if (shape_.crowding == Crowding::MIXED_HEIGHTS)
        {
            const int ports = BLOCK_PORTS[below(int(std::size(BLOCK_PORTS)))];
            vlnv = blockVlnv(ports);
            made.outputs = numbered("out", ports / 2);
            made.inputs = numbered("in", ports / 2);
        }
        else
        {
            const bool isProcessor = below(3) == 0;
            vlnv = isProcessor ? PROCESSOR : DEVICE;
            made.upstream = isProcessor ? QStringList {"m0", "m1"} : QStringList {"m0"};
            made.downstream = isProcessor ? QStringList() : QStringList {"s0", "s1"};
            made.outputs = numbered("out", DATA_PORTS);
            made.inputs = numbered("in", DATA_PORTS);
        }
        made.name = QStringLiteral("%1_%2").arg(vlnv.getName().section('_', 0, 0)).arg(i);
        made.row = columns_[made.column].size();
        columns_[made.column].append(instances_.size());
        design_->getComponentInstances()->append(instance(made.name, vlnv));
        instances_.append(made);
    }
}

// Without placement it returns before centres_ is filled, and the empty list later tells the
// top-level steps to store no positions either.
void DesignGenerator::makeColumns()
{
    if (!shape_.placed)
    {
        return;
    }
    QList<QPair<QString, ColumnTypes::ColumnContentType>> columns{{"IO", ColumnTypes::IO}};
    if (shape_.crowding == Crowding::WIRED_ACROSS || shape_.crowding == Crowding::MIXED_HEIGHTS)
    {
        columns.append({{"Left", ColumnTypes::COMPONENTS}, {"Right", ColumnTypes::COMPONENTS}});
    }
    else if (shape_.columns == 1)
    {
        columns.append({"Components", ColumnTypes::COMPONENTS});
    }
    else if (shape_.columns == 2)
    {
        columns.append({{"Buses", ColumnTypes::BUSES}, {"Components", ColumnTypes::COMPONENTS}});
    }
    else
    {
        columns.append({{"Processors", ColumnTypes::COMPONENTS}, {"Buses", ColumnTypes::BUSES},
            {"Devices", ColumnTypes::COMPONENTS}});
    }
    columns.append({"IO", ColumnTypes::IO});

    int left = 0;
    for (const auto& wanted : qAsConst(columns))
    {
        const int width = wanted.second == ColumnTypes::IO ? IO_WIDTH : shape_.columnWidth;
        auto column = QSharedPointer<ColumnDesc>::create(wanted.first, wanted.second, 0, width);
        column->setPosition(unsigned(left));
        design_->addColumn(column);
        // Collects the middle of each column from left to right: an IO column of width 119
        // starting at 0 has its centre at 59, and the next column starts at 120. The first and
        // last entries are thus the two IO columns.
        centres_.append(left + width / 2);
        left += slotWidth(width);
    }

    for (const QSharedPointer<ComponentInstance>& made : *design_->getComponentInstances())
    {
        const Placed* where = placed(made->getInstanceName());
        // The shift by one skips the left IO column, which the instances' column numbers don't
        // count. Row 2 lands at y = 60 + 2 * 200 = 460.
        made->setPosition(QPointF(centres_.at(where->column + 1), 60 + where->row * ROW_SPACING));
    }
}

// Acts only on two of the crowdings. Connection names use the current length of the list, which is
// unique as long as connections are only added while it runs.
void DesignGenerator::connectAcross()
{
    if (shape_.crowding == Crowding::WIRED_ACROSS)
    {
        const int right = columns_.at(1).size();
        for (const int index : columns_.at(0))
        {
            for (int i = 0; i < shape_.crossLines && !instances_.at(index).outputs.isEmpty(); ++i)
            {
                Placed& driver = instances_[index];
                // With 20 rows on the right, a driver in row 3 aims at 3 + 6 plus 0 to 10, so rows
                // 9 to 19; rows past the end wrap round. The input is claimed before the output,
                // so a column without free inputs ends the step with the driver's list untouched.
                const QString input = takeInputFrom(1, driver.row + right / 3 + below(right / 2 + 1));
                if (input.isEmpty())
                {
                    return;
                }
                const QString output = driver.name + "." + driver.outputs.takeFirst();
                design_->getAdHocConnections()->append(
                    adHocConnection(QStringLiteral("across_%1").arg(design_->getAdHocConnections()->size()),
                        {output, input}));
            }
        }
    }
    else if (shape_.crowding == Crowding::MIXED_HEIGHTS)
    {
        for (int index = 0; index < instances_.size(); ++index)
        {
            // Goes on until the driver has no outputs left; the step as a whole ends as soon as a
            // chosen column has no free input.
            while (!instances_.at(index).outputs.isEmpty())
            {
                const Placed& driver = instances_.at(index);
                // Half of the lines to the other column, the others far along the driver's own.
                const int column = below(2) == 0 ? 1 - driver.column : driver.column;
                const int rows = columns_.at(column).size();
                // In the driver's own column of 15 rows the target lies 5 to 10 rows further on,
                // wrapping at the end; in the other column it may be any row.
                const int row = column == driver.column ? driver.row + rows / 3 + below(rows / 3 + 1) : below(rows);
                const QString input = takeInputFrom(column, row);
                if (input.isEmpty())
                {
                    return;
                }
                const QString output = driver.name + "." + instances_[index].outputs.takeFirst();
                design_->getAdHocConnections()->append(
                    adHocConnection(QStringLiteral("far_%1").arg(design_->getAdHocConnections()->size()),
                        {output, input}));
            }
        }
    }
}

void DesignGenerator::connectEachToTheTop()
{
    if (shape_.crowding != Crowding::COLUMN_TO_TOP)
    {
        return;
    }
    for (Placed& wired : instances_)
    {
        // The number is the count of ports the top already has, which grows with each call, so the
        // names differ. An input is there to take because connectAcross does nothing for this
        // crowding and each instance starts with DATA_PORTS of them.
        addTopPort(top_->getPorts()->size(), true, {wired.name + "." + wired.inputs.takeFirst()});
    }
}

// findInterface only looks, so both ends are taken once a pair is certain, and a start without a
// partner stays free. The first failure ends the step, leaving fewer buses than the shape asks
// for.
void DesignGenerator::connectBuses()
{
    for (int i = 0; i < shape_.buses; ++i)
    {
        const QString start = findInterface(true, {}, false);
        // Passing isHub(start) keeps hubs from being joined to hubs. The guard for an empty start
        // is needed because isHub looks up the instance without a check.
        const QString second = start.isEmpty() ? QString() : findInterface(false, instancesOf({start}), isHub(start));
        if (second.isEmpty())
        {
            return;
        }
        take(start);
        take(second);
        auto interconnection = connection(QStringLiteral("bus_%1").arg(i), start, second);
        if (i < shape_.threeWayBuses)
        {
            // Another downstream interface on the same bus, from an instance not yet on it.
            // Finding none leaves a plain two-way bus.
            const QString third = findInterface(false, instancesOf({start, second}), isHub(start));
            if (!third.isEmpty())
            {
                take(third);
                interconnection->getActiveInterfaces()->append(activeInterface(third));
            }
        }
        design_->getInterconnections()->append(interconnection);
    }
}

void DesignGenerator::connectTopBusInterfaces()
{
    for (int i = 0; i < shape_.topBusInterfaces; ++i)
    {
        const bool upstream = below(2) == 0;
        const QString start = findInterface(upstream, {}, false);
        if (start.isEmpty())
        {
            return;
        }
        take(start);
        // The top's interface stands for the instance's in the design above: of the same mode.
        const QString end = start.section('.', 1);
        // The two-letter prefixes are tested first, since mm0 and ms0 also start with m and would
        // pass for masters.
        General::InterfaceMode mode = end.startsWith("mm") ? General::MIRROREDMASTER
            : end.startsWith("ms")                         ? General::MIRROREDSLAVE
            : end.startsWith('m')                          ? General::MASTER
                                                           : General::SLAVE;
        const QString name = QStringLiteral("bus_top_%1").arg(i);
        top_->getBusInterfaces()->append(busInterface(name, mode));
        auto interconnection = connection(name + "_link", start, name);
        if (i < shape_.topBusesWithInstance)
        {
            // Looks on the opposite side from the start, so that the instances' ends on the bus
            // still form an upstream and downstream pair.
            const QString further = findInterface(!upstream, instancesOf({start}), isHub(start));
            if (!further.isEmpty())
            {
                take(further);
                interconnection->getActiveInterfaces()->append(activeInterface(further));
            }
        }
        design_->getInterconnections()->append(interconnection);
        if (!centres_.isEmpty())
        {
            // Below the top-level ports, on the left and the right by turns, facing the instances.
            const bool left = i % 2 == 0;
            // connectTopPorts runs later, so the rows it may use are reserved through topPorts;
            // topPortRows_ covers ports already placed by connectEachToTheTop. With 10 ports and
            // none placed, interface 2 is the second on the left and gets row 10 + 1 = 11.
            const int row = std::max(shape_.topPorts, topPortRows_[left ? 0 : 1]) + i / 2;
            design_->getVendorExtensions()->append(QSharedPointer<InterfaceGraphicsData>::create(name,
                QPointF(left ? centres_.first() : centres_.last(), 60 + row * std::max(shape_.topPortSpacing, 40)),
                QVector2D(left ? 1 : -1, 0)));
        }
    }
}

void DesignGenerator::connectNets()
{
    // With the upper limit of 8, the inner draw gives a bound of 1 to 7 and the outer one 0 to 6,
    // so nets have 2 to 8 ends.
    const int most = qBound(2, shape_.maxNetEnds, 8);
    for (int i = 0; i < shape_.nets; ++i)
    {
        // Most nets are short: the count is drawn below a bound drawn first.
        const int count = 2 + below(below(most - 1) + 1);
        QStringList ends{takePort(true, {})};
        if (ends.first().isEmpty())
        {
            return;
        }
        while (ends.size() < count)
        {
            // Leaves out every instance already on the net, so a net touches each instance at most
            // once.
            const QString sink = takePort(false, instancesOf(ends));
            if (sink.isEmpty())
            {
                break;
            }
            ends.append(sink);
        }
        // A driver that found no sink gives no net, yet its output stays taken.
        if (ends.size() >= 2)
        {
            design_->getAdHocConnections()->append(adHocConnection(QStringLiteral("net_%1").arg(i), ends));
        }
    }
}

void DesignGenerator::connectTopPorts()
{
    const int most = qBound(2, shape_.maxNetEnds, 8);
    for (int i = 0; i < shape_.topPorts; ++i)
    {
        const bool input = below(2) == 0;
        // An input drives instances' inputs; an output is driven by an instance's output and may
        // feed inputs besides.
        QStringList ends;
        if (!input)
        {
            ends.append(takePort(true, {}));
        }
        const int count = ends.size() + (input ? 1 + below(below(most - 1) + 1) : below(2));
        // An empty answer from takePort is kept in the list as the sign to stop, and removed
        // afterwards. An output port without a driver starts with that sign, so the loop is
        // skipped, no port is made and its number stays unused.
        while (ends.size() < count && !ends.contains(QString()))
        {
            ends.append(takePort(false, instancesOf(ends)));
        }
        ends.removeAll(QString());
        if (!ends.isEmpty())
        {
            addTopPort(i, input, ends);
        }
    }
}

// Always adds the port and its net; a position is stored only when there are columns and a
// positive spacing. Inputs go to the left IO column and outputs to the right, each side counting
// its own rows.
void DesignGenerator::addTopPort(int number, bool input, const QStringList& ends)
{
    const QString name = QStringLiteral("%1%2").arg(input ? "pad_in" : "pad_out").arg(number);
    top_->getPorts()->append(port(name, input ? DirectionTypes::IN : DirectionTypes::OUT));
    design_->getAdHocConnections()->append(adHocConnection(name + "_net", ends, {name}));
    if (centres_.isEmpty() || shape_.topPortSpacing <= 0)
    {
        return;
    }
    // The group is made with the first stored port, so a design without any has no such extension.
    // It is shared with the design, so records added later show up there too.
    if (!shownTopPorts_)
    {
        shownTopPorts_ = QSharedPointer<CorvenaGroup>::create(QStringLiteral("corvena:adHocVisibilities"));
        design_->getVendorExtensions()->append(shownTopPorts_);
    }
    auto record = QSharedPointer<CorvenaPlaceholder>::create(QStringLiteral("corvena:adHocVisible"));
    record->setAttribute(QStringLiteral("portName"), name);
    record->setAttribute(QStringLiteral("x"), QString::number(input ? centres_.first() : centres_.last()));
    const int row = topPortRows_[input ? 0 : 1]++;
    record->setAttribute(QStringLiteral("y"), QString::number(60 + row * shape_.topPortSpacing));
    shownTopPorts_->addToGroup(record);
}

void DesignGenerator::tieOff()
{
    for (int i = 0; i < shape_.tieOffs; ++i)
    {
        const QString tied = takePort(false, {});
        if (tied.isEmpty())
        {
            return;
        }
        auto connection = adHocConnection(QStringLiteral("tie_%1").arg(i), {tied});
        connection->setTiedValue(i % 2 == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        // Among the nets, as other tools list them.
        const QSharedPointer<QList<QSharedPointer<AdHocConnection>>> connections = design_->getAdHocConnections();
        // The bound is one above the size, so the connection can also land at the very end.
        connections->insert(below(connections->size() + 1), connection);
    }
}

// Picks among instances, not interfaces, so one with many free interfaces is no likelier than one
// with a single one. The interface stays free until take is called.
QString DesignGenerator::findInterface(bool upstream, const QStringList& besides, bool besideHub)
{
    QList<const Placed*> candidates;
    for (const Placed& candidate : qAsConst(instances_))
    {
        const QStringList& free = upstream ? candidate.upstream : candidate.downstream;
        if (!free.isEmpty() && !besides.contains(candidate.name) && !(besideHub && candidate.hub))
        {
            candidates.append(&candidate);
        }
    }
    if (candidates.isEmpty())
    {
        return QString();
    }
    const Placed* chosen = candidates.at(below(candidates.size()));
    return chosen->name + "." + (upstream ? chosen->upstream : chosen->downstream).first();
}

// Tries both lists because the caller doesn't say the side; no instance has the same name in both.
// The reference must name a known instance, as the lookup is not checked.
void DesignGenerator::take(const QString& reference)
{
    Placed* owner = placed(reference.section('.', 0, 0));
    const QString name = reference.section('.', 1);
    owner->upstream.removeOne(name);
    owner->downstream.removeOne(name);
}

// Finds and removes in one step, unlike findInterface. The first entry of besides is the instance
// that the reach is measured from, in rows and whatever the column; a reach of zero or less means
// no limit.
QString DesignGenerator::takePort(bool output, const QStringList& besides)
{
    const Placed* first = besides.isEmpty() ? nullptr : placed(besides.first());
    QList<Placed*> candidates;
    for (Placed& candidate : instances_)
    {
        const QStringList& free = output ? candidate.outputs : candidate.inputs;
        const bool near = !first || shape_.netReach <= 0 || qAbs(candidate.row - first->row) <= shape_.netReach;
        if (!free.isEmpty() && !besides.contains(candidate.name) && near)
        {
            candidates.append(&candidate);
        }
    }
    if (candidates.isEmpty())
    {
        return QString();
    }
    Placed* chosen = candidates.at(below(candidates.size()));
    return chosen->name + "." + (output ? chosen->outputs : chosen->inputs).takeFirst();
}

// Searches down from the row and once round the column: with 20 instances, row 25 starts at 5. An
// empty column skips the loop, so there is no division by zero; the row must not be negative.
QString DesignGenerator::takeInputFrom(int column, int row)
{
    const QList<int>& stacked = columns_.at(column);
    for (int i = 0; i < stacked.size(); ++i)
    {
        Placed& candidate = instances_[stacked.at((row + i) % stacked.size())];
        if (!candidate.inputs.isEmpty())
        {
            return candidate.name + "." + candidate.inputs.takeFirst();
        }
    }
    return QString();
}

// Keeps the order, which takePort relies on to find the first end of a net.
QStringList DesignGenerator::instancesOf(const QStringList& references)
{
    QStringList names;
    for (const QString& reference : references)
    {
        names.append(reference.section('.', 0, 0));
    }
    return names;
}

bool DesignGenerator::isHub(const QString& reference)
{
    return placed(reference.section('.', 0, 0))->hub;
}

// The pointer leads into instances_ and holds only while nothing is appended, which is so once the
// instances are made. An unknown name gives null.
DesignGenerator::Placed* DesignGenerator::placed(const QString& name)
{
    for (Placed& candidate : instances_)
    {
        if (candidate.name == name)
        {
            return &candidate;
        }
    }
    return nullptr;
}

// Gives 0 to bound - 1. A bound of zero or less gives 0 without a draw, so it does not shift the
// later ones.
int DesignGenerator::below(int bound)
{
    return bound > 0 ? int(random_() % unsigned(bound)) : 0;
}
