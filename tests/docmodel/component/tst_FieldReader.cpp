/*
 * Turns XML field elements into Field objects and back, and compares the result with what the
 * element said. Fragments go through read(), which wraps them in a register document, parses that
 * and hands the first field element to FieldReader. write() sends a Field through FieldWriter
 * inside the same wrapper, so input and output can be set side by side in canonical form. The
 * functions ending in _data supply the rows for the tests they are named after. No state is
 * shared: each call makes its own reader or writer, and each test its own Field.
 */
#include "MemoryTestXml.h"

#include <docmodel/component/FieldReader.h>
#include <docmodel/component/FieldWriter.h>

#include <QtTest>

class tst_FieldReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryPart();
    void keepsEveryReset();
    void flagsStatedFalseHoldNoConstraint_data();
    void flagsStatedFalseHoldNoConstraint();

    void writtenBack_data();
    void writtenBack();

private:
    // Takes a bare field element. The output of write() already carries the register around it and
    // goes to readDocument() instead, or it would be wrapped twice.
    static QSharedPointer<Field> read(const QByteArray& fieldXml)
    {
        return readDocument(MemoryTestXml::document("ipxact:register", fieldXml));
    }

    static QSharedPointer<Field> readDocument(const QByteArray& content)
    {
        const QDomDocument document = MemoryTestXml::parse(content);
        // The parsed document is local to this call, so the tests examine and write the Field
        // after that variable is gone.
        return FieldReader().createFieldFrom(MemoryTestXml::firstElement(document, "ipxact:field"));
    }

    static QByteArray write(QSharedPointer<Field> field)
    {
        // The lambda captures field by reference, so it has to run before this function returns.
        return MemoryTestXml::write("ipxact:register", [&](QXmlStreamWriter& writer)
                                    { FieldWriter().writeField(writer, field); });
    }
};

void tst_FieldReader::readsEveryPart()
{
    // Offset 4, width 2 and the modify texts m and r all differ, so a reader that took one element
    // or attribute for another would fail here.
    const QSharedPointer<Field> field = read(R"(
<ipxact:field fieldID="f0">
  <ipxact:name>status</ipxact:name>
  <ipxact:displayName>Status</ipxact:displayName>
  <ipxact:description>Status bits</ipxact:description>
  <ipxact:isPresent>1</ipxact:isPresent>
  <ipxact:bitOffset>4</ipxact:bitOffset>
  <ipxact:resets><ipxact:reset resetTypeRef="HARD"><ipxact:value>3</ipxact:value><ipxact:mask>'h3</ipxact:mask></ipxact:reset></ipxact:resets>
  <ipxact:typeIdentifier>statusType</ipxact:typeIdentifier>
  <ipxact:bitWidth>2</ipxact:bitWidth>
  <ipxact:volatile>true</ipxact:volatile>
  <ipxact:access>read-only</ipxact:access>
  <ipxact:enumeratedValues>
    <ipxact:enumeratedValue usage="read-write"><ipxact:name>idle</ipxact:name><ipxact:value>0</ipxact:value></ipxact:enumeratedValue>
    <ipxact:enumeratedValue><ipxact:name>busy</ipxact:name><ipxact:value>1</ipxact:value></ipxact:enumeratedValue>
  </ipxact:enumeratedValues>
  <ipxact:modifiedWriteValue modify="m">oneToClear</ipxact:modifiedWriteValue>
  <ipxact:writeValueConstraint><ipxact:useEnumeratedValues>true</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>
  <ipxact:readAction modify="r">clear</ipxact:readAction>
  <ipxact:testable testConstraint="restore">true</ipxact:testable>
  <ipxact:reserved>0</ipxact:reserved>
</ipxact:field>)");

    QCOMPARE(field->getId(), QString("f0"));
    QCOMPARE(field->name(), QString("status"));
    QCOMPARE(field->displayName(), QString("Status"));
    QCOMPARE(field->getIsPresent(), QString("1"));
    QCOMPARE(field->getBitOffset(), QString("4"));
    QCOMPARE(field->getResetTypeReference(), QString("HARD"));
    QCOMPARE(field->getResetValue(), QString("3"));
    // Reset texts are kept as written: the mask stays 'h3 and is not evaluated to 3.
    QCOMPARE(field->getResetMask(), QString("'h3"));
    QCOMPARE(field->getTypeIdentifier(), QString("statusType"));
    QCOMPARE(field->getBitWidth(), QString("2"));
    // The flag can also be unset: a field without the element writes none back, which is not the
    // same as false.
    QCOMPARE(field->getVolatile().toString(), QString("true"));
    QCOMPARE(field->getAccess(), AccessTypes::READ_ONLY);
    QCOMPARE(field->getEnumeratedValues()->size(), 2);
    QCOMPARE(field->getEnumeratedValues()->at(0)->getUsage(), EnumeratedValue::READ_WRITE);
    // A missing usage attribute gives the unset usage rather than one of the real ones, so the
    // writer can leave the attribute out again.
    QCOMPARE(field->getEnumeratedValues()->at(1)->getUsage(), EnumeratedValue::USAGE_UNSET);
    QCOMPARE(field->getModifiedWrite(), General::ONE_TO_CLEAR);
    QCOMPARE(field->getModifiedWriteModify(), QString("m"));
    // This works because the flag is true. For a flag stated false the getter returns null, and
    // getStatedWriteConstraint() has to be asked instead.
    QCOMPARE(field->getWriteConstraint()->getType(), WriteValueConstraint::USE_ENUMERATED_VALUES);
    QCOMPARE(field->getReadAction(), General::READ_CLEAR);
    QCOMPARE(field->getReadActionModify(), QString("r"));
    QCOMPARE(field->getTestable().toString(), QString("true"));
    QCOMPARE(field->getTestConstraint(), General::TEST_RESTORE);
    QCOMPARE(field->getReserved(), QString("0"));
}

// A default and a SOFT reset both come back, each with its own value and mask.
void tst_FieldReader::keepsEveryReset()
{
    // Each reset lacks something the other has, the first a type reference and the second a mask,
    // so a value carried over from one to the other would show.
    const QByteArray fieldXml = R"(
<ipxact:field>
  <ipxact:name>F1</ipxact:name>
  <ipxact:bitOffset>0</ipxact:bitOffset>
  <ipxact:resets>
    <ipxact:reset><ipxact:value>0x0</ipxact:value><ipxact:mask>0x3</ipxact:mask></ipxact:reset>
    <ipxact:reset resetTypeRef="SOFT"><ipxact:value>0xf</ipxact:value></ipxact:reset>
  </ipxact:resets>
  <ipxact:bitWidth>4</ipxact:bitWidth>
</ipxact:field>)";
    const QSharedPointer<Field> field = read(fieldXml);

    QCOMPARE(field->getResets()->size(), 2);
    QCOMPARE(field->getResets()->at(0)->getResetTypeReference(), QString());
    QCOMPARE(field->getResets()->at(0)->getResetMask(), QString("0x3"));
    QCOMPARE(field->getResets()->at(1)->getResetTypeReference(), QString("SOFT"));
    QCOMPARE(field->getResets()->at(1)->getResetValue(), QString("0xf"));

    // The single-reset accessors speak of the last reset only, without mixing in the mask of
    // the first.
    QCOMPARE(field->getResetTypeReference(), QString("SOFT"));
    QCOMPARE(field->getResetValue(), QString("0xf"));
    QCOMPARE(field->getResetMask(), QString());

    // The input can serve as its own expected output because it states offset, width and a value
    // for each reset; the writer would add an empty element for any of these that was missing.
    QCOMPARE(MemoryTestXml::canonical(write(field)),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:register", fieldXml)));
}

// Two flags times seven texts give 14 rows, so both elements are held to the same rule.
void tst_FieldReader::flagsStatedFalseHoldNoConstraint_data()
{
    QTest::addColumn<QString>("flag");
    // The enum travels as an int, which needs no metatype declaration; the test casts getType() to
    // match.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("inForce");

    const QVector<QPair<QString, int>> flags = {{"ipxact:writeAsRead", WriteValueConstraint::WRITE_AS_READ},
        {"ipxact:useEnumeratedValues", WriteValueConstraint::USE_ENUMERATED_VALUES}};
    struct Text
    {
        // The name is kept apart from the text because line breaks and blanks would make row names
        // hard to read and to tell apart.
        const char* name;
        QByteArray text;
        bool inForce;
    };
    // The words are the four spellings of an XML Schema boolean, some with white space around
    // them. A word outside these four follows another rule, shown in writtenBack_data().
    const QVector<Text> texts = {{"true", "true", true}, {"1", "1", true}, {"1 with blanks", " 1 ", true},
        {"false", "false", false}, {"0", "0", false}, {"false with blanks", " false ", false},
        {"0 with line breaks and a tab", "\n\t0\n", false}};
    for (const auto& flag : flags)
    {
        for (const Text& text : texts)
        {
            // The expected word is the text trimmed but not normalised: a line break, tab, 0 and
            // line break give "0", not "false". qPrintable() points into a temporary string that
            // lives until the end of this statement.
            QTest::newRow(qPrintable(flag.first + " " + QLatin1String(text.name)))
                << flag.first << flag.second << text.text << QString::fromUtf8(text.text).trimmed() << text.inForce;
        }
    }
}

// The element stays with the field as the file gave it; what the field offers its readers, the
// validators and editors among them, is the constraint in force, and a false flag is none.
void tst_FieldReader::flagsStatedFalseHoldNoConstraint()
{
    QFETCH(QString, flag);
    QFETCH(int, type);
    QFETCH(QByteArray, text);
    QFETCH(QString, word);
    QFETCH(bool, inForce);

    // The text goes in untrimmed, so it is the reader that has to deal with the white space.
    const QByteArray element = "<" + flag.toUtf8() + ">" + text + "</" + flag.toUtf8() + ">";
    const QSharedPointer<Field> field = read("<ipxact:field><ipxact:name>f</ipxact:name><ipxact:bitOffset>0"
        "</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth><ipxact:writeValueConstraint>" + element +
        "</ipxact:writeValueConstraint></ipxact:field>");

    const QSharedPointer<WriteValueConstraint> stated = field->getStatedWriteConstraint();
    // The stated constraint must be there for the false rows too; the lines below dereference it.
    QVERIFY(stated);
    QCOMPARE(int(stated->getType()), type);
    QCOMPARE(stated->getFlagWord(), word);
    QCOMPARE(stated->isInForce(), inForce);
    // This compares pointers: in force, both getters return the same object. For "0" the stated
    // constraint exists, but this getter returns null.
    QCOMPARE(field->getWriteConstraint(), inForce ? stated : QSharedPointer<WriteValueConstraint>());

    const QByteArray written = write(field);
    // The word itself survives the round trip: "1" is written as 1 and not as true, and " false "
    // as false without its blanks.
    const QByteArray writtenElement = "<" + flag.toUtf8() + ">" + word.toUtf8() + "</" + flag.toUtf8() + ">";
    QVERIFY2(written.contains(writtenElement), written.constData());

    // A copy is the field as it was read.
    const Field copy(*field);
    QCOMPARE(copy.getStatedWriteConstraint()->getFlagWord(), word);
    QCOMPARE(copy.getWriteConstraint().isNull(), !inForce);

    // Choosing the type again is the program's choice: it is in force and written true.
    stated->setType(stated->getType());
    // The field is not told about the change. Its getter goes by the state of the constraint at
    // the time of the call, so an object held back a moment ago for "0" is now returned.
    QCOMPARE(field->getWriteConstraint(), stated);
    QVERIFY(write(field).contains("<" + flag.toUtf8() + ">true</" + flag.toUtf8() + ">"));
}

void tst_FieldReader::writtenBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // This is the least the writer puts out for a field named f. It can only be used as a prefix
    // for elements that are written after the width.
    const QByteArray bare = "<ipxact:name>f</ipxact:name><ipxact:bitOffset/><ipxact:bitWidth/>";
    auto field = [](const QByteArray& content) { return "<ipxact:field>" + content + "</ipxact:field>"; };

    // Offset and width are written even when unset, so the output has more elements than the
    // input.
    QTest::newRow("a field with only a name writes empty offset and width")
        << field("<ipxact:name>f</ipxact:name>") << field(bare);
    // Resets are written between offset and width, so the expected text is spelled out here
    // instead of being built on bare.
    QTest::newRow("a reset with only a mask gets an empty value")
        << field("<ipxact:name>f</ipxact:name><ipxact:resets><ipxact:reset><ipxact:mask>1</ipxact:mask></ipxact:reset></ipxact:resets>")
        << field("<ipxact:name>f</ipxact:name><ipxact:bitOffset/><ipxact:resets><ipxact:reset><ipxact:value/><ipxact:mask>1</ipxact:mask></ipxact:reset></ipxact:resets><ipxact:bitWidth/>");
    // A type reference alone is enough to keep a reset; its missing value is written as an empty
    // element.
    QTest::newRow("a reset with only a type reference")
        << field("<ipxact:name>f</ipxact:name><ipxact:resets><ipxact:reset resetTypeRef=\"SOFT\"/></ipxact:resets>")
        << field("<ipxact:name>f</ipxact:name><ipxact:bitOffset/><ipxact:resets><ipxact:reset resetTypeRef=\"SOFT\"><ipxact:value/></ipxact:reset></ipxact:resets><ipxact:bitWidth/>");
    // Without type, value and mask the reset is not kept, and the resets element around it goes as
    // well.
    QTest::newRow("a reset with nothing in it is dropped")
        << field("<ipxact:name>f</ipxact:name><ipxact:resets><ipxact:reset/></ipxact:resets>")
        << field(bare);
    // The word is matched with its letter case. Text that is not recognised becomes false and is
    // written so, which differs from access below, where an unknown word leaves nothing.
    QTest::newRow("volatile in capitals reads as false")
        << field("<ipxact:name>f</ipxact:name><ipxact:volatile>TRUE</ipxact:volatile>")
        << field(bare + "<ipxact:volatile>false</ipxact:volatile>");
    QTest::newRow("volatile with a leading blank reads as the word")
        << field("<ipxact:name>f</ipxact:name><ipxact:volatile> true</ipxact:volatile>")
        << field(bare + "<ipxact:volatile>true</ipxact:volatile>");
    // Letter case counts for access as well: Read-Write is not read-write.
    QTest::newRow("an unknown access is dropped")
        << field("<ipxact:name>f</ipxact:name><ipxact:access>Read-Write</ipxact:access>") << field(bare);
    // The attribute has no element to sit on once the value is unknown, so it must not come back
    // alone.
    QTest::newRow("a modify of an unknown modified write value is dropped with it")
        << field("<ipxact:name>f</ipxact:name><ipxact:modifiedWriteValue modify=\"m\">bogus</ipxact:modifiedWriteValue>")
        << field(bare);
    QTest::newRow("a modify of an unknown read action is dropped with it")
        << field("<ipxact:name>f</ipxact:name><ipxact:readAction modify=\"m\">bogus</ipxact:readAction>")
        << field(bare);
    // Unlike access and usage, this value is compared without regard to case and written in its
    // standard spelling, so OneToClear comes back as oneToClear.
    QTest::newRow("a modified write value in other letter case is known")
        << field("<ipxact:name>f</ipxact:name><ipxact:modifiedWriteValue>OneToClear</ipxact:modifiedWriteValue>")
        << field(bare + "<ipxact:modifiedWriteValue>oneToClear</ipxact:modifiedWriteValue>");
    // The attribute is read whatever the flag says: yes turns into false, but readOnly stays.
    QTest::newRow("testable other than true is false, its constraint kept")
        << field("<ipxact:name>f</ipxact:name><ipxact:testable testConstraint=\"readOnly\">yes</ipxact:testable>")
        << field(bare + "<ipxact:testable testConstraint=\"readOnly\">false</ipxact:testable>");
    QTest::newRow("write as read stated false keeps its word")
        << field("<ipxact:name>f</ipxact:name><ipxact:writeValueConstraint><ipxact:writeAsRead>false</ipxact:writeAsRead></ipxact:writeValueConstraint>")
        << field(bare + "<ipxact:writeValueConstraint><ipxact:writeAsRead>false</ipxact:writeAsRead></ipxact:writeValueConstraint>");
    // Only the boolean words are remembered. The text no is not one of them, so the flag is
    // written as true although the text reads like a denial.
    QTest::newRow("a flag of a word no boolean takes is written true")
        << field("<ipxact:name>f</ipxact:name><ipxact:writeValueConstraint><ipxact:useEnumeratedValues>no</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>")
        << field(bare + "<ipxact:writeValueConstraint><ipxact:useEnumeratedValues>true</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>");
    // A constraint has one type. Here the minimum of 1 is lost on the round trip because the flag
    // decides the type.
    QTest::newRow("write as read wins over a minimum")
        << field("<ipxact:name>f</ipxact:name><ipxact:writeValueConstraint><ipxact:minimum>1</ipxact:minimum><ipxact:writeAsRead>true</ipxact:writeAsRead></ipxact:writeValueConstraint>")
        << field(bare + "<ipxact:writeValueConstraint><ipxact:writeAsRead>true</ipxact:writeAsRead></ipxact:writeValueConstraint>");
    // An empty element still gives the field a constraint, which is why two empty bounds appear in
    // the output.
    QTest::newRow("an empty write value constraint is a minimum and maximum")
        << field("<ipxact:name>f</ipxact:name><ipxact:writeValueConstraint/>")
        << field(bare + "<ipxact:writeValueConstraint><ipxact:minimum/><ipxact:maximum/></ipxact:writeValueConstraint>");
    // The two gaps are treated differently: a missing value becomes an empty element, a missing
    // usage stays missing.
    QTest::newRow("an enumerated value without usage and value")
        << field("<ipxact:name>f</ipxact:name><ipxact:enumeratedValues><ipxact:enumeratedValue><ipxact:name>e</ipxact:name></ipxact:enumeratedValue></ipxact:enumeratedValues>")
        << field(bare + "<ipxact:enumeratedValues><ipxact:enumeratedValue><ipxact:name>e</ipxact:name><ipxact:value/></ipxact:enumeratedValue></ipxact:enumeratedValues>");
    // Only the attribute is lost; the enumerated value keeps its name and its value of 1. The
    // usage is matched with its letter case, so READ is not read.
    QTest::newRow("an unknown usage is dropped")
        << field("<ipxact:name>f</ipxact:name><ipxact:enumeratedValues><ipxact:enumeratedValue usage=\"READ\"><ipxact:name>e</ipxact:name><ipxact:value>1</ipxact:value></ipxact:enumeratedValue></ipxact:enumeratedValues>")
        << field(bare + "<ipxact:enumeratedValues><ipxact:enumeratedValue><ipxact:name>e</ipxact:name><ipxact:value>1</ipxact:value></ipxact:enumeratedValue></ipxact:enumeratedValues>");
    // An extension from a foreign namespace has to keep its attribute and text, and it is written
    // after the parameters.
    QTest::newRow("parameters and foreign vendor extensions")
        << field("<ipxact:name>f</ipxact:name><ipxact:parameters><ipxact:parameter parameterId=\"p1\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>"
                 "<ipxact:vendorExtensions><other:note a=\"1\">kept</other:note></ipxact:vendorExtensions>")
        << field(bare + "<ipxact:parameters><ipxact:parameter parameterId=\"p1\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>"
                 "<ipxact:vendorExtensions><other:note a=\"1\">kept</other:note></ipxact:vendorExtensions>");
}

void tst_FieldReader::writtenBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const QByteArray written = write(read(input));
    // Canonical form is used here because the expected text is written by hand and need not match
    // the writer's layout.
    QCOMPARE(MemoryTestXml::canonical(written),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:register", expected)));
    // Reading the output and writing it again must give the same bytes. Corrections are therefore
    // made once: TRUE becomes false on the first pass and stays false on the second.
    QCOMPARE(write(readDocument(written)), written);
}

// The Q_OBJECT class is defined in a source file, so the moc output is included below; without it
// the meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(tst_FieldReader)
#include "tst_FieldReader.moc"
