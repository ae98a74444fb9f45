/*
 * Checks RegisterReader and RegisterWriter together: registers and register files are read from
 * XML, then inspected value by value or written back and compared as canonical XML. Fragments are
 * wrapped in an address block before reading, and the writer's output gets the same wrapper, so
 * written text can be read again through readDocument(). Nesting is tried to 200 levels. The table
 * in writtenBack_data() mixes inputs that come back unchanged with inputs the round trip alters.
 */
#include "MemoryTestXml.h"

#include <docmodel/component/RegisterReader.h>
#include <docmodel/component/RegisterWriter.h>

#include <QtTest>

class tst_RegisterReader : public QObject
{
    Q_OBJECT

private slots:
    void readsRegister();
    void registerFileKeepsDocumentOrderAtAnyDepth();
    void deepNestingComesBack();

    void writtenBack_data();
    void writtenBack();

    void writesOnlyRegistersAndRegisterFiles();

private:
    // Reads the first register or register file of the content, by its element name.
    static QSharedPointer<RegisterBase> readDocument(const QByteArray& content)
    {
        // Takes the first child element of the wrapper, skipping whitespace; siblings after it are
        // ignored, so a document should hold one entry.
        const QDomElement element = MemoryTestXml::parse(content).documentElement().firstChildElement();
        RegisterReader reader;
        // The name is compared with its prefix, and whatever is not a register file goes to the
        // register reader.
        if (element.nodeName() == "ipxact:registerFile")
            return reader.createRegisterFileFrom(element);
        return reader.createRegisterfrom(element);
    }

    // Takes a bare fragment and adds the wrapper itself. Text that is already wrapped, such as the
    // result of write(), belongs in readDocument() instead.
    static QSharedPointer<RegisterBase> read(const QByteArray& registerXml)
    {
        return readDocument(MemoryTestXml::document("ipxact:addressBlock", registerXml));
    }

    // Accepts a null entry as well, in which case the result is the wrapper alone.
    static QByteArray write(QSharedPointer<RegisterBase> entry)
    {
        return MemoryTestXml::write("ipxact:addressBlock", [&](QXmlStreamWriter& writer)
                                    { RegisterWriter().writeRegisterData(writer, entry); });
    }

    // A one-bit field at offset 0, enough where a test only needs some field to be there. The name
    // goes in unescaped, so it must not contain markup characters.
    static QByteArray field(const QString& name)
    {
        return "<ipxact:field><ipxact:name>" + name.toUtf8() +
               "</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field>";
    }
};

void tst_RegisterReader::readsRegister()
{
    const QSharedPointer<Register> target = read(R"(
<ipxact:register>
  <ipxact:name>ctrl</ipxact:name>
  <ipxact:isPresent>1</ipxact:isPresent>
  <ipxact:dim>4</ipxact:dim>
  <ipxact:addressOffset>'h10</ipxact:addressOffset>
  <ipxact:typeIdentifier>ctrlType</ipxact:typeIdentifier>
  <ipxact:size>32</ipxact:size>
  <ipxact:volatile>true</ipxact:volatile>
  <ipxact:access>writeOnce</ipxact:access>
  <ipxact:field><ipxact:name>a</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field>
  <ipxact:field><ipxact:name>b</ipxact:name><ipxact:bitOffset>1</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field>
  <ipxact:alternateRegisters>
    <ipxact:alternateRegister>
      <ipxact:name>alt</ipxact:name>
      <ipxact:alternateGroups><ipxact:alternateGroup>g1</ipxact:alternateGroup><ipxact:alternateGroup>g2</ipxact:alternateGroup></ipxact:alternateGroups>
      <ipxact:access>read-only</ipxact:access>
      <ipxact:field><ipxact:name>c</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field>
    </ipxact:alternateRegister>
  </ipxact:alternateRegisters>
</ipxact:register>)").dynamicCast<Register>();

    // The cast above gives null if the reader made another kind of object, so this has to come
    // before the values are read.
    QVERIFY(target);
    QCOMPARE(target->name(), QString("ctrl"));
    QCOMPARE(target->getIsPresent(), QString("1"));
    QCOMPARE(target->getDimension(), QString("4"));
    // The offset stays the expression as written and is not turned into 16.
    QCOMPARE(target->getAddressOffset(), QString("'h10"));
    QCOMPARE(target->getTypeIdentifier(), QString("ctrlType"));
    QCOMPARE(target->getSize(), QString("32"));
    // The volatile state is held as text and not as a bool, which leaves room for an empty string
    // when the element is absent.
    QCOMPARE(target->getVolatile(), QString("true"));
    QCOMPARE(target->getAccess(), AccessTypes::WRITEONCE);
    QCOMPARE(target->getFields()->size(), 2);
    // The second field is checked by name, which fixes document order and not just the number of
    // fields.
    QCOMPARE(target->getFields()->at(1)->name(), QString("b"));
    QCOMPARE(target->getAlternateRegisters()->size(), 1);
    const QSharedPointer<AlternateRegister> alternate = target->getAlternateRegisters()->first();
    // The groups and the fields of the alternate register are its own: field c must not end up
    // among a and b of the register around it.
    QCOMPARE(*alternate->getAlternateGroups(), QStringList({"g1", "g2"}));
    QCOMPARE(alternate->getAccess(), AccessTypes::READ_ONLY);
    QCOMPARE(alternate->getFields()->first()->name(), QString("c"));
}

void tst_RegisterReader::registerFileKeepsDocumentOrderAtAnyDepth()
{
    // The outer file holds r0, the file inner with its register deep, a stray field and r1, in
    // that order. The register file stands between the two registers so that sorting entries by
    // kind would be noticed.
    const QByteArray content = "<ipxact:registerFile><ipxact:name>outer</ipxact:name>"
                               "<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:range>64</ipxact:range>"
                               "<ipxact:register><ipxact:name>r0</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + field("f") + "</ipxact:register>"
                               "<ipxact:registerFile><ipxact:name>inner</ipxact:name><ipxact:addressOffset>4</ipxact:addressOffset><ipxact:range>8</ipxact:range>"
                               "<ipxact:register><ipxact:name>deep</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + field("f") + "</ipxact:register>"
                               "</ipxact:registerFile>"
                               + field("ignored") +
                               "<ipxact:register><ipxact:name>r1</ipxact:name><ipxact:addressOffset>1</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + field("f") + "</ipxact:register>"
                               "</ipxact:registerFile>";
    const QSharedPointer<RegisterFile> file = read(content).dynamicCast<RegisterFile>();

    QVERIFY(file);
    // Three entries, r0, inner and r1: the stray field is not counted, and deep belongs to inner
    // alone.
    QCOMPARE(file->getRegisterData()->size(), 3);
    QVERIFY(file->getRegisterData()->at(0).dynamicCast<Register>());
    const QSharedPointer<RegisterFile> inner = file->getRegisterData()->at(1).dynamicCast<RegisterFile>();
    QVERIFY(inner);
    QCOMPARE(inner->getRegisterData()->first()->name(), QString("deep"));
    // A reader that collected all registers before the register files would have r1 at index 1 and
    // inner here.
    QCOMPARE(file->getRegisterData()->at(2)->name(), QString("r1"));

    // The field directly inside the register file is not kept; all else comes back in order.
    QString expected = QString::fromUtf8(content);
    // The removal goes by text, so the stray field needs a name that no other field has; the
    // others are called f.
    expected.remove(QString::fromUtf8(field("ignored")));
    QCOMPARE(MemoryTestXml::canonical(write(file)),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:addressBlock", expected.toUtf8())));
}

void tst_RegisterReader::deepNestingComesBack()
{
    const int depth = 200;
    QByteArray content;
    // No file is closed in this loop, so each one lies inside the one before: f0 is the outermost
    // and f199 the innermost. The second loop then adds the 200 closing tags.
    for (int level = 0; level < depth; ++level)
        content += "<ipxact:registerFile><ipxact:name>f" + QByteArray::number(level) +
                   "</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:range>1</ipxact:range>";
    for (int level = 0; level < depth; ++level)
        content += "</ipxact:registerFile>";

    const QSharedPointer<RegisterBase> file = read(content);
    // Reading, cloning and writing each have to get through all 200 levels, so a fixed limit below
    // that in one of them would fail the test.
    const QSharedPointer<RegisterBase> copy = file->clone();
    // Renaming the original after cloning shows that the copy is independent: it keeps f0 and
    // therefore still matches the unchanged content.
    file->setName("changed");
    QCOMPARE(copy->name(), QString("f0"));
    QCOMPARE(MemoryTestXml::canonical(write(copy)),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:addressBlock", content)));
}

void tst_RegisterReader::writtenBack_data()
{
    QTest::addColumn<QByteArray>("input");
    // Expected output is a column of its own because reading and writing normalise some inputs.
    // Where both columns are equal, the row states that nothing may be lost or moved.
    QTest::addColumn<QByteArray>("expected");

    const QByteArray f = field("f");
    // Adds only the name r and the outer element. Offset and size are left to the rows, since the
    // first row depends on their absence.
    auto reg = [](const QByteArray& content) { return "<ipxact:register><ipxact:name>r</ipxact:name>" + content + "</ipxact:register>"; };

    QTest::newRow("offset and size written even when missing")
        << reg(f) << reg("<ipxact:addressOffset/><ipxact:size/>" + f);
    // All three dimensions must come back, in order and ahead of the address offset, and not only
    // the first.
    QTest::newRow("second and later dimensions kept in place")
        << reg("<ipxact:dim>2</ipxact:dim><ipxact:dim>3</ipxact:dim><ipxact:dim>4</ipxact:dim><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f)
        << reg("<ipxact:dim>2</ipxact:dim><ipxact:dim>3</ipxact:dim><ipxact:dim>4</ipxact:dim><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f);
    // An unreadable value is not dropped but becomes false, so the element stays in the output.
    QTest::newRow("volatile other than a boolean's word reads as false")
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size><ipxact:volatile>yes</ipxact:volatile>" + f)
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size><ipxact:volatile>false</ipxact:volatile>" + f);
    // The digit 1 is accepted as true and written as the word, so the spelling changes while the
    // meaning stays.
    QTest::newRow("volatile as a digit is the boolean")
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size><ipxact:volatile>1</ipxact:volatile>" + f)
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size><ipxact:volatile>true</ipxact:volatile>" + f);
    // Here the unknown text rw leaves no element behind, in contrast to volatile, where a fallback
    // value is written.
    QTest::newRow("an unknown access disappears")
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size><ipxact:access>rw</ipxact:access>" + f)
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f);
    // Once read, an empty container cannot be told from a missing one, so the writer leaves it
    // out.
    QTest::newRow("an empty alternate registers element reads as none")
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f + "<ipxact:alternateRegisters/>")
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f);
    // The groups element is the opposite case: it is written even when there is nothing to put in
    // it, between the name and the field.
    QTest::newRow("an alternate register without groups writes an empty groups element")
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f +
               "<ipxact:alternateRegisters><ipxact:alternateRegister><ipxact:name>a</ipxact:name>" + f + "</ipxact:alternateRegister></ipxact:alternateRegisters>")
        << reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f +
               "<ipxact:alternateRegisters><ipxact:alternateRegister><ipxact:name>a</ipxact:name><ipxact:alternateGroups/>" + f + "</ipxact:alternateRegister></ipxact:alternateRegisters>");
    // Both dimensions, 2 and 5, stand before the offset, and the parameters follow the nested
    // register. Input and expected output are the same, so their places must hold.
    QTest::newRow("register file with two dimensions and parameters")
        << QByteArray("<ipxact:registerFile><ipxact:name>rf</ipxact:name><ipxact:dim>2</ipxact:dim><ipxact:dim>5</ipxact:dim><ipxact:addressOffset>0</ipxact:addressOffset>"
                      "<ipxact:typeIdentifier>t</ipxact:typeIdentifier><ipxact:range>4</ipxact:range>" + reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f) +
                      "<ipxact:parameters><ipxact:parameter parameterId=\"p1\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters></ipxact:registerFile>")
        << QByteArray("<ipxact:registerFile><ipxact:name>rf</ipxact:name><ipxact:dim>2</ipxact:dim><ipxact:dim>5</ipxact:dim><ipxact:addressOffset>0</ipxact:addressOffset>"
                      "<ipxact:typeIdentifier>t</ipxact:typeIdentifier><ipxact:range>4</ipxact:range>" + reg("<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>" + f) +
                      "<ipxact:parameters><ipxact:parameter parameterId=\"p1\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters></ipxact:registerFile>");
}

void tst_RegisterReader::writtenBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const QByteArray written = write(read(input));
    // Canonical forms are compared because the table's text and the writer may spell empty
    // elements differently.
    QCOMPARE(MemoryTestXml::canonical(written),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:addressBlock", expected)));
    // Writing must settle after one pass. In the first row the empty offset and size added by the
    // first pass must be read and written again without further change. The text already has its
    // wrapper, hence readDocument() and not read().
    QCOMPARE(write(readDocument(written)), written);
}

void tst_RegisterReader::writesOnlyRegistersAndRegisterFiles()
{
    // The output for a null entry is the bare wrapper and serves as the measure for nothing
    // written.
    const QByteArray empty = write(QSharedPointer<RegisterBase>());
    // An alternate register is a RegisterBase too, so it can be passed in, but it must add nothing
    // to the output. The writer has to tell the kinds apart by the object and not by the pointer
    // type.
    QCOMPARE(write(QSharedPointer<RegisterBase>(new AlternateRegister("alt", "g"))), empty);
    QVERIFY(write(QSharedPointer<RegisterBase>(new Register("r"))).contains("<ipxact:register>"));
    QVERIFY(write(QSharedPointer<RegisterBase>(new RegisterFile("rf"))).contains("<ipxact:registerFile>"));
}

QTEST_GUILESS_MAIN(tst_RegisterReader)
#include "tst_RegisterReader.moc"
