// The memory graph builder over documents in an in-memory library: the hierarchy walk, the
// memory items with their values, the interfaces and the edges inside and between instances.

#include "MemoryFixtures.h"

#include "support/FakeLibrary.h"

#include <designeditors/memorydesigner/MemoryGraphBuilder.h>

#include <QtTest>

#include <functional>

using namespace MemoryFixtures;

using ComponentSetup = std::function<void(const QSharedPointer<Component>&)>;
// Sets up small components, designs and configurations with the fixture helpers, runs
// MemoryGraphBuilder over them with a FakeLibrary, and compares the graph, mostly written out as
// text lines, with expected lists. The order of those lines is part of the expectation, so a
// change in the order of the walk fails tests as surely as a wrong value. Many data rows carry a
// ComponentSetup, a closure that fills an otherwise bare component just before the build;
// declaring it as a metatype lets it be the type of a test data column. Component tests build
// their component as the top, while the edge tests place it inside a design, because the top gets
// no internal edges.
Q_DECLARE_METATYPE(ComponentSetup)

class tst_MemoryGraphBuilder : public QObject
{
    Q_OBJECT

private slots:
    void nullComponentGivesEmptyGraph();

    void memoryItems_data();
    void memoryItems();
    void arraysPastTheBoundAreOneItem_data();
    void arraysPastTheBoundAreOneItem();
    void arraysShareOneBudget_data();
    void arraysShareOneBudget();

    void interfaces_data();
    void interfaces();

    void edgesInsideInstance_data();
    void edgesInsideInstance();
    void topGetsNoInternalEdges();

    void viewRule_data();
    void viewRule();
    void designResolution_data();
    void designResolution();

    void systemGolden();
    void interconnectionEnds();
    void rebuildSeesChangedParameters();

    void selfContainingHierarchyEnds_data();
    void selfContainingHierarchyEnds();
};

namespace
{
const QString MEM = QStringLiteral("acme:ip:mem:1.0");
// The prefix of the item identifiers: the VLNV with dots, then the instance's uuid, then its name.
// The top component has no instance in a design, and both its uuid and its name are "top".
const QString P = QStringLiteral("acme.ip.mem.1.0.top.top");
const QString DUT = QStringLiteral("acme:ip:dut:1.0");
// The same prefix for a component that a design instantiates as "u": addInstance() gives it the
// uuid "uuid-u".
const QString U = QStringLiteral("acme.ip.dut.1.0.uuid-u.u");

// Walks depth first and takes a parent before its children, so the registers come out in graph
// order. Remaps are child items of their map, so their registers are reached by the same
// recursion, after those of the map's own blocks.
void collectRegisters(const QSharedPointer<MemoryItem>& item, QVector<QSharedPointer<MemoryItem>>& registers)
{
    if (item->getType() == QLatin1String("register"))
    {
        registers.append(item);
    }
    for (const QSharedPointer<MemoryItem>& child : item->getChildItems())
    {
        collectRegisters(child, registers);
    }
}

// The registers of the top's memories in graph order, one line for each run of items of one name:
// the name, the number of items, and the elements an item stands for when it stands for several.
QStringList registerRuns(const QSharedPointer<MemoryGraph>& graph)
{
    QVector<QSharedPointer<MemoryItem>> registers;
    for (const QSharedPointer<MemoryItem>& memory : graph->getInstances().first()->getMemories())
    {
        collectRegisters(memory, registers);
    }
    QStringList runs;
    // Starting at next makes each run begin where the last one ended. The inner loop begins with
    // next equal to first and an item has its own name, so next moves on by at least one and the
    // loop ends.
    for (int first = 0, next = 0; first < registers.size(); first = next)
    {
        const QSharedPointer<MemoryItem> item = registers.at(first);
        // The elements of an expanded array share one name, as the index is not part of it, so
        // they fall into one run: 4096 items of register a give "a 4096". Two neighbouring
        // registers of the same name would merge too, hence the distinct names in the rows.
        while (next < registers.size() && registers.at(next)->getName() == item->getName())
        {
            ++next;
        }
        runs.append(item->getName() + QLatin1Char(' ') + QString::number(next - first) +
            (item->getElementCount().isEmpty() ? QString() : " n=" + item->getElementCount()));
    }
    return runs;
}

// Makes a new builder for each call, so nothing a builder may keep can pass between builds. The
// tests about building twice hold one builder of their own instead.
QSharedPointer<MemoryGraph> buildTop(const QSharedPointer<Component>& top, const QString& view,
    FakeLibrary& library)
{
    MemoryGraphBuilder builder(&library);
    return builder.createGraph(top, view);
}
}

void tst_MemoryGraphBuilder::nullComponentGivesEmptyGraph()
{
    FakeLibrary library;
    MemoryGraphBuilder builder(&library);
    const auto graph = builder.createGraph(QSharedPointer<Component>(), "rtl");

    // The caller gets an empty graph rather than a null pointer, and not even a "top" instance is
    // made.
    QVERIFY(graph);
    QVERIFY(graph->getInstances().isEmpty() && graph->getInterfaces().isEmpty() && graph->getEdges().isEmpty());
}

// An expected line gives the item's type and identifier, then address (a), range (r), width (w),
// size (s), offset (o) and address unit bits (aub); a value the item does not have is left blank.
// Two spaces of indentation stand for one level of child items.
void tst_MemoryGraphBuilder::memoryItems_data()
{
    QTest::addColumn<ComponentSetup>("setup");
    QTest::addColumn<QStringList>("expected");

    // A field's address is that of its register plus the whole address units in its bit offset,
    // and its own offset is what remains: bit 12 with 8 bits per unit gives 4 + 12 / 8 = 5 and 12
    // % 8 = 4.
    QTest::newRow("map without address unit bits shows 8")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               const auto reg = addRegister(addBlock(addMap(c, "regs"), "b", "0", "16"), "r", "4", "32");
               addField(reg, "f", "12", "4");
           })
        << QStringList({"memoryMap " + P + ".regs a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".regs.b a=0 r=16 w=32 s= o= aub=8",
               "    register " + P + ".regs.b.r a=4 r= w= s=32 o= aub=8",
               "      field " + P + ".regs.b.r.f a=5 r= w=4 s= o=4 aub=8"});

    // The first element lies at block plus register offset, 16 + 4 = 20, and the next ones follow
    // at 32 / 8 = 4 units: 24, 28, 32. The field at bit 7 stays in the first unit of its element,
    // so it shares the element's address.
    QTest::newRow("register array elements follow at size over aub")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               const auto reg = addRegister(addBlock(addMap(c, "m", "8"), "b", "16", "64"), "r", "4", "32", "4");
               addField(reg, "f", "7", "1");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.b a=16 r=64 w=32 s= o= aub=8",
               "    register " + P + ".m.b.r[0] a=20 r= w= s=32 o= aub=8",
               "      field " + P + ".m.b.r[0].f a=20 r= w=1 s= o=7 aub=8",
               "    register " + P + ".m.b.r[1] a=24 r= w= s=32 o= aub=8",
               "      field " + P + ".m.b.r[1].f a=24 r= w=1 s= o=7 aub=8",
               "    register " + P + ".m.b.r[2] a=28 r= w= s=32 o= aub=8",
               "      field " + P + ".m.b.r[2].f a=28 r= w=1 s= o=7 aub=8",
               "    register " + P + ".m.b.r[3] a=32 r= w= s=32 o= aub=8",
               "      field " + P + ".m.b.r[3].f a=32 r= w=1 s= o=7 aub=8"});

    // Mended: one item per element made a graph as large as the dimension, which the file sets.
    QTest::newRow("mended: an array past the bound is one item for all its elements")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               // The range is 2^42 and the dimension 2^40, so the single item is named by its
               // index range, 0 to 2^40 - 1, and carries the element count. Its field appears
               // once, at the address it has in element 0.
               const auto block = addBlock(addMap(c, "m", "8"), "b", "16", "'h400_0000_0000");
               addField(addRegister(block, "r", "4", "32", "'h100_0000_0000"), "f", "7", "1");
               // Lies right behind the array, whose 2^40 elements of 4 units begin at offset 4.
               // The item gets 16 + 2^42 + 4 = 4398046511124, so an offset past the block's range
               // is neither cut nor dropped.
               addRegister(block, "after", "'h400_0000_0004", "8");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.b a=16 r=4398046511104 w=32 s= o= aub=8",
               "    register " + P + ".m.b.r[0..1099511627775] a=20 r= w= s=32 o= aub=8 n=1099511627776",
               "      field " + P + ".m.b.r[0..1099511627775].f a=20 r= w=1 s= o=7 aub=8",
               "    register " + P + ".m.b.after a=4398046511124 r= w= s=8 o= aub=8"});

    // A dimension that evaluates to 0 still counts as an array, which is why the item is called
    // zero[0] and not plain zero. With -1 the register disappears altogether. The expression "2-2"
    // shows that the value decides and not the text.
    QTest::newRow("dimension 0 gives one indexed item, negative none")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               const auto block = addBlock(addMap(c, "m"), "b", "0", "8");
               addRegister(block, "zero", "0", "8", "2-2");
               addRegister(block, "negative", "1", "8", "-1");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.b a=0 r=8 w=32 s= o= aub=8",
               "    register " + P + ".m.b.zero[0] a=0 r= w= s=8 o= aub=8"});

    // The register file takes offsets 0 to 3 and gives no item, while the register after it keeps
    // its own offset 4.
    QTest::newRow("register files are skipped")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               const auto block = addBlock(addMap(c, "m"), "b", "0", "8");
               block->getRegisterData()->append(QSharedPointer<RegisterFile>::create("file", "0", "4"));
               addRegister(block, "r2", "4", "8");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.b a=0 r=8 w=32 s= o= aub=8",
               "    register " + P + ".m.b.r2 a=4 r= w= s=8 o= aub=8"});

    // In the tree the remap is a child of the map, listed after the map's blocks, but its
    // identifier hangs directly below the instance: ".rm" and not ".m.rm". It takes the map's 16
    // address unit bits.
    QTest::newRow("remaps lie beside their map, after its blocks")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               const auto map = addMap(c, "m", "16");
               addBlock(map, "b", "0", "4");
               const auto remap = addRemap(map, "rm");
               // Presence is not applied to remaps: this one is still expected, together with its
               // block.
               remap->setIsPresent("0");
               addBlock(remap, "rb", "'h100", "4");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=16",
               "  addressBlock " + P + ".m.b a=0 r=4 w=32 s= o= aub=16",
               "  memoryRemap " + P + ".rm a= r= w= s= o= aub=16",
               "    addressBlock " + P + ".rm.rb a=256 r=4 w=32 s= o= aub=16"});

    // The expression is evaluated first, so a parameter with the value 1 counts as present. Both 2
    // and text that does not evaluate hide the element, and whatever lies below a hidden element
    // goes with it. The address space comes before the map although it is added after it: the
    // builder lists spaces first.
    QTest::newRow("presence empty or exactly 1")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addParameter(c, "uuid_one", "1");
               const auto map = addMap(c, "m");
               addBlock(map, "zero", "0", "1")->setIsPresent("0");
               addBlock(map, "two", "1", "1")->setIsPresent("2");
               addBlock(map, "one", "2", "1")->setIsPresent("1");
               addBlock(map, "byParameter", "3", "1")->setIsPresent("uuid_one");
               addBlock(map, "unparsable", "4", "1")->setIsPresent("maybe");
               const auto block = addBlock(map, "empty", "5", "1");
               addRegister(block, "hidden", "0", "8")->setIsPresent("0");
               addField(addRegister(block, "shown", "0", "8"), "f", "0", "1")->setIsPresent("0");
               addMap(c, "absentMap")->setIsPresent("0");
               addSpace(c, "absentSpace", "4", "8")->setIsPresent("0");
               addSpace(c, "space", "4", "8")->getSegments()->append(
                   QSharedPointer<Segment>::create("absentSegment", "0", "4"));
               // Reaches the segment appended just above, which is the last one of the last space.
               // The space itself stays and is expected without children.
               c->getAddressSpaces()->last()->getSegments()->last()->setIsPresent("0");
           })
        << QStringList({"addressSpace " + P + ".space a=0 r=4 w=8 s= o= aub=",
               "memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.one a=2 r=1 w=32 s= o= aub=8",
               "  addressBlock " + P + ".m.byParameter a=3 r=1 w=32 s= o= aub=8",
               "  addressBlock " + P + ".m.empty a=5 r=1 w=32 s= o= aub=8",
               "    register " + P + ".m.empty.shown a=5 r= w= s=8 o= aub=8"});

    // The space item shows the text "uuid_aub", while its local map and everything below it use
    // the value 16. The field at bit 20 therefore gets 16 + 20 / 16 = 17 with offset 20 % 16 = 4.
    // Segments fill the offset and leave the address blank.
    QTest::newRow("address space: aub kept as text, its local map evaluated")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addParameter(c, "uuid_aub", "16");
               const auto space = addSpace(c, "cpu", "'h1_0000_0000", "32", "uuid_aub");
               space->getSegments()->append(QSharedPointer<Segment>::create("low", "0", "'h4000_0000"));
               space->getSegments()->append(QSharedPointer<Segment>::create("high", "'h4000_0000", "'hC000_0000"));
               const auto local = addLocalMap(space, "local");
               // A local map is listed whatever its presence says, as a remap is.
               local->setIsPresent("0");
               addField(addRegister(addBlock(local, "lb", "'h10", "16"), "r", "0", "32"), "f", "20", "4");
           })
        << QStringList({"addressSpace " + P + ".cpu a=0 r=4294967296 w=32 s= o= aub=uuid_aub",
               "  segment " + P + ".cpu.low a= r=1073741824 w= s= o=0 aub=",
               "  segment " + P + ".cpu.high a= r=3221225472 w= s= o=1073741824 aub=",
               "  memoryMap " + P + ".local a= r= w= s= o= aub=16",
               "    addressBlock " + P + ".local.lb a=16 r=16 w=32 s= o= aub=16",
               "      register " + P + ".local.lb.r a=16 r= w= s=32 o= aub=16",
               "        field " + P + ".local.lb.r.f a=17 r= w=4 s= o=4 aub=16"});

    // An empty range or width of a space stays blank instead of becoming "x". The aub text "x" is
    // shown as it stands, but it gives no number, so the local map falls back to 8.
    QTest::newRow("address space without range, width or usable aub")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addBlock(addLocalMap(addSpace(c, "s", "", "", "x"), "lm"), "b", "0", "4");
           })
        << QStringList({"addressSpace " + P + ".s a=0 r= w= s= o= aub=x",
               "  memoryMap " + P + ".lm a= r= w= s= o= aub=8",
               "    addressBlock " + P + ".lm.b a=0 r=4 w=32 s= o= aub=8"});

    // What fails to evaluate depends on the value: addresses and offsets become 0, address unit
    // bits become 8, and ranges, widths and sizes become the text "x". The dimension 2 does
    // evaluate, so there are two elements, but without a usable size they do not move apart and
    // both stay at address 0.
    QTest::newRow("values that do not evaluate")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               const auto reg = addRegister(addBlock(addMap(c, "m", "x"), "b", "x", "abc", "?"), "r",
                   "nonsense", "x", "2");
               addField(reg, "f", "x", "");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.b a=0 r=x w=x s= o= aub=8",
               "    register " + P + ".m.b.r[0] a=0 r= w= s=x o= aub=8",
               "      field " + P + ".m.b.r[0].f a=0 r= w=x s= o=0 aub=8",
               "    register " + P + ".m.b.r[1] a=0 r= w= s=x o= aub=8",
               "      field " + P + ".m.b.r[1].f a=0 r= w=x s= o=0 aub=8"});

    // Division and remainder follow C++. Bit -12 over 8 gives -1 with remainder -4, so the field
    // lies at 20 - 1 = 19, below its register. With aub -8 the step between elements is 32 / -8 =
    // -4, and bit 12 gives -1 with remainder 4, so the second field lands at -4 - 1 = -5.
    QTest::newRow("negative bit offsets and aub truncate toward zero")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addField(addRegister(addBlock(addMap(c, "m"), "b", "16", "8"), "r", "4", "32"), "f", "-12", "1");
               addField(addRegister(addBlock(addMap(c, "n", "-8"), "b", "0", "8"), "r", "0", "32", "2"),
                   "f", "12", "1");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.b a=16 r=8 w=32 s= o= aub=8",
               "    register " + P + ".m.b.r a=20 r= w= s=32 o= aub=8",
               "      field " + P + ".m.b.r.f a=19 r= w=1 s= o=-4 aub=8",
               "memoryMap " + P + ".n a= r= w= s= o= aub=-8",
               "  addressBlock " + P + ".n.b a=0 r=8 w=32 s= o= aub=-8",
               "    register " + P + ".n.b.r[0] a=0 r= w= s=32 o= aub=-8",
               "      field " + P + ".n.b.r[0].f a=-1 r= w=1 s= o=4 aub=-8",
               "    register " + P + ".n.b.r[1] a=-4 r= w= s=32 o= aub=-8",
               "      field " + P + ".n.b.r[1].f a=-5 r= w=1 s= o=4 aub=-8"});

    // Mended: addresses are signed 64-bit, so a block at 2^31 keeps its place instead of 0.
    QTest::newRow("mended: base past 32 bits keeps its value")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               // The three bases lie below 2^31, at 2^31 and at 2^32. The register checks that the
               // sum is kept wide as well: 2147483648 + 16 = 2147483664.
               const auto map = addMap(c, "m");
               addBlock(map, "lo", "0", "'h4000_0000");
               addRegister(addBlock(map, "hi", "'h8000_0000", "16"), "r", "'h10", "32");
               addBlock(map, "past4G", "'h1_0000_0000", "16");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.lo a=0 r=1073741824 w=32 s= o= aub=8",
               "  addressBlock " + P + ".m.hi a=2147483648 r=16 w=32 s= o= aub=8",
               "    register " + P + ".m.hi.r a=2147483664 r= w= s=32 o= aub=8",
               "  addressBlock " + P + ".m.past4G a=4294967296 r=16 w=32 s= o= aub=8"});

    QTest::newRow("mended: outside 64 bits gives 0")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               const auto map = addMap(c, "m");
               // Twenty digits do not fit in a signed 64-bit number, so the literal itself already
               // gives 0.
               addBlock(map, "huge", "99999999999999999999", "16");
               // The product 8999999999999999991 still fits below 2^63 - 1, so the block keeps it.
               // Adding the register's offset would give 9999999999999999990, which does not fit,
               // and the register gets 0 instead of a wrapped negative address.
               addRegister(addBlock(map, "top", "999999999999999999*9", "16"), "r", "999999999999999999", "8");
           })
        << QStringList({"memoryMap " + P + ".m a= r= w= s= o= aub=8",
               "  addressBlock " + P + ".m.huge a=0 r=16 w=32 s= o= aub=8",
               "  addressBlock " + P + ".m.top a=8999999999999999991 r=16 w=32 s= o= aub=8",
               "    register " + P + ".m.top.r a=0 r= w= s=8 o= aub=8"});
}

void tst_MemoryGraphBuilder::memoryItems()
{
    QFETCH(ComponentSetup, setup);
    QFETCH(QStringList, expected);

    const auto top = component(MEM);
    setup(top);
    FakeLibrary library;
    const auto graph = buildTop(top, QString(), library);

    // Compared before the instance count because a difference in the lines says more about what
    // went wrong. The top has no views here, so it must remain the only instance.
    QCOMPARE(items(graph), expected);
    QCOMPARE(graph->getInstances().size(), 1);
}

void tst_MemoryGraphBuilder::arraysPastTheBoundAreOneItem_data()
{
    QTest::addColumn<QString>("dimension");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("elementCount");
    // The bound itself still expands: 4096 elements give 4096 items without an element count, and
    // 4097 give one item that carries the count. The last row checks that the count survives up to
    // 2^63 - 1.
    QTest::newRow("at the bound: an item per element") << "4096" << 4096 << QString();
    QTest::newRow("one past it: one item") << "4097" << 1 << "4097";
    QTest::newRow("largest signed 64-bit") << "9223372036854775807" << 1 << "9223372036854775807";
}

void tst_MemoryGraphBuilder::arraysPastTheBoundAreOneItem()
{
    QFETCH(QString, dimension);
    const auto top = component(MEM);
    addRegister(addBlock(addMap(top, "m"), "b", "'h100", "'h10000"), "r", "0", "16", dimension);
    FakeLibrary library;
    const auto graph = buildTop(top, QString(), library);

    const auto block = graph->getInstances().first()->getMemories().first()->getChildItems().first();
    const auto registers = block->getChildItems();
    QTEST(int(registers.size()), "items");
    QTEST(registers.first()->getElementCount(), "elementCount");
    // Whether expanded or not, the first item has the address of element 0: the block's base 'h100
    // = 256 plus register offset 0.
    QCOMPARE(registers.first()->getAddress(), QStringLiteral("256"));
    // Elements of 16 bits follow at 2 address units. For 4096 items the last one is at 256 + 2 *
    // 4095 = 8446; for a single item the formula comes down to 256 again, so one line serves all
    // the rows.
    QCOMPARE(registers.last()->getAddress(), QString::number(256 + 2 * (registers.size() - 1)));
}

// The budget is 4096 items for a whole component, counting an expanded array's elements and their
// fields. An array that does not fit in what remains becomes one item.
void tst_MemoryGraphBuilder::arraysShareOneBudget_data()
{
    // Per register, in document order: "map register dimension fields", the map "m/r" being the
    // remap r of m; each map or remap has one block, each field one bit.
    QTest::addColumn<QStringList>("registers");
    // Per register, in graph order: its name, the items it made, and the elements of an item that
    // stands for the whole array.
    QTest::addColumn<QStringList>("expected");

    // Mended: every array within the bound was expanded, however many there were.
    QTest::newRow("mended: an array that takes the budget leaves none to the next")
        << QStringList({"m a 4096 0", "m b 2 0"}) << QStringList({"a 4096", "b 1 n=2"});
    // One field doubles the cost: 2048 * (1 + 1) = 4096, which leaves nothing even for the two
    // elements of b.
    QTest::newRow("mended: the fields of every element count")
        << QStringList({"m a 2048 1", "m b 2 0"}) << QStringList({"a 2048", "b 1 n=2"});
    // Array a would cost 1024 * (1 + 4) = 5120 and is folded into one item. Array b then needs
    // 2048 * 2 = 4096, the whole budget, and is still expanded, so the folded array has spent
    // nothing.
    QTest::newRow("mended: an array past the budget alone leaves it to the next")
        << QStringList({"m a 1024 4", "m b 2048 1"}) << QStringList({"a 1 n=1024", "b 2048"});
    // 4000 + 96 uses up the budget exactly across two maps, so the two elements in the remap of n
    // no longer fit.
    QTest::newRow("mended: the maps and remaps of a component share the budget")
        << QStringList({"m a 4000 0", "n b 96 0", "n/alt c 2 0"}) << QStringList({"a 4000", "b 96", "c 1 n=2"});
    // A plain register and an array of dimension 1 have eight fields apiece, yet the full 4096
    // remain for a. If either were charged, a would be folded.
    QTest::newRow("registers of one element spend nothing")
        << QStringList({"m plain - 8", "m single 1 8", "m a 4096 0"})
        << QStringList({"plain 1", "single 1", "a 4096"});
}

void tst_MemoryGraphBuilder::arraysShareOneBudget()
{
    QFETCH(QStringList, registers);
    const auto top = component(MEM);
    QMap<QString, QSharedPointer<MemoryMap>> maps;
    QMap<QString, QSharedPointer<AddressBlock>> blocks;
    for (const QString& spec : registers)
    {
        const QStringList parts = spec.split(' ');
        const QString content = parts.at(0);
        // "n/alt" splits into the map n and the remap alt, while a plain "n" leaves the second
        // part empty. The map is made first, since a remap can only be added to a map that exists.
        const QString mapName = content.section('/', 0, 0);
        if (!maps.contains(mapName))
        {
            maps.insert(mapName, addMap(top, mapName));
        }
        // Keyed by the whole content, so "n" and "n/alt" get a block apiece, while later registers
        // of the same content join the existing block. QMap sorts its keys, but that does no harm:
        // it is used for lookup only, and the component keeps the order of insertion.
        if (!blocks.contains(content))
        {
            const QString remapName = content.section('/', 1);
            QSharedPointer<MemoryMapBase> holder = maps.value(mapName);
            if (!remapName.isEmpty())
            {
                holder = addRemap(maps.value(mapName), remapName);
            }
            blocks.insert(content, addBlock(holder, "b", "0", "'h10_0000"));
        }
        // "-" passes an empty dimension, which makes a plain register. That differs from dimension
        // 1, an array with one element.
        const auto reg = addRegister(blocks.value(content), parts.at(1), QString(), "32",
            parts.at(2) == QLatin1String("-") ? QString() : parts.at(2));
        for (int i = 0; i < parts.at(3).toInt(); ++i)
        {
            addField(reg, QStringLiteral("f%1").arg(i), QString::number(i), "1");
        }
    }
    FakeLibrary library;
    MemoryGraphBuilder builder(&library);

    QTEST(registerRuns(builder.createGraph(top, QString())), "expected");
    // The budget is the graph's: the next graph has all of it again.
    QTEST(registerRuns(builder.createGraph(top, QString())), "expected");
}

// A line gives the interface's name, its mode, the flags H (hierarchical) and B (bridged) or
// dashes, and the memory it reaches. Masters add their base address and mirrored slaves their
// remap address and range, where they have one.
void tst_MemoryGraphBuilder::interfaces_data()
{
    QTest::addColumn<ComponentSetup>("setup");
    QTest::addColumn<QStringList>("expected");

    const QString D = "acme.ip.dut.1.0.top.top";
    QTest::newRow("master reaches its space, slave its map")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addSpace(c, "cpu", "16", "32");
               addMap(c, "regs");
               addMaster(c, "m", "cpu", "'h10");
               addSlave(c, "s", "regs");
           })
        << QStringList({"top.m master -- mem=addressSpace:" + D + ".cpu base=16",
               "top.s slave -- mem=memoryMap:" + D + ".regs"});
    // The mirrored master does name an existing space, so it is the mode that keeps it from
    // reaching memory and not a missing reference.
    QTest::newRow("system, monitor and mirrored master reach nothing")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addSpace(c, "cpu", "16", "32");
               addInterface(c, "sys", General::SYSTEM);
               addInterface(c, "mon", General::MONITOR);
               const auto mirroredMaster = addInterface(c, "mm", General::MIRROREDMASTER);
               mirroredMaster->setMaster(QSharedPointer<MasterInterface>::create());
               mirroredMaster->getMaster()->setAddressSpaceRef("cpu");
           })
        << QStringList({"top.sys system -- mem=", "top.mon monitor -- mem=", "top.mm mirroredMaster -- mem="});
    // The name is looked up among all the memories of the component, whatever the mode: even a
    // master, which normally names a space, gets the map.
    QTest::newRow("a map beats a space of the same name")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addSpace(c, "shared", "16", "32");
               addMap(c, "shared");
               addMaster(c, "m", "shared");
               addSlave(c, "s", "shared");
           })
        << QStringList({"top.m master -- mem=memoryMap:" + D + ".shared base=0",
               "top.s slave -- mem=memoryMap:" + D + ".shared"});
    // A space that is not present cannot be reached, although the component still holds it. The
    // base address that does not evaluate is shown as "x", whereas an item's address would become
    // 0.
    QTest::newRow("references naming nothing, names case-sensitive")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addSpace(c, "absent", "16", "32")->setIsPresent("0");
               addMap(c, "Regs");
               addMaster(c, "m", "absent", "x");
               addSlave(c, "s", "regs");
           })
        << QStringList({"top.m master -- mem= base=x", "top.s slave -- mem="});
    // Of two remap addresses only 'h1000 = 4096 is used, with the range 'h100 = 256. Without a
    // remap address the range alone is not shown either.
    QTest::newRow("mirrored slave takes the first remap address")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addMirroredSlave(c, "two", {"'h1000", "'h2000"}, "'h100");
               addMirroredSlave(c, "none", {}, "16");
           })
        << QStringList({"top.two mirroredSlave -- mem= remap=4096/256", "top.none mirroredSlave -- mem="});
}

void tst_MemoryGraphBuilder::interfaces()
{
    QFETCH(ComponentSetup, setup);
    QFETCH(QStringList, expected);

    const auto top = component(DUT);
    setup(top);
    FakeLibrary library;
    // The qualification is needed: inside the class, the test method interfaces() hides the
    // fixture function of the same name.
    QCOMPARE(MemoryFixtures::interfaces(buildTop(top, QString(), library)), expected);
}

void tst_MemoryGraphBuilder::edgesInsideInstance_data()
{
    QTest::addColumn<ComponentSetup>("setup");
    QTest::addColumn<QStringList>("expectedInterfaces");
    QTest::addColumn<QStringList>("expectedEdges");

    // The edges form a star and not a full mesh: a - b and a - c, but no b - c. Names that match
    // no interface are passed over, so "c, zz, a" still joins c to a. A channel left with fewer
    // than two interfaces gives no edge.
    QTest::newRow("channel joins its first interface to each other")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               for (const QString name : {"a", "b", "c"})
               {
                   addInterface(c, name, General::MIRROREDMASTER);
               }
               addChannel(c, "ch", {"a", "b", "c"});
               addChannel(c, "withMissing", {"c", "zz", "a"});
               addChannel(c, "empty", {});
               addChannel(c, "missingFirst", {"zz", "a"});
           })
        << QStringList({"u.a mirroredMaster -- mem=", "u.b mirroredMaster -- mem=", "u.c mirroredMaster -- mem="})
        << QStringList({"ch: u.a - u.b", "ch: u.a - u.c", "withMissing: u.c - u.a"});
    // The edge is named after the slave, and the edges follow the order of its bridge list, m3
    // before m1, rather than the order of the interfaces. The bridge to m2 leads nowhere, but S is
    // still marked through m1.
    QTest::newRow("bridges mark both ends, missing masters make nothing")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addMaster(c, "m1", "");
               addSlave(c, "S", "", {"m1", "m2"});
               addMaster(c, "m3", "");
               addSlave(c, "T", "", {"m3", "m1"});
           })
        << QStringList({"u.m1 master -B mem= base=0", "u.S slave -B mem=", "u.m3 master -B mem= base=0",
               "u.T slave -B mem="})
        << QStringList({"S_bridge: u.S - u.m1", "T_bridge: u.T - u.m3", "T_bridge: u.T - u.m1"});
    // A local map is drawn as an edge from a vertex to itself. The master that refers to the space
    // provides the vertex for cpu. No master refers to dsp, so an interface with an empty mode is
    // made for it, which explains the two blanks in its line.
    QTest::newRow("local maps: the master's vertex, else a space interface")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addLocalMap(addSpace(c, "cpu", "16", "32"), "lm");
               addLocalMap(addSpace(c, "dsp", "16", "32"), "lm2");
               addLocalMap(addSpace(c, "gone", "16", "32"), "lm3");
               // The last space is "gone", so neither a vertex nor an edge may appear for its
               // local map.
               c->getAddressSpaces()->last()->setIsPresent("0");
               addMaster(c, "m", "cpu");
           })
        << QStringList({"u.m master -- mem=addressSpace:" + U + ".cpu base=0",
               "u.dsp interface  -- mem=addressSpace:" + U + ".dsp"})
        << QStringList({"cpu_to_local_memory_map_lm: u.m - u.m",
               "dsp_to_local_memory_map_lm2: u.dsp interface - u.dsp interface"});
    // The setup adds the local map first and the channel last, the reverse of the expected edges,
    // so the order can only come from the builder.
    QTest::newRow("order: channels, bridges, local maps")
        << ComponentSetup([](const QSharedPointer<Component>& c) {
               addLocalMap(addSpace(c, "cpu", "16", "32"), "lm");
               addMaster(c, "m", "cpu");
               addSlave(c, "s", "", {"m"});
               addChannel(c, "ch", {"s", "m"});
           })
        << QStringList({"u.m master -B mem=addressSpace:" + U + ".cpu base=0", "u.s slave -B mem="})
        << QStringList({"ch: u.s - u.m", "s_bridge: u.s - u.m", "cpu_to_local_memory_map_lm: u.m - u.m"});
}

void tst_MemoryGraphBuilder::edgesInsideInstance()
{
    QFETCH(ComponentSetup, setup);
    QFETCH(QStringList, expectedInterfaces);
    QFETCH(QStringList, expectedEdges);

    // The component under test has to sit below a top to get its internal edges. The top itself is
    // passed straight to the builder and need not be in the library; its design and the
    // instantiated component are looked up there.
    const auto dut = component(DUT);
    setup(dut);
    const auto top = component("acme:sys:top:1.0");
    addHierarchicalView(top, "rtl", "acme:sys:top.design:1.0");
    const auto topDesign = design("acme:sys:top.design:1.0");
    addInstance(topDesign, "u", DUT);
    FakeLibrary library;
    library.add(dut);
    library.add(topDesign);

    const auto graph = buildTop(top, "rtl", library);
    QCOMPARE(MemoryFixtures::interfaces(graph), expectedInterfaces);
    QCOMPARE(edges(graph), expectedEdges);
}

void tst_MemoryGraphBuilder::topGetsNoInternalEdges()
{
    const auto top = component(DUT);
    addLocalMap(addSpace(top, "dsp", "16", "32"), "lm");
    addMaster(top, "m", "");
    addSlave(top, "s", "", {"m"});
    addChannel(top, "ch", {"s", "m"});
    FakeLibrary library;

    const auto graph = buildTop(top, QString(), library);
    // Without the bridge step the flags stay down as well, and no extra interface is made for the
    // space dsp, which has a local map but no master.
    QCOMPARE(MemoryFixtures::interfaces(graph), QStringList({"top.m master -- mem= base=0", "top.s slave -- mem="}));
    QVERIFY(graph->getEdges().isEmpty());
}

// A view is written "name:kind", and "hier" makes one that leads to the design while "flat" makes
// one without. An empty view name works only where there is exactly one view to choose.
void tst_MemoryGraphBuilder::viewRule_data()
{
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<bool>("followed");

    QTest::newRow("empty name follows the only view") << QStringList({"rtl:hier"}) << "" << true;
    QTest::newRow("empty name with two views follows none") << QStringList({"rtl:hier", "sim:flat"}) << "" << false;
    QTest::newRow("named view") << QStringList({"sim:flat", "rtl:hier"}) << "rtl" << true;
    QTest::newRow("view names are case-sensitive") << QStringList({"rtl:hier"}) << "RTL" << false;
    QTest::newRow("flat view") << QStringList({"rtl:flat"}) << "rtl" << false;
    QTest::newRow("no views") << QStringList() << "" << false;
    // The first view of that name decides. It is flat, and the hierarchical one behind it is not
    // tried.
    QTest::newRow("first view of a repeated name") << QStringList({"rtl:flat", "rtl:hier"}) << "rtl" << false;
}

void tst_MemoryGraphBuilder::viewRule()
{
    QFETCH(QStringList, views);
    QFETCH(QString, viewName);
    QFETCH(bool, followed);

    const auto top = component("acme:sys:top:1.0");
    addMaster(top, "m", "");
    for (const QString& view : views)
    {
        if (view.endsWith(":hier"))
        {
            addHierarchicalView(top, view.section(':', 0, 0), "acme:sys:d:1.0");
        }
        else
        {
            addFlatView(top, view.section(':', 0, 0));
        }
    }
    const auto leaf = component("acme:ip:leaf:1.0");
    addSlave(leaf, "s");
    const auto topDesign = design("acme:sys:d:1.0");
    addInstance(topDesign, "u", "acme:ip:leaf:1.0");
    FakeLibrary library;
    library.add(leaf);
    library.add(topDesign);

    const auto graph = buildTop(top, viewName, library);
    // The design holds one leaf, so following it shows as a second instance.
    QCOMPARE(graph->getInstances().size(), followed ? 2 : 1);
    // No interconnection touches m, so the flag comes from entering the design alone and not from
    // a connection across the boundary.
    QCOMPARE(graph->getInterfaces().first()->isHierarchical(), followed);
    // The name is recorded as it was asked for: "RTL" stays although no such view exists, and an
    // empty name stays empty even where the only view was followed.
    QCOMPARE(graph->getInstances().first()->getActiveView(), viewName);
}

// The names of the instances tell which design was read: d1 holds "fromInstantiation" and d2, the
// configuration's design, holds "fromConfiguration". The view at the end of a line tells whether
// the configuration was read too.
void tst_MemoryGraphBuilder::designResolution_data()
{
    QTest::addColumn<QString>("designInstantiationRef");
    QTest::addColumn<QString>("designRef");
    QTest::addColumn<QString>("configurationRef");
    QTest::addColumn<QStringList>("expected");

    const QString d1 = "acme:sys:d1:1.0";
    const QString d2 = "acme:sys:d2:1.0";
    const QString c = "acme:sys:c:1.0";
    const QString missing = "acme:sys:missing:1.0";
    const QString top = "top acme:sys:top:1.0 top view=rtl";

    // Only the design comes from the instantiation: the configuration still supplies the active
    // view v.
    QTest::newRow("design instantiation beats the configuration's design") << "di" << d1 << c
        << QStringList({top, "fromInstantiation acme:ip:leaf:1.0 uuid-fromInstantiation view=v"});
    QTest::newRow("configuration supplies the design") << "" << "" << c
        << QStringList({top, "fromConfiguration acme:ip:leaf:1.0 uuid-fromConfiguration view=v"});
    // The component does have the instantiation "di", but the view asks for "nope", so the
    // reference counts as absent and the configuration's design is used.
    QTest::newRow("view names no existing design instantiation") << "nope" << d1 << c
        << QStringList({top, "fromConfiguration acme:ip:leaf:1.0 uuid-fromConfiguration view=v"});
    QTest::newRow("configuration missing: design only, no active views") << "di" << d1 << missing
        << QStringList({top, "fromInstantiation acme:ip:leaf:1.0 uuid-fromInstantiation view="});
    QTest::newRow("configuration missing and no design instantiation") << "" << "" << missing
        << QStringList({top});
    // A fallback happens only when no design instantiation is found. Here one is found, its
    // document is not in the library, and the walk stops at the top.
    QTest::newRow("design missing: the configuration's design is not tried") << "di" << missing << c
        << QStringList({top});
}

void tst_MemoryGraphBuilder::designResolution()
{
    QFETCH(QString, designInstantiationRef);
    QFETCH(QString, designRef);
    QFETCH(QString, configurationRef);
    QFETCH(QStringList, expected);

    const auto top = component("acme:sys:top:1.0");
    const auto view = QSharedPointer<View>::create("rtl");
    view->setDesignInstantiationRef(designInstantiationRef);
    // An empty reference leaves the component without a design instantiation, which is a different
    // case from one that refers to a missing design.
    if (!designRef.isEmpty())
    {
        const auto instantiation = QSharedPointer<DesignInstantiation>::create("di");
        instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(
            vlnv(VLNV::DESIGN, designRef)));
        top->getDesignInstantiations()->append(instantiation);
    }
    const auto configurationInstantiation = QSharedPointer<DesignConfigurationInstantiation>::create("dci");
    configurationInstantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGNCONFIGURATION, configurationRef)));
    top->getDesignConfigurationInstantiations()->append(configurationInstantiation);
    view->setDesignConfigurationInstantiationRef("dci");
    top->getViews()->append(view);

    const auto d1 = design("acme:sys:d1:1.0");
    addInstance(d1, "fromInstantiation", "acme:ip:leaf:1.0");
    const auto d2 = design("acme:sys:d2:1.0");
    addInstance(d2, "fromConfiguration", "acme:ip:leaf:1.0");
    FakeLibrary library;
    library.add(d1);
    library.add(d2);
    // Gives both instance names the view "v", so the active view shows up whichever design was
    // chosen. The leaf has no view of that name, and the name is recorded all the same.
    library.add(configuration("acme:sys:c:1.0", "acme:sys:d2:1.0",
        {{"fromInstantiation", "v"}, {"fromConfiguration", "v"}}));
    library.add(component("acme:ip:leaf:1.0"));

    QCOMPARE(instances(buildTop(top, "rtl", library)), expected);
}

namespace
{
// A system of two levels: a processor, a channel, a memory and a subsystem (chosen by the
// configuration among two views) holding a bridge, a RAM, a DSP with a local memory map and an
// instance whose component is missing and one whose reference names a design. The subsystem's
// design has no configuration.
void addSystem(FakeLibrary& library, QSharedPointer<Component>& top)
{
    // The top goes back through the reference parameter and is not added to the library.
    top = component("acme:sys:soc:1.0");
    addParameter(top, "uuid_base", "'h1000");
    addSlave(top, "ext");
    addHierarchicalView(top, "rtl", "acme:sys:soc.design:1.0", "acme:sys:soc.config:1.0");

    const auto cpu = component("acme:ip:cpu:1.0");
    addParameter(cpu, "uuid_cpu_base", "0");
    addSpace(cpu, "cpu_space", "'h1_0000_0000", "32", "8");
    // No master refers to scratch, so its local map needs an interface made for the space,
    // "scratch interface".
    addBlock(addLocalMap(addSpace(cpu, "scratch", "'h100", "32", "8"), "scratch_map"), "buf", "0", "'h100");
    addMaster(cpu, "m", "cpu_space", "uuid_cpu_base");
    addFlatView(cpu, "rtl");

    const auto bus = component("acme:ip:bus:1.0");
    addInterface(bus, "mm", General::MIRROREDMASTER);
    addMirroredSlave(bus, "ms0", {"0", "'h8000_0000"}, "'h4000_0000");
    addMirroredSlave(bus, "ms1", {"'h4000_0000"}, "'h4000_0000");
    addChannel(bus, "ch", {"mm", "ms0", "ms1"});

    const auto mem = component("acme:ip:mem:1.0");
    const auto regs = addMap(mem, "regs", "8");
    addField(addRegister(addBlock(regs, "ctrl", "0", "'h100"), "status", "'h4", "32", "2"), "ready", "0", "1");
    addBlock(regs, "spare", "'h100", "'h100")->setIsPresent("0");
    addSlave(mem, "s", "regs");

    const auto sub = component("acme:sys:sub:1.0");
    addParameter(sub, "uuid_sub_off", "0");
    addSlave(sub, "s");
    // Added before the hierarchical view, so that "rtl" can only be picked by name, through the
    // configuration.
    addFlatView(sub, "flat");
    addHierarchicalView(sub, "rtl", "acme:sys:sub.design:1.0");

    const auto bridge = component("acme:ip:bridge:1.0");
    addParameter(bridge, "uuid_bridge_base", "0");
    addSpace(bridge, "bs", "'h1_0000_0000", "32", "8");
    addSlave(bridge, "s", "", {"m"});
    addMaster(bridge, "m", "bs", "uuid_bridge_base");

    const auto ram = component("acme:ip:ram:1.0");
    addParameter(ram, "uuid_ram_words", "'h100");
    const auto ramMap = addMap(ram, "ram");
    addBlock(ramMap, "low", "0", "uuid_ram_words");
    addBlock(ramMap, "high", "'h4000_0000", "uuid_ram_words");
    addBlock(addRemap(ramMap, "boot"), "rom", "0", "'h10");
    addSlave(ram, "s", "ram");

    const auto dsp = component("acme:ip:dsp:1.0");
    addBlock(addLocalMap(addSpace(dsp, "dsp_space", "'h1000", "16", "16"), "dsp_local"), "coeff", "0", "'h10", "16");
    addMaster(dsp, "m", "dsp_space");

    const auto socDesign = design("acme:sys:soc.design:1.0");
    // The override is evaluated with the parameters of the component that holds the design:
    // uuid_base belongs to the top, and 'h1000 + 'h10 gives the base address 4112. The default 0
    // in the processor is replaced for this instance.
    addInstance(socDesign, "cpu0", "acme:ip:cpu:1.0", {{"uuid_cpu_base", "uuid_base + 'h10"}});
    addInstance(socDesign, "bus0", "acme:ip:bus:1.0");
    addInstance(socDesign, "mem0", "acme:ip:mem:1.0");
    addInstance(socDesign, "sub0", "acme:sys:sub:1.0", {{"uuid_sub_off", "'h20"}});
    interconnect(socDesign, "cpu_bus", "cpu0.m", {"bus0.mm"});
    interconnect(socDesign, "bus_mem", "bus0.ms0", {"mem0.s"});
    interconnect(socDesign, "bus_sub", "bus0.ms1", {"sub0.s"});
    // Names the interface made for the space. systemGolden() expects no edge from it, so
    // interconnections do not reach such interfaces.
    interconnect(socDesign, "scratch_link", "cpu0.scratch interface", {"mem0.s"});

    const auto subDesign = design("acme:sys:sub.design:1.0");
    // Passes a value down two levels: the top's design sets uuid_sub_off to 'h20 = 32 on sub0, and
    // here 32 + 1 = 33 becomes the bridge's base. The RAM gets 32 * 2 = 64 words the same way.
    addInstance(subDesign, "bridge0", "acme:ip:bridge:1.0", {{"uuid_bridge_base", "uuid_sub_off + 1"}});
    addInstance(subDesign, "ghost0", "acme:ip:ghost:1.0");
    addInstance(subDesign, "notAComponent0", "acme:sys:sub.design:1.0");
    addInstance(subDesign, "ram0", "acme:ip:ram:1.0", {{"uuid_ram_words", "uuid_sub_off * 2"}});
    addInstance(subDesign, "dsp0", "acme:ip:dsp:1.0");
    // An end without an instance name means the subsystem's own interface, which ties the inner
    // bridge to sub0.s and so to the level above.
    interconnect(subDesign, "hier_in", "bridge0.s", {"s"});
    // Only the first of the three targets exists. The other two, one on an instance that was never
    // made and one naming no interface, are dropped without costing the edge to ram0.s.
    interconnect(subDesign, "to_ram", "bridge0.m", {"ram0.s", "ghost0.s", "ram0.missing"});
    // Here the starting end is missing, so the whole interconnection gives nothing.
    interconnect(subDesign, "to_ghost", "ghost0.s", {"ram0.s"});

    for (const QSharedPointer<Document>& document : QList<QSharedPointer<Document>>({cpu, bus, mem, sub,
             bridge, ram, dsp, socDesign, subDesign}))
    {
        library.add(document);
    }
    library.add(configuration("acme:sys:soc.config:1.0", "acme:sys:soc.design:1.0",
        {{"cpu0", "rtl"}, {"sub0", "rtl"}}));
}
}

void tst_MemoryGraphBuilder::systemGolden()
{
    FakeLibrary library;
    QSharedPointer<Component> top;
    addSystem(library, top);
    MemoryGraphBuilder builder(&library);
    const auto graph = builder.createGraph(top, "rtl");

    // Neither ghost0 nor notAComponent0 appears, and the instances after them are still made. The
    // instances inside sub0 have empty views because their design has no configuration.
    QCOMPARE(instances(graph), QStringList({"top acme:sys:soc:1.0 top view=rtl",
        "cpu0 acme:ip:cpu:1.0 uuid-cpu0 view=rtl", "bus0 acme:ip:bus:1.0 uuid-bus0 view=",
        "mem0 acme:ip:mem:1.0 uuid-mem0 view=", "sub0 acme:sys:sub:1.0 uuid-sub0 view=rtl",
        "bridge0 acme:ip:bridge:1.0 uuid-bridge0 view=", "ram0 acme:ip:ram:1.0 uuid-ram0 view=",
        "dsp0 acme:ip:dsp:1.0 uuid-dsp0 view="}));

    const QString cpu = "acme.ip.cpu.1.0.uuid-cpu0.cpu0";
    const QString mem = "acme.ip.mem.1.0.uuid-mem0.mem0";
    const QString ram = "acme.ip.ram.1.0.uuid-ram0.ram0";
    const QString dsp = "acme.ip.dsp.1.0.uuid-dsp0.dsp0";
    // The absent block "spare" is missing from the list, and both RAM blocks have the overridden
    // range 64 instead of the default 'h100.
    QCOMPARE(items(graph), QStringList({
        "addressSpace " + cpu + ".cpu_space a=0 r=4294967296 w=32 s= o= aub=8",
        "addressSpace " + cpu + ".scratch a=0 r=256 w=32 s= o= aub=8",
        "  memoryMap " + cpu + ".scratch_map a= r= w= s= o= aub=8",
        "    addressBlock " + cpu + ".scratch_map.buf a=0 r=256 w=32 s= o= aub=8",
        "memoryMap " + mem + ".regs a= r= w= s= o= aub=8",
        "  addressBlock " + mem + ".regs.ctrl a=0 r=256 w=32 s= o= aub=8",
        "    register " + mem + ".regs.ctrl.status[0] a=4 r= w= s=32 o= aub=8",
        "      field " + mem + ".regs.ctrl.status[0].ready a=4 r= w=1 s= o=0 aub=8",
        "    register " + mem + ".regs.ctrl.status[1] a=8 r= w= s=32 o= aub=8",
        "      field " + mem + ".regs.ctrl.status[1].ready a=8 r= w=1 s= o=0 aub=8",
        "addressSpace acme.ip.bridge.1.0.uuid-bridge0.bridge0.bs a=0 r=4294967296 w=32 s= o= aub=8",
        "memoryMap " + ram + ".ram a= r= w= s= o= aub=8",
        "  addressBlock " + ram + ".ram.low a=0 r=64 w=32 s= o= aub=8",
        "  addressBlock " + ram + ".ram.high a=1073741824 r=64 w=32 s= o= aub=8",
        "  memoryRemap " + ram + ".boot a= r= w= s= o= aub=8",
        "    addressBlock " + ram + ".boot.rom a=0 r=16 w=32 s= o= aub=8",
        "addressSpace " + dsp + ".dsp_space a=0 r=4096 w=16 s= o= aub=16",
        "  memoryMap " + dsp + ".dsp_local a= r= w= s= o= aub=16",
        "    addressBlock " + dsp + ".dsp_local.coeff a=0 r=16 w=16 s= o= aub=16"}));

    // Only the top and sub0 had their designs entered, so only their interfaces carry H. Of the
    // two remap addresses of ms0 the first one, 0, is shown.
    QCOMPARE(MemoryFixtures::interfaces(graph), QStringList({
        "top.ext slave H- mem=",
        "cpu0.m master -- mem=addressSpace:" + cpu + ".cpu_space base=4112",
        "cpu0.scratch interface  -- mem=addressSpace:" + cpu + ".scratch",
        "bus0.mm mirroredMaster -- mem=",
        "bus0.ms0 mirroredSlave -- mem= remap=0/1073741824",
        "bus0.ms1 mirroredSlave -- mem= remap=1073741824/1073741824",
        "mem0.s slave -- mem=memoryMap:" + mem + ".regs",
        "sub0.s slave H- mem=",
        "bridge0.s slave -B mem=",
        "bridge0.m master -B mem=addressSpace:acme.ip.bridge.1.0.uuid-bridge0.bridge0.bs base=33",
        "ram0.s slave -- mem=memoryMap:" + ram + ".ram",
        "dsp0.m master -- mem=addressSpace:" + dsp + ".dsp_space base=0"}));

    // Edges inside an instance are made as it is visited, and the interconnections of a design
    // only after all its instances, including what lies within them. That is why sub0's "hier_in"
    // and "to_ram" come before the top design's "cpu_bus".
    QCOMPARE(edges(graph), QStringList({
        "scratch_to_local_memory_map_scratch_map: cpu0.scratch interface - cpu0.scratch interface",
        "ch: bus0.mm - bus0.ms0", "ch: bus0.mm - bus0.ms1",
        "s_bridge: bridge0.s - bridge0.m",
        "dsp_space_to_local_memory_map_dsp_local: dsp0.m - dsp0.m",
        "hier_in: bridge0.s - sub0.s", "to_ram: bridge0.m - ram0.s",
        "cpu_bus: cpu0.m - bus0.mm", "bus_mem: bus0.ms0 - mem0.s", "bus_sub: bus0.ms1 - sub0.s"}));

    MemoryRouteSearch search;
    // Follows the finished graph from end to end: the channel splits the processor's path in two,
    // and the second path enters the subsystem and crosses the bridge. The bridge's master starts
    // no route of its own, and a local map gives a route from a vertex to itself.
    QCOMPARE(routes(search.findRoutes(graph)), QStringList({
        "cpu0.m > bus0.mm > bus0.ms0 > mem0.s",
        "cpu0.m > bus0.mm > bus0.ms1 > sub0.s > bridge0.s > bridge0.m > ram0.s",
        "cpu0.scratch interface > cpu0.scratch interface",
        "dsp0.m > dsp0.m"}));

    // The builder reads the library's shared documents, never copies.
    QCOMPARE(library.copiesMade(), 0);
}

void tst_MemoryGraphBuilder::interconnectionEnds()
{
    const auto top = component("acme:sys:top:1.0");
    addHierarchicalView(top, "rtl", "acme:sys:d:1.0");
    const auto master = component("acme:ip:master:1.0");
    addMaster(master, "m", "");
    const auto slave = component("acme:ip:slave:1.0");
    addSlave(slave, "s");
    const auto topDesign = design("acme:sys:d:1.0");
    addInstance(topDesign, "a", "acme:ip:master:1.0");
    addInstance(topDesign, "u", "acme:ip:slave:1.0");
    // A second instance with the same name but another uuid, so that the edge can show which of
    // the two an interconnection finds.
    addInstance(topDesign, "u", "acme:ip:slave:1.0")->setUuid("uuid-second-u");
    addInstance(topDesign, "b", "acme:ip:slave:1.0");
    // "B.s" differs from "b.s" only in case and is dropped, as is "u.S" below: instance and
    // interface names are both case-sensitive.
    interconnect(topDesign, "fan", "a.m", {"u.s", "b.s", "B.s"});
    interconnect(topDesign, "nameOnly", "a.m", {"u.S"});
    FakeLibrary library;
    library.add(master);
    library.add(slave);
    library.add(topDesign);

    const auto graph = buildTop(top, "rtl", library);
    QCOMPARE(edges(graph), QStringList({"fan: a.m - u.s", "fan: a.m - b.s"}));
    // The name "u" resolves to the instance that was added first.
    QCOMPARE(graph->getEdges().first()->getSecondInterface()->getInstance()->getInstanceUuid(), QString("uuid-u"));
}

void tst_MemoryGraphBuilder::rebuildSeesChangedParameters()
{
    const auto first = component(MEM);
    addParameter(first, "uuid_words", "4");
    addBlock(addMap(first, "m"), "b", "0", "uuid_words");
    const auto second = component("acme:ip:other:1.0");
    // Uses the same identifier as the first component but declares no parameter for it, so it
    // evaluates only if something is left over from an earlier build.
    addBlock(addMap(second, "m"), "b", "0", "uuid_words");
    FakeLibrary library;
    MemoryGraphBuilder builder(&library);

    QCOMPARE(builder.createGraph(first, QString())->getInstances().first()->getMemories().first()
        ->getChildItems().first()->getRange(), QString("4"));

    // Changes the document between two builds by the same builder, so a value remembered from the
    // first build would show up as 4.
    first->getParameters()->first()->setValue("8");
    QCOMPARE(builder.createGraph(first, QString())->getInstances().first()->getMemories().first()
        ->getChildItems().first()->getRange(), QString("8"));

    // Nothing of the first component's parameters is left for the next build.
    QCOMPARE(builder.createGraph(second, QString())->getInstances().first()->getMemories().first()
        ->getChildItems().first()->getRange(), QString("x"));
}

// The descent stops when a component comes up again with a view that is already open above it. The
// instance is still made, with its channel edge, but its design is not entered, so its interfaces
// lack H.
void tst_MemoryGraphBuilder::selfContainingHierarchyEnds_data()
{
    QTest::addColumn<QString>("topView");
    QTest::addColumn<QStringList>("expectedInterfaces");
    QTest::addColumn<QStringList>("expectedEdges");

    QTest::newRow("a view whose design holds its own component") << "self"
        << QStringList({"top.s slave H- mem=", "top.t slave H- mem=", "inner.s slave -- mem=", "inner.t slave -- mem="})
        << QStringList({"ch: inner.s - inner.t"});
    // The repeated component alone does not stop the walk: "pong" is entered inside "ping" because
    // the view differs. Only the third level, "ping" again, is left closed, which gives three
    // instances and two channel edges, since the top has none.
    QTest::newRow("two components holding each other") << "ping"
        << QStringList({"top.s slave H- mem=", "top.t slave H- mem=", "inner.s slave H- mem=", "inner.t slave H- mem=",
               "inner.s slave -- mem=", "inner.t slave -- mem="})
        << QStringList({"ch: inner.s - inner.t", "ch: inner.s - inner.t"});
}

void tst_MemoryGraphBuilder::selfContainingHierarchyEnds()
{
    QFETCH(QString, topView);
    QFETCH(QStringList, expectedInterfaces);
    QFETCH(QStringList, expectedEdges);

    // One component with two views: "self" leads to a design that instantiates the component with
    // "self" again; "ping" leads to one that instantiates it with "pong", whose design instantiates
    // it with "ping".
    const QString looping = "acme:ip:loop:1.0";
    const auto top = component(looping);
    addSlave(top, "s");
    addSlave(top, "t");
    addChannel(top, "ch", {"s", "t"});
    for (const QString view : {"self", "ping", "pong"})
    {
        addHierarchicalView(top, view, "acme:ip:" + view + ".design:1.0", "acme:ip:" + view + ".config:1.0");
    }
    FakeLibrary library;
    // Unlike in the other tests the top must be in the library, as the designs instantiate it.
    library.add(top);
    // Maps a view to the one its inner instance gets: the configurations carry this step, while
    // the designs differ in nothing but their VLNV.
    const QMap<QString, QString> next({{"self", "self"}, {"ping", "pong"}, {"pong", "ping"}});
    for (const QString& view : next.keys())
    {
        const auto levelDesign = design("acme:ip:" + view + ".design:1.0");
        addInstance(levelDesign, "inner", looping);
        library.add(levelDesign);
        // The configuration names no design. The design comes from the view itself, and the
        // configuration only sets the view of "inner".
        library.add(configuration("acme:ip:" + view + ".config:1.0", QString(), {{"inner", next.value(view)}}));
    }

    MemoryGraphBuilder builder(&library);
    const auto graph = builder.createGraph(top, topView);
    QCOMPARE(MemoryFixtures::interfaces(graph), expectedInterfaces);
    QCOMPARE(edges(graph), expectedEdges);

    // Every finder added on the way was removed again: a component without parameters sees none.
    const auto other = component("acme:ip:other:1.0");
    addBlock(addMap(other, "m"), "b", "0", "uuid_anything");
    QCOMPARE(builder.createGraph(other, QString())->getInstances().first()->getMemories().first()
        ->getChildItems().first()->getRange(), QString("x"));
}

// Runs the tests under a QCoreApplication, with no need for a display. The .moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_MemoryGraphBuilder)

#include "tst_MemoryGraphBuilder.moc"
