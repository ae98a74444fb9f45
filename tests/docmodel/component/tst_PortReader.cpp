/*
 * Parses short XML fragments, passes the element to a PortReader and checks the resulting Port.
 * All tests go through the read() helper, and the table-driven ones splice the row's value into a
 * fixed fragment, so that only the tested detail changes. Besides the values that are understood,
 * the tests pin down the defaults for absent or unusable input and which parts are kept aside as
 * retained data instead of being interpreted.
 */
#include "XmlFixture.h"

#include <docmodel/component/PortReader.h>

#include <QtTest>

// Reading "ipxact:port": bodies, flags, types, drivers, vendor data and bad input.
class tst_PortReader : public QObject
{
    Q_OBJECT

private slots:
    void portWithOnlyNameIsInWire();
    void direction_data();
    void direction();
    void wire();
    void flags_data();
    void flags();
    void transactional();
    void kind_data();
    void kind();
    void bothBodiesGiveTransactional();
    void defaultValueComesFromPlainDriver_data();
    void defaultValueComesFromPlainDriver();
    void vendorDataOrder();
    void badInput_data();
    void badInput();

private:
    QSharedPointer<Port> read(const QByteArray& xml) const;
};

// The document is declared here so that it stays alive while the reader walks the element. It is
// gone when the caller looks at the port, so the port must not depend on it. A new reader is made
// for each call, and nothing carries over between fragments.
QSharedPointer<Port> tst_PortReader::read(const QByteArray& xml) const
{
    QDomDocument document;
    const QDomElement element = XmlFixture::parse(xml, document);
    return PortReader().createPortFrom(element);
}

// A port with no body element still gets a wire body with direction in, so a caller finds a body
// even in the smallest port.
void tst_PortReader::portWithOnlyNameIsInWire()
{
    const auto port = read("<ipxact:port><ipxact:name>p</ipxact:name></ipxact:port>");
    QCOMPARE(port->name(), QStringLiteral("p"));
    QVERIFY(port->getWire());
    QVERIFY(!port->getTransactional());
    QCOMPARE(port->getDirection(), DirectionTypes::IN);
    // An absent vector is a null pointer, whereas the type definitions, arrays and vendor
    // extensions are existing but empty lists. Code using the port has to test the vector before
    // following it, but can ask the lists for their size directly.
    QVERIFY(!port->getWire()->getVector());
    QVERIFY(port->getWire()->getWireTypeDefs()->isEmpty());
    QVERIFY(port->getArrays()->isEmpty());
    QVERIFY(port->getVendorExtensions()->isEmpty());
    QVERIFY(port->getRetainedElements().isEmpty());
}

void tst_PortReader::direction_data()
{
    QTest::addColumn<QByteArray>("wire");
    // Stored as int, so the enum needs no meta-type declaration; the test casts the read value
    // back to int for the comparison.
    QTest::addColumn<int>("direction");

    QTest::newRow("out") << QByteArray("<ipxact:direction>out</ipxact:direction>") << int(DirectionTypes::OUT);
    QTest::newRow("phantom") << QByteArray("<ipxact:direction>phantom</ipxact:direction>")
                             << int(DirectionTypes::PHANTOM);
    QTest::newRow("empty text is in") << QByteArray("<ipxact:direction></ipxact:direction>")
                                      << int(DirectionTypes::IN);
    // Matching is case-sensitive: "Out" is not "out" and falls back to in, just like empty or
    // missing text.
    QTest::newRow("unknown text is in") << QByteArray("<ipxact:direction>Out</ipxact:direction>")
                                        << int(DirectionTypes::IN);
    // The wire element is present but has no direction child.
    QTest::newRow("missing is in") << QByteArray() << int(DirectionTypes::IN);
    // The comment is the first child of the element, so the text has to be found beyond the first
    // node.
    QTest::newRow("comment before text") << QByteArray("<ipxact:direction><!-- c -->out</ipxact:direction>")
                                         << int(DirectionTypes::OUT);
}

void tst_PortReader::direction()
{
    QFETCH(QByteArray, wire);
    QFETCH(int, direction);

    const auto port = read("<ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire>" + wire +
                           "</ipxact:wire></ipxact:port>");
    QCOMPARE(int(port->getDirection()), direction);
}

// One port with several entries of each kind, to show which of them are used, in what order, and
// what a missing part turns into.
void tst_PortReader::wire()
{
    const auto port = read(R"(
        <ipxact:port>
          <ipxact:name>data</ipxact:name>
          <ipxact:isPresent>enable</ipxact:isPresent>
          <ipxact:wire>
            <ipxact:direction>out</ipxact:direction>
            <ipxact:vectors>
              <ipxact:vector><ipxact:left>7</ipxact:left></ipxact:vector>
              <ipxact:vector><ipxact:left>3</ipxact:left><ipxact:right>1</ipxact:right></ipxact:vector>
            </ipxact:vectors>
            <ipxact:wireTypeDefs>
              <ipxact:wireTypeDef>
                <ipxact:typeName constrained="true">logic</ipxact:typeName>
                <ipxact:typeDefinition>a</ipxact:typeDefinition>
                <ipxact:typeDefinition>b</ipxact:typeDefinition>
                <ipxact:viewRef>rtl</ipxact:viewRef>
                <ipxact:viewRef>sim</ipxact:viewRef>
              </ipxact:wireTypeDef>
              <ipxact:wireTypeDef constrained="true">
                <ipxact:viewRef>gate</ipxact:viewRef>
              </ipxact:wireTypeDef>
            </ipxact:wireTypeDefs>
          </ipxact:wire>
          <ipxact:arrays>
            <ipxact:array><ipxact:left>4</ipxact:left><ipxact:right>0</ipxact:right></ipxact:array>
            <ipxact:array><ipxact:right>2</ipxact:right></ipxact:array>
          </ipxact:arrays>
        </ipxact:port>)");

    QCOMPARE(port->getIsPresent(), QStringLiteral("enable"));
    const auto wire = port->getWire();
    QCOMPARE(wire->getDirection(), DirectionTypes::OUT);
    // Only the first vector becomes the port's vector. It has a left bound and no right one, which
    // leaves the right bound empty instead of filling in a number. The second vector, 3 to 1, goes
    // to the retained vectors so that it is not lost.
    QCOMPARE(wire->getVector()->getLeft(), QStringLiteral("7"));
    QCOMPARE(wire->getVector()->getRight(), QString());
    QVERIFY2(!wire->getRetainedVectors().isEmpty(), "the second vector is kept");

    QCOMPARE(wire->getWireTypeDefs()->size(), 2);
    const auto first = wire->getWireTypeDefs()->at(0);
    QCOMPARE(first->getTypeName(), QStringLiteral("logic"));
    QVERIFY(first->isConstrained());
    // Repeated type definitions and view references keep their document order.
    QCOMPARE(first->getTypeDefinitions(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(first->getViewRefs(), (QStringList{QStringLiteral("rtl"), QStringLiteral("sim")}));
    const auto second = wire->getWireTypeDefs()->at(1);
    // An entry without a type name is still kept, with an empty name. The constrained flag belongs
    // to the typeName element, so the same attribute on wireTypeDef has no effect.
    QCOMPARE(second->getTypeName(), QString());
    QVERIFY2(!second->isConstrained(), "the flag on the entry element is not read");

    QCOMPARE(port->getArrays()->size(), 2);
    // This array has just a right bound. It stays on the right and the left remains empty, so a
    // single bound is not moved to the other side.
    QCOMPARE(port->getArrays()->at(1)->getLeft(), QString());
    QCOMPARE(port->getArrays()->at(1)->getRight(), QStringLiteral("2"));
}

// Flags are read by exclusion: "false", "0" and empty text mean off, and other text means on.
void tst_PortReader::flags_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << "true" << true;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("zero") << "0" << false;
    // Blanks around the word are ignored; without that, this value would count as other text and
    // turn the flag on.
    QTest::newRow("false with blanks") << " false " << false;
    QTest::newRow("other text counts as set") << "yes" << true;
    QTest::newRow("empty") << "" << false;
}

// Puts the same text into four attributes, two on a wire port and two on a transactional one, so
// that they all follow one rule.
void tst_PortReader::flags()
{
    QFETCH(QString, value);
    QFETCH(bool, expected);

    const QByteArray flag = value.toUtf8();
    const auto wirePort = read("<ipxact:port><ipxact:name>w</ipxact:name>"
                               "<ipxact:wire allLogicalDirectionsAllowed=\"" + flag + "\">"
                               "<ipxact:direction>in</ipxact:direction><ipxact:wireTypeDefs><ipxact:wireTypeDef>"
                               "<ipxact:typeName constrained=\"" + flag + "\">logic</ipxact:typeName>"
                               "</ipxact:wireTypeDef></ipxact:wireTypeDefs></ipxact:wire></ipxact:port>");
    QCOMPARE(wirePort->getWire()->getAllLogicalDirectionsAllowed(), expected);
    QCOMPARE(wirePort->getWire()->getWireTypeDefs()->first()->isConstrained(), expected);

    const auto transactionalPort = read("<ipxact:port><ipxact:name>t</ipxact:name>"
                                        "<ipxact:transactional allLogicalInitiativesAllowed=\"" + flag + "\">"
                                        "<ipxact:initiative>both</ipxact:initiative><ipxact:transTypeDefs>"
                                        "<ipxact:transTypeDef><ipxact:typeName exact=\"" + flag +
                                        "\">t</ipxact:typeName></ipxact:transTypeDef></ipxact:transTypeDefs>"
                                        "</ipxact:transactional></ipxact:port>");
    const auto transactional = transactionalPort->getTransactional();
    QCOMPARE(transactional->getAllLogicalInitiativesAllowed(), expected);
    // The transactional type uses the attribute "exact" where the wire type uses "constrained",
    // and both are read back through isConstrained().
    QCOMPARE(transactional->getTransTypeDef()->first()->isConstrained(), expected);
}

// Covers the transactional body, including the values that stay empty when an element is missing
// or its text is not recognised.
void tst_PortReader::transactional()
{
    const auto port = read(R"(
        <ipxact:port>
          <ipxact:name>socket</ipxact:name>
          <ipxact:transactional>
            <ipxact:initiative>Requires</ipxact:initiative>
            <ipxact:busWidth>32</ipxact:busWidth>
            <ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType></ipxact:protocol>
            <ipxact:transTypeDefs>
              <ipxact:transTypeDef>
                <ipxact:typeName>tlm_socket</ipxact:typeName>
                <ipxact:viewRef>tlm</ipxact:viewRef>
              </ipxact:transTypeDef>
            </ipxact:transTypeDefs>
            <ipxact:connection><ipxact:minConnections>1</ipxact:minConnections></ipxact:connection>
          </ipxact:transactional>
        </ipxact:port>)");

    QVERIFY(!port->getWire());
    const auto transactional = port->getTransactional();
    QVERIFY(transactional);
    // "Requires" with a capital letter is not recognised and gives an empty initiative. Unlike an
    // unknown direction, it is not replaced by a default value.
    QCOMPARE(transactional->getInitiative(), QString());
    QCOMPARE(transactional->getKind(), QString());
    QCOMPARE(transactional->getBusWidth(), QStringLiteral("32"));
    QVERIFY(transactional->getProtocol());
    QCOMPARE(transactional->getProtocol()->getProtocolType(), QStringLiteral("tlm"));
    // The argument is a view reference: the type entry that lists the view "tlm" supplies the name
    // "tlm_socket".
    QCOMPARE(transactional->getTypeName(QStringLiteral("tlm")), QStringLiteral("tlm_socket"));
    // Only the minimum is in the XML. The maximum stays empty and is not derived from it.
    QCOMPARE(transactional->getMaxConnections(), QString());
    QCOMPARE(transactional->getMinConnections(), QStringLiteral("1"));
}

// The "custom" attribute counts only when the element text is the word custom, and its value then
// replaces the text. Without the attribute the word itself remains, and with another kind the
// attribute is ignored.
void tst_PortReader::kind_data()
{
    QTest::addColumn<QByteArray>("kindElement");
    QTest::addColumn<QString>("kind");

    QTest::newRow("standard kind") << QByteArray("<ipxact:kind>tlm_socket</ipxact:kind>") << "tlm_socket";
    QTest::newRow("custom with attribute") << QByteArray("<ipxact:kind custom=\"mySocket\">custom</ipxact:kind>")
                                           << "mySocket";
    QTest::newRow("custom without attribute") << QByteArray("<ipxact:kind>custom</ipxact:kind>") << "custom";
    QTest::newRow("attribute on other kind") << QByteArray("<ipxact:kind custom=\"x\">tlm_port</ipxact:kind>")
                                             << "tlm_port";
}

void tst_PortReader::kind()
{
    QFETCH(QByteArray, kindElement);
    QFETCH(QString, kind);

    const auto port = read("<ipxact:port><ipxact:name>t</ipxact:name><ipxact:transactional>"
                           "<ipxact:initiative>both</ipxact:initiative>" + kindElement +
                           "</ipxact:transactional></ipxact:port>");
    QCOMPARE(port->getTransactional()->getKind(), kind);
}

// A port has one body at a time. With both in the XML the transactional one is kept and the wire
// is dropped, even though the wire comes first here.
void tst_PortReader::bothBodiesGiveTransactional()
{
    const auto port = read(R"(<ipxact:port><ipxact:name>p</ipxact:name>
        <ipxact:wire><ipxact:direction>out</ipxact:direction></ipxact:wire>
        <ipxact:transactional><ipxact:initiative>provides</ipxact:initiative></ipxact:transactional>
        </ipxact:port>)");
    QVERIFY(!port->getWire());
    QCOMPARE(port->getTransactional()->getInitiative(), QStringLiteral("provides"));
}

// A driver is plain when it holds just a default value. Such a driver supplies the port's default
// value, and the others are retained in the wire.
void tst_PortReader::defaultValueComesFromPlainDriver_data()
{
    QTest::addColumn<QByteArray>("drivers");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<bool>("othersKept");

    const QByteArray plain = "<ipxact:driver><ipxact:defaultValue>1</ipxact:defaultValue></ipxact:driver>";
    // This driver has a default value of 0 too, but it applies to bits 3 to 0. Taking the value
    // alone would lose the range, so the port's default stays empty and the driver is retained.
    const QByteArray ranged = "<ipxact:driver><ipxact:range><ipxact:left>3</ipxact:left><ipxact:right>0"
                              "</ipxact:right></ipxact:range><ipxact:defaultValue>0</ipxact:defaultValue>"
                              "</ipxact:driver>";
    const QByteArray clock = "<ipxact:driver><ipxact:clockDriver><ipxact:clockPeriod>5</ipxact:clockPeriod>"
                             "</ipxact:clockDriver></ipxact:driver>";

    QTest::newRow("one default value") << plain << "1" << false;
    QTest::newRow("ranged driver is kept whole") << ranged << "" << true;
    // The clock driver comes first, so the search for a default value has to go on past a driver
    // that has none.
    QTest::newRow("clock driver beside default value") << clock + plain << "1" << true;
    // An empty driver holds nothing to read, yet it still counts as retained content.
    QTest::newRow("empty driver is kept") << plain + "<ipxact:driver/>" << "1" << true;
}

void tst_PortReader::defaultValueComesFromPlainDriver()
{
    QFETCH(QByteArray, drivers);
    QFETCH(QString, defaultValue);
    QFETCH(bool, othersKept);

    const auto port = read("<ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire><ipxact:direction>in"
                           "</ipxact:direction><ipxact:drivers>" + drivers +
                           "</ipxact:drivers></ipxact:wire></ipxact:port>");
    QCOMPARE(port->getDefaultValue(), defaultValue);
    QCOMPARE(!port->getWire()->getRetainedDrivers().isEmpty(), othersKept);
}

// The elements are mixed on purpose, to separate the order in the document from the order in the
// port's list.
void tst_PortReader::vendorDataOrder()
{
    const auto port = read(R"(
        <ipxact:port>
          <ipxact:name>p</ipxact:name>
          <ipxact:vendorExtensions>
            <x:first/>
            <corvena:portTags>tag</corvena:portTags>
            <corvena:unknown>dropped</corvena:unknown>
            <corvena:position x="12.5" y="-4"/>
            <x:second a="1"/>
            <corvena:adHocVisible ignored="yes">content</corvena:adHocVisible>
          </ipxact:vendorExtensions>
        </ipxact:port>)");

    QStringList types;
    for (const auto& extension : *port->getVendorExtensions())
        types.append(extension->type());
    // The recognised elements come first, in an order that differs from the document's, and the
    // foreign ones follow as they were written. The element with the known prefix but an unknown
    // name is left out.
    QCOMPARE(types, (QStringList{"corvena:adHocVisible", "corvena:position", "corvena:portTags", "x:first",
                                 "x:second"}));
    // The presence of the element turns visibility on; its attribute and its content do not
    // matter.
    QVERIFY(port->isAdHocVisible());
    // Coordinates are read as whole numbers, and text that is not one gives 0. So "12.5" becomes 0
    // rather than 12, while "-4" is kept.
    QCOMPARE(port->getDefaultPos(), QPointF(0, -4));
    QCOMPARE(port->getPortTags(), QStringLiteral("tag"));
}

// There is no column for an expected result, because the same checks hold for each row: a port is
// returned, it has a body, and its position is the origin.
void tst_PortReader::badInput_data()
{
    QTest::addColumn<QByteArray>("xml");

    // The element name is not a reason to refuse: a view element also yields a port object.
    QTest::newRow("wrong element") << QByteArray("<ipxact:view><ipxact:name>v</ipxact:name></ipxact:view>");
    QTest::newRow("empty port") << QByteArray("<ipxact:port/>");
    // Containers without entries and entries without content, including a position that lacks both
    // attributes.
    QTest::newRow("empty children") << QByteArray(
        "<ipxact:port><ipxact:name/><ipxact:wire><ipxact:vectors/><ipxact:wireTypeDefs><ipxact:wireTypeDef/>"
        "</ipxact:wireTypeDefs><ipxact:drivers/></ipxact:wire><ipxact:arrays><ipxact:array/></ipxact:arrays>"
        "<ipxact:vendorExtensions><corvena:position/><corvena:portTags/></ipxact:vendorExtensions></ipxact:port>");
    // Comments stand where names, text or child elements are expected, so code that takes the
    // first child without checking its type would go wrong here.
    QTest::newRow("comments only") << QByteArray(
        "<ipxact:port><!-- a --><ipxact:name><!-- b --></ipxact:name><ipxact:transactional><!-- c -->"
        "<ipxact:kind><!-- d --></ipxact:kind><ipxact:connection/></ipxact:transactional></ipxact:port>");
    // Neither "left" nor the empty text converts to a number, so both coordinates become 0.
    QTest::newRow("non-numeric position") << QByteArray(
        "<ipxact:port><ipxact:name>p</ipxact:name><ipxact:vendorExtensions>"
        "<corvena:position x=\"left\" y=\"\"/></ipxact:vendorExtensions></ipxact:port>");
}

void tst_PortReader::badInput()
{
    QFETCH(QByteArray, xml);

    const auto port = read(xml);
    QVERIFY(port);
    // Callers may rely on one of the two bodies being there, even after unusable input.
    QVERIFY(port->getWire() || port->getTransactional());
    QCOMPARE(port->getDefaultPos(), QPointF(0, 0));

    // A null node must also give a port object, not a null pointer.
    QVERIFY(PortReader().createPortFrom(QDomNode()));
}

// Starts the tests with a core application only, so no display is needed. The class is declared in
// this source file, which is why the generated moc code is included after it.
QTEST_GUILESS_MAIN(tst_PortReader)

#include "tst_PortReader.moc"
