/*
 * Checks how ProtocolReader turns an XML element into a Protocol. Each test but the last parses a
 * short text through the local read() helper and then looks at the getters of the result. The rows
 * cover the choice between a type word and its custom attribute, the spellings accepted for a true
 * flag, and text kept with its spaces. The last test passes a null node and expects a usable
 * protocol with default contents.
 */
#include <docmodel/common/ProtocolReader.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_ProtocolReader : public QObject
{
    Q_OBJECT

private slots:
    void readsFields_data();
    void readsFields();
    void readsPayloadExtensionsAsGeneric();
    void nullNodeGivesEmptyProtocol();
};

namespace
{
// Gives a null pointer when the text does not parse. The snippets use prefixes without declaring
// them, so the tests depend on the parser accepting that.
QSharedPointer<Protocol> read(const QString& xml)
{
    QDomDocument document;
    if (!XmlParser::parse(xml.toUtf8(), document))
    {
        return QSharedPointer<Protocol>();
    }
    return ProtocolReader().createProtocolFrom(document.documentElement());
}
}

void tst_ProtocolReader::readsFields_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("payloadType");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("mandatory");

    // The attribute's word is handled like a type given directly, so "tlm" ends up as the plain
    // type with no custom name.
    QTest::newRow("custom naming tlm")
        << "<p><ipxact:protocolType custom=\"tlm\">custom</ipxact:protocolType></p>"
        << "tlm" << "" << "" << "" << "" << false;
    // Without the attribute the custom name stays empty; the word "custom" is not taken as the
    // name.
    QTest::newRow("custom without attribute")
        << "<p><ipxact:protocolType>custom</ipxact:protocolType></p>"
        << "custom" << "" << "" << "" << "" << false;
    // The attribute matters only when the element text is "custom", so "axi" is lost here.
    QTest::newRow("attribute ignored for tlm")
        << "<p><ipxact:protocolType custom=\"axi\">tlm</ipxact:protocolType></p>"
        << "tlm" << "" << "" << "" << "" << false;
    // There is no protocolType element in this row, and the type still reads as "custom" with an
    // empty name.
    QTest::newRow("mandatory true")
        << "<p><ipxact:payload><ipxact:extension mandatory=\"true\">e</ipxact:extension>"
           "</ipxact:payload></p>"
        << "custom" << "" << "" << "" << "e" << true;
    QTest::newRow("mandatory 1 is true")
        << "<p><ipxact:payload><ipxact:extension mandatory=\"1\">e</ipxact:extension>"
           "</ipxact:payload></p>"
        << "custom" << "" << "" << "" << "e" << true;
    // Only the exact lower-case word or 1 counts as true; the extension text itself is still read.
    QTest::newRow("mandatory in capitals is false")
        << "<p><ipxact:payload><ipxact:extension mandatory=\"TRUE\">e</ipxact:extension>"
           "</ipxact:payload></p>"
        << "custom" << "" << "" << "" << "e" << false;
    // The spaces matter later: "generic " with its trailing space is not the same payload type as
    // "generic".
    QTest::newRow("texts not trimmed")
        << "<p><ipxact:payload><ipxact:name> n </ipxact:name><ipxact:type>generic </ipxact:type>"
           "</ipxact:payload></p>"
        << "custom" << "" << " n " << "generic " << "" << false;
}

void tst_ProtocolReader::readsFields()
{
    QFETCH(QString, xml);
    QFETCH(QString, type);
    QFETCH(QString, custom);
    QFETCH(QString, name);
    QFETCH(QString, payloadType);
    QFETCH(QString, extension);
    QFETCH(bool, mandatory);

    const auto protocol = read(xml);
    QCOMPARE(protocol->getProtocolType(), type);
    QCOMPARE(protocol->getCustomProtocolType(), custom);
    QCOMPARE(protocol->getPayloadName(), name);
    QCOMPARE(protocol->getPayloadType(), payloadType);
    QCOMPARE(protocol->getPayloadExtension(), extension);
    QCOMPARE(protocol->hasMandatoryPayloadExtension(), mandatory);
}

// Own-prefixed payload extensions are kept like any other.
void tst_ProtocolReader::readsPayloadExtensionsAsGeneric()
{
    const auto protocol = read("<p><ipxact:payload><ipxact:type>generic</ipxact:type>"
        "<ipxact:vendorExtensions><corvena:version>1</corvena:version><y:b/>"
        "</ipxact:vendorExtensions></ipxact:payload></p>");

    // Both extensions are expected in document order, under their full tag names.
    QCOMPARE(protocol->getVendorExtensions()->size(), 2);
    QCOMPARE(protocol->getVendorExtensions()->at(0)->type(), QString("corvena:version"));
    QCOMPARE(protocol->getVendorExtensions()->at(1)->type(), QString("y:b"));
}

void tst_ProtocolReader::nullNodeGivesEmptyProtocol()
{
    // The result must be an object and not a null pointer, so callers can use its getters, and its
    // extension list, without a check.
    const auto empty = ProtocolReader().createProtocolFrom(QDomNode());
    QVERIFY(empty);
    QCOMPARE(empty->getProtocolType(), QString("custom"));
    QCOMPARE(empty->getCustomProtocolType(), QString());
    QVERIFY(!empty->hasPayload());
    QVERIFY(!empty->hasMandatoryPayloadExtension());
    QVERIFY(empty->getVendorExtensions()->isEmpty());
}

QTEST_GUILESS_MAIN(tst_ProtocolReader)
#include "tst_ProtocolReader.moc"
