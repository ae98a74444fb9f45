/*
 * Feeds small XML fragments to the common reader and checks the objects it builds: identifiers,
 * vendor extensions, parameters, configurable references and presence expressions. Thin subclasses
 * open the reader's and writer's methods to the tests. Where order or attribute form counts, the
 * object goes on through the writer and the resulting text is compared. The fragments are parsed
 * into a QDomDocument that each test keeps alive while the reader walks its nodes.
 */
#include "XmlFixture.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/Parameter.h>

#include <QtTest>

namespace
{
// The using declarations make the inherited methods public, so a test can call them on a temporary
// Reader without a document reader around them.
class Reader : public CommonItemsReader
{
public:
    using CommonItemsReader::createVLNVFrom;
    using CommonItemsReader::parseAndCreateParameters;
    using CommonItemsReader::parseConfigurableVLNVReference;
    using CommonItemsReader::parseIsPresent;
    using CommonItemsReader::parseVLNVAttributes;
    using CommonItemsReader::parseVendorExtensions;
};

class Writer : public CommonItemsWriter
{
public:
    using CommonItemsWriter::writeConfigurableElementValues;
    using CommonItemsWriter::writeVLNVAttributes;
};

// Adds nothing to Extendable; it only gives parseVendorExtensions an object whose extension list
// can be inspected.
class Element : public Extendable
{
};
}

// Reading the common items; where the form matters, judged by what the writer gives back.
class tst_CommonItemsReader : public QObject
{
    Q_OBJECT

private slots:
    void vlnvElements_data();
    void vlnvElements();
    void vlnvAttributes();
    void vendorExtensions();
    void parametersSkipNonElements();
    void configurableReference_data();
    void configurableReference();
    void isPresent();
};

void tst_CommonItemsReader::vlnvElements_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");

    // Blanks are cut at the ends and runs inside collapse to one space: " v " becomes "v", and "a
    // \n b" becomes "a b".
    QTest::newRow("padded texts simplified")
        << "<r><ipxact:vendor> v </ipxact:vendor><ipxact:library>l</ipxact:library>"
           "<ipxact:name>a \n b</ipxact:name><ipxact:version>1</ipxact:version></r>"
        << "v:l:a b:1";
    // A missing child leaves its field empty but keeps its separator, hence the trailing colon in
    // "v:l:n:".
    QTest::newRow("version missing") << "<r><ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library>"
                                        "<ipxact:name>n</ipxact:name></r>"
                                     << "v:l:n:";
    QTest::newRow("empty root") << "<r/>" << ":::";
}

void tst_CommonItemsReader::vlnvElements()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);

    const QDomDocument document = XmlFixture::parse(xml);
    // The kind of document does not follow from these elements, so the caller passes it in and
    // expects it back unchanged.
    const VLNV vlnv = Reader().createVLNVFrom(XmlFixture::root(document), VLNV::CATALOG);
    QCOMPARE(vlnv.toString(":"), text);
    QCOMPARE(vlnv.getType(), VLNV::CATALOG);
}

void tst_CommonItemsReader::vlnvAttributes()
{
    // The library and version attributes are left out and the name is padded. Reading gives
    // "v::n:", and writing gives the absent two back as empty attributes instead of dropping them.
    const QDomDocument document = XmlFixture::parse(R"(<ipxact:busType vendor="v" name=" n "/>)");
    const VLNV vlnv = Reader().parseVLNVAttributes(XmlFixture::root(document), VLNV::BUSDEFINITION);
    QCOMPARE(vlnv.toString(":"), QString("v::n:"));
    QCOMPARE(vlnv.getType(), VLNV::BUSDEFINITION);

    const QString written = XmlFixture::written([&](QXmlStreamWriter& writer) {
        writer.writeStartElement("ipxact:busType");
        // Adds attributes only, so it has to follow writeStartElement directly; QXmlStreamWriter
        // takes attributes only while the start tag is still open.
        Writer().writeVLNVAttributes(writer, vlnv);
        writer.writeEndElement();
    });
    QCOMPARE(written, QString(R"(<ipxact:busType vendor="v" library="" name="n" version=""/>)"));
}

void tst_CommonItemsReader::vendorExtensions()
{
    // Only the element with the exact prefix "corvena:" is passed over as the system's own.
    // "CORVENA:b" differs in case and "corvenaish:c" has a longer prefix, so both are kept as
    // generic extensions.
    const QDomDocument document = XmlFixture::parse(
        "<r><ipxact:vendorExtensions><corvena:version>1</corvena:version><x:a/><CORVENA:b/>"
        "<corvenaish:c/><!-- note --><y:b/></ipxact:vendorExtensions></r>");
    QSharedPointer<Element> element(new Element());
    Reader().parseVendorExtensions(XmlFixture::root(document), element);
    // A null node must neither add entries nor clear the ones read by the call before; the list
    // below still holds five.
    Reader().parseVendorExtensions(QDomNode(), element);

    QStringList types;
    for (const auto& extension : *element->getVendorExtensions())
    {
        QVERIFY(extension.dynamicCast<GenericVendorExtension>());
        types.append(extension->type());
    }
    // The comment keeps its place between the elements and carries "#comment", the DOM's node name
    // for comments, as its type.
    QCOMPARE(types, (QStringList{"x:a", "CORVENA:b", "corvenaish:c", "#comment", "y:b"}));
}

void tst_CommonItemsReader::parametersSkipNonElements()
{
    const QDomDocument document = XmlFixture::parse(
        R"(<r><ipxact:parameters><!-- a comment --><ipxact:parameter parameterId="a"/><?pi x?>)"
        R"(<ipxact:parameter parameterId="b"/></ipxact:parameters></r>)");
    // The container has four child nodes: a comment, two parameters and a processing instruction.
    // Counting nodes instead of elements would give 4 here.
    const auto parameters = Reader().parseAndCreateParameters(XmlFixture::root(document));
    QCOMPARE(parameters->size(), 2);
    QCOMPARE(parameters->last()->getValueId(), QString("b"));

    // Without the container element the result is an empty list, not a null pointer, so callers
    // may dereference it unchecked.
    const auto none = Reader().parseAndCreateParameters(XmlFixture::root(XmlFixture::parse("<r/>")));
    QVERIFY(none);
    QVERIFY(none->isEmpty());
}

void tst_CommonItemsReader::configurableReference_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value and identifier")
        << R"(<ipxact:configurableElementValue referenceId="p1">8</ipxact:configurableElementValue>)"
        << R"(<ipxact:configurableElementValue referenceId="p1">8</ipxact:configurableElementValue>)";
    // Attributes come back sorted by name, so b, a, referenceId is written as a, b, referenceId.
    // The output is thereby independent of the order in the file.
    QTest::newRow("attributes by name")
        << R"(<ipxact:configurableElementValue b="2" a="1" referenceId="p">x</ipxact:configurableElementValue>)"
        << R"(<ipxact:configurableElementValue a="1" b="2" referenceId="p">x</ipxact:configurableElementValue>)";
    // The comment is neither turned into a value nor written back. The empty value returns as a
    // start and end tag pair, not as a self-closing element.
    QTest::newRow("comment gives no value")
        << R"(<!-- c --><ipxact:configurableElementValue referenceId="p"/>)"
        << R"(<ipxact:configurableElementValue referenceId="p"></ipxact:configurableElementValue>)";
    // The foreign element has to come back between values a and b, so its position among the
    // values must be remembered as well as its content. Its attributes are sorted by name too.
    QTest::newRow("element of another kind gives no value, kept in its place")
        << R"(<ipxact:configurableElementValue referenceId="a">1</ipxact:configurableElementValue>)"
           R"(<ipxact:interfaceRef componentRef="u" busRef="m">x</ipxact:interfaceRef>)"
           R"(<ipxact:configurableElementValue referenceId="b">2</ipxact:configurableElementValue>)"
        << R"(<ipxact:configurableElementValue referenceId="a">1</ipxact:configurableElementValue>)"
           R"(<ipxact:interfaceRef busRef="m" componentRef="u">x</ipxact:interfaceRef>)"
           R"(<ipxact:configurableElementValue referenceId="b">2</ipxact:configurableElementValue>)";
}

void tst_CommonItemsReader::configurableReference()
{
    QFETCH(QString, values);
    QFETCH(QString, expected);

    const QDomDocument document = XmlFixture::parse(
        R"(<ipxact:designRef vendor="v" library="l" name="n" version="1"><ipxact:configurableElementValues>)" +
        values + "</ipxact:configurableElementValues></ipxact:designRef>");
    const auto reference = Reader().parseConfigurableVLNVReference(XmlFixture::root(document), VLNV::DESIGN);
    QCOMPARE(reference->toString(":"), QString("v:l:n:1"));
    QCOMPARE(reference->getType(), VLNV::DESIGN);

    // Comparing the written text covers the values, the kept foreign elements and their common
    // order in one step.
    const QString written = XmlFixture::written([&](QXmlStreamWriter& writer) {
        Writer().writeConfigurableElementValues(writer, *reference);
    });
    QCOMPARE(written, "<ipxact:configurableElementValues>" + expected + "</ipxact:configurableElementValues>");
}

void tst_CommonItemsReader::isPresent()
{
    const QDomDocument document = XmlFixture::parse("<r><ipxact:isPresent>p == 1</ipxact:isPresent></r>");
    const QDomElement root = XmlFixture::root(document);
    QCOMPARE(Reader().parseIsPresent(root.firstChildElement("ipxact:isPresent")), QString("p == 1"));
    // firstChildElement gives a null element when nothing matches, and that must read as an empty
    // expression.
    QCOMPARE(Reader().parseIsPresent(root.firstChildElement("ipxact:missing")), QString());
}

QTEST_GUILESS_MAIN(tst_CommonItemsReader)
#include "tst_CommonItemsReader.moc"
