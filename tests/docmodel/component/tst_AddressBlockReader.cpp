#include "MemoryTestXml.h"

#include <docmodel/component/AddressBlockReader.h>
#include <docmodel/component/AddressBlockWriter.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterFile.h>

#include <QtTest>

class tst_AddressBlockReader : public QObject
{
    Q_OBJECT

private slots:
    void writtenBack_data();
    void writtenBack();

    void listsOnlyRegisterOffsets();

private:
    static QSharedPointer<AddressBlock> readDocument(const QByteArray& content)
    {
        const QDomDocument document = MemoryTestXml::parse(content);
        return AddressBlockReader().createAddressBlockFrom(
            MemoryTestXml::firstElement(document, "ipxact:addressBlock"));
    }

    static QSharedPointer<AddressBlock> read(const QByteArray& blockXml)
    {
        return readDocument(MemoryTestXml::document("ipxact:memoryMap", blockXml));
    }

    static QByteArray write(QSharedPointer<AddressBlock> block)
    {
        return MemoryTestXml::write("ipxact:memoryMap", [&](QXmlStreamWriter& writer)
                                    { AddressBlockWriter().writeAddressBlock(writer, block); });
    }
};

void tst_AddressBlockReader::writtenBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    auto block = [](const QByteArray& content) { return "<ipxact:addressBlock><ipxact:name>b</ipxact:name>" + content + "</ipxact:addressBlock>"; };
    const QByteArray size = "<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width>";
    auto reg = [](const QByteArray& name) {
        return "<ipxact:register><ipxact:name>" + name + "</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>8</ipxact:size>"
               "<ipxact:field><ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field></ipxact:register>";
    };
    const QByteArray file = "<ipxact:registerFile><ipxact:name>rf</ipxact:name><ipxact:addressOffset>4</ipxact:addressOffset><ipxact:range>4</ipxact:range>" + reg("inner") + "</ipxact:registerFile>";

    QTest::newRow("base address, range and width written even when missing")
        << block("") << block("<ipxact:baseAddress/><ipxact:range/><ipxact:width/>");
    QTest::newRow("usage, volatile and access not given stay out")
        << block(size) << block(size);
    QTest::newRow("volatile in capitals is not given")
        << block(size + "<ipxact:volatile>TRUE</ipxact:volatile>") << block(size);
    QTest::newRow("volatile as a digit is given")
        << block(size + "<ipxact:volatile>0</ipxact:volatile>") << block(size + "<ipxact:volatile>false</ipxact:volatile>");
    QTest::newRow("an unknown usage disappears")
        << block(size + "<ipxact:usage>Memory</ipxact:usage>") << block(size);
    QTest::newRow("attributes of range and width come back")
        << block("<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range maximum=\"64\" minimum=\"1\">16</ipxact:range><ipxact:width minimum=\"8\">32</ipxact:width>")
        << block("<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range minimum=\"1\" maximum=\"64\">16</ipxact:range><ipxact:width minimum=\"8\">32</ipxact:width>");
    QTest::newRow("registers and register files keep their order")
        << block(size + reg("r0") + file + reg("r1")) << block(size + reg("r0") + file + reg("r1"));
    QTest::newRow("other children are ignored")
        << block(size + "<other:extra/><ipxact:field><ipxact:name>x</ipxact:name></ipxact:field>" + reg("r0"))
        << block(size + reg("r0"));
    QTest::newRow("every part")
        << block("<ipxact:displayName>B</ipxact:displayName><ipxact:description>d</ipxact:description><ipxact:isPresent>1</ipxact:isPresent>"
                 "<ipxact:baseAddress>'h10</ipxact:baseAddress><ipxact:typeIdentifier>t</ipxact:typeIdentifier><ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width>"
                 "<ipxact:usage>register</ipxact:usage><ipxact:volatile>false</ipxact:volatile><ipxact:access>read-writeOnce</ipxact:access>"
                 "<ipxact:parameters><ipxact:parameter parameterId=\"p1\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>"
                 + reg("r0") + "<ipxact:vendorExtensions><other:x>1</other:x></ipxact:vendorExtensions>")
        << block("<ipxact:displayName>B</ipxact:displayName><ipxact:description>d</ipxact:description><ipxact:isPresent>1</ipxact:isPresent>"
                 "<ipxact:baseAddress>'h10</ipxact:baseAddress><ipxact:typeIdentifier>t</ipxact:typeIdentifier><ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width>"
                 "<ipxact:usage>register</ipxact:usage><ipxact:volatile>false</ipxact:volatile><ipxact:access>read-writeOnce</ipxact:access>"
                 "<ipxact:parameters><ipxact:parameter parameterId=\"p1\"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>"
                 + reg("r0") + "<ipxact:vendorExtensions><other:x>1</other:x></ipxact:vendorExtensions>");
}

void tst_AddressBlockReader::writtenBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const QByteArray written = write(read(input));
    QCOMPARE(MemoryTestXml::canonical(written),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:memoryMap", expected)));
    QCOMPARE(write(readDocument(written)), written);
}

void tst_AddressBlockReader::listsOnlyRegisterOffsets()
{
    AddressBlock block("b");
    block.getRegisterData()->append(QSharedPointer<RegisterBase>(new Register("r0", "0", "32")));
    block.getRegisterData()->append(QSharedPointer<RegisterBase>(new RegisterFile("rf", "8", "4")));
    block.getRegisterData()->append(QSharedPointer<RegisterBase>(new Register("r1", "4", "32")));
    QCOMPARE(block.getAllRegisterOffsets(), QStringList({"0", "4"}));
}

QTEST_GUILESS_MAIN(tst_AddressBlockReader)
#include "tst_AddressBlockReader.moc"
