/*
 * Checks which expression texts the gatherers collect from memory map items, and in what order.
 * The builders give each expression a text that names its owner and role, such as "f1.offset", so
 * a missing, extra or misplaced one shows up by name. Each data row holds a function that builds
 * an item and runs a gatherer on it, next to the expected list. The expected lists are joined from
 * the same per-item helpers, so nesting reads as concatenation.
 */
#include "MemoryFixture.h"

#include <componenteditor/memoryMaps/AddressBlockExpressionGatherer.h>
#include <componenteditor/memoryMaps/FieldExpressionsGatherer.h>
#include <componenteditor/memoryMaps/MemoryMapExpressionGatherer.h>
#include <componenteditor/memoryMaps/MemoryRemapExpressionGatherer.h>
#include <componenteditor/memoryMaps/RegisterExpressionsGatherer.h>

#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/RegisterFile.h>

#include <QtTest>

#include <functional>

using Gathering = std::function<QStringList()>;
// Lets the function type be stored in a QVariant, as test data columns require. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Gathering)

namespace
{
// A field whose every expression names where it stands.
QSharedPointer<Field> field(const QString& name)
{
    QSharedPointer<Field> made = makeField(name, name + ".offset", name + ".width");
    made->setIsPresent(name + ".present");
    made->setResetValue(name + ".reset");
    made->setResetMask(name + ".mask");
    return made;
}

// Without fields given, the register yields its own four texts only.
QSharedPointer<Register> registerWith(const QString& name, const QList<QSharedPointer<Field>>& fields = {})
{
    QSharedPointer<Register> made = makeRegister(name, name + ".offset", name + ".size", name + ".dim");
    made->setIsPresent(name + ".present");
    made->getFields()->append(fields);
    return made;
}

QSharedPointer<AddressBlock> block(const QString& name, const QList<QSharedPointer<RegisterBase>>& entries = {})
{
    QSharedPointer<AddressBlock> made = makeBlock(name, name + ".base", name + ".range", name + ".width");
    made->setIsPresent(name + ".present");
    made->getRegisterData()->append(entries);
    return made;
}

// The order matters, since lists are compared item by item: offset, width, presence, reset value,
// reset mask. This differs from the order in which field() sets them only in being fixed by the
// gatherer.
QStringList fieldTexts(const QString& name)
{
    return {name + ".offset", name + ".width", name + ".present", name + ".reset", name + ".mask"};
}

QStringList registerTexts(const QString& name)
{
    return {name + ".offset", name + ".size", name + ".dim", name + ".present"};
}

// Base address, range, width, then presence; the block's registers follow after these four.
QStringList blockTexts(const QString& name)
{
    return {name + ".base", name + ".range", name + ".width", name + ".present"};
}

// Presence and address unit bits are set although no row expects them: a gatherer that took the
// map's own texts would fail.
QSharedPointer<MemoryMap> map(const QList<QSharedPointer<MemoryBlockBase>>& blocks,
    const QList<QSharedPointer<MemoryRemap>>& remaps = {})
{
    QSharedPointer<MemoryMap> made(new MemoryMap(QStringLiteral("map")));
    made->setIsPresent(QStringLiteral("map.present"));
    made->setAddressUnitBits(QStringLiteral("map.aub"));
    made->getMemoryBlocks()->append(blocks);
    made->getMemoryRemaps()->append(remaps);
    return made;
}

// The remap's presence and state name are likewise set to reveal themselves if gathered.
QSharedPointer<MemoryRemap> remap(const QList<QSharedPointer<MemoryBlockBase>>& blocks)
{
    QSharedPointer<MemoryRemap> made(new MemoryRemap(QStringLiteral("remap"), QStringLiteral("state.name")));
    made->setIsPresent(QStringLiteral("remap.present"));
    made->getMemoryBlocks()->append(blocks);
    return made;
}
}

class tst_MemoryMapExpressionGatherer : public QObject
{
    Q_OBJECT

private slots:
    void expressions_data();
    void expressions();
};

void tst_MemoryMapExpressionGatherer::expressions_data()
{
    QTest::addColumn<Gathering>("gather");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("field: five texts")
        << Gathering([] { return FieldExpressionsGatherer().getExpressions(field("f")); }) << fieldTexts("f");
    // Unset expressions still fill their places, so a plain field gives five empty texts and not
    // an empty list.
    QTest::newRow("field: empty texts kept") << Gathering([] {
        return FieldExpressionsGatherer().getExpressions(QSharedPointer<Field>(new Field()));
    }) << QStringList({"", "", "", "", ""});
    // The two bounds follow the five field texts, minimum before maximum.
    QTest::newRow("field: bounds of a minimum-maximum constraint") << Gathering([] {
        QSharedPointer<Field> constrained = field("f");
        QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
        constraint->setMinimum("f.min");
        constraint->setMaximum("f.max");
        constrained->setWriteConstraint(constraint);
        return FieldExpressionsGatherer().getExpressions(constrained);
    }) << fieldTexts("f") + QStringList({"f.min", "f.max"});
    // This kind of constraint is given no bounds, yet the list still grows from five texts to
    // seven, the last two being empty.
    QTest::newRow("field: any constraint adds two texts") << Gathering([] {
        QSharedPointer<Field> constrained = field("f");
        QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
        constraint->setType(WriteValueConstraint::WRITE_AS_READ);
        constrained->setWriteConstraint(constraint);
        return FieldExpressionsGatherer().getExpressions(constrained);
    }) << fieldTexts("f") + QStringList({"", ""});

    QTest::newRow("register: four texts without fields")
        << Gathering([] { return RegisterExpressionsGatherer().getExpressions(registerWith("r")); })
        << registerTexts("r");
    // The fields' texts come after all four of the register, one field after the other.
    QTest::newRow("register: then its fields in order") << Gathering([] {
        return RegisterExpressionsGatherer().getExpressions(registerWith("r", {field("f1"), field("f2")}));
    }) << registerTexts("r") + fieldTexts("f1") + fieldTexts("f2");

    QTest::newRow("block: four texts without registers")
        << Gathering([] { return AddressBlockExpressionGatherer().getExpressions(block("b")); }) << blockTexts("b");
    // Neither the file's offset and range nor the register inside it appear. r2 stands after the
    // file, which shows that gathering goes on past it.
    QTest::newRow("block: register files skipped with their registers") << Gathering([] {
        QSharedPointer<RegisterFile> file(new RegisterFile("file", "file.offset", "file.range"));
        file->getRegisterData()->append(registerWith("inner"));
        return AddressBlockExpressionGatherer().getExpressions(
            block("b", {registerWith("r1", {field("f")}), file, registerWith("r2")}));
    }) << blockTexts("b") + registerTexts("r1") + fieldTexts("f") + registerTexts("r2");

    // The bank between the two address blocks is passed over, its base address included, and b2 is
    // still reached.
    QTest::newRow("remap: address blocks only, no presence of its own") << Gathering([] {
        return MemoryRemapExpressionGatherer().getExpressions(
            remap({block("b1"), QSharedPointer<MemoryBlockBase>(new OtherMemoryBlock("bank", "bank.base")),
                block("b2")}));
    }) << blockTexts("b1") + blockTexts("b2");

    // The map has a presence and address unit bits here, yet the result is empty.
    QTest::newRow("map: nothing without blocks and remaps")
        << Gathering([] { return MemoryMapExpressionGatherer().getExpressions(map({})); }) << QStringList();
    QTest::newRow("map: remaps' blocks only when the default content is empty") << Gathering([] {
        return MemoryMapExpressionGatherer().getExpressions(map({}, {remap({block("r")})}));
    }) << blockTexts("r");
    // The empty remap in the middle adds nothing and does not stop the one after it.
    QTest::newRow("map: default content, then each remap") << Gathering([] {
        return MemoryMapExpressionGatherer().getExpressions(
            map({block("d")}, {remap({block("r1")}), remap({}), remap({block("r2")})}));
    }) << blockTexts("d") + blockTexts("r1") + blockTexts("r2");
}

void tst_MemoryMapExpressionGatherer::expressions()
{
    QFETCH(Gathering, gather);
    QFETCH(QStringList, expected);

    // The gatherer runs only here, not while the data table is being filled, so each row builds
    // its item when its own test is run.
    QCOMPARE(gather(), expected);
}

// Only document objects and texts are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_MemoryMapExpressionGatherer)
#include "tst_MemoryMapExpressionGatherer.moc"
