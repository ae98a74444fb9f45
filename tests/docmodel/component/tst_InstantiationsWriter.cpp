/*
 * Checks the XML that InstantiationsWriter produces, mostly by reading a fragment with
 * InstantiationsReader and writing it back through rewrite(). Complete fragments of the three
 * kinds are compared with their own output and then used again for the schema check. Other tests
 * build objects by hand to fix element order and the treatment of a null reference. The last two
 * tests depend on outside files, the schema and the standard's sample component, and are skipped
 * when these are not there.
 */
#include "SchemaCheck.h"
#include "XmlFixture.h"

#include <docmodel/component/InstantiationsReader.h>
#include <docmodel/component/InstantiationsWriter.h>

#include <QDomNodeList>
#include <QRegularExpression>
#include <QtTest>

namespace
{
// Every element and attribute of a component instantiation, in the order of the standard,
// with the kept constraint set references, white-box references and file set presence.
const QByteArray FULL_COMPONENT_INSTANTIATION = R"(
<ipxact:componentInstantiation>
  <ipxact:name>rtl_inst</ipxact:name>
  <ipxact:displayName>RTL</ipxact:displayName>
  <ipxact:description>Synthesis model</ipxact:description>
  <ipxact:isVirtual>true</ipxact:isVirtual>
  <ipxact:language strict="true">vhdl</ipxact:language>
  <ipxact:libraryName>work</ipxact:libraryName>
  <ipxact:packageName>pkg</ipxact:packageName>
  <ipxact:moduleName>top</ipxact:moduleName>
  <ipxact:architectureName>rtl</ipxact:architectureName>
  <ipxact:configurationName>cfg</ipxact:configurationName>
  <ipxact:moduleParameters>
    <ipxact:moduleParameter parameterId="width" resolve="user" type="longint">
      <ipxact:name>WIDTH</ipxact:name>
      <ipxact:value>8</ipxact:value>
    </ipxact:moduleParameter>
  </ipxact:moduleParameters>
  <ipxact:defaultFileBuilder>
    <ipxact:fileType>vhdlSource</ipxact:fileType>
    <ipxact:command>ghdl</ipxact:command>
    <ipxact:replaceDefaultFlags>1</ipxact:replaceDefaultFlags>
  </ipxact:defaultFileBuilder>
  <ipxact:fileSetRef><ipxact:localName>sources</ipxact:localName></ipxact:fileSetRef>
  <ipxact:fileSetRef>
    <ipxact:localName>sources</ipxact:localName>
    <ipxact:isPresent>0</ipxact:isPresent>
  </ipxact:fileSetRef>
  <ipxact:constraintSetRef><ipxact:localName>synthesis</ipxact:localName></ipxact:constraintSetRef>
  <ipxact:whiteboxElementRefs>
    <ipxact:whiteboxElementRef name="probe">
      <ipxact:location>
        <ipxact:slice>
          <ipxact:pathSegments><ipxact:pathSegment><ipxact:pathSegmentName>u0</ipxact:pathSegmentName></ipxact:pathSegment></ipxact:pathSegments>
        </ipxact:slice>
      </ipxact:location>
    </ipxact:whiteboxElementRef>
  </ipxact:whiteboxElementRefs>
  <ipxact:parameters>
    <ipxact:parameter parameterId="depth" resolve="user">
      <ipxact:name>DEPTH</ipxact:name>
      <ipxact:value>4</ipxact:value>
    </ipxact:parameter>
  </ipxact:parameters>
  <ipxact:vendorExtensions><x:note>kept</x:note></ipxact:vendorExtensions>
</ipxact:componentInstantiation>)";

// The configurable value inside designRef makes the round trip cover the content of the reference
// as well as its four attributes.
const QByteArray FULL_DESIGN_INSTANTIATION = R"(
<ipxact:designInstantiation>
  <ipxact:name>design_inst</ipxact:name>
  <ipxact:description>Hierarchy</ipxact:description>
  <ipxact:designRef vendor="v" library="l" name="top.design" version="1.0">
    <ipxact:configurableElementValues>
      <ipxact:configurableElementValue referenceId="p1">8</ipxact:configurableElementValue>
    </ipxact:configurableElementValues>
  </ipxact:designRef>
  <ipxact:vendorExtensions><x:note/></ipxact:vendorExtensions>
</ipxact:designInstantiation>)";

// The parameter has its own parameterId, as the reader would otherwise generate one and the output
// would differ from this text.
const QByteArray FULL_DESIGN_CONFIGURATION_INSTANTIATION = R"(
<ipxact:designConfigurationInstantiation>
  <ipxact:name>cfg_inst</ipxact:name>
  <ipxact:language strict="true">systemc</ipxact:language>
  <ipxact:designConfigurationRef vendor="v" library="l" name="top.cfg" version="1.0"/>
  <ipxact:parameters>
    <ipxact:parameter parameterId="mode" resolve="user">
      <ipxact:name>MODE</ipxact:name>
      <ipxact:value>1</ipxact:value>
    </ipxact:parameter>
  </ipxact:parameters>
  <ipxact:vendorExtensions><x:note/></ipxact:vendorExtensions>
</ipxact:designConfigurationInstantiation>)";

QList<QDomDocument> documents;

// The document is stored in the list before it is filled, so the returned element belongs to a
// document that lives as long as the list. rewrite() may then read from it at any later time.
QDomElement parse(const QByteArray& xml)
{
    documents.append(QDomDocument());
    return XmlFixture::parse(xml, documents.last());
}

// Reads and writes one instantiation element of whichever kind it is.
QByteArray rewrite(const QDomElement& element)
{
    InstantiationsReader reader;
    InstantiationsWriter writer;
    // The stream belongs to the helper, and the lambda writes exactly one instantiation to it
    // before the finished bytes are returned.
    return XmlFixture::written([&](QXmlStreamWriter& stream) {
        // The tag name selects the matching pair of read and write calls. Any tag other than the
        // two design kinds is handled as a component instantiation.
        if (element.tagName() == QLatin1String("ipxact:designInstantiation"))
            writer.writeDesignInstantiation(stream, reader.createDesignInstantiationFrom(element));
        else if (element.tagName() == QLatin1String("ipxact:designConfigurationInstantiation"))
            writer.writeDesignConfigurationInstantiation(stream, reader.createDesignConfigurationInstantiationFrom(element));
        else
            writer.writeComponentInstantiation(stream, reader.createComponentInstantiationFrom(element));
    });
}
}

// Writing the instantiations: order, conditions, round trips, the schema and the standard's sample.
class tst_InstantiationsWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void isVirtualComesBeforeLanguage();
    void falseFlagsComeBackFalse();
    void emptyReferenceIsWrittenWithFourAttributes();
    void nullReferenceWritesNothing();
    void writtenInstantiationsPassSchema();
    void sampleComponentInstantiationsComeBack();
};

void tst_InstantiationsWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("xml");

    QTest::newRow("component instantiation") << FULL_COMPONENT_INSTANTIATION;
    QTest::newRow("design instantiation") << FULL_DESIGN_INSTANTIATION;
    QTest::newRow("design configuration instantiation") << FULL_DESIGN_CONFIGURATION_INSTANTIATION;
    // An empty localName is kept: the reader stores an empty string and the writer turns it into a
    // fileSetRef again, so the reference is not lost.
    QTest::newRow("empty file set reference") << QByteArray(
        "<ipxact:componentInstantiation><ipxact:name>i</ipxact:name><ipxact:fileSetRef><ipxact:localName/>"
        "</ipxact:fileSetRef></ipxact:componentInstantiation>");
}

void tst_InstantiationsWriter::roundTrip()
{
    QFETCH(QByteArray, xml);

    const QByteArray first = rewrite(parse(xml));
    // The source fragments are indented by hand, so the comparison uses the canonical form of both
    // sides.
    QCOMPARE(XmlFixture::canonical(first), XmlFixture::canonical(xml));
    // The second pass is compared byte for byte. Once written by this code, the text must no
    // longer change when it is read and written again.
    QCOMPARE(rewrite(parse(first)), first);
}

void tst_InstantiationsWriter::isVirtualComesBeforeLanguage()
{
    // The language is set before the virtual flag, the reverse of the expected output, which shows
    // that the order comes from the writer and not from the calls.
    auto instantiation = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("i"));
    instantiation->setLanguage(QStringLiteral("vhdl"));
    instantiation->setLanguageStrictness(true);
    instantiation->setVirtual(true);
    instantiation->setModuleName(QStringLiteral("top"));

    const QByteArray output = XmlFixture::written([&](QXmlStreamWriter& writer) {
        InstantiationsWriter().writeComponentInstantiation(writer, instantiation);
    });
    QCOMPARE(output, QByteArray("<ipxact:componentInstantiation><ipxact:name>i</ipxact:name>"
                                "<ipxact:isVirtual>true</ipxact:isVirtual>"
                                "<ipxact:language strict=\"true\">vhdl</ipxact:language>"
                                "<ipxact:moduleName>top</ipxact:moduleName></ipxact:componentInstantiation>"));
}

void tst_InstantiationsWriter::falseFlagsComeBackFalse()
{
    // A flag given as false must be written out as false. Leaving it out would lose the difference
    // from a fragment without the flag, which comes back without one in the round trip of the
    // empty file set reference.
    const QByteArray output = rewrite(parse(
        "<ipxact:componentInstantiation><ipxact:name>i</ipxact:name><ipxact:isVirtual>false</ipxact:isVirtual>"
        "<ipxact:language strict=\"false\">vhdl</ipxact:language></ipxact:componentInstantiation>"));
    QCOMPARE(output, QByteArray("<ipxact:componentInstantiation><ipxact:name>i</ipxact:name>"
                                "<ipxact:isVirtual>false</ipxact:isVirtual><ipxact:language strict=\"false\">vhdl"
                                "</ipxact:language></ipxact:componentInstantiation>"));
}

void tst_InstantiationsWriter::emptyReferenceIsWrittenWithFourAttributes()
{
    // The input has no designRef, but the reader supplies an empty reference object, and the
    // writer gives it four empty attributes. This fragment therefore gains an element on its way
    // through.
    QCOMPARE(rewrite(parse("<ipxact:designInstantiation><ipxact:name>d</ipxact:name></ipxact:designInstantiation>")),
             QByteArray("<ipxact:designInstantiation><ipxact:name>d</ipxact:name>"
                        "<ipxact:designRef vendor=\"\" library=\"\" name=\"\" version=\"\"/>"
                        "</ipxact:designInstantiation>"));
}

void tst_InstantiationsWriter::nullReferenceWritesNothing()
{
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("c"));
    // The null is set explicitly to get past any reference object the instantiation may hold. No
    // designConfigurationRef is written, in contrast to the empty reference above.
    instantiation->setDesignConfigurationReference(nullptr);
    const QByteArray output = XmlFixture::written([&](QXmlStreamWriter& writer) {
        InstantiationsWriter().writeDesignConfigurationInstantiation(writer, instantiation);
    });
    QCOMPARE(output, QByteArray("<ipxact:designConfigurationInstantiation><ipxact:name>c</ipxact:name>"
                                "</ipxact:designConfigurationInstantiation>"));
}

void tst_InstantiationsWriter::writtenInstantiationsPassSchema()
{
    SKIP_WITHOUT_SCHEMA();

    // The component fragment refers to a file set called sources, and the view below refers to
    // rtl_inst, so both names are given a counterpart in the component that is validated.
    const QByteArray fileSets = "<ipxact:fileSet><ipxact:name>sources</ipxact:name></ipxact:fileSet>";
    const QByteArray views = "<ipxact:view><ipxact:name>rtl</ipxact:name><ipxact:envIdentifier>::"
                             "</ipxact:envIdentifier><ipxact:componentInstantiationRef>rtl_inst"
                             "</ipxact:componentInstantiationRef></ipxact:view>";
    QString report;
    // The instantiation is checked inside a whole component, built from the views, the rewritten
    // fragment and the file sets. If validation fails, the report becomes the failure text.
    QVERIFY2(SchemaCheck::validate(XmlFixture::component(views, rewrite(parse(FULL_COMPONENT_INSTANTIATION)),
                                                         QByteArray(), fileSets), &report),
             qPrintable(report));
    // Neither design kind refers to a file set, so the view part is empty and the file sets are
    // left out.
    QVERIFY2(SchemaCheck::validate(XmlFixture::component(QByteArray(), rewrite(parse(FULL_DESIGN_INSTANTIATION)),
                                                         QByteArray()), &report),
             qPrintable(report));
    QVERIFY2(SchemaCheck::validate(XmlFixture::component(QByteArray(),
                                                         rewrite(parse(FULL_DESIGN_CONFIGURATION_INSTANTIATION)),
                                                         QByteArray()), &report),
             qPrintable(report));
}

void tst_InstantiationsWriter::sampleComponentInstantiationsComeBack()
{
    const QString path = SchemaCheck::findSample(QStringLiteral("SampleComponent.xml"));
    if (path.isEmpty())
        QSKIP("The standard's sample component is not available");

    QDomDocument document;
    QVERIFY(XmlParser::parseFile(path, document));
    const QDomElement instantiations = document.elementsByTagName(QStringLiteral("ipxact:instantiations"))
                                           .at(0).toElement();
    // Counting guards against a test that checks nothing. If the sample had no instantiations
    // element, at(0) would give a null node, the loop would not run, and only the count would
    // reveal it.
    int count = 0;
    // Stepping by element passes over comments and white space between the instantiations, which
    // rewrite() could not handle as one of the three kinds.
    for (QDomElement element = instantiations.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement(), ++count)
    {
        // Module parameters without an id get a generated one when read.
        const QString written = XmlFixture::canonical(rewrite(element))
                                    .remove(QRegularExpression(QStringLiteral(" parameterId=\"uuid_[0-9a-f_]+\"")));
        // Generated ids such as parameterId="uuid_1a_2b" have been removed from the written side,
        // along with the blank before them, while an id like width stays. The sample side is left
        // as it is, so the ids it does contain must come back unchanged.
        QCOMPARE(written, XmlFixture::canonical(element));
    }
    QVERIFY(count > 0);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_InstantiationsWriter)

#include "tst_InstantiationsWriter.moc"
