/*
 * Checks the rules Protocol keeps for its type, its payload and its copies. Any type other than
 * "tlm" is stored as "custom" with the given word as the custom name. A payload counts as present
 * once its name, type or extension has text. A copy carries over the fields and holds vendor
 * extension objects of its own.
 */
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/Protocol.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_Protocol : public QObject
{
    Q_OBJECT

private slots:
    void setProtocolType_data();
    void setProtocolType();
    void hasPayload_data();
    void hasPayload();
    void copyIsDeep();
};

void tst_Protocol::setProtocolType_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("custom");

    QTest::newRow("tlm") << "tlm" << "tlm" << "";
    QTest::newRow("named custom") << "axi" << "custom" << "axi";
    QTest::newRow("TLM is custom") << "TLM" << "custom" << "TLM";
    QTest::newRow("the word custom") << "custom" << "custom" << "custom";
    // An empty type still becomes "custom", which differs from a protocol whose type was not set
    // at all: that one has an empty type.
    QTest::newRow("empty") << "" << "custom" << "";
}

void tst_Protocol::setProtocolType()
{
    QFETCH(QString, given);
    QFETCH(QString, type);
    QFETCH(QString, custom);

    Protocol protocol;
    QCOMPARE(protocol.getProtocolType(), QString());
    // Leaves "earlier" as the custom name, so the "tlm" row also shows that a later call clears
    // it.
    protocol.setProtocolType("earlier");
    protocol.setProtocolType(given);
    QCOMPARE(protocol.getProtocolType(), type);
    QCOMPARE(protocol.getCustomProtocolType(), custom);
}

void tst_Protocol::hasPayload_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("payload");

    QTest::newRow("nothing") << "" << "" << "" << false;
    QTest::newRow("name") << "p" << "" << "" << true;
    QTest::newRow("type") << "" << "generic" << "" << true;
    QTest::newRow("extension") << "" << "" << "ext" << true;
}

void tst_Protocol::hasPayload()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, extension);
    QFETCH(bool, payload);

    Protocol protocol;
    protocol.setPayloadName(name);
    protocol.setPayloadType(type);
    // The mandatory flag is true in every row, so the first row shows that the flag alone does not
    // make a payload.
    protocol.setPayloadExtension(extension, true);
    QCOMPARE(protocol.hasPayload(), payload);
}

void tst_Protocol::copyIsDeep()
{
    QDomDocument document;
    QVERIFY(XmlParser::parse("<x:tag a=\"1\"/>", document));

    Protocol source;
    source.setProtocolType("axi");
    source.setPayloadName("p");
    source.setPayloadType("specific");
    source.setPayloadExtension("ext", true);
    // The shared pointer takes ownership of the new extension, which is built from the parsed root
    // element.
    source.getVendorExtensions()->append(QSharedPointer<VendorExtension>(
        new GenericVendorExtension(document.documentElement())));

    const Protocol copy(source);
    QCOMPARE(copy.getProtocolType(), QString("custom"));
    QCOMPARE(copy.getCustomProtocolType(), QString("axi"));
    QCOMPARE(copy.getPayloadName(), QString("p"));
    QCOMPARE(copy.getPayloadType(), QString("specific"));
    QCOMPARE(copy.getPayloadExtension(), QString("ext"));
    QVERIFY(copy.hasMandatoryPayloadExtension());
    QCOMPARE(copy.getVendorExtensions()->size(), 1);
    // Different pointers show that the extension itself was cloned and not just the list that
    // holds it. The next check shows that the clone kept its tag name, prefix included.
    QVERIFY(copy.getVendorExtensions()->first() != source.getVendorExtensions()->first());
    QCOMPARE(copy.getVendorExtensions()->first()->type(), QString("x:tag"));
}

QTEST_GUILESS_MAIN(tst_Protocol)
#include "tst_Protocol.moc"
