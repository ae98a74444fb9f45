/*
 * Feeds small XML fragments to ViewReader and checks the View that comes back. The read() helper
 * parses the text and hands the resulting node to the reader, so a test states only its XML and
 * the values it expects. One test reads a complete view, one is driven by a table of envIdentifier
 * texts, and one covers input that is not a proper view.
 */
#include "XmlFixture.h"

#include <docmodel/component/ViewReader.h>

#include <QtTest>

// Reading "ipxact:view": identifiers, references and bad input.
class tst_ViewReader : public QObject
{
    Q_OBJECT

private slots:
    void readsView();
    void envIdentifier_data();
    void envIdentifier();
    void badInput();
};

namespace
{
QSharedPointer<View> read(const QByteArray& xml)
{
    // The document lives only until the return, so the tests look at the view after the DOM handle
    // is gone.
    QDomDocument document;
    return ViewReader().createViewFrom(XmlFixture::parse(xml, document));
}
}

void tst_ViewReader::readsView()
{
    const auto view = read(R"(
        <ipxact:view>
          <ipxact:name>rtl</ipxact:name>
          <ipxact:description>RTL</ipxact:description>
          <ipxact:isPresent>enable</ipxact:isPresent>
          <ipxact:envIdentifier>verilog:tool:</ipxact:envIdentifier>
          <ipxact:envIdentifier>vhdl::v</ipxact:envIdentifier>
          <ipxact:componentInstantiationRef>inst</ipxact:componentInstantiationRef>
          <ipxact:designInstantiationRef></ipxact:designInstantiationRef>
          <ipxact:designConfigurationInstantiationRef>cfg</ipxact:designConfigurationInstantiationRef>
        </ipxact:view>)");

    QCOMPARE(view->name(), QStringLiteral("rtl"));
    QCOMPARE(view->description(), QStringLiteral("RTL"));
    QCOMPARE(view->getIsPresent(), QStringLiteral("enable"));
    QCOMPARE(view->getEnvIdentifiers()->size(), 2);
    // "vhdl::v" splits into "vhdl", "" and "v": the empty middle part has to keep its place for
    // "v" to reach the third field.
    QCOMPARE(view->getEnvIdentifiers()->at(1)->vendorSpecific, QStringLiteral("v"));
    QCOMPARE(view->getComponentInstantiationRef(), QStringLiteral("inst"));
    // A present but empty element reads as an empty reference. QCOMPARE treats null and empty
    // strings as equal, so either would pass.
    QCOMPARE(view->getDesignInstantiationRef(), QString());
    QCOMPARE(view->getDesignConfigurationInstantiationRef(), QStringLiteral("cfg"));
}

void tst_ViewReader::envIdentifier_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("three parts") << "a:b:c" << QStringList{"a", "b", "c"};
    // Parts after the third are dropped, not joined to it.
    QTest::newRow("four parts keep three") << "a:b:c:d" << QStringList{"a", "b", "c"};
    // Missing parts come back empty, so all three fields can be read whatever the number of
    // colons.
    QTest::newRow("no colon") << "verilog" << QStringList{"verilog", "", ""};
    QTest::newRow("empty") << "" << QStringList{"", "", ""};
    QTest::newRow("empty parts") << "::" << QStringList{"", "", ""};
}

void tst_ViewReader::envIdentifier()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);

    const auto view = read("<ipxact:view><ipxact:name>v</ipxact:name><ipxact:envIdentifier>" + text.toUtf8() +
                           "</ipxact:envIdentifier></ipxact:view>");
    QCOMPARE(view->getEnvIdentifiers()->size(), 1);
    const auto identifier = view->getEnvIdentifiers()->first();
    QCOMPARE((QStringList{identifier->language, identifier->tool, identifier->vendorSpecific}), parts);
}

void tst_ViewReader::badInput()
{
    // Even a null node gives a view object and not a null pointer.
    QVERIFY(ViewReader().createViewFrom(QDomNode()));
    // The element name is not checked, so a port element is read like a view. An identifier
    // holding only a comment still counts as one.
    const auto view = read("<ipxact:port><!-- c --><ipxact:envIdentifier><!-- d --></ipxact:envIdentifier>"
                           "<ipxact:isPresent/></ipxact:port>");
    QCOMPARE(view->getEnvIdentifiers()->size(), 1);
    QCOMPARE(view->getIsPresent(), QString());
}

QTEST_GUILESS_MAIN(tst_ViewReader)

#include "tst_ViewReader.moc"
