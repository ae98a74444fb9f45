/*
 * Runs COM definitions through ComDefinitionReader and ComDefinitionWriter and checks what
 * survives. The helper read parses text into a DOM document and gives it to the reader; write
 * sends a definition through a formatting QXmlStreamWriter into a string. The round-trip slot
 * joins both, first checking the object read and then the text written from it, while the others
 * look at empty definitions, absent property attributes and a document without a root element.
 */
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComDefinitionReader.h>
#include <docmodel/designconfiguration/ComDefinitionWriter.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_ComDefinitionReader : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryElement();
    void emptyDefinitionWritesFixedFrame();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the column names and types must match those in the QFETCH lines.
    void propertyDefaults_data();
    void propertyDefaults();
    void documentWithoutRoot();
};

namespace
{
QSharedPointer<ComDefinition> read(const QString& xml)
{
    return ComDefinitionReader().createComDefinitionFrom(XmlFixture::parse(xml));
}

QString write(QSharedPointer<ComDefinition> definition)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    // A negative indent tells QXmlStreamWriter to use tabs, here one per nesting level.
    writer.setAutoFormattingIndent(-1);
    ComDefinitionWriter().writeComDefinition(writer, definition);
    return text;
}

// A comment and a processing instruction before the root, a comment between two transfer types, a
// repeated packet and an element with a foreign prefix are here so that the round trip can show
// what happens to them.
const char* const fullDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<!--Made by hand-->
<?foo bar?>
<corvena:comDefinition xmlns:corvena="http://example.com/corvena" xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>acme</ipxact:vendor>
  <ipxact:library>com</ipxact:library>
  <ipxact:name>mcapi</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:description>Message passing</ipxact:description>
  <corvena:transferTypes>
    <corvena:transferType name="packet"/>
    <!-- scalar kind -->
    <corvena:transferType name="scalar"/>
    <corvena:transferType name="packet"/>
  </corvena:transferTypes>
  <corvena:properties>
    <corvena:property name="port" required="true" propertyType="integer" defaultValue="1" description="the port"/>
    <corvena:property name="channel" required="false" propertyType="string" defaultValue="" description=""/>
  </corvena:properties>
  <ipxact:vendorExtensions>
    <corvena:version>3</corvena:version>
    <other:thing a="1">kept</other:thing>
  </ipxact:vendorExtensions>
</corvena:comDefinition>
)";
}

void tst_ComDefinitionReader::roundTripKeepsEveryElement()
{
    const auto definition = read(fullDocument);

    QCOMPARE(definition->getVlnv(), VLNV(VLNV::COMDEFINITION, "acme", "com", "mcapi", "1.0"));
    QCOMPARE(definition->getVlnv().getType(), VLNV::COMDEFINITION);
    QCOMPARE(definition->getDescription(), QString("Message passing"));
    // The comment between the entries is skipped, but the repeated packet stays, as duplicates are
    // not removed while reading.
    QCOMPARE(*definition->getTransferTypes(), QStringList({"packet", "scalar", "packet"}));
    QCOMPARE(definition->getProperties()->size(), 2);
    const auto port = definition->getProperties()->at(0);
    QCOMPARE(port->name(), QString("port"));
    QVERIFY(port->isRequired());
    QCOMPARE(port->getType(), QString("integer"));
    QCOMPARE(port->getDefaultValue(), QString("1"));
    QCOMPARE(port->getDescription(), QString("the port"));
    QVERIFY(!definition->getProperties()->at(1)->isRequired());
    QCOMPARE(definition->getVersion(), QString("3"));
    QCOMPARE(definition->getTopComments(), QStringList("Made by hand"));

    const QString written = write(definition);
    QVERIFY(written.contains("<?foo bar?>"));
    QVERIFY(written.contains("<other:thing a=\"1\">kept</other:thing>"));
    QVERIFY(written.contains(R"(<corvena:property name="channel" required="false" propertyType="string" defaultValue="" description=""/>)"));
    // The second text is compared with the first, not with fullDocument, whose two-space
    // indentation differs from the writer's tabs.
    QCOMPARE(write(read(written)), written);
}

void tst_ComDefinitionReader::emptyDefinitionWritesFixedFrame()
{
    QSharedPointer<ComDefinition> definition(new ComDefinition(VLNV(VLNV::COMDEFINITION, "a", "b", "c", "d")));
    const QString written = write(definition);

    QVERIFY(written.contains("<ipxact:vendor>a</ipxact:vendor>"));
    QVERIFY(!written.contains("ipxact:description"));
    // Empty lists are still written as empty elements, whereas an empty description and an empty
    // extension list leave no element behind.
    QVERIFY(written.contains("<corvena:transferTypes/>"));
    QVERIFY(written.contains("<corvena:properties/>"));
    QVERIFY(!written.contains("ipxact:vendorExtensions"));

    const auto reread = read(written);
    QVERIFY(reread->getTransferTypes()->isEmpty());
    QVERIFY(reread->getProperties()->isEmpty());
}

void tst_ComDefinitionReader::propertyDefaults_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("type");

    QTest::newRow("no attributes: not required, no type") << "<corvena:property/>" << false << "";
    QTest::newRow("required false") << R"(<corvena:property required="false" propertyType="x"/>)" << false << "x";
    // The comparison is case-sensitive: TRUE reads as not required.
    QTest::newRow("required in capitals") << R"(<corvena:property required="TRUE"/>)" << false << "";
    QTest::newRow("required true") << R"(<corvena:property required="true"/>)" << true << "";
}

void tst_ComDefinitionReader::propertyDefaults()
{
    QFETCH(QString, element);
    QFETCH(bool, required);
    QFETCH(QString, type);

    const ComProperty property(XmlFixture::root(XmlFixture::parse(element)));
    QCOMPARE(property.isRequired(), required);
    QCOMPARE(property.getType(), type);
    // QCOMPARE treats null and empty QStrings as equal, so this holds for either.
    QCOMPARE(property.getDefaultValue(), QString());

    // A new property is required and a string.
    QVERIFY(ComProperty().isRequired());
    QCOMPARE(ComProperty().getType(), QString("string"));
}

void tst_ComDefinitionReader::documentWithoutRoot()
{
    const auto definition = read("<!-- nothing -->");
    // With no root element the reader still returns an object, so callers get empty fields, not a
    // null pointer.
    QVERIFY(definition);
    QVERIFY(definition->getVlnv().isEmpty());
    QVERIFY(definition->getTransferTypes()->isEmpty());
}

QTEST_GUILESS_MAIN(tst_ComDefinitionReader)
#include "tst_ComDefinitionReader.moc"
