/*
 * Sends XML bus interface elements through BusinterfaceReader into the model, back out through
 * BusInterfaceWriter, and compares the resulting text. The rows of roundTrip_data are already in
 * the form the writer produces, so they must come back character for character, and they serve a
 * second time for the schema check. The rows of writerNormalises_data pair an input with an
 * expected output and so show what is dropped, reordered or reworded on the way. Three further
 * tests change the model between reading and writing. The last one takes its elements from a
 * sample component and compares a canonical form, because the layout there is not the writer's.
 */
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceWriter.h>
#include <docmodel/component/BusinterfaceReader.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/SlaveInterface.h>

#include "SchemaCheck.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QtTest>

namespace
{
// One string holds all three declarations, since it is pasted as a unit into a start tag. The
// order matters too: roundTrip compares exact text, and the declarations have to come back as they
// went in.
const QString NAMESPACES = QStringLiteral(
    "xmlns:corvena=\"http://corvena.example/extensions\" "
    "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" xmlns:x=\"urn:x\"");

// Brings the indented raw strings to the unindented form the writer emits, so that plain string
// comparison works.
QString compact(const QString& xml)
{
    // Only blanks between a closing and an opening angle bracket go. Mixed content survives: in
    // "kept <x:inner/> as is" the blanks touch letters, so they are left alone. An element holding
    // nothing but blanks would lose them.
    return QString(xml).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><")).trimmed();
}

// The stream writer keeps its defaults, so there is no automatic indentation and no XML
// declaration, and the result can be compared with compacted input directly.
QString write(QSharedPointer<BusInterface> busInterface)
{
    QString output;
    QXmlStreamWriter writer(&output);
    BusInterfaceWriter busInterfaceWriter;
    busInterfaceWriter.writebusinterface(writer, busInterface);
    return output;
}

// The reader gets the document element itself, so the test XML must have the bus interface as its
// root.
QSharedPointer<BusInterface> read(const QString& xml)
{
    QDomDocument document;
    XmlParser::parse(xml.toUtf8(), document);
    BusinterfaceReader reader;
    return reader.createbusinterfaceFrom(document.documentElement());
}

// Tests call this as ::roundTrip, because inside the test class the slot of the same name hides
// it.
QString roundTrip(const QString& xml)
{
    return write(read(xml));
}

// A bus interface element carrying the namespace declarations, so that it is a schema document.
QString document(const QString& content)
{
    // Both arguments go in with one arg call, which fills %1 and %2 in a single pass, so a percent
    // sequence inside the content is not taken for a placeholder. With empty content the element
    // has just its name and bus type, which several tests use as the expected result when
    // something is not written.
    return compact(QStringLiteral("<ipxact:busInterface %1><ipxact:name>bus</ipxact:name>"
                                  "<ipxact:busType vendor=\"v\" library=\"l\" name=\"b\" version=\"1.0\"/>%2"
                                  "</ipxact:busInterface>").arg(NAMESPACES, content));
}

// Four port maps cover the combinations of a part select and its absence: indices with a range, a
// range alone, indices alone, and a tie-off with no physical port. The invert attribute appears as
// false, as true and not at all, so an unset flag has to stay distinct from false. The second
// abstraction type has neither views nor port maps, and must not gain empty elements for them.
const char* const PORT_MAPS = R"(
<ipxact:abstractionTypes>
  <ipxact:abstractionType>
    <ipxact:viewRef>rtl</ipxact:viewRef>
    <ipxact:viewRef>gates</ipxact:viewRef>
    <ipxact:abstractionRef vendor="v" library="l" name="b.absDef" version="1.0">
      <ipxact:configurableElementValues>
        <ipxact:configurableElementValue referenceId="parity">1</ipxact:configurableElementValue>
      </ipxact:configurableElementValues>
    </ipxact:abstractionRef>
    <ipxact:portMaps>
      <ipxact:portMap invert="false">
        <ipxact:isPresent>1</ipxact:isPresent>
        <ipxact:logicalPort>
          <ipxact:name>DATA</ipxact:name>
          <ipxact:range><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right></ipxact:range>
        </ipxact:logicalPort>
        <ipxact:physicalPort>
          <ipxact:name>data</ipxact:name>
          <ipxact:partSelect>
            <ipxact:indices><ipxact:index>0</ipxact:index><ipxact:index>1</ipxact:index></ipxact:indices>
            <ipxact:range><ipxact:left>15</ipxact:left><ipxact:right>8</ipxact:right></ipxact:range>
          </ipxact:partSelect>
        </ipxact:physicalPort>
        <ipxact:isInformative>true</ipxact:isInformative>
      </ipxact:portMap>
      <ipxact:portMap invert="true">
        <ipxact:logicalPort><ipxact:name>SEL</ipxact:name></ipxact:logicalPort>
        <ipxact:physicalPort>
          <ipxact:name>sel</ipxact:name>
          <ipxact:partSelect>
            <ipxact:range><ipxact:left>0</ipxact:left><ipxact:right>0</ipxact:right></ipxact:range>
          </ipxact:partSelect>
        </ipxact:physicalPort>
      </ipxact:portMap>
      <ipxact:portMap>
        <ipxact:logicalPort><ipxact:name>IRQ</ipxact:name></ipxact:logicalPort>
        <ipxact:physicalPort>
          <ipxact:name>irq</ipxact:name>
          <ipxact:partSelect>
            <ipxact:indices><ipxact:index>3</ipxact:index></ipxact:indices>
          </ipxact:partSelect>
        </ipxact:physicalPort>
      </ipxact:portMap>
      <ipxact:portMap>
        <ipxact:logicalPort><ipxact:name>ENABLE</ipxact:name></ipxact:logicalPort>
        <ipxact:logicalTieOff>1</ipxact:logicalTieOff>
      </ipxact:portMap>
    </ipxact:portMaps>
  </ipxact:abstractionType>
  <ipxact:abstractionType>
    <ipxact:abstractionRef vendor="v" library="l" name="b.tlm" version="1.0"/>
  </ipxact:abstractionType>
</ipxact:abstractionTypes>)";
}

class tst_BusInterfaceWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row built by the slot with the same name plus _data, so
    // the two names have to change together.
    void roundTrip_data();
    void roundTrip();
    void roundTripPassesTheSchema_data();
    void roundTripPassesTheSchema();

    void writerNormalises_data();
    void writerNormalises();

    void nothingForAModeWithoutItsRecord();
    void abstractionTypeWithoutReference();
    void setBitSteeringReplacesAKeptExpression();

    void sampleBusInterfaces();
};

// A row belongs here only if it is already in the writer's order and spelling; anything that comes
// back changed goes to writerNormalises_data. Each row is also checked against the schema, so it
// has to be valid as well.
void tst_BusInterfaceWriter::roundTrip_data()
{
    QTest::addColumn<QString>("xml");

    // Sets the optional parts together to pin their relative order, and places foreign attributes
    // such as x:id and x:unit on several elements to show that they are kept. This row builds its
    // own root instead of calling document(), because it needs an attribute on the root and
    // children before the bus type.
    QTest::newRow("master with everything") << compact(QStringLiteral(R"(
<ipxact:busInterface x:id="b1" %1>
  <ipxact:name>cpu</ipxact:name>
  <ipxact:displayName>CPU bus</ipxact:displayName>
  <ipxact:description>The processor's bus</ipxact:description>
  <ipxact:isPresent>1</ipxact:isPresent>
  <ipxact:busType vendor="v" library="l" name="b" version="1.0">
    <ipxact:configurableElementValues>
      <ipxact:configurableElementValue referenceId="width">32</ipxact:configurableElementValue>
    </ipxact:configurableElementValues>
  </ipxact:busType>
  %2
  <ipxact:master>
    <ipxact:addressSpaceRef addressSpaceRef="cpuSpace">
      <ipxact:isPresent>1</ipxact:isPresent>
      <ipxact:baseAddress minimum="0" x:unit="bytes">'h8000_0000</ipxact:baseAddress>
    </ipxact:addressSpaceRef>
  </ipxact:master>
  <ipxact:connectionRequired>true</ipxact:connectionRequired>
  <ipxact:bitsInLau>8</ipxact:bitsInLau>
  <ipxact:bitSteering x:id="steer">on</ipxact:bitSteering>
  <ipxact:endianness>big</ipxact:endianness>
  <ipxact:parameters>
    <ipxact:parameter parameterId="portId" resolve="immediate">
      <ipxact:name>cvn_port_id</ipxact:name>
      <ipxact:value>3</ipxact:value>
    </ipxact:parameter>
  </ipxact:parameters>
  <ipxact:vendorExtensions>
    <corvena:position x="120" y="-40"/>
    <x:note level="2">kept <x:inner/> as is</x:note>
  </ipxact:vendorExtensions>
</ipxact:busInterface>)").arg(NAMESPACES, QString::fromUtf8(PORT_MAPS)));

    // The second group has no group name, and must be written without an empty group element.
    QTest::newRow("slave with memory map and file set groups") << document(R"(
<ipxact:slave>
  <ipxact:memoryMapRef memoryMapRef="regs"/>
  <ipxact:fileSetRefGroup>
    <ipxact:group>drivers</ipxact:group>
    <ipxact:fileSetRef><ipxact:localName>linuxDriver</ipxact:localName></ipxact:fileSetRef>
    <ipxact:fileSetRef><ipxact:localName>bareMetal</ipxact:localName></ipxact:fileSetRef>
  </ipxact:fileSetRefGroup>
  <ipxact:fileSetRefGroup>
    <ipxact:fileSetRef><ipxact:localName>docs</ipxact:localName></ipxact:fileSetRef>
  </ipxact:fileSetRefGroup>
</ipxact:slave>
<ipxact:endianness>little</ipxact:endianness>)");

    // The presence text 0 belongs to the first bridge alone; the second must come back as an empty
    // element. The row also shows that an explicit false for connectionRequired is written, not
    // treated as unset.
    QTest::newRow("slave with bridges") << document(R"(
<ipxact:slave>
  <ipxact:transparentBridge masterRef="toMemory"><ipxact:isPresent>0</ipxact:isPresent></ipxact:transparentBridge>
  <ipxact:transparentBridge masterRef="toIo"/>
</ipxact:slave>
<ipxact:connectionRequired>false</ipxact:connectionRequired>)");

    QTest::newRow("system") << document("<ipxact:system><ipxact:group>clocks</ipxact:group></ipxact:system>");
    QTest::newRow("mirrored system") << document(
        "<ipxact:mirroredSystem><ipxact:group>clocks</ipxact:group></ipxact:mirroredSystem>");
    QTest::newRow("mirrored master") << document("<ipxact:mirroredMaster/>");
    // One remap address has a state and a further attribute, the other has neither, so no empty
    // state attribute may appear. The range follows the addresses.
    QTest::newRow("mirrored slave with remap addresses") << document(R"(
<ipxact:mirroredSlave>
  <ipxact:baseAddresses>
    <ipxact:remapAddress state="boot" xml:id="r1">'h0</ipxact:remapAddress>
    <ipxact:remapAddress>'h4000_0000</ipxact:remapAddress>
    <ipxact:range>'h1000</ipxact:range>
  </ipxact:baseAddresses>
</ipxact:mirroredSlave>)");
    // A monitor carries the mode it watches as an attribute, and the group is written along with
    // it. The next row has a monitor without a group, which must stay an empty element.
    QTest::newRow("monitor of a system group") << document(
        "<ipxact:monitor interfaceMode=\"system\"><ipxact:group>clocks</ipxact:group></ipxact:monitor>");
    QTest::newRow("monitor of a slave") << document("<ipxact:monitor interfaceMode=\"slave\"/>");
    // Text other than on or off has no enumerator of its own, so it has to be kept as an
    // expression to come back unchanged.
    QTest::newRow("bit steering expression") << document(
        "<ipxact:mirroredMaster/><ipxact:bitSteering>steerParameter == 1</ipxact:bitSteering>");
}

void tst_BusInterfaceWriter::roundTrip()
{
    QFETCH(QString, xml);
    // Compares without compacting the result, so stray blanks or line breaks from the writer would
    // fail here. The global qualifier picks the helper, not this slot.
    QCOMPARE(::roundTrip(xml), xml);
}

void tst_BusInterfaceWriter::roundTripPassesTheSchema_data()
{
    // Sharing the rows means a new round trip case is covered by the schema check without further
    // work.
    roundTrip_data();
}

void tst_BusInterfaceWriter::roundTripPassesTheSchema()
{
    SKIP_WITHOUT_SCHEMA();
    QFETCH(QString, xml);

    QString report;
    // The validator fills the report, which becomes the failure message and names what the schema
    // rejects.
    QVERIFY2(SchemaCheck::validate(::roundTrip(xml).toUtf8(), &report), qPrintable(report));
}

// Each row goes through document() on both sides, so input and output differ only in the fragment
// under test. An empty output fragment means that the element vanishes altogether.
void tst_BusInterfaceWriter::writerNormalises_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // The reader takes the words true and 1, case included; other text counts as false. So True
    // turns into false, while 1 in the next row turns into true.
    QTest::newRow("connection required True is false")
        << document("<ipxact:connectionRequired>True</ipxact:connectionRequired>")
        << document("<ipxact:connectionRequired>false</ipxact:connectionRequired>");
    QTest::newRow("connection required 1 is true")
        << document("<ipxact:connectionRequired>1</ipxact:connectionRequired>")
        << document("<ipxact:connectionRequired>true</ipxact:connectionRequired>");
    // The reader accepts the attribute with or without the ipxact prefix, but the model does not
    // remember which it was.
    QTest::newRow("prefixed address space attribute is written plain")
        << document("<ipxact:master><ipxact:addressSpaceRef ipxact:addressSpaceRef=\"s\"/></ipxact:master>")
        << document("<ipxact:master><ipxact:addressSpaceRef addressSpaceRef=\"s\"/></ipxact:master>");
    // The presence text is written inside addressSpaceRef, so without a reference there is no
    // element to hold it. The master element itself stays, because it states the mode.
    QTest::newRow("master presence without reference is not written")
        << document("<ipxact:master><ipxact:addressSpaceRef><ipxact:isPresent>1</ipxact:isPresent>"
                    "</ipxact:addressSpaceRef></ipxact:master>")
        << document("<ipxact:master/>");
    // The prompt is kept among the other attributes as well as on its own, so the writer has to
    // put it first and then leave it out of the rest. Here a, prompt, z becomes prompt, a, z; a
    // second copy would make the XML malformed.
    QTest::newRow("prompt first, once")
        << document("<ipxact:master><ipxact:addressSpaceRef addressSpaceRef=\"s\"><ipxact:baseAddress a=\"1\" "
                    "ipxact:prompt=\"p\" z=\"2\">0</ipxact:baseAddress></ipxact:addressSpaceRef></ipxact:master>")
        << document("<ipxact:master><ipxact:addressSpaceRef addressSpaceRef=\"s\"><ipxact:baseAddress "
                    "ipxact:prompt=\"p\" a=\"1\" z=\"2\">0</ipxact:baseAddress></ipxact:addressSpaceRef></ipxact:master>");
    QTest::newRow("remap state first")
        << document("<ipxact:mirroredSlave><ipxact:baseAddresses><ipxact:remapAddress a=\"1\" state=\"s\">0"
                    "</ipxact:remapAddress><ipxact:range>4</ipxact:range></ipxact:baseAddresses></ipxact:mirroredSlave>")
        << document("<ipxact:mirroredSlave><ipxact:baseAddresses><ipxact:remapAddress state=\"s\" a=\"1\">0"
                    "</ipxact:remapAddress><ipxact:range>4</ipxact:range></ipxact:baseAddresses></ipxact:mirroredSlave>");
    // An interface without a mode also has a master record, as the reader tests show, and that
    // record must not lead to a master element.
    QTest::newRow("no mode element is written back without one") << document("") << document("");
    // The group is what makes a system element worth writing. Without it the mode is lost on the
    // way, unlike the system rows of roundTrip_data, which name the group clocks.
    QTest::newRow("system without group writes no mode")
        << document("<ipxact:system/>") << document("");
    // Of the corvena extensions only the position survives, and it moves ahead of the foreign
    // ones, which keep their place after it. The coordinate 1.7 is not a whole number and reads as
    // 0, not 1, while y keeps its 2.
    QTest::newRow("other own extensions are dropped, position first")
        << document("<ipxact:vendorExtensions><x:a/><corvena:portTags>t</corvena:portTags>"
                    "<corvena:position x=\"1.7\" y=\"2\"/></ipxact:vendorExtensions>")
        << document("<ipxact:vendorExtensions><corvena:position x=\"0\" y=\"2\"/><x:a/></ipxact:vendorExtensions>");
    // The origin stands for no position. As nothing else is left, the vendorExtensions element
    // disappears too.
    QTest::newRow("position at the origin is not kept")
        << document("<ipxact:vendorExtensions><corvena:position x=\"0\" y=\"0\"/></ipxact:vendorExtensions>")
        << document("");
    // Attributes alone are not enough for the element to be written; it needs a value.
    QTest::newRow("bit steering without value keeps nothing written")
        << document("<ipxact:bitSteering a=\"1\"/>") << document("");
    // Indices and range are held separately in the model, so their order in the input is lost and
    // the writer applies its own.
    QTest::newRow("part select range written after the indices")
        << document("<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:abstractionRef vendor=\"v\" "
                    "library=\"l\" name=\"n\" version=\"1\"/><ipxact:portMaps><ipxact:portMap><ipxact:logicalPort>"
                    "<ipxact:name>L</ipxact:name></ipxact:logicalPort><ipxact:physicalPort><ipxact:name>p</ipxact:name>"
                    "<ipxact:partSelect><ipxact:range><ipxact:left>1</ipxact:left><ipxact:right>0</ipxact:right>"
                    "</ipxact:range><ipxact:indices><ipxact:index>2</ipxact:index></ipxact:indices></ipxact:partSelect>"
                    "</ipxact:physicalPort></ipxact:portMap></ipxact:portMaps></ipxact:abstractionType>"
                    "</ipxact:abstractionTypes>")
        << document("<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:abstractionRef vendor=\"v\" "
                    "library=\"l\" name=\"n\" version=\"1\"/><ipxact:portMaps><ipxact:portMap><ipxact:logicalPort>"
                    "<ipxact:name>L</ipxact:name></ipxact:logicalPort><ipxact:physicalPort><ipxact:name>p</ipxact:name>"
                    "<ipxact:partSelect><ipxact:indices><ipxact:index>2</ipxact:index></ipxact:indices><ipxact:range>"
                    "<ipxact:left>1</ipxact:left><ipxact:right>0</ipxact:right></ipxact:range></ipxact:partSelect>"
                    "</ipxact:physicalPort></ipxact:portMap></ipxact:portMaps></ipxact:abstractionType>"
                    "</ipxact:abstractionTypes>");
    // Outer blanks are cut and each inner run of blanks becomes one underscore, so " my  map "
    // gives my_map.
    QTest::newRow("bus interface reference names are normalised")
        << document("<ipxact:slave><ipxact:memoryMapRef memoryMapRef=\" my  map \"/></ipxact:slave>")
        << document("<ipxact:slave><ipxact:memoryMapRef memoryMapRef=\"my_map\"/></ipxact:slave>");
    // The reader creates a logical port for each port map, and the writer writes its name even
    // when empty, as a start and an end tag.
    QTest::newRow("port map without logical port gets an empty one")
        << document("<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:abstractionRef vendor=\"v\" "
                    "library=\"l\" name=\"n\" version=\"1\"/><ipxact:portMaps><ipxact:portMap><ipxact:physicalPort>"
                    "<ipxact:name>p</ipxact:name></ipxact:physicalPort></ipxact:portMap></ipxact:portMaps>"
                    "</ipxact:abstractionType></ipxact:abstractionTypes>")
        << document("<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:abstractionRef vendor=\"v\" "
                    "library=\"l\" name=\"n\" version=\"1\"/><ipxact:portMaps><ipxact:portMap><ipxact:logicalPort>"
                    "<ipxact:name></ipxact:name></ipxact:logicalPort><ipxact:physicalPort><ipxact:name>p</ipxact:name>"
                    "</ipxact:physicalPort></ipxact:portMap></ipxact:portMaps></ipxact:abstractionType>"
                    "</ipxact:abstractionTypes>");
}

void tst_BusInterfaceWriter::writerNormalises()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    // Compacting both sides makes this comparison looser than the one in roundTrip: blanks between
    // tags do not count here.
    QCOMPARE(compact(::roundTrip(input)), compact(output));
}

void tst_BusInterfaceWriter::nothingForAModeWithoutItsRecord()
{
    QSharedPointer<BusInterface> busInterface = read(document("<ipxact:slave/>"));
    // Setting a master record does not switch the mode, which stays slave, but the slave record is
    // no longer there to be written. The writer must then emit neither element: not the slave,
    // which has no record, nor the master, which is not the mode.
    busInterface->setMaster(QSharedPointer<MasterInterface>::create());
    QCOMPARE(busInterface->getInterfaceMode(), General::SLAVE);
    QCOMPARE(write(busInterface), document(""));
}

void tst_BusInterfaceWriter::abstractionTypeWithoutReference()
{
    QSharedPointer<BusInterface> busInterface = read(document(""));
    // The list is shared with the bus interface, so appending to it changes what is written. The
    // new type has had no reference set, yet the writer still emits the element with its four
    // attributes empty.
    busInterface->getAbstractionTypes()->append(QSharedPointer<AbstractionType>::create());
    QCOMPARE(write(busInterface), document("<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:abstractionRef "
                                           "vendor=\"\" library=\"\" name=\"\" version=\"\"/></ipxact:abstractionType>"
                                           "</ipxact:abstractionTypes>"));
}

void tst_BusInterfaceWriter::setBitSteeringReplacesAKeptExpression()
{
    QSharedPointer<BusInterface> busInterface = read(document("<ipxact:bitSteering>p</ipxact:bitSteering>"));
    // The text p was kept as an expression. Setting an enumerator has to discard it, or the old
    // text would be written in place of off.
    busInterface->setBitSteering(BusInterface::BITSTEERING_OFF);
    QCOMPARE(write(busInterface), document("<ipxact:bitSteering>off</ipxact:bitSteering>"));
}

namespace
{
// The element as text without comments and blank text, attributes sorted by name.
QString canonical(const QDomNode& node)
{
    // Indentation between elements is dropped, but text with content is returned untrimmed, so a
    // changed blank inside a value still shows up as a difference.
    if (node.isText()) {
        return node.nodeValue().trimmed().isEmpty() ? QString() : node.nodeValue();
    }
    // Comments and processing instructions contribute nothing.
    if (!node.isElement()) {
        return QString();
    }
    QStringList attributes;
    const QDomNamedNodeMap map = node.attributes();
    for (int i = 0; i < map.count(); ++i) {
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    }
    // The DOM's attribute map has no defined order, so without sorting two equal elements could
    // give different strings.
    attributes.sort();
    QString text = QLatin1Char('<') + node.nodeName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) +
        QLatin1Char('>');
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        text += canonical(child);
    }
    // The end marker needs no name but cannot be left out: it separates a child of an element from
    // its following sibling. Child order is kept, so elements written in the wrong order are
    // noticed.
    return text + QStringLiteral("</>");
}

// Puts the declarations into the start tag of an element written without them. An end tag begins
// with </ and therefore does not match the search text.
QString withNamespace(const QString& xml, const QString& rootName)
{
    QString declared = xml;
    declared.replace(QLatin1Char('<') + rootName, QLatin1Char('<') + rootName + QLatin1Char(' ') + NAMESPACES);
    return declared;
}
}

void tst_BusInterfaceWriter::sampleBusInterfaces()
{
    const QString path = SchemaCheck::findSample(QStringLiteral("SampleComponent.xml"));
    if (path.isEmpty()) {
        QSKIP("The standard's sample component is not available");
    }

    QDomDocument sample;
    QVERIFY(XmlParser::parseFile(path, sample));
    // The search starts at the component's own busInterfaces element, because elementsByTagName
    // descends through all levels and would otherwise count elements of that name elsewhere in the
    // component.
    const QDomNodeList busInterfaces = sample.documentElement()
        .firstChildElement(QStringLiteral("ipxact:busInterfaces")).elementsByTagName(QStringLiteral("ipxact:busInterface"));
    // A fixed count keeps the test from passing on an empty list, where the loop below would check
    // nothing.
    QCOMPARE(busInterfaces.count(), 7);

    BusinterfaceReader reader;
    for (int i = 0; i < busInterfaces.count(); ++i) {
        QSharedPointer<BusInterface> busInterface = reader.createbusinterfaceFrom(busInterfaces.at(i));
        const QString written = write(busInterface);

        QDomDocument writtenDocument;
        QVERIFY(XmlParser::parse(written.toUtf8(), writtenDocument));
        // Both sides are reduced to the canonical form, as the sample has its own indentation,
        // comments and attribute order.
        QCOMPARE(canonical(writtenDocument.documentElement()), canonical(busInterfaces.at(i)));

        // The content comparison above does not depend on the schema, so it runs even where only
        // the sample is at hand.
        if (SchemaCheck::isAvailable()) {
            QString report;
            // The declarations are added for validation only, since the written fragment relies on
            // those of the enclosing document. The interface name in the message tells which of
            // the elements failed.
            QVERIFY2(SchemaCheck::validate(withNamespace(written, QStringLiteral("ipxact:busInterface")).toUtf8(),
                                           &report), qPrintable(busInterface->name() + QLatin1Char(' ') + report));
        }
    }
}

// A core application is enough, as no widgets are involved. The class is declared in a source
// file, so its moc output has to be included below for the slots to be found.
QTEST_GUILESS_MAIN(tst_BusInterfaceWriter)

#include "tst_BusInterfaceWriter.moc"
