/*
 * Checks PortWriter by reading port XML with PortReader, writing the port and comparing the
 * outcome as canonical XML, as exact bytes or by fragments. Two large literals, one wire port and
 * one transactional port, go through the round trip and the schema check, while small ports built
 * in code pin down when an element is written or left out. Most tests take the route through
 * read() and write(), and several read the output again to see what survives. The schema and the
 * standard's sample component serve as outside references at the end.
 */
#include "SchemaCheck.h"
#include "XmlFixture.h"

#include <docmodel/common/XmlParser.h>
#include <docmodel/component/PortReader.h>
#include <docmodel/component/PortWriter.h>

#include <QDomNodeList>
#include <QtTest>

namespace
{
// Every element, attribute and vendor-data item a port may carry, in the order of the standard;
// the kept standard content (access, constraint sets, further vectors and drivers, type
// parameters) included.
const QByteArray FULL_WIRE_PORT = R"(
<ipxact:port>
  <ipxact:name>data</ipxact:name>
  <ipxact:displayName>Data</ipxact:displayName>
  <ipxact:description>Data bus</ipxact:description>
  <ipxact:isPresent>1</ipxact:isPresent>
  <ipxact:wire allLogicalDirectionsAllowed="true">
    <ipxact:direction>inout</ipxact:direction>
    <ipxact:vectors>
      <ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right></ipxact:vector>
      <ipxact:vector><ipxact:left>3</ipxact:left><ipxact:right>0</ipxact:right></ipxact:vector>
    </ipxact:vectors>
    <ipxact:wireTypeDefs>
      <ipxact:wireTypeDef>
        <ipxact:typeName constrained="true">std_logic_vector</ipxact:typeName>
        <ipxact:typeDefinition>ieee.std_logic_1164.all</ipxact:typeDefinition>
        <ipxact:viewRef>rtl</ipxact:viewRef>
        <ipxact:viewRef>sim</ipxact:viewRef>
      </ipxact:wireTypeDef>
      <ipxact:wireTypeDef>
        <ipxact:typeName constrained="false">logic</ipxact:typeName>
      </ipxact:wireTypeDef>
    </ipxact:wireTypeDefs>
    <ipxact:drivers>
      <ipxact:driver>
        <ipxact:clockDriver>
          <ipxact:clockPeriod>5</ipxact:clockPeriod>
          <ipxact:clockPulseOffset>2.5</ipxact:clockPulseOffset>
          <ipxact:clockPulseValue>1</ipxact:clockPulseValue>
          <ipxact:clockPulseDuration>2.5</ipxact:clockPulseDuration>
        </ipxact:clockDriver>
      </ipxact:driver>
      <ipxact:driver><ipxact:defaultValue>8'h0</ipxact:defaultValue></ipxact:driver>
      <ipxact:driver>
        <ipxact:range><ipxact:left>7</ipxact:left><ipxact:right>4</ipxact:right></ipxact:range>
        <ipxact:defaultValue>0</ipxact:defaultValue>
      </ipxact:driver>
      <ipxact:driver>
        <ipxact:singleShotDriver>
          <ipxact:singleShotOffset>2</ipxact:singleShotOffset>
          <ipxact:singleShotValue>1</ipxact:singleShotValue>
          <ipxact:singleShotDuration>5</ipxact:singleShotDuration>
        </ipxact:singleShotDriver>
      </ipxact:driver>
    </ipxact:drivers>
    <ipxact:constraintSets>
      <ipxact:constraintSet>
        <ipxact:timingConstraint clockName="clk">60</ipxact:timingConstraint>
      </ipxact:constraintSet>
    </ipxact:constraintSets>
  </ipxact:wire>
  <ipxact:arrays>
    <ipxact:array><ipxact:left>3</ipxact:left><ipxact:right>0</ipxact:right></ipxact:array>
    <ipxact:array><ipxact:left>1</ipxact:left><ipxact:right>0</ipxact:right></ipxact:array>
  </ipxact:arrays>
  <ipxact:access><ipxact:portAccessType>ref</ipxact:portAccessType></ipxact:access>
  <ipxact:vendorExtensions>
    <corvena:adHocVisible/>
    <corvena:position x="10" y="-3"/>
    <corvena:portTags>clock</corvena:portTags>
    <x:note x:level="2">kept <x:inner a="b"/></x:note>
  </ipxact:vendorExtensions>
</ipxact:port>)";

// typeNameCarriesFlag() relies on the order of the two type definitions here: the first has exact
// set to false, the second to true. A view referenced here must also be declared in
// writtenPortsPassSchema().
const QByteArray FULL_TRANSACTIONAL_PORT = R"(
<ipxact:port>
  <ipxact:name>socket</ipxact:name>
  <ipxact:transactional allLogicalInitiativesAllowed="true">
    <ipxact:initiative>provides</ipxact:initiative>
    <ipxact:kind custom="my_socket">custom</ipxact:kind>
    <ipxact:busWidth>32</ipxact:busWidth>
    <ipxact:protocol>
      <ipxact:protocolType>tlm</ipxact:protocolType>
      <ipxact:payload><ipxact:name>gp</ipxact:name><ipxact:type>generic</ipxact:type></ipxact:payload>
    </ipxact:protocol>
    <ipxact:transTypeDefs>
      <ipxact:transTypeDef>
        <ipxact:typeName exact="false">tlm_target_socket</ipxact:typeName>
        <ipxact:typeDefinition>tlm.h</ipxact:typeDefinition>
        <ipxact:typeParameters>
          <ipxact:typeParameter><ipxact:name>BUSWIDTH</ipxact:name><ipxact:value>32</ipxact:value></ipxact:typeParameter>
        </ipxact:typeParameters>
        <ipxact:viewRef>tlm</ipxact:viewRef>
      </ipxact:transTypeDef>
      <ipxact:transTypeDef>
        <ipxact:typeName exact="true">tlm_initiator_socket</ipxact:typeName>
      </ipxact:transTypeDef>
    </ipxact:transTypeDefs>
    <ipxact:connection>
      <ipxact:maxConnections>4</ipxact:maxConnections>
      <ipxact:minConnections>1</ipxact:minConnections>
    </ipxact:connection>
  </ipxact:transactional>
  <ipxact:vendorExtensions><x:note/></ipxact:vendorExtensions>
</ipxact:port>)";
}

// Writing "ipxact:port": order and conditions, round trips, the schema and the standard's sample.
class tst_PortWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writesMinimalWire();
    void vectorConditions_data();
    void vectorConditions();
    void typeNameCarriesFlag();
    void transactionalOnlyWithoutWire();
    void kindOutsideListIsCustom();
    void vendorDataInListOrder();
    void writtenPortsPassSchema();
    void sampleComponentPortsComeBack();

private:
    static QSharedPointer<Port> read(const QByteArray& xml);
    static QByteArray write(QSharedPointer<Port> port);
};

// The document is local to this call, so the returned port alone is what the tests go on to work
// with.
QSharedPointer<Port> tst_PortWriter::read(const QByteArray& xml)
{
    QDomDocument document;
    return PortReader().createPortFrom(XmlFixture::parse(xml, document));
}

// A new PortWriter serves each call, so nothing can carry over from one port to the next.
// writePort() needs a stream writer, which XmlFixture::written() hands to the lambda before
// returning the bytes.
QByteArray tst_PortWriter::write(QSharedPointer<Port> port)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { PortWriter().writePort(writer, port); });
}

void tst_PortWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("xml");

    QTest::newRow("wire with everything") << FULL_WIRE_PORT;
    QTest::newRow("transactional with everything") << FULL_TRANSACTIONAL_PORT;
    // A wire with neither vectors nor type definitions must come back without empty containers for
    // them.
    QTest::newRow("phantom scalar") << QByteArray(
        "<ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire><ipxact:direction>phantom</ipxact:direction>"
        "</ipxact:wire></ipxact:port>");
    // An initiative that is present but empty must be kept as an element and not be dropped as if
    // it were missing.
    QTest::newRow("empty initiative") << QByteArray(
        "<ipxact:port><ipxact:name>t</ipxact:name><ipxact:transactional><ipxact:initiative/>"
        "</ipxact:transactional></ipxact:port>");
}

void tst_PortWriter::roundTrip()
{
    QFETCH(QByteArray, xml);

    // The literals contain indentation that the writer need not repeat, so the first comparison
    // uses the canonical form of both sides.
    const QByteArray first = write(read(xml));
    QCOMPARE(XmlFixture::canonical(first), XmlFixture::canonical(xml));
    // The second pass starts from the writer's own output and is compared byte by byte. A value
    // that changes its form on each pass would be caught here even if the canonical forms agree.
    QCOMPARE(write(read(first)), first);
}

void tst_PortWriter::writesMinimalWire()
{
    // The input has no wire at all, yet the port gets one with direction in, so the output holds
    // more than the input did.
    const auto port = read("<ipxact:port><ipxact:name>p</ipxact:name></ipxact:port>");
    QCOMPARE(write(port), QByteArray("<ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire>"
                                     "<ipxact:direction>in</ipxact:direction></ipxact:wire></ipxact:port>"));

    // An invalid direction still writes its element, with empty text, instead of leaving it out.
    port->getWire()->setDirection(DirectionTypes::DIRECTION_INVALID);
    QVERIFY(write(port).contains("<ipxact:direction></ipxact:direction>"));
}

void tst_PortWriter::vectorConditions_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QByteArray>("vectors");

    QTest::newRow("both bounds") << "7" << "0"
        << QByteArray("<ipxact:vectors><ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right>"
                      "</ipxact:vector></ipxact:vectors>");
    // One filled bound is enough for the vector to be written, and the missing one then appears as
    // an empty element.
    QTest::newRow("left only writes an empty right") << "7" << ""
        << QByteArray("<ipxact:vectors><ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right></ipxact:right>"
                      "</ipxact:vector></ipxact:vectors>");
    // The port does have a Vector object in this row; the writer leaves it out because both of its
    // bounds are empty.
    QTest::newRow("two empty bounds write nothing") << "" << "" << QByteArray();
}

void tst_PortWriter::vectorConditions()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QByteArray, vectors);

    // A port made from a name alone already has a wire with direction in, so only the vector needs
    // to be set.
    auto port = QSharedPointer<Port>::create(QStringLiteral("p"));
    port->getWire()->setVector(QSharedPointer<Vector>::create(left, right));
    const QByteArray output = write(port);
    // The whole output is compared, which also fixes the place of the vectors right behind the
    // direction.
    QCOMPARE(output, "<ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire><ipxact:direction>in"
                     "</ipxact:direction>" + vectors + "</ipxact:wire></ipxact:port>");
    // A vector with two empty bounds does not survive the round trip: reading gives a null
    // pointer, not an empty Vector. Callers must therefore check the pointer after reading.
    if (vectors.isEmpty())
        QVERIFY(!read(output)->getWire()->getVector());
}

void tst_PortWriter::typeNameCarriesFlag()
{
    auto port = QSharedPointer<Port>::create(QStringLiteral("p"));
    auto named = QSharedPointer<WireTypeDef>::create(QStringLiteral("logic"), QStringLiteral("rtl"));
    named->setConstrained(true);
    // The flag is set here too, but without a type name there is no element to carry it as an
    // attribute.
    auto unnamed = QSharedPointer<WireTypeDef>::create(QString(), QStringLiteral("sim"));
    unnamed->setConstrained(true);
    port->getWire()->getWireTypeDefs()->append({named, unnamed});

    const QByteArray output = write(port);
    QVERIFY(output.contains("<ipxact:wireTypeDef><ipxact:typeName constrained=\"true\">logic</ipxact:typeName>"
                            "<ipxact:viewRef>rtl</ipxact:viewRef></ipxact:wireTypeDef>"));
    // The definition itself is still written for the sake of its view reference, with no empty
    // typeName in front.
    QVERIFY(output.contains("<ipxact:wireTypeDef><ipxact:viewRef>sim</ipxact:viewRef></ipxact:wireTypeDef>"));
    // Index 1 is the unnamed definition. Its flag was true before writing and is false after
    // reading, so the flag is lost together with the name.
    QVERIFY(!read(output)->getWire()->getWireTypeDefs()->at(1)->isConstrained());

    // Transactional definitions spell the flag exact where wire definitions use constrained, and
    // both are read into isConstrained().
    const auto exact = read(FULL_TRANSACTIONAL_PORT)->getTransactional()->getTransTypeDef();
    QVERIFY2(!exact->at(0)->isConstrained(), "exact=\"false\" reads as not exact");
    QVERIFY(exact->at(1)->isConstrained());
}

void tst_PortWriter::transactionalOnlyWithoutWire()
{
    auto port = QSharedPointer<Port>::create(QStringLiteral("t"));
    auto transactional = QSharedPointer<Transactional>::create();
    transactional->setInitiative(QStringLiteral("requires"));
    // Nothing here removes the wire, although a new port writes one in vectorConditions(). Setting
    // the transactional part has to be enough for the output to hold that part alone.
    port->setTransactional(transactional);
    QCOMPARE(write(port), QByteArray("<ipxact:port><ipxact:name>t</ipxact:name><ipxact:transactional>"
                                     "<ipxact:initiative>requires</ipxact:initiative></ipxact:transactional>"
                                     "</ipxact:port>"));
}

void tst_PortWriter::kindOutsideListIsCustom()
{
    auto port = QSharedPointer<Port>::create(QStringLiteral("t"));
    port->setTransactional(QSharedPointer<Transactional>::create());
    // A kind from the known list is written as plain element text, without the custom attribute.
    port->getTransactional()->setKind(QStringLiteral("tlm_socket"));
    QVERIFY(write(port).contains("<ipxact:kind>tlm_socket</ipxact:kind>"));

    // For a kind outside the list the element text becomes custom and the real name moves into the
    // attribute.
    port->getTransactional()->setKind(QStringLiteral("special"));
    const QByteArray output = write(port);
    QVERIFY(output.contains("<ipxact:kind custom=\"special\">custom</ipxact:kind>"));
    // Reading undoes this, so getKind() returns special and not the word custom.
    QCOMPARE(read(output)->getTransactional()->getKind(), QStringLiteral("special"));
}

void tst_PortWriter::vendorDataInListOrder()
{
    auto port = QSharedPointer<Port>::create(QStringLiteral("p"));
    // The calls run in the order tags, position, visibility, and the output must follow it.
    // FULL_WIRE_PORT has the same three items the other way round.
    port->setPortTags(QStringLiteral("a"));
    // The coordinates are cut toward zero when written: 10.9 becomes 10, and -3.7 becomes -3,
    // where rounding down would give -4.
    port->setDefaultPos(QPointF(10.9, -3.7));
    port->setAdHocVisible(true);
    QVERIFY(write(port).contains("<ipxact:vendorExtensions><corvena:portTags>a</corvena:portTags>"
                                 "<corvena:position x=\"10\" y=\"-3\"/><corvena:adHocVisible/>"
                                 "</ipxact:vendorExtensions>"));

    // The order of the setters does not survive reading. The visibility item was written last but
    // is the first in the list of the port read back, so code must not rely on positions in this
    // list across a round trip.
    const auto reread = read(write(port));
    QCOMPARE(reread->getVendorExtensions()->first()->type(), QStringLiteral("corvena:adHocVisible"));
}

void tst_PortWriter::writtenPortsPassSchema()
{
    SKIP_WITHOUT_SCHEMA();

    // The three ports are placed side by side in one component. The third has only a name and is
    // written with the default wire, so the smallest output is held against the schema as well.
    const QByteArray ports = write(read(FULL_WIRE_PORT)) + write(read(FULL_TRANSACTIONAL_PORT)) +
        write(read("<ipxact:port><ipxact:name>bare</ipxact:name></ipxact:port>"));
    // Declares the views the full ports refer to: rtl and sim for the wire port, tlm for the
    // transactional one.
    const QByteArray views = "<ipxact:view><ipxact:name>rtl</ipxact:name><ipxact:envIdentifier>::"
                             "</ipxact:envIdentifier></ipxact:view><ipxact:view><ipxact:name>sim</ipxact:name>"
                             "<ipxact:envIdentifier>::</ipxact:envIdentifier></ipxact:view><ipxact:view>"
                             "<ipxact:name>tlm</ipxact:name><ipxact:envIdentifier>::</ipxact:envIdentifier>"
                             "</ipxact:view>";
    // The report is passed on as the failure text, so a failing run shows what the schema check
    // objected to.
    QString report;
    QVERIFY2(SchemaCheck::validate(XmlFixture::component(views, QByteArray(), ports), &report), qPrintable(report));
}

void tst_PortWriter::sampleComponentPortsComeBack()
{
    const QString path = SchemaCheck::findSample(QStringLiteral("SampleComponent.xml"));
    if (path.isEmpty())
        QSKIP("The standard's sample component is not available");

    QDomDocument document;
    QVERIFY(XmlParser::parseFile(path, document));
    // The search matches the tag with its prefix and at every depth, so a sample that used another
    // prefix would yield no ports.
    const QDomNodeList ports = document.elementsByTagName(QStringLiteral("ipxact:port"));
    // Without this check an empty result would let the test pass, as the loop would never run.
    QVERIFY(ports.count() > 0);

    // One reader serves all ports of the sample, so something left over from one port would show
    // up as a difference in a later one.
    PortReader reader;
    for (int i = 0; i < ports.count(); ++i)
    {
        const QByteArray written = write(reader.createPortFrom(ports.at(i)));
        QCOMPARE(XmlFixture::canonical(written), XmlFixture::canonical(ports.at(i)));
    }
}

QTEST_GUILESS_MAIN(tst_PortWriter)

#include "tst_PortWriter.moc"
