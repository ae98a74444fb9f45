/*
 * Checks what ProtocolWriter puts out for protocols that ProtocolReader has read. The XML goes
 * through read() to a Protocol and through write() back to text, which is compared character by
 * character. Several rows expect text that differs from the input, because reading normalises the
 * type and writing leaves out what cannot stand alone. A second pass over the output must change
 * nothing more.
 */
#include <docmodel/common/ProtocolReader.h>
#include <docmodel/common/ProtocolWriter.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QtTest>

// Reading and writing back the "ipxact:protocol" element.
class tst_ProtocolWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void ownPayloadExtensionsWrittenBack();
    void nullProtocolWritesNothing();
};

namespace
{
// A text that does not parse gives a null pointer, for which write() returns an empty string, so a
// broken row fails the comparison in roundTrip() instead of crashing.
QSharedPointer<Protocol> read(const QString& xml)
{
    QDomDocument document;
    if (!XmlParser::parse(xml.toUtf8(), document))
    {
        return QSharedPointer<Protocol>();
    }
    return ProtocolReader().createProtocolFrom(document.documentElement());
}

// The writer is left without automatic formatting, so no line breaks or indents appear and the
// expected texts can be written as one run.
QString write(QSharedPointer<Protocol> protocol)
{
    QString output;
    QXmlStreamWriter writer(&output);
    ProtocolWriter().writeProtocol(writer, protocol);
    return output;
}
}

void tst_ProtocolWriter::roundTrip_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("written");

    QTest::newRow("tlm")
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType></ipxact:protocol>"
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType></ipxact:protocol>";
    QTest::newRow("custom")
        << "<ipxact:protocol><ipxact:protocolType custom=\"axi\">custom</ipxact:protocolType>"
           "</ipxact:protocol>"
        << "<ipxact:protocol><ipxact:protocolType custom=\"axi\">custom</ipxact:protocolType>"
           "</ipxact:protocol>";
    // Reading already turns the custom "tlm" into the plain type, so the attribute is gone when it
    // is written.
    QTest::newRow("custom naming tlm")
        << "<ipxact:protocol><ipxact:protocolType custom=\"tlm\">custom</ipxact:protocolType>"
           "</ipxact:protocol>"
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType></ipxact:protocol>";
    // A protocol without a type is written as custom with an empty attribute. The attribute is not
    // left out, which keeps the second pass stable.
    QTest::newRow("missing type")
        << "<ipxact:protocol/>"
        << "<ipxact:protocol><ipxact:protocolType custom=\"\">custom</ipxact:protocolType>"
           "</ipxact:protocol>";
    // The word moves from the element text to the attribute: "axi" is read as a custom type named
    // "axi".
    QTest::newRow("unknown type word kept as custom name")
        << "<ipxact:protocol><ipxact:protocolType>axi</ipxact:protocolType></ipxact:protocol>"
        << "<ipxact:protocol><ipxact:protocolType custom=\"axi\">custom</ipxact:protocolType>"
           "</ipxact:protocol>";
    // Every part is present, and the nested vendor extension has an attribute, text and a child
    // element, so a loss at any level shows up.
    QTest::newRow("full payload")
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType><ipxact:payload>"
           "<ipxact:name>data</ipxact:name><ipxact:type>generic</ipxact:type>"
           "<ipxact:extension mandatory=\"true\">ext</ipxact:extension>"
           "<ipxact:vendorExtensions><x:a k=\"v\">t<x:b/></x:a></ipxact:vendorExtensions>"
           "</ipxact:payload></ipxact:protocol>"
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType><ipxact:payload>"
           "<ipxact:name>data</ipxact:name><ipxact:type>generic</ipxact:type>"
           "<ipxact:extension mandatory=\"true\">ext</ipxact:extension>"
           "<ipxact:vendorExtensions><x:a k=\"v\">t<x:b/></x:a></ipxact:vendorExtensions>"
           "</ipxact:payload></ipxact:protocol>";
    // "TRUE" is read as false, and a false flag is written by leaving the attribute out, not as
    // "false". The missing name gives no empty name element.
    QTest::newRow("optional extension, no name")
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType><ipxact:payload>"
           "<ipxact:type>specific</ipxact:type>"
           "<ipxact:extension mandatory=\"TRUE\">ext</ipxact:extension></ipxact:payload>"
           "</ipxact:protocol>"
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType><ipxact:payload>"
           "<ipxact:type>specific</ipxact:type><ipxact:extension>ext</ipxact:extension>"
           "</ipxact:payload></ipxact:protocol>";
    // The name and the extension are lost with the payload: without a type none of it is written,
    // although the Protocol still holds both after reading.
    QTest::newRow("payload without type is dropped")
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType><ipxact:payload>"
           "<ipxact:name>data</ipxact:name><ipxact:extension>ext</ipxact:extension>"
           "</ipxact:payload></ipxact:protocol>"
        << "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType></ipxact:protocol>";
}

void tst_ProtocolWriter::roundTrip()
{
    QFETCH(QString, xml);
    QFETCH(QString, written);

    const QString first = write(read(xml));
    QCOMPARE(first, written);
    // Feeds the first output back in. It must give the same text, so that saving a document again
    // does not alter it further.
    QCOMPARE(write(read(first)), written);
}

// The payload's extensions are all kept as read, the own prefix too.
void tst_ProtocolWriter::ownPayloadExtensionsWrittenBack()
{
    const auto protocol = read("<p><ipxact:payload><ipxact:type>generic</ipxact:type>"
        "<ipxact:vendorExtensions><corvena:version>1</corvena:version><y:b/>"
        "</ipxact:vendorExtensions></ipxact:payload></p>");

    // The order and the element content have to match as well, so the whole block is compared as
    // one string.
    QVERIFY(write(protocol).contains("<ipxact:vendorExtensions><corvena:version>1</corvena:version>"
                                     "<y:b/></ipxact:vendorExtensions>"));
}

void tst_ProtocolWriter::nullProtocolWritesNothing()
{
    // A null protocol must not leave even an empty element behind.
    QCOMPARE(write(QSharedPointer<Protocol>()), QString());
}

QTEST_GUILESS_MAIN(tst_ProtocolWriter)
#include "tst_ProtocolWriter.moc"
