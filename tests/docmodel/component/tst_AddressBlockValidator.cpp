#include "ValidatorFixture.h"

#include <docmodel/component/AddressBlockReader.h>

#include <QtTest>

class tst_AddressBlockValidator : public QObject
{
    Q_OBJECT

private slots:
    void findErrorsIn_data();
    void findErrorsIn();

    void duplicateParameters();
    void extentsBeyondSixtyFourBits();

private:
    static QSharedPointer<AddressBlock> read(const QByteArray& content)
    {
        const QByteArray blockXml = "<ipxact:addressBlock>" + content + "</ipxact:addressBlock>";
        const QDomDocument document = MemoryTestXml::parse(MemoryTestXml::document("ipxact:memoryMap", blockXml));
        return AddressBlockReader().createAddressBlockFrom(MemoryTestXml::firstElement(document, "ipxact:addressBlock"));
    }

    static QByteArray reg(const QByteArray& name, const QByteArray& offset, const QByteArray& size = "32",
                          const QByteArray& more = QByteArray(), const QByteArray& fieldMore = QByteArray())
    {
        return "<ipxact:register><ipxact:name>" + name + "</ipxact:name><ipxact:addressOffset>" + offset +
               "</ipxact:addressOffset><ipxact:size>" + size + "</ipxact:size>" + more +
               "<ipxact:field><ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth>" +
               fieldMore + "</ipxact:field></ipxact:register>";
    }

    static QVector<QString> errorsOf(const ValidatorFixture& fixture, QSharedPointer<AddressBlock> block,
                                     const QString& addressUnitBits)
    {
        QVector<QString> errors;
        fixture.addressBlockValidator->findErrorsIn(errors, block, addressUnitBits, "memory map m");
        return errors;
    }

    ValidatorFixture fixture_;
};

void tst_AddressBlockValidator::findErrorsIn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("addressUnitBits");
    QTest::addColumn<QVector<QString>>("messages");

    auto block = [](const QByteArray& range, const QByteArray& more = QByteArray(), const QByteArray& data = QByteArray()) {
        return "<ipxact:name>b</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>" + range +
               "</ipxact:range><ipxact:width>32</ipxact:width>" + more + data;
    };
    const QByteArray file = "<ipxact:registerFile><ipxact:name>rf</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset>"
                            "<ipxact:range>4</ipxact:range></ipxact:registerFile>";

    QTest::newRow("valid") << block("4", QByteArray(), reg("r", "0")) << "8" << QVector<QString>();
    QTest::newRow("empty base address, range and width")
        << QByteArray("<ipxact:name>b</ipxact:name>") << "8"
        << QVector<QString>{"Invalid baseAddress set for address block b within memory map m",
                            "Invalid range set for address block b within memory map m",
                            "Invalid width set for address block b within memory map m"};
    QTest::newRow("range 0 and width 0")
        << QByteArray("<ipxact:name>b</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>0</ipxact:range><ipxact:width>0</ipxact:width>")
        << "8" << QVector<QString>{"Invalid range set for address block b within memory map m"};
    QTest::newRow("presence 2")
        << QByteArray("<ipxact:name>b</ipxact:name><ipxact:isPresent>2</ipxact:isPresent><ipxact:baseAddress>0</ipxact:baseAddress>"
                      "<ipxact:range>4</ipxact:range><ipxact:width>32</ipxact:width>")
        << "8" << QVector<QString>{"Invalid isPresent set for address block b within memory map m"};
    QTest::newRow("reserved block with only a register file")
        << block("4", "<ipxact:usage>reserved</ipxact:usage>", file) << "8"
        << QVector<QString>{"Registers cannot be contained in address block b with usage reserved within memory map m"};
    QTest::newRow("memory block with a register that has an access")
        << block("8", "<ipxact:usage>memory</ipxact:usage>", reg("r", "0", "32", "<ipxact:access>read-write</ipxact:access>") + file + reg("s", "4"))
        << "8"
        << QVector<QString>{"Access and volatile values must be empty for register r in address block b with usage memory within memory map m"};
    QTest::newRow("one message for three registers of one name")
        << block("16", QByteArray(), reg("r0", "0") + reg("r0", "4") + reg("r0", "8")) << "8"
        << QVector<QString>{"Name r0 of registers in addressBlock b is not unique."};
    QTest::newRow("register fits exactly") << block("4", QByteArray(), reg("r", "0")) << "8" << QVector<QString>();
    QTest::newRow("register one unit too far")
        << block("4", QByteArray(), reg("r", "1")) << "8"
        << QVector<QString>{"Register r is not contained within addressBlock b"};
    QTest::newRow("registers sharing two units")
        << block("8", QByteArray(), reg("r0", "0") + reg("r1", "2")) << "8"
        << QVector<QString>{"Registers r0 and r1 overlap within addressBlock b"};
    QTest::newRow("adjacent registers") << block("8", QByteArray(), reg("r0", "0") + reg("r1", "4")) << "8" << QVector<QString>();
    QTest::newRow("a dimension multiplies the units")
        << block("4", QByteArray(), reg("r", "1", "8", "").replace("<ipxact:addressOffset>", "<ipxact:dim>4</ipxact:dim><ipxact:addressOffset>"))
        << "8" << QVector<QString>{"Register r is not contained within addressBlock b"};
    QTest::newRow("sizes in units of 16 bits")
        << block("2", QByteArray(), reg("r", "0")) << "16" << QVector<QString>();
    QTest::newRow("address unit bits that do not evaluate skip containment and overlap")
        << block("1", QByteArray(), reg("r0", "0") + reg("r1", "0")) << "x" << QVector<QString>();
    QTest::newRow("address unit bits 0 skip containment")
        << block("1", QByteArray(), reg("r0", "9")) << "0" << QVector<QString>();
    QTest::newRow("a range that does not evaluate contains nothing")
        << block("y", QByteArray(), reg("r", "0")) << "8"
        << QVector<QString>{"Invalid range set for address block b within memory map m",
                            "Register r is not contained within addressBlock b"};
    QTest::newRow("register wider than the block")
        << block("16", QByteArray(), reg("r", "0", "64")) << "8"
        << QVector<QString>{"Register r size must not be greater than the containing addressBlock b width."};
    QTest::newRow("non-volatile block with a volatile field")
        << block("4", "<ipxact:volatile>false</ipxact:volatile>", reg("r", "0", "32", QByteArray(), "<ipxact:volatile>true</ipxact:volatile>"))
        << "8" << QVector<QString>{"Volatile value cannot be set to false for addressBlock b containing a register or register field with volatile true"};
    QTest::newRow("volatile not given in the block")
        << block("4", QByteArray(), reg("r", "0", "32", "<ipxact:volatile>true</ipxact:volatile>")) << "8" << QVector<QString>();
    QTest::newRow("register without access takes the read-only block's")
        << block("4", "<ipxact:access>read-only</ipxact:access>", reg("r", "0")) << "8" << QVector<QString>();
    QTest::newRow("write once register in a write-only block")
        << block("4", "<ipxact:access>write-only</ipxact:access>", reg("r", "0", "32", "<ipxact:access>writeOnce</ipxact:access>", "<ipxact:access>writeOnce</ipxact:access>"))
        << "8" << QVector<QString>();
    QTest::newRow("same type identifier, size texts differ")
        << block("8", QByteArray(),
                 reg("r0", "0", "32").replace("<ipxact:size>", "<ipxact:typeIdentifier>t</ipxact:typeIdentifier><ipxact:size>") +
                 reg("r1", "4", "4*8").replace("<ipxact:size>", "<ipxact:typeIdentifier>t</ipxact:typeIdentifier><ipxact:size>"))
        << "8" << QVector<QString>{"Registers containing the same type identifiers must contain similar register definitions within addressBlock b"};
    QTest::newRow("register messages carry the block context")
        << block("4", QByteArray(), reg("r", "0", "0")) << "8"
        << QVector<QString>{"Invalid size specified for register r within addressBlock b",
                            "Field f is not contained within r"};
    QTest::newRow("register files are not judged")
        << block("4", QByteArray(), "<ipxact:registerFile><ipxact:name>rf</ipxact:name><ipxact:addressOffset>99</ipxact:addressOffset><ipxact:range>0</ipxact:range></ipxact:registerFile>")
        << "8" << QVector<QString>();
    QTest::newRow("a block name holding a placeholder")
        << QByteArray("<ipxact:name>%1</ipxact:name><ipxact:baseAddress>-1</ipxact:baseAddress><ipxact:range>4</ipxact:range><ipxact:width>32</ipxact:width>")
        << "8" << QVector<QString>{"Invalid baseAddress set for address block %1 within memory map m"};
}

void tst_AddressBlockValidator::findErrorsIn()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, addressUnitBits);
    QFETCH(QVector<QString>, messages);

    const QSharedPointer<AddressBlock> target = read(content);
    QCOMPARE(errorsOf(fixture_, target, addressUnitBits), messages);
    QCOMPARE(fixture_.addressBlockValidator->validate(target, addressUnitBits), messages.isEmpty());
}

void tst_AddressBlockValidator::duplicateParameters()
{
    const QSharedPointer<AddressBlock> target = read(
        "<ipxact:name>b</ipxact:name><ipxact:isPresent>-1</ipxact:isPresent><ipxact:baseAddress>0</ipxact:baseAddress>"
        "<ipxact:range>4</ipxact:range><ipxact:width>32</ipxact:width><ipxact:parameters>"
        "<ipxact:parameter parameterId=\"a\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "<ipxact:parameter parameterId=\"b\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "</ipxact:parameters>");

    QVector<QString> expected{"Invalid isPresent set for address block b within memory map m"};
    expected += fixture_.parameterMessages(target->getParameters()->at(0), "addressBlock b");
    expected.append("Name p of parameters in addressBlock b is not unique.");
    expected += fixture_.parameterMessages(target->getParameters()->at(1), "addressBlock b");

    QCOMPARE(errorsOf(fixture_, target, "8"), expected);
    QVERIFY(!fixture_.addressBlockValidator->validate(target, "8"));
}

// Sizes and ends that do not fit in 64 bits are not contained; the size against the width is
// compared in 32 bits, where the huge size counts as 0.
void tst_AddressBlockValidator::extentsBeyondSixtyFourBits()
{
    const ValidatorFixture verbatim(QSharedPointer<ExpressionParser>(new VerbatimExpressionParser()));
    const QSharedPointer<AddressBlock> target = read(
        "<ipxact:name>b</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>"
        "<ipxact:range>9223372036854775807</ipxact:range><ipxact:width>32</ipxact:width>" +
        reg("top", "9223372036854775806") + reg("huge", "0", "9223372036854775807") +
        reg("many", "16", "32", "").replace("<ipxact:addressOffset>", "<ipxact:dim>4611686018427387904</ipxact:dim><ipxact:addressOffset>"));

    QCOMPARE(errorsOf(verbatim, target, "8"),
             (QVector<QString>{"Register top is not contained within addressBlock b",
                               "Register huge is not contained within addressBlock b",
                               "Register many is not contained within addressBlock b"}));
    QVERIFY(!verbatim.addressBlockValidator->validate(target, "8"));

    const QSharedPointer<AddressBlock> beyond = read(
        "<ipxact:name>b</ipxact:name><ipxact:baseAddress>18446744073709551616</ipxact:baseAddress>"
        "<ipxact:range>18446744073709551615</ipxact:range><ipxact:width>32</ipxact:width>" + reg("r", "0"));
    QCOMPARE(errorsOf(verbatim, beyond, "8"),
             (QVector<QString>{"Invalid baseAddress set for address block b within memory map m",
                               "Register r is not contained within addressBlock b"}));
}

QTEST_GUILESS_MAIN(tst_AddressBlockValidator)
#include "tst_AddressBlockValidator.moc"
