/*
 * Parses small XML snippets into parameter objects, writes them out again with the matching writer
 * and compares the text, so that reader and writer are judged as a pair. A function ending in
 * `_data` fills a table, and Qt Test runs the function of the same name without the ending once
 * per row. Plain parameters pass through `roundTrip`; module parameters take the same path with a
 * reader and writer of their own. Extension classes and generated identifiers cannot be compared
 * as fixed text, so two further tests look at the parsed object.
 */
#include "XmlFixture.h"

#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/ModuleParameterReader.h>
#include <docmodel/common/ModuleParameterWriter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterReader.h>
#include <docmodel/common/ParameterWriter.h>

#include <QtTest>

// Reading parameters, judged by what the writer gives back.
class tst_ParameterReader : public QObject
{
    Q_OBJECT

private slots:
    void readAndWrittenBack_data();
    void readAndWrittenBack();
    void freshIdentifierWhenNone();
    void extensionsAreAllGeneric();
    void moduleParameter_data();
    void moduleParameter();
};

namespace
{
// Returns the text of one read and one write. The lambda holds `parameter` by reference, so it has
// to run before this function returns.
QString roundTrip(const QString& xml)
{
    const QDomDocument document = XmlFixture::parse(xml);
    const auto parameter = ParameterReader().createParameterFrom(XmlFixture::root(document));
    return XmlFixture::written([&](QXmlStreamWriter& writer) {
        ParameterWriter().writeParameter(writer, parameter);
    });
}
}

void tst_ParameterReader::readAndWrittenBack_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    // Input and expected text differ in attribute order alone: `parameterId, type, minimum,
    // resolve` goes in and the alphabetical `minimum, parameterId, resolve, type` comes out. The
    // comparison is on exact text, so a change of attribute order in the writer fails here even
    // though the XML would mean the same.
    QTest::newRow("everything, in order")
        << R"(<ipxact:parameter parameterId="id" type="int" minimum="0" resolve="user">)"
           "<ipxact:name>p</ipxact:name><ipxact:displayName>P</ipxact:displayName>"
           "<ipxact:description>d</ipxact:description>"
           "<ipxact:vectors><ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right>"
           "</ipxact:vector></ipxact:vectors>"
           "<ipxact:arrays><ipxact:array><ipxact:left>3</ipxact:left><ipxact:right>0</ipxact:right>"
           "</ipxact:array></ipxact:arrays>"
           R"(<ipxact:value sign="signed">8</ipxact:value>)"
           R"(<ipxact:vendorExtensions><x:a k="v">t</x:a></ipxact:vendorExtensions></ipxact:parameter>)"
        << R"(<ipxact:parameter minimum="0" parameterId="id" resolve="user" type="int">)"
           "<ipxact:name>p</ipxact:name><ipxact:displayName>P</ipxact:displayName>"
           "<ipxact:description>d</ipxact:description>"
           "<ipxact:vectors><ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right>"
           "</ipxact:vector></ipxact:vectors>"
           "<ipxact:arrays><ipxact:array><ipxact:left>3</ipxact:left><ipxact:right>0</ipxact:right>"
           "</ipxact:array></ipxact:arrays>"
           R"(<ipxact:value sign="signed">8</ipxact:value>)"
           R"(<ipxact:vendorExtensions><x:a k="v">t</x:a></ipxact:vendorExtensions></ipxact:parameter>)";
    // An attribute with empty text is lost on the parameter (`minimum`) and on its value element
    // (`format`) alike, while `prompt` survives with its text.
    QTest::newRow("empty attributes dropped, unknown kept")
        << R"(<ipxact:parameter parameterId="id" minimum="" prompt="Width:"><ipxact:name>p</ipxact:name>)"
           R"(<ipxact:value format="">1</ipxact:value></ipxact:parameter>)"
        << R"(<ipxact:parameter parameterId="id" prompt="Width:"><ipxact:name>p</ipxact:name>)"
           "<ipxact:value>1</ipxact:value></ipxact:parameter>";
    // Comments are child nodes in a DOM tree, so a reader that took each child for a bound would
    // produce an extra vector here, and an array from a list holding nothing but a comment. The
    // left bound 1 without a right one comes back with an empty right element.
    QTest::newRow("comments give no bounds")
        << R"(<ipxact:parameter parameterId="id"><ipxact:name>p</ipxact:name>)"
           "<ipxact:vectors><!-- v --><ipxact:vector><ipxact:left>1</ipxact:left></ipxact:vector></ipxact:vectors>"
           "<ipxact:arrays><!-- a --></ipxact:arrays></ipxact:parameter>"
        << R"(<ipxact:parameter parameterId="id"><ipxact:name>p</ipxact:name>)"
           "<ipxact:vectors><ipxact:vector><ipxact:left>1</ipxact:left><ipxact:right></ipxact:right>"
           "</ipxact:vector></ipxact:vectors><ipxact:value></ipxact:value></ipxact:parameter>";
    // Name and value are written even when the input has neither, unlike vectors, arrays and
    // extensions, which leave no element behind.
    QTest::newRow("empty element, value always written")
        << R"(<ipxact:parameter parameterId="id"/>)"
        << R"(<ipxact:parameter parameterId="id"><ipxact:name></ipxact:name><ipxact:value></ipxact:value></ipxact:parameter>)";
    // Elements are matched with their prefix, so the 1 in `spirit:value` is not taken as the value
    // and does not come back in another form.
    QTest::newRow("other prefix counts as missing")
        << R"(<ipxact:parameter parameterId="id"><ipxact:name>p</ipxact:name><spirit:value>1</spirit:value></ipxact:parameter>)"
        << R"(<ipxact:parameter parameterId="id"><ipxact:name>p</ipxact:name><ipxact:value></ipxact:value></ipxact:parameter>)";
    // The count is written in the program's own namespace, which the schema allows; the plain
    // attribute of files written before is read as well.
    QTest::newRow("usage count in the program's namespace")
        << R"(<ipxact:parameter parameterId="id" corvena:usageCount="2"><ipxact:name>p</ipxact:name>)"
           "<ipxact:value>1</ipxact:value></ipxact:parameter>"
        << R"(<ipxact:parameter parameterId="id" corvena:usageCount="2"><ipxact:name>p</ipxact:name>)"
           "<ipxact:value>1</ipxact:value></ipxact:parameter>";
    // The 3 moves from the plain attribute to the prefixed one on the first pass. The second pass
    // in `readAndWrittenBack` then reads the prefixed form and must give the same text.
    QTest::newRow("plain usage count of an older file")
        << R"(<ipxact:parameter parameterId="id" usageCount="3"><ipxact:name>p</ipxact:name>)"
           "<ipxact:value>1</ipxact:value></ipxact:parameter>"
        << R"(<ipxact:parameter parameterId="id" corvena:usageCount="3"><ipxact:name>p</ipxact:name>)"
           "<ipxact:value>1</ipxact:value></ipxact:parameter>";
    // With 4 and 3 both present, 4 is kept and the plain attribute disappears; it must not slip
    // through as an unknown attribute. The count also moves behind `parameterId`.
    QTest::newRow("namespaced count wins over a plain one")
        << R"(<ipxact:parameter corvena:usageCount="4" usageCount="3" parameterId="id"><ipxact:name>p</ipxact:name>)"
           "<ipxact:value>1</ipxact:value></ipxact:parameter>"
        << R"(<ipxact:parameter parameterId="id" corvena:usageCount="4"><ipxact:name>p</ipxact:name>)"
           "<ipxact:value>1</ipxact:value></ipxact:parameter>";
    // A bare quotation mark in the input is written as `&quot;`. Both spellings parse to the same
    // character, so the second pass changes nothing more.
    QTest::newRow("markup in texts is escaped")
        << R"(<ipxact:parameter parameterId="id"><ipxact:name>p</ipxact:name><ipxact:value>"a&lt;b"</ipxact:value></ipxact:parameter>)"
        << R"(<ipxact:parameter parameterId="id"><ipxact:name>p</ipxact:name><ipxact:value>&quot;a&lt;b&quot;</ipxact:value></ipxact:parameter>)";
}

void tst_ParameterReader::readAndWrittenBack()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);

    QCOMPARE(roundTrip(xml), expected);
    // Feeding the expected text back in shows that the writer's output is stable: one pass may
    // reorder or drop things, a second must not.
    QCOMPARE(roundTrip(expected), expected);
}

// Compares just the prefix, so the test does not depend on the rest of the generated identifier.
// Four inputs must lead to one: no attribute, an empty element seen through the writer, a null
// node and an empty attribute.
void tst_ParameterReader::freshIdentifierWhenNone()
{
    const QDomDocument document = XmlFixture::parse("<ipxact:parameter><ipxact:name>p</ipxact:name></ipxact:parameter>");
    const auto parameter = ParameterReader().createParameterFrom(XmlFixture::root(document));
    QVERIFY(parameter->getValueId().startsWith("uuid_"));
    QVERIFY(roundTrip("<ipxact:parameter/>").startsWith("<ipxact:parameter parameterId=\"uuid_"));
    // A default `QDomNode` is null and has no attributes or children. The result is dereferenced
    // at once, so the reader has to return an object even for this input.
    QVERIFY(ParameterReader().createParameterFrom(QDomNode())->getValueId().startsWith("uuid_"));
    const QDomDocument empty = XmlFixture::parse(R"(<ipxact:parameter parameterId=""/>)");
    QVERIFY(ParameterReader().createParameterFrom(XmlFixture::root(empty))->getValueId().startsWith("uuid_"));
}

void tst_ParameterReader::extensionsAreAllGeneric()
{
    // The first extension carries the program's own prefix and still has to come back as a generic
    // one. The comment between the elements is kept as an extension too, under the DOM node name
    // `#comment`, and the order is that of the document.
    const QDomDocument document = XmlFixture::parse(
        "<ipxact:parameter><ipxact:vendorExtensions><corvena:own>1</corvena:own><!-- c -->"
        "<x:b/></ipxact:vendorExtensions></ipxact:parameter>");
    const auto parameter = ParameterReader().createParameterFrom(XmlFixture::root(document));

    QStringList types;
    for (const auto& extension : *parameter->getVendorExtensions())
    {
        // `dynamicCast` gives a null pointer for an extension of another class, which ends the
        // test at that element.
        QVERIFY(extension.dynamicCast<GenericVendorExtension>());
        types.append(extension->type());
    }
    QCOMPARE(types, (QStringList{"corvena:own", "#comment", "x:b"}));
}

void tst_ParameterReader::moduleParameter_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    // Presence is read from the front of the element but written after the vendor extensions, so
    // its place changes on the way through.
    QTest::newRow("presence last")
        << R"(<ipxact:moduleParameter parameterId="id" dataType="int" usageType="typed">)"
           "<ipxact:isPresent>1</ipxact:isPresent><ipxact:name>m</ipxact:name><ipxact:value>4</ipxact:value>"
           "<ipxact:vendorExtensions><x:a/></ipxact:vendorExtensions></ipxact:moduleParameter>"
        << R"(<ipxact:moduleParameter dataType="int" parameterId="id" usageType="typed">)"
           "<ipxact:name>m</ipxact:name><ipxact:value>4</ipxact:value>"
           "<ipxact:vendorExtensions><x:a/></ipxact:vendorExtensions>"
           "<ipxact:isPresent>1</ipxact:isPresent></ipxact:moduleParameter>";
    // An empty presence is left out, whereas empty name and value elements are written, as for a
    // plain parameter.
    QTest::newRow("empty presence not written")
        << R"(<ipxact:moduleParameter parameterId="id"><ipxact:isPresent/></ipxact:moduleParameter>)"
        << R"(<ipxact:moduleParameter parameterId="id"><ipxact:name></ipxact:name><ipxact:value></ipxact:value></ipxact:moduleParameter>)";
}

// Makes a single pass, so these rows say nothing about reading the expected text back.
void tst_ParameterReader::moduleParameter()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);

    const QDomDocument document = XmlFixture::parse(xml);
    const auto parameter = ModuleParameterReader().createModuleParameterFrom(XmlFixture::root(document));
    QCOMPARE(XmlFixture::written([&](QXmlStreamWriter& writer) {
        ModuleParameterWriter().writeModuleParameter(writer, parameter);
    }), expected);
}

// Runs the tests without a GUI application. The moc output is included below because the
// `Q_OBJECT` class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_ParameterReader)
#include "tst_ParameterReader.moc"
