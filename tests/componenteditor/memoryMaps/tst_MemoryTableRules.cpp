/*
 * Checks which address the memory map table and the register table give to a row added through
 * onAddItem, and when they refuse to add one. Test entries are short strings that the two helper
 * functions turn into blocks or registers; a model is then built over them and asked for a new
 * row. The new address follows the entry with the highest start, and both tables treat ties,
 * unreadable numbers and the top of the 64-bit range alike. They differ in the unit of size: a
 * block's range counts address units, while a register's size is in bits and is multiplied by its
 * dimension.
 */
#include "MemoryFixture.h"

#include <componenteditor/memoryMaps/AddressBlockModel.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>

#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/RegisterFile.h>

#include <QSignalSpy>
#include <QtTest>

namespace
{
// An entry other than "file" needs both slashes, since three parts are read by index. "'h4/32/" is
// valid and gives an empty dimension, because split keeps empty parts.
QSharedPointer<RegisterBase> registerEntry(const QString& entry)
{
    if (entry == "file")
    {
        return QSharedPointer<RegisterBase>(new RegisterFile("file"));
    }
    const QStringList parts = entry.split('/');
    return makeRegister("r", parts.at(0), parts.at(1), parts.at(2));
}

// The "other" block starts at 'h9000, above the address blocks it is used with, so counting it by
// mistake would show in the result.
QSharedPointer<MemoryBlockBase> blockEntry(const QString& entry)
{
    if (entry == "other")
    {
        return QSharedPointer<MemoryBlockBase>(new OtherMemoryBlock("o", "'h9000"));
    }
    const QStringList parts = entry.split('/');
    return makeBlock("b", parts.at(0), parts.at(1));
}
}

// The rules the memory tables share, as they show in the address of a new row.
class tst_MemoryTableRules : public QObject
{
    Q_OBJECT

private slots:
    void addedRowAddress_data();
    void addedRowAddress();
    void noRowIsAddedAtTheTop_data();
    void noRowIsAddedAtTheTop();
};

void tst_MemoryTableRules::addedRowAddress_data()
{
    // Blocks as "base/range", "other" for a block of another kind; registers as
    // "offset/size/dimension", "file" for a register file.
    QTest::addColumn<bool>("registers");
    // The order of the entries matters, because ties between equal addresses are settled by
    // position.
    QTest::addColumn<QStringList>("entries");
    // Used by the register rows only; the block rows pass 0 and the memory map model gets its own
    // fixed "8".
    QTest::addColumn<int>("addressUnitBits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("block: empty map") << false << QStringList() << 0 << "'h0";
    // 0x1000 + 4096 = 0x2000: start of the highest block plus its range.
    QTest::newRow("block: after the highest") << false << QStringList({"'h0/4096", "'h1000/4096"}) << 0 << "'h2000";
    // Among equal bases the first entry counts, even if a later one is longer: 0x100 + 16 = 0x110,
    // not 0x120.
    QTest::newRow("block: first of equal bases") << false << QStringList({"'h100/16", "'h100/32"}) << 0 << "'h110";
    // Base 0 is the exception to the rule for equal bases: here the last entry counts, giving 0 +
    // 8.
    QTest::newRow("block: all at 0, the last") << false << QStringList({"0/4", "0/8"}) << 0 << "'h8";
    // Block addresses are written with upper case digits and register offsets with lower case
    // ones, so the expected texts of the two tables are not interchangeable.
    QTest::newRow("block: upper case") << false << QStringList({"'hA0/16"}) << 0 << "'hB0";
    // The fixture gives uuid_base the value 'h1000, so base and range are both 0x1000 and the sum
    // is 0x2000.
    QTest::newRow("block: evaluated") << false << QStringList({"uuid_base/uuid_base"}) << 0 << "'h2000";
    QTest::newRow("block: no number is 0") << false << QStringList({"bad(/4"}) << 0 << "'h4";
    QTest::newRow("block: negative is 0") << false << QStringList({"-16/4"}) << 0 << "'h4";
    QTest::newRow("block: other kinds passed over") << false << QStringList({"0/4", "other"}) << 0 << "'h4";
    // Mended: read as signed 32 bits, 'h8000_0000 was 0 and the new block landed on the first.
    QTest::newRow("block, mended: above 2 GiB") << false << QStringList({"'h0/16", "'h80000000/'h1000"}) << 0
                                                << "'h80001000";
    QTest::newRow("block, mended: above 4 GiB") << false << QStringList({"'h100000000/4"}) << 0 << "'h100000004";
    // 0xFFFFFFFFFFFFFFF0 + 0xF is exactly the largest 64-bit number, so there is still an address
    // for the new block. One more unit of range would leave none.
    QTest::newRow("block: the last address left") << false << QStringList({"'hFFFF_FFFF_FFFF_FFF0/'hF"}) << 0
                                                 << "'hFFFFFFFFFFFFFFFF";
    // The second base is 2^64, one more than 64 bits hold. Counting as 0, it is no longer the
    // highest, and the new block follows the first: 0x10 + 4 = 0x14.
    QTest::newRow("block: too large to evaluate is 0") << false << QStringList({"'h10/4", "'h1_0000_0000_0000_0000/8"})
                                                       << 0 << "'h14";

    QTest::newRow("register: empty block") << true << QStringList() << 8 << "'h0";
    // 32 bits are 4 units of 8 bits, two elements take 8, and 4 + 8 = 0xc.
    QTest::newRow("register: after an array") << true << QStringList({"'h4/32/2"}) << 8 << "'hc";
    // Mended: dimension 0, a new register's own, gave 'h4, so every new register landed on the last.
    QTest::newRow("register, mended: dimension 0 is one element") << true << QStringList({"'h4/32/0"}) << 8
                                                                  << "'h8";
    QTest::newRow("register, mended: no dimension is one element") << true << QStringList({"'h4/32/"}) << 8
                                                                   << "'h8";
    // With 0 address unit bits a size cannot be turned into address units, so it adds nothing and
    // the offset of the last register is repeated.
    QTest::newRow("register: no address unit bits yet") << true << QStringList({"'h4/32/2"}) << 0 << "'h4";
    // As for blocks at 0, the last register counts: 64 / 8 = 8.
    QTest::newRow("register: all at 0, the last") << true << QStringList({"0/8/1", "0/64/1"}) << 8 << "'h8";
    QTest::newRow("register: first of equal offsets") << true << QStringList({"'h10/32/1", "'h10/8/1"}) << 8
                                                      << "'h14";
    QTest::newRow("register: lower case") << true << QStringList({"'hA0/32/1"}) << 8 << "'ha4";
    // 12 / 8 is rounded down to 1, so the new offset is 2 + 1 = 3.
    QTest::newRow("register: part of an address unit dropped") << true << QStringList({"'h2/12/1"}) << 8 << "'h3";
    QTest::newRow("register: register files passed over") << true << QStringList({"0/32/1", "file"}) << 8 << "'h4";
    QTest::newRow("register: too large to evaluate is 0") << true
                                                          << QStringList({"'h4/32/1", "'h1_0000_0000_0000_0000/16/1"}) << 8
                                                          << "'h8";
    // 0xFFFFFFFFFFFFFFF8 + 4 still fits in 64 bits.
    QTest::newRow("register: the last address left") << true << QStringList({"'hFFFF_FFFF_FFFF_FFF8/32/1"}) << 8
                                                    << "'hfffffffffffffffc";
    // 1 + (-64 / 8) = -7, which is held at 0 instead of wrapping to a huge offset.
    QTest::newRow("register: a negative size stops at 0") << true << QStringList({"'h1/-64/1"}) << 8 << "'h0";
}

void tst_MemoryTableRules::addedRowAddress()
{
    QFETCH(bool, registers);
    QFETCH(QStringList, entries);
    QFETCH(int, addressUnitBits);
    QFETCH(QString, expected);

    MemoryFixture fixture;
    fixture.add("uuid_base", "BASE", "'h1000");
    if (registers)
    {
        QSharedPointer<AddressBlock> block = makeBlock("blk", "0", "'h1000");
        for (const QString& entry : entries)
        {
            block->getRegisterData()->append(registerEntry(entry));
        }
        AddressBlockModel model(block, fixture.parser, fixture.finder, fixture.formatter, fixture.registerValidator);
        // The register model learns the address unit through this call and not in its constructor,
        // so it has to come before the row is added.
        model.addressUnitBitsChanged(addressUnitBits);
        // An invalid index stands for no selected row. The new register is then looked for at the
        // end of the list.
        model.onAddItem(QModelIndex());
        QCOMPARE(block->getRegisterData()->last().dynamicCast<Register>()->getAddressOffset(), expected);
        return;
    }

    QSharedPointer<MemoryMap> map(new MemoryMap());
    for (const QString& entry : entries)
    {
        map->getMemoryBlocks()->append(blockEntry(entry));
    }
    MemoryMapModel model(map, fixture.parser, fixture.finder, fixture.formatter, fixture.blockValidator, "8");
    model.onAddItem(QModelIndex());
    const QSharedPointer<AddressBlock> added = map->getMemoryBlocks()->last().dynamicCast<AddressBlock>();
    QCOMPARE(added->getBaseAddress(), expected);
    // Apart from its address a new block has fixed values, whatever the entries before it: range
    // 4, width 32 and an empty name.
    QCOMPARE(added->getRange(), QStringLiteral("4"));
    QCOMPARE(added->getWidth(), QStringLiteral("32"));
    QCOMPARE(added->name(), QString());
}

void tst_MemoryTableRules::noRowIsAddedAtTheTop_data()
{
    // Mended: the address after them wrapped round, 'hFFFF_FFFF_FFFF_FFF0 and 'h100 to 'hF0.
    QTest::addColumn<bool>("registers");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    const QString noAddress = QStringLiteral("No address is left above the highest address block for a new one.");
    const QString noOffset = QStringLiteral("No address offset is left above the highest register for a new one.");
    // 0xFFFFFFFFFFFFFFF0 + 0x10 = 2^64, one past the last address.
    QTest::newRow("block, mended: ending at the top") << false
        << QStringList({"0/4", "'hFFFF_FFFF_FFFF_FFF0/'h10"}) << noAddress;
    QTest::newRow("block, mended: running past it") << false << QStringList({"'hFFFF_FFFF_FFFF_FFF0/'h100"}) << noAddress;
    // 32 bits are 4 address units, and 0xFFFFFFFFFFFFFFFC + 4 = 2^64.
    QTest::newRow("register, mended: ending at the top") << true << QStringList({"'hFFFF_FFFF_FFFF_FFFC/32/1"})
                                                         << noOffset;
    // Only the whole array passes the top: 0x100 elements of 4 units take 0x400, while 0xFF00 at
    // the low end leaves room for 0x100. A single element would fit.
    QTest::newRow("register, mended: an array past it") << true << QStringList({"'hFFFF_FFFF_FFFF_FF00/32/'h100"})
                                                        << noOffset;
}

void tst_MemoryTableRules::noRowIsAddedAtTheTop()
{
    QFETCH(bool, registers);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);

    MemoryFixture fixture;
    QSharedPointer<AddressBlock> block = makeBlock("blk", "0", "'h1000");
    QSharedPointer<MemoryMap> map(new MemoryMap());
    for (const QString& entry : entries)
    {
        if (registers)
        {
            block->getRegisterData()->append(registerEntry(entry));
        }
        else
        {
            map->getMemoryBlocks()->append(blockEntry(entry));
        }
    }
    // Both models are built in either case, but only the list of the kind under test has entries.
    // The other stays empty, so sums over both describe the tested one.
    AddressBlockModel registerModel(block, fixture.parser, fixture.finder, fixture.formatter,
        fixture.registerValidator);
    registerModel.addressUnitBitsChanged(8);
    MemoryMapModel blockModel(map, fixture.parser, fixture.finder, fixture.formatter, fixture.blockValidator, "8");
    // The spies are attached after the models are set up and before the add, so they count only
    // what the add itself emits.
    QSignalSpy registerErrors(&registerModel, &AddressBlockModel::errorMessage);
    QSignalSpy blockErrors(&blockModel, &MemoryMapModel::errorMessage);
    QSignalSpy registerRows(&registerModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy blockRows(&blockModel, &QAbstractItemModel::rowsInserted);

    if (registers)
    {
        registerModel.onAddItem(QModelIndex());
    }
    else
    {
        blockModel.onAddItem(QModelIndex());
    }

    // A refusal must leave the data as it was, announce no inserted row and report exactly one
    // error.
    QCOMPARE(block->getRegisterData()->size() + map->getMemoryBlocks()->size(), entries.size());
    QCOMPARE(registerRows.count() + blockRows.count(), 0);
    QSignalSpy& errors = registers ? registerErrors : blockErrors;
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
}

QTEST_MAIN(tst_MemoryTableRules)
#include "tst_MemoryTableRules.moc"
