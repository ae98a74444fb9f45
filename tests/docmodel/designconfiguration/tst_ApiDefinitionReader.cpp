/*
 * Checks that API definitions survive the way from XML to objects and back, and which defaults
 * stand in for absent parts. Whole documents pass through ApiDefinitionReader and
 * ApiDefinitionWriter, while single function and parameter elements are built straight from a
 * parsed node. Expected output is compared as text, so the order of attributes and the presence of
 * empty ones are part of what is checked.
 */
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiDefinitionReader.h>
#include <docmodel/designconfiguration/ApiDefinitionWriter.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_ApiDefinitionReader : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryElement();
    void emptyDefinitionWritesFixedFrame();
    void incompleteComReferenceSurvives();
    void parameterElement_data();
    void parameterElement();
    void functionReturnValue_data();
    void functionReturnValue();
};

namespace
{
QSharedPointer<ApiDefinition> read(const QString& xml)
{
    return ApiDefinitionReader().createApiDefinitionFrom(XmlFixture::parse(xml));
}

// Indents by one tab for each level, which is what the negative value means to QXmlStreamWriter.
// The checks for "\n\t" in the output rely on it.
QString write(QSharedPointer<ApiDefinition> definition)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    ApiDefinitionWriter().writeApiDefinition(writer, definition);
    return text;
}

// Holds the cases the round trip looks at: a comment and a processing instruction ahead of the
// root, a comment between two data types, an escaped ampersand, a second parameter without
// comDirection and a foreign vendor extension. Changing it means changing the expected values in
// the test below.
const char* const fullDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<!--Made by hand-->
<?foo bar?>
<corvena:apiDefinition xmlns:corvena="http://example.com/corvena" xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>acme</ipxact:vendor>
  <ipxact:library>api</ipxact:library>
  <ipxact:name>io</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:description>Input &amp; output</ipxact:description>
  <corvena:language>C</corvena:language>
  <corvena:comDefinitionRef vendor="acme" library="com" name="mcapi" version="1.0"/>
  <corvena:dataTypes>
    <corvena:dataType name="handle_t"/>
    <!-- the status -->
    <corvena:dataType name="status_t"/>
  </corvena:dataTypes>
  <corvena:functions>
    <corvena:function name="send" description="Sends data">
      <corvena:returnValue type="status_t" description="the result"/>
      <corvena:functionParameter name="h" type="handle_t" transferType="packet" comDirection="out" contentSource="port" dependentParamIndex="1" description="the target"/>
      <corvena:functionParameter name="size" type="int" transferType="" contentSource="" dependentParamIndex="-1" description=""/>
    </corvena:function>
    <corvena:function name="init" description="">
      <corvena:returnValue type="void" description=""/>
    </corvena:function>
  </corvena:functions>
  <ipxact:vendorExtensions>
    <other:thing>kept</other:thing>
  </ipxact:vendorExtensions>
</corvena:apiDefinition>
)";
}

void tst_ApiDefinitionReader::roundTripKeepsEveryElement()
{
    const auto definition = read(fullDocument);

    QCOMPARE(definition->getVlnv(), VLNV(VLNV::APIDEFINITION, "acme", "api", "io", "1.0"));
    // The type is checked by itself, so the result does not depend on whether comparing two VLNVs
    // looks at it.
    QCOMPARE(definition->getVlnv().getType(), VLNV::APIDEFINITION);
    QCOMPARE(definition->getDescription(), QString("Input & output"));
    QCOMPARE(definition->getLanguage(), QString("C"));
    QCOMPARE(definition->getComDefinitionRef(), VLNV(VLNV::COMDEFINITION, "acme", "com", "mcapi", "1.0"));
    QCOMPARE(definition->getComDefinitionRef().getType(), VLNV::COMDEFINITION);
    // The communication definition is the single dependency reported for this document.
    QCOMPARE(definition->getDependentVLNVs(), QList<VLNV>({definition->getComDefinitionRef()}));
    // The comment between the two entries must not show up as a data type.
    QCOMPARE(*definition->getDataTypes(), QStringList({"handle_t", "status_t"}));
    QCOMPARE(definition->getFunctions()->size(), 2);

    const auto send = definition->getFunctions()->at(0);
    QCOMPARE(send->name(), QString("send"));
    QCOMPARE(send->getDescription(), QString("Sends data"));
    QCOMPARE(send->getReturnValueType(), QString("status_t"));
    QCOMPARE(send->getReturnValueDescription(), QString("the result"));
    QCOMPARE(send->getParamCount(), 2);
    const auto handle = send->getParam(0);
    QCOMPARE(handle->name(), QString("h"));
    QCOMPARE(handle->getType(), QString("handle_t"));
    QCOMPARE(handle->getComTransferType(), QString("packet"));
    QCOMPARE(handle->getComDirection(), DirectionTypes::OUT);
    QCOMPARE(handle->getContentSource(), QString("port"));
    QCOMPARE(handle->getDependentParameterIndex(), 1);
    QCOMPARE(handle->getDescription(), QString("the target"));
    // The second parameter has no comDirection attribute, and that reads as an invalid direction
    // instead of a default one.
    QCOMPARE(send->getParam(1)->getComDirection(), DirectionTypes::DIRECTION_INVALID);

    const QString written = write(definition);
    // Nodes ahead of the root element belong to the document and have to be carried through the
    // object to be written again.
    QVERIFY(written.contains("<?foo bar?>"));
    QVERIFY(written.contains("<!--Made by hand-->"));
    // Pins three things at once: the ampersand is escaped again, the language follows the
    // description directly, and the indent is one tab.
    QVERIFY(written.contains(
        "<ipxact:description>Input &amp; output</ipxact:description>\n\t<corvena:language>C</corvena:language>"));
    QVERIFY(written.contains("<other:thing>kept</other:thing>"));
    // Compares with the first output and not with the source, whose two-space indent differs from
    // the tabs written. Reading and writing once more must change nothing.
    QCOMPARE(write(read(written)), written);
}

// Shows which parts are optional in the output: an empty description or language is left out,
// while the reference, the data types and the functions are written even when empty.
void tst_ApiDefinitionReader::emptyDefinitionWritesFixedFrame()
{
    QSharedPointer<ApiDefinition> definition(new ApiDefinition(VLNV(VLNV::APIDEFINITION, "a", "b", "c", "d")));
    const QString written = write(definition);

    QVERIFY(!written.contains("ipxact:description"));
    QVERIFY(!written.contains("corvena:language"));
    QVERIFY(written.contains(R"(<corvena:comDefinitionRef vendor="" library="" name="" version=""/>)"));
    QVERIFY(written.contains("<corvena:dataTypes/>"));
    QVERIFY(written.contains("<corvena:functions/>"));

    // The reference with four empty attributes must read back as empty and not count as a
    // dependency.
    const auto reread = read(written);
    QVERIFY(reread->getComDefinitionRef().isEmpty());
    QVERIFY(reread->getDependentVLNVs().isEmpty());
    QVERIFY(reread->getDataTypes()->isEmpty());
    QVERIFY(reread->getFunctions()->isEmpty());
}

// A reference without a version is kept and written back as it was, so no user input is lost, but
// it is not reported as a dependency because it is incomplete.
void tst_ApiDefinitionReader::incompleteComReferenceSurvives()
{
    const auto definition = read(R"(<corvena:apiDefinition>
        <corvena:comDefinitionRef vendor="acme" library="com" name="mcapi" version=""/>
        </corvena:apiDefinition>)");

    QCOMPARE(definition->getComDefinitionRef().getName(), QString("mcapi"));
    QVERIFY(definition->getDependentVLNVs().isEmpty());
    QVERIFY(write(definition).contains(
        R"(<corvena:comDefinitionRef vendor="acme" library="com" name="mcapi" version=""/>)"));
}

// The direction travels as a plain int, so the enumeration needs no metatype registration to be
// used as a column.
void tst_ApiDefinitionReader::parameterElement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("dependentIndex");
    QTest::addColumn<QString>("written");

    // An absent index reads as -1, which stands for no dependency. On writing, comDirection is the
    // one attribute left out; the others appear even when empty.
    QTest::newRow("bare element: no direction, no dependency")
        << "<corvena:functionParameter/>" << int(DirectionTypes::DIRECTION_INVALID) << -1
        << R"(<corvena:functionParameter name="" type="" transferType="" contentSource="" dependentParamIndex="-1" description=""/>)";
    // Index 0 is a real value and has to be kept apart from the -1 used for no dependency.
    QTest::newRow("inout")
        << R"(<corvena:functionParameter comDirection="inout" dependentParamIndex="0"/>)" << int(DirectionTypes::INOUT)
        << 0
        << R"(<corvena:functionParameter name="" type="" transferType="" comDirection="inout" contentSource="" dependentParamIndex="0" description=""/>)";
    // Direction names are matched with case, so IN is invalid and disappears on writing. The text
    // "two" must give -1; a bare QString::toInt would return 0 on failure and point at a
    // parameter.
    QTest::newRow("direction in capitals, index not a number")
        << R"(<corvena:functionParameter comDirection="IN" dependentParamIndex="two"/>)"
        << int(DirectionTypes::DIRECTION_INVALID) << -1
        << R"(<corvena:functionParameter name="" type="" transferType="" contentSource="" dependentParamIndex="-1" description=""/>)";
}

// Builds the parameter from the element, checks the values read and then the text written from the
// same object, so a row covers both directions.
void tst_ApiDefinitionReader::parameterElement()
{
    QFETCH(QString, element);
    QFETCH(int, direction);
    QFETCH(int, dependentIndex);
    QFETCH(QString, written);

    const ApiFunctionParameter parameter(XmlFixture::root(XmlFixture::parse(element)));
    QCOMPARE(int(parameter.getComDirection()), direction);
    QCOMPARE(parameter.getDependentParameterIndex(), dependentIndex);
    QCOMPARE(XmlFixture::written([&](QXmlStreamWriter& writer) { parameter.write(writer); }), written);
}

// The return type can come from a returnType attribute on the function or from a returnValue child
// element; the rows fix which one counts.
void tst_ApiDefinitionReader::functionReturnValue_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("returnType");

    QTest::newRow("neither attribute nor element") << "<corvena:function name=\"f\"/>" << "";
    QTest::newRow("old attribute") << R"(<corvena:function returnType="int"/>)" << "int";
    // With both present the child decides: int in the attribute and char in the element give char.
    QTest::newRow("element wins over attribute")
        << R"(<corvena:function returnType="int"><corvena:returnValue type="char"/></corvena:function>)" << "char";
}

void tst_ApiDefinitionReader::functionReturnValue()
{
    QFETCH(QString, element);
    QFETCH(QString, returnType);

    const ApiFunction function(XmlFixture::root(XmlFixture::parse(element)));
    QCOMPARE(function.getReturnValueType(), returnType);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_ApiDefinitionReader)
#include "tst_ApiDefinitionReader.moc"
