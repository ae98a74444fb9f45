/*
 * Checks the messages and verdicts of the memory map validator. Most cases are XML snippets that
 * read() turns into a map; errorsOf() collects the messages, and validate() must agree by
 * returning true exactly when there are none. The messages are compared as a list, so their order
 * counts as well as their wording. Remap states come from outside the map: init() hands them to
 * the validator through componentChange() before each case, and one test replaces them with a null
 * list. The remaining tests cover addresses at the edge of the 64-bit range and null entries at
 * several levels.
 */
#include "ValidatorFixture.h"

#include <docmodel/component/MemoryMapReader.h>
#include <docmodel/component/MemoryMapWriter.h>

#include <QtTest>

class tst_MemoryMapValidator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and before each data row, so a test may alter
    // the shared states without affecting the next one.
    void init();

    void findErrorsIn_data();
    void findErrorsIn();

    void remapStatesFollowTheComponent();
    void blocksAtTheTopOfTheAddressRange();
    void nullEntriesAreSkipped();

private:
    // Parses the content as part of a map named m, the name that the expected messages carry.
    static QSharedPointer<MemoryMap> read(const QByteArray& content)
    {
        const QByteArray mapXml = "<ipxact:memoryMap><ipxact:name>m</ipxact:name>" + content + "</ipxact:memoryMap>";
        const QDomDocument document = MemoryTestXml::parse(MemoryTestXml::document("ipxact:memoryMaps", mapXml));
        return MemoryMapReader().createMemoryMapFrom(MemoryTestXml::firstElement(document, "ipxact:memoryMap"));
    }

    // With the defaults a block covers 16 addresses: base 0 takes 0 to 15, and the next free base
    // is 16.
    static QByteArray block(const QByteArray& name, const QByteArray& base, const QByteArray& range = "16",
                            const QByteArray& width = "32")
    {
        return "<ipxact:addressBlock><ipxact:name>" + name + "</ipxact:name><ipxact:baseAddress>" + base +
               "</ipxact:baseAddress><ipxact:range>" + range + "</ipxact:range><ipxact:width>" + width +
               "</ipxact:width></ipxact:addressBlock>";
    }

    static QByteArray remap(const QByteArray& name, const QByteArray& state, const QByteArray& content = QByteArray())
    {
        return "<ipxact:memoryRemap state=\"" + state + "\"><ipxact:name>" + name + "</ipxact:name>" + content + "</ipxact:memoryRemap>";
    }

    // The context "component c" turns up in messages about the map itself, while messages about
    // its blocks and remaps name the map instead.
    QVector<QString> errorsOf(QSharedPointer<MemoryMap> map) const
    {
        QVector<QString> errors;
        fixture_.memoryMapValidator->findErrorsIn(errors, map, "component c");
        return errors;
    }

    ValidatorFixture fixture_;
};

void tst_MemoryMapValidator::init()
{
    // The list is emptied first because it lives as long as the fixture; otherwise the states
    // would pile up from row to row, and a null entry added by a test would remain.
    fixture_.remapStates->clear();
    fixture_.remapStates->append(QSharedPointer<RemapState>(new RemapState("boot")));
    fixture_.remapStates->append(QSharedPointer<RemapState>(new RemapState("debug")));
    fixture_.remapStates->append(QSharedPointer<RemapState>(new RemapState("test")));
    // Has to be repeated each time, since remapStatesFollowTheComponent() leaves the validator
    // with a null list.
    fixture_.memoryMapValidator->componentChange(fixture_.remapStates);
}

void tst_MemoryMapValidator::findErrorsIn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<QString>>("messages");

    const QByteArray bits = "<ipxact:addressUnitBits>8</ipxact:addressUnitBits>";

    // Block a ends at 15 and b starts at 16, so they touch without overlapping. In the next row b
    // starts at 15 and shares that one address.
    QTest::newRow("adjacent blocks") << block("a", "0") + block("b", "16") + bits << QVector<QString>();
    QTest::newRow("blocks sharing an address")
        << block("a", "0") + block("b", "15") + bits
        << QVector<QString>{"Address blocks a and b overlap in memory map m"};
    // Block a covers 0 to 63, b 16 to 31 and c 32 to 47. Comparing only neighbours would miss a
    // and c, because b and c do not overlap.
    QTest::newRow("a later block inside an earlier one")
        << block("a", "0", "64") + block("b", "16") + block("c", "32") + bits
        << QVector<QString>{"Address blocks a and b overlap in memory map m",
                            "Address blocks a and c overlap in memory map m"};
    // The bases lie above the signed 32-bit maximum of 2147483647. Block a ends at 2147483663,
    // just before b.
    QTest::newRow("beyond 32 bits, apart")
        << block("a", "2147483648") + block("b", "2147483664") + bits << QVector<QString>();
    // Block a ends at 4294967311, so b, starting 8 addresses after a, lies inside it.
    QTest::newRow("beyond 32 bits, overlapping")
        << block("a", "4294967296") + block("b", "4294967304") + bits
        << QVector<QString>{"Address blocks a and b overlap in memory map m"};
    QTest::newRow("no blocks, no address unit bits") << QByteArray() << QVector<QString>();
    QTest::newRow("a block without address unit bits, which are 8") << block("a", "0") << QVector<QString>();
    // The default of 8 is used for the check: 12 leaves a remainder of 4.
    QTest::newRow("without address unit bits, width not a multiple of 8")
        << block("a", "0", "16", "12")
        << QVector<QString>{"Width of address block a is not a multiple of the address unit bits of memory map m"};
    // Zero must not be used as a divisor, so the width counts as no multiple of it. The block's
    // message comes before the one about the map.
    QTest::newRow("address unit bits 0")
        << block("a", "0") + "<ipxact:addressUnitBits>0</ipxact:addressUnitBits>"
        << QVector<QString>{"Width of address block a is not a multiple of the address unit bits of memory map m",
                            "Invalid address unit bits specified for memory map m within component c"};
    QTest::newRow("width not a multiple of the address unit bits")
        << block("a", "0", "16", "12") + bits
        << QVector<QString>{"Width of address block a is not a multiple of the address unit bits of memory map m"};
    QTest::newRow("two blocks of one name")
        << block("b", "0") + block("b", "16") + bits
        << QVector<QString>{"Name b of address blocks in memory map m is not unique"};
    // Each block after the first with the same name adds a message, so three blocks give two.
    // Remap names behave differently, as a later row shows.
    QTest::newRow("three blocks of one name")
        << block("b", "0") + block("b", "16") + block("b", "32") + bits
        << QVector<QString>{"Name b of address blocks in memory map m is not unique",
                            "Name b of address blocks in memory map m is not unique"};
    QTest::newRow("block messages carry the map")
        << block("a", "0", "0") + bits
        << QVector<QString>{"Invalid range set for address block a within memory map m"};
    QTest::newRow("map presence")
        << "<ipxact:isPresent>2</ipxact:isPresent>" + bits
        << QVector<QString>{"Invalid isPresent set for memory map m within component c"};

    QTest::newRow("remaps of known states") << remap("r1", "boot") + remap("r2", "debug") + bits << QVector<QString>();
    // Three remaps share one state, yet there is a single message, which names no state.
    QTest::newRow("remap states repeated, reported once")
        << remap("r1", "boot") + remap("r2", "boot") + remap("r3", "boot") + bits
        << QVector<QString>{"Remap states are not unique for each memory remap within memory map m"};
    // States are compared case-sensitively: "Boot" does not match "boot".
    QTest::newRow("remap of an unknown state")
        << remap("r1", "Boot") + bits
        << QVector<QString>{"Invalid remap state Boot set for memory remap r1 within memory map m"};
    // The missing state reads as an empty string, which leaves two spaces in a row in the message.
    QTest::newRow("remap without state")
        << "<ipxact:memoryRemap><ipxact:name>r1</ipxact:name></ipxact:memoryRemap>" + bits
        << QVector<QString>{"Invalid remap state  set for memory remap r1 within memory map m"};
    // The three states differ, so that only the name is at fault, and it is reported once for all
    // three remaps.
    QTest::newRow("remap names repeated, reported once per name")
        << remap("r", "boot") + remap("r", "debug") + remap("r", "test") + bits
        << QVector<QString>{"Name r of memory remaps in memory map m is not unique."};
    // The blocks sit at 0 to 15 and 16 to 31, so no overlap is reported. The width of 12 is
    // measured against the 8 bits of the map, but both messages name the remap as the context.
    QTest::newRow("remap blocks judged with the map's address unit bits in the remap's context")
        << remap("r", "boot", block("a", "0", "16", "12") + block("a", "16")) + bits
        << QVector<QString>{"Width of address block a is not a multiple of the address unit bits of memory remap r",
                            "Name a of address blocks in memory remap r is not unique"};
    QTest::newRow("remap presence in the map's context")
        << remap("r", "boot", "<ipxact:isPresent>-1</ipxact:isPresent>") + bits
        << QVector<QString>{"Invalid isPresent set for memory remap r within memory map m"};
}

void tst_MemoryMapValidator::findErrorsIn()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<QString>, messages);

    const QSharedPointer<MemoryMap> map = read(content);
    QCOMPARE(errorsOf(map), messages);
    // Guards against the two entry points drifting apart: a rule added to only one of them fails
    // here.
    QCOMPARE(fixture_.memoryMapValidator->validate(map), messages.isEmpty());
}

void tst_MemoryMapValidator::remapStatesFollowTheComponent()
{
    const QSharedPointer<MemoryMap> map = read(remap("r", "boot"));
    QVERIFY(fixture_.memoryMapValidator->validate(map));

    // A null list counts as having no states, so boot, accepted a moment ago, becomes invalid for
    // the same map.
    fixture_.memoryMapValidator->componentChange(QSharedPointer<QList<QSharedPointer<RemapState>>>());
    QVERIFY(!fixture_.memoryMapValidator->validate(map));
    QCOMPARE(errorsOf(map), QVector<QString>{"Invalid remap state boot set for memory remap r within memory map m"});
}

// The last addresses of blocks near the top of the signed 64-bit range do not fit; they still
// overlap what lies above their base.
void tst_MemoryMapValidator::blocksAtTheTopOfTheAddressRange()
{
    // A separate fixture with another expression parser is used here. The states from init() are
    // not given to it, which does not matter because the map has no remaps.
    const ValidatorFixture verbatim(QSharedPointer<ExpressionParser>(new VerbatimExpressionParser()));
    // The largest signed 64-bit value is 9223372036854775807. The last address of high would be
    // 9223372036854775815, which is 8 too many, and that of low, if wrapped around, would be -810,
    // below its own base. A plain comparison of wrapped ends would miss the overlap, while apart,
    // at 0 to 15, must stay unreported.
    const QSharedPointer<MemoryMap> map = read(block("low", "9223372036854775000", "9223372036854775807") +
                                               block("high", "9223372036854775800") +
                                               block("apart", "0", "16") +
                                               "<ipxact:addressUnitBits>8</ipxact:addressUnitBits>");

    QVector<QString> errors;
    verbatim.memoryMapValidator->findErrorsIn(errors, map, "component c");
    QCOMPARE(errors, (QVector<QString>{"Address blocks low and high overlap in memory map m"}));
    QVERIFY(!verbatim.memoryMapValidator->validate(map));
}

// Places null pointers in the lists of the map, block, register and field, and among the remap
// states. The valid entries beside them are faultless, so a message could only stem from a null
// entry.
void tst_MemoryMapValidator::nullEntriesAreSkipped()
{
    const QSharedPointer<MemoryMap> map = read(
        block("b", "0", "4") + remap("r", "boot") + "<ipxact:addressUnitBits>8</ipxact:addressUnitBits>");
    map->getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>());
    map->getMemoryRemaps()->append(QSharedPointer<MemoryRemap>());
    fixture_.remapStates->append(QSharedPointer<RemapState>());

    const QSharedPointer<AddressBlock> addressBlock = map->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    // Register and field are sized to fit exactly: the block has 4 addresses of 8 bits, and the
    // register and its field take all 32 bits.
    QSharedPointer<Register> target(new Register("reg", "0", "32"));
    QSharedPointer<Field> field(new Field("f"));
    field->setBitOffset("0");
    field->setBitWidth("32");
    field->getEnumeratedValues()->append(QSharedPointer<EnumeratedValue>());
    field->getResets()->append(QSharedPointer<FieldReset>());
    field->getParameters()->append(QSharedPointer<Parameter>());
    target->getFields()->append(field);
    target->getFields()->append(QSharedPointer<Field>());
    target->getAlternateRegisters()->append(QSharedPointer<AlternateRegister>());
    target->getParameters()->append(QSharedPointer<Parameter>());
    addressBlock->getRegisterData()->append(target);
    addressBlock->getRegisterData()->append(QSharedPointer<RegisterBase>());

    QCOMPARE(errorsOf(map), QVector<QString>());
    QVERIFY(fixture_.memoryMapValidator->validate(map));

    // The writer has to skip the null entries as well, so each element is expected just once in
    // the output.
    const QByteArray written = MemoryTestXml::write("ipxact:memoryMaps", [&](QXmlStreamWriter& writer)
                                                    { MemoryMapWriter().writeMemoryMap(writer, map); });
    QCOMPARE(written.count("<ipxact:addressBlock>"), 1);
    QCOMPARE(written.count("<ipxact:register>"), 1);
    QCOMPARE(written.count("<ipxact:field>"), 1);
    // The pattern ends in a space because a remap is written with its state attribute; the other
    // tags are matched up to their closing bracket.
    QCOMPARE(written.count("<ipxact:memoryRemap "), 1);
}

QTEST_GUILESS_MAIN(tst_MemoryMapValidator)
#include "tst_MemoryMapValidator.moc"
