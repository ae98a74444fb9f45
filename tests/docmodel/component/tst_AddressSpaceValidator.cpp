/*
 * Builds address spaces from small XML snippets, validates them and compares the complete list of
 * messages, including their order. Each snippet passes through read, which names the space "a",
 * and then through a validator that validatorOn assembles from a ValidatorFixture. The yes or no
 * answer of validate is checked next to the messages, so the two ways of judging a space cannot
 * drift apart. Most cases are rows of one table; repeated parameters and very large numbers have
 * slots of their own, because they need computed messages or another expression parser.
 */
#include "ValidatorFixture.h"

#include <docmodel/component/AddressSpaceReader.h>
#include <docmodel/component/AddressSpaceValidator.h>

#include <QtTest>

class tst_AddressSpaceValidator : public QObject
{
    Q_OBJECT

private slots:
    void findErrorsIn_data();
    void findErrorsIn();

    void repeatedParameters();
    void segmentsBeyondSixtyFourBits();

private:
    // Goes through the real reader, so a space has the same shape here as one loaded from a file.
    // The document is held in a local variable so that the tree outlives the read.
    static QSharedPointer<AddressSpace> read(const QByteArray& content)
    {
        const QByteArray spaceXml = "<ipxact:addressSpace><ipxact:name>a</ipxact:name>" + content + "</ipxact:addressSpace>";
        const QDomDocument document = MemoryTestXml::parse(MemoryTestXml::document("ipxact:addressSpaces", spaceXml));
        return AddressSpaceReader().createAddressSpaceFrom(MemoryTestXml::firstElement(document, "ipxact:addressSpace"));
    }

    // The nested memory map validator gets the same parser as the address space validator, so both
    // evaluate expressions alike.
    static QSharedPointer<AddressSpaceValidator> validatorOn(const ValidatorFixture& fixture)
    {
        return QSharedPointer<AddressSpaceValidator>(new AddressSpaceValidator(
            fixture.parser,
            QSharedPointer<MemoryMapBaseValidator>(new MemoryMapBaseValidator(fixture.parser, fixture.addressBlockValidator)),
            fixture.parameterValidator));
    }

    static QByteArray segment(const QByteArray& name, const QByteArray& offset, const QByteArray& range,
                              const QByteArray& more = QByteArray())
    {
        return "<ipxact:segment><ipxact:name>" + name + "</ipxact:name>" + more + "<ipxact:addressOffset>" + offset +
               "</ipxact:addressOffset><ipxact:range>" + range + "</ipxact:range></ipxact:segment>";
    }

    // The context "component c" shows up in messages about the space itself; messages about its
    // segments and local memory map name the space instead.
    static QVector<QString> errorsOf(const AddressSpaceValidator& validator, QSharedPointer<AddressSpace> space)
    {
        QVector<QString> errors;
        validator.findErrorsIn(errors, space, "component c");
        return errors;
    }

    // Shared by the table rows, while each row builds a new validator on it.
    ValidatorFixture fixture_;
};

void tst_AddressSpaceValidator::findErrorsIn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<QString>>("messages");

    // The width is fixed at 32, so a row built with this helper gets no message about the width.
    auto space = [](const QByteArray& range, const QByteArray& more = QByteArray()) {
        return "<ipxact:range>" + range + "</ipxact:range><ipxact:width>32</ipxact:width>" + more;
    };
    auto segments = [](const QByteArray& content) { return "<ipxact:segments>" + content + "</ipxact:segments>"; };

    QTest::newRow("valid without anything optional") << space("16") << QVector<QString>();
    // Zero is refused for the range alone: width 0 and address unit bits 0 give no message.
    QTest::newRow("range 0, width 0 and address unit bits 0")
        << QByteArray("<ipxact:range>0</ipxact:range><ipxact:width>0</ipxact:width><ipxact:addressUnitBits>0</ipxact:addressUnitBits>")
        << QVector<QString>{"Invalid range set for address space a within component c"};
    // A missing width is an error although width 0 is not. The range message comes first.
    QTest::newRow("empty range and width")
        << QByteArray()
        << QVector<QString>{"Invalid range set for address space a within component c",
                            "Invalid width set for address space a within component c"};
    // This row and the next try the values on both sides of the accepted 0 and 1.
    QTest::newRow("presence 2")
        << "<ipxact:isPresent>2</ipxact:isPresent>" + space("16")
        << QVector<QString>{"Invalid isPresent set for address space a within component c"};
    QTest::newRow("presence -1")
        << "<ipxact:isPresent>-1</ipxact:isPresent>" + space("16")
        << QVector<QString>{"Invalid isPresent set for address space a within component c"};
    QTest::newRow("negative address unit bits")
        << space("16", "<ipxact:addressUnitBits>-8</ipxact:addressUnitBits>")
        << QVector<QString>{"Invalid address unit bits set for address space a within component c"};

    // Offset 8 with range 8 covers units 8 to 15, and a space of 16 ends at 15. In the next row
    // offset 9 reaches unit 16, one too far.
    QTest::newRow("segment contained at the end") << space("16", segments(segment("s", "8", "8"))) << QVector<QString>();
    QTest::newRow("segment one unit beyond")
        << space("16", segments(segment("s", "9", "8")))
        << QVector<QString>{"Segment s is not contained within address space a"};
    // The segments cover 0 to 7 and 4 to 11, so they share 4 to 7. Both lie within 16 units, which
    // leaves the overlap as the single message.
    QTest::newRow("overlapping segments")
        << space("16", segments(segment("s0", "0", "8") + segment("s1", "4", "8")))
        << QVector<QString>{"Segments s0 and s1 overlap within address space a"};
    // Three equal names give one message, not one for each repeat as with parameters. The segments
    // cover 0 to 7, 8 to 15 and 16 to 23, so neither overlap nor containment adds to it.
    QTest::newRow("three segments of one name")
        << space("64", segments(segment("s", "0", "8") + segment("s", "8", "8") + segment("s", "16", "8")))
        << QVector<QString>{"Name s of segments in address space a is not unique"};
    // The name is missing, which leaves two spaces in a row in each message. The range 0-1 is an
    // expression for minus one. No containment message follows for a segment with these faults.
    QTest::newRow("segment faults in order")
        << space("16", segments("<ipxact:segment><ipxact:isPresent>3</ipxact:isPresent><ipxact:range>0-1</ipxact:range></ipxact:segment>"))
        << QVector<QString>{"Invalid name specified for segment  within address space a",
                            "Invalid isPresent set for segment  within address space a",
                            "Invalid address offset set for segment  within address space a",
                            "Invalid range set for segment  within address space a"};
    // The segment is sound in itself, yet with no usable range for the space it is reported as not
    // contained.
    QTest::newRow("a range that does not evaluate contains no segment")
        << space("q", segments(segment("s0", "0", "8")))
        << QVector<QString>{"Invalid range set for address space a within component c",
                            "Segment s0 is not contained within address space a"};

    // The block width 12 is chosen to tell the two unit sizes apart: 12 leaves 4 when divided by 8
    // but nothing when divided by 4.
    const QByteArray local = "<ipxact:localMemoryMap><ipxact:name>local</ipxact:name><ipxact:addressBlock><ipxact:name>b</ipxact:name>"
                             "<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>4</ipxact:range><ipxact:width>12</ipxact:width>"
                             "</ipxact:addressBlock></ipxact:localMemoryMap>";
    QTest::newRow("local memory map judged with 8 bits when none are given")
        << space("16", local)
        << QVector<QString>{"Width of address block b is not a multiple of the address unit bits of memory map local"};
    QTest::newRow("local memory map judged with the space's address unit bits")
        << space("16", "<ipxact:addressUnitBits>4</ipxact:addressUnitBits>" + local) << QVector<QString>();
    // The memory map message ends with "address space a", not with the component's name.
    QTest::newRow("local memory map messages carry the space")
        << space("16", "<ipxact:localMemoryMap><ipxact:name>local</ipxact:name><ipxact:isPresent>5</ipxact:isPresent></ipxact:localMemoryMap>")
        << QVector<QString>{"Invalid isPresent set for memory map local within address space a"};
}

void tst_AddressSpaceValidator::findErrorsIn()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<QString>, messages);

    const QSharedPointer<AddressSpaceValidator> validator = validatorOn(fixture_);
    const QSharedPointer<AddressSpace> space = read(content);
    // Vectors compare element by element, so a right set of messages in the wrong order fails too.
    QCOMPARE(errorsOf(*validator, space), messages);
    QCOMPARE(validator->validate(space), messages.isEmpty());
}

void tst_AddressSpaceValidator::repeatedParameters()
{
    const QSharedPointer<AddressSpace> space = read(
        "<ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width><ipxact:parameters>"
        "<ipxact:parameter parameterId=\"a\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "<ipxact:parameter parameterId=\"b\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "<ipxact:parameter parameterId=\"c\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>"
        "</ipxact:parameters>");

    // The fixture supplies what is said about a single parameter, so this test fixes just the
    // uniqueness messages and where they stand.
    QVector<QString> expected = fixture_.parameterMessages(space->getParameters()->at(0), "address space a");
    // Starts at 1 because the first p repeats nothing. The second and third each get the
    // uniqueness message ahead of their own, which makes two in total.
    for (int i = 1; i < 3; ++i)
    {
        expected.append("Name p of parameters in address space a is not unique.");
        expected += fixture_.parameterMessages(space->getParameters()->at(i), "address space a");
    }

    const QSharedPointer<AddressSpaceValidator> validator = validatorOn(fixture_);
    QCOMPARE(errorsOf(*validator, space), expected);
    QVERIFY(!validator->validate(space));
}

void tst_AddressSpaceValidator::segmentsBeyondSixtyFourBits()
{
    const ValidatorFixture verbatim(QSharedPointer<ExpressionParser>(new VerbatimExpressionParser()));
    const QSharedPointer<AddressSpaceValidator> validator = validatorOn(verbatim);
    // The range is the largest signed 64-bit number, 2^63 - 1. Segment top starts at that number
    // and is 2 long, so its last unit is 2^63, which a signed 64-bit sum cannot hold. Had the sum
    // wrapped to a negative number, the segment could pass as contained. Segment low covers 0 to
    // 15 and must not be reported as overlapping.
    const QSharedPointer<AddressSpace> space = read(
        "<ipxact:range>9223372036854775807</ipxact:range><ipxact:width>32</ipxact:width><ipxact:segments>" +
        segment("top", "9223372036854775807", "2") + segment("low", "0", "16") + "</ipxact:segments>");

    QCOMPARE(errorsOf(*validator, space), QVector<QString>{"Segment top is not contained within address space a"});
    QVERIFY(!validator->validate(space));
}

QTEST_GUILESS_MAIN(tst_AddressSpaceValidator)
#include "tst_AddressSpaceValidator.moc"
