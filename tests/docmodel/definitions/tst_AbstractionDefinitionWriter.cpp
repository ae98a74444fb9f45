/*
 * Writes abstraction definitions and checks the text, the DOM made from it, or the definition read
 * back from it. A large XML fixture has to come back byte for byte, also with single elements
 * exchanged, while small definitions built in code cover left-out elements, number formats and
 * special names. One test records what a round trip is expected to change. The reader takes part
 * in most tests, so a failure may lie on either side. Checks against the schema and the standard's
 * samples depend on these being available.
 */
#include <docmodel/common/XmlBoolean.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>

#include "DefinitionComparison.h"
#include "DocumentText.h"
#include "SchemaCheck.h"

#include <QtTest>

// The class has no members besides its test slots; the tests get their input from the constants
// and helpers below, so they do not depend on the order in which they run. Slots with the _data
// ending supply the rows of their namesakes.
class tst_AbstractionDefinitionWriter : public QObject
{
    Q_OBJECT

private slots:
    void fullDefinitionComesBackUnchanged();
    void fullDefinitionIsSchemaValid();
    void elementsInTheirOrder();
    void optionalElementsAreLeftOut();
    void qualifierFlagsAddressFirst();
    void timingValue_data();
    void timingValue();
    void timingAttributes();
    void cellFunctions();
    void elementsComeBackAsGiven_data();
    void elementsComeBackAsGiven();
    void transactionalKinds_data();
    void transactionalKinds();
    void driverTypeNoneHasNoAttribute();
    void lossyRoundTrips();
    void standardSamples_data();
    void standardSamples();
};

namespace
{
// Every element that an abstraction definition may hold, in the form in which it is written.
const QByteArray FULL_DEFINITION = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Every element of an abstraction definition -->
<ipxact:abstractionDefinition xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" xmlns:corvena="http://corvena.org/xmlns/1.0" xmlns:x="urn:example:x" xsi:schemaLocation="http://www.accellera.org/XMLSchema/IPXACT/1685-2014 http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd">
  <ipxact:vendor>corvena.org</ipxact:vendor>
  <ipxact:library>test</ipxact:library>
  <ipxact:name>full.absDef</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:busType vendor="corvena.org" library="test" name="full" version="1.0"/>
  <ipxact:extends vendor="corvena.org" library="test" name="base.absDef" version="1.0"/>
  <ipxact:ports>
    <ipxact:port>
      <ipxact:isPresent>1</ipxact:isPresent>
      <ipxact:logicalName>CLK</ipxact:logicalName>
      <ipxact:displayName>Clock</ipxact:displayName>
      <ipxact:description>The clock</ipxact:description>
      <ipxact:wire>
        <ipxact:qualifier>
          <ipxact:isClock>true</ipxact:isClock>
        </ipxact:qualifier>
        <ipxact:onSystem>
          <ipxact:group>clocks</ipxact:group>
          <ipxact:presence>required</ipxact:presence>
          <ipxact:width>1</ipxact:width>
          <ipxact:direction>out</ipxact:direction>
        </ipxact:onSystem>
        <ipxact:onSystem>
          <ipxact:group>more</ipxact:group>
          <ipxact:presence>optional</ipxact:presence>
        </ipxact:onSystem>
        <ipxact:onMaster>
          <ipxact:presence>required</ipxact:presence>
          <ipxact:direction>in</ipxact:direction>
        </ipxact:onMaster>
        <ipxact:onSlave>
          <ipxact:direction>in</ipxact:direction>
        </ipxact:onSlave>
        <ipxact:requiresDriver driverType="clock">true</ipxact:requiresDriver>
      </ipxact:wire>
      <ipxact:vendorExtensions>
        <x:note x:level="2">
          <x:inner>kept</x:inner>
        </x:note>
      </ipxact:vendorExtensions>
    </ipxact:port>
    <ipxact:port>
      <ipxact:logicalName>ADDR_DATA</ipxact:logicalName>
      <ipxact:wire>
        <ipxact:qualifier>
          <ipxact:isAddress>true</ipxact:isAddress>
          <ipxact:isData>true</ipxact:isData>
        </ipxact:qualifier>
        <ipxact:onMaster>
          <ipxact:presence>optional</ipxact:presence>
          <ipxact:width>32</ipxact:width>
          <ipxact:direction>out</ipxact:direction>
          <ipxact:modeConstraints>
            <ipxact:timingConstraint clockEdge="fall" delayType="max" clockName="CLK">12.5</ipxact:timingConstraint>
            <ipxact:timingConstraint clockName="CLK">20</ipxact:timingConstraint>
            <ipxact:driveConstraint>
              <ipxact:cellSpecification cellStrength="high">
                <ipxact:cellFunction>buf</ipxact:cellFunction>
              </ipxact:cellSpecification>
            </ipxact:driveConstraint>
            <ipxact:loadConstraint>
              <ipxact:cellSpecification cellStrength="low">
                <ipxact:cellFunction other="myCell">other</ipxact:cellFunction>
              </ipxact:cellSpecification>
            </ipxact:loadConstraint>
          </ipxact:modeConstraints>
          <ipxact:mirroredModeConstraints>
            <ipxact:timingConstraint clockEdge="rise" delayType="min" clockName="CLK">33.333333333</ipxact:timingConstraint>
            <ipxact:driveConstraint>
              <ipxact:cellSpecification cellStrength="median">
                <ipxact:cellClass>sequential</ipxact:cellClass>
              </ipxact:cellSpecification>
            </ipxact:driveConstraint>
            <ipxact:loadConstraint>
              <ipxact:cellSpecification>
                <ipxact:cellClass>combinational</ipxact:cellClass>
              </ipxact:cellSpecification>
            </ipxact:loadConstraint>
          </ipxact:mirroredModeConstraints>
        </ipxact:onMaster>
        <ipxact:onSlave>
          <ipxact:presence>illegal</ipxact:presence>
          <ipxact:direction>inout</ipxact:direction>
        </ipxact:onSlave>
        <ipxact:defaultValue>0</ipxact:defaultValue>
      </ipxact:wire>
    </ipxact:port>
    <ipxact:port>
      <ipxact:logicalName>RST</ipxact:logicalName>
      <ipxact:wire>
        <ipxact:qualifier>
          <ipxact:isReset>true</ipxact:isReset>
        </ipxact:qualifier>
        <ipxact:onSystem>
          <ipxact:group>resets</ipxact:group>
          <ipxact:direction>in</ipxact:direction>
        </ipxact:onSystem>
        <ipxact:requiresDriver driverType="any">true</ipxact:requiresDriver>
      </ipxact:wire>
    </ipxact:port>
    <ipxact:port>
      <ipxact:logicalName>SOCKET</ipxact:logicalName>
      <ipxact:transactional>
        <ipxact:qualifier>
          <ipxact:isAddress>true</ipxact:isAddress>
          <ipxact:isData>true</ipxact:isData>
        </ipxact:qualifier>
        <ipxact:onSystem>
          <ipxact:group>sys</ipxact:group>
          <ipxact:presence>optional</ipxact:presence>
          <ipxact:initiative>both</ipxact:initiative>
          <ipxact:kind custom="myKind">custom</ipxact:kind>
        </ipxact:onSystem>
        <ipxact:onMaster>
          <ipxact:presence>required</ipxact:presence>
          <ipxact:initiative>requires</ipxact:initiative>
          <ipxact:kind>tlm_socket</ipxact:kind>
          <ipxact:busWidth>32</ipxact:busWidth>
          <ipxact:protocol>
            <ipxact:protocolType>tlm</ipxact:protocolType>
            <ipxact:payload>
              <ipxact:name>gp</ipxact:name>
              <ipxact:type>generic</ipxact:type>
              <ipxact:extension mandatory="true">ext</ipxact:extension>
            </ipxact:payload>
          </ipxact:protocol>
        </ipxact:onMaster>
        <ipxact:onSlave>
          <ipxact:initiative>provides</ipxact:initiative>
          <ipxact:kind>simple_socket</ipxact:kind>
        </ipxact:onSlave>
      </ipxact:transactional>
    </ipxact:port>
  </ipxact:ports>
  <ipxact:description>Every element</ipxact:description>
  <ipxact:parameters>
    <ipxact:parameter parameterId="width" resolve="immediate">
      <ipxact:name>width</ipxact:name>
      <ipxact:value>32</ipxact:value>
    </ipxact:parameter>
  </ipxact:parameters>
  <ipxact:assertions>
    <ipxact:assertion>
      <ipxact:name>wide</ipxact:name>
      <ipxact:assert>1</ipxact:assert>
    </ipxact:assertion>
  </ipxact:assertions>
  <ipxact:vendorExtensions>
    <x:tool>v</x:tool>
  </ipxact:vendorExtensions>
</ipxact:abstractionDefinition>
)";

// Goes through a DOM document and uses a new reader for each call, so nothing carries over between
// two reads in one test.
QSharedPointer<AbstractionDefinition> read(const QByteArray& xml)
{
    AbstractionDefinitionReader reader;
    return reader.createAbstractionDefinitionFrom(DocumentText::parse(xml));
}

// Returns the complete text produced by a new writer. The callback captures the definition by
// reference, which works as long as it runs before written() returns.
QByteArray write(QSharedPointer<AbstractionDefinition> definition)
{
    return DocumentText::written([&](QXmlStreamWriter& writer) {
        AbstractionDefinitionWriter().writeAbstractionDefinition(writer, definition);
    });
}

// Supplies an identifier and a bus type, so that a test needs to set up no more than its port.
// Further ports can be appended through getLogicalPorts() afterwards.
QSharedPointer<AbstractionDefinition> definitionWithPort(QSharedPointer<PortAbstraction> port)
{
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "v", "l", "n", "1"));
    definition->setBusType(VLNV(VLNV::BUSDEFINITION, "v", "l", "bus", "1"));
    definition->getLogicalPorts()->append(port);
    return definition;
}

// The port name is fixed. Two such ports in one definition share the name p, as in
// lossyRoundTrips(), which tells them apart by position.
QSharedPointer<PortAbstraction> wirePortWith(QSharedPointer<WireAbstraction> wire)
{
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName("p");
    port->setWire(wire);
    return port;
}

// The written document read back as DOM.
QDomDocument writtenDom(QSharedPointer<AbstractionDefinition> definition)
{
    return DocumentText::parse(write(definition));
}
}

// Runs read, write, read, write. The definitions are compared first, so that a lost value is
// reported as a difference in the model before the texts are compared; then the second text must
// equal the first, and the first must equal the fixture.
void tst_AbstractionDefinitionWriter::fullDefinitionComesBackUnchanged()
{
    const QSharedPointer<AbstractionDefinition> first = read(FULL_DEFINITION);
    // Guards against a comparison of two definitions that lost the same ports: with none read,
    // both would agree.
    QCOMPARE(first->getLogicalPorts()->size(), 4);
    const QByteArray firstText = write(first);
    const QSharedPointer<AbstractionDefinition> second = read(firstText);
    QCOMPARE(DefinitionComparison::differences(*first, *second), QStringList());
    QCOMPARE(QString::fromUtf8(write(second)), QString::fromUtf8(firstText));

    // The fixture is in written form already.
    QCOMPARE(QString::fromUtf8(firstText), QString::fromUtf8(FULL_DEFINITION));
}

// Validates what the writer produced, not the fixture itself, so it still says something when the
// two differ.
void tst_AbstractionDefinitionWriter::fullDefinitionIsSchemaValid()
{
    SKIP_WITHOUT_SCHEMA();
    QString report;
    QVERIFY2(SchemaCheck::validate(write(read(FULL_DEFINITION)), &report), qPrintable(report));
}

// Compares the names of child elements level by level. The schema prescribes the sequence, so the
// right elements in another order would not do.
void tst_AbstractionDefinitionWriter::elementsInTheirOrder()
{
    const QDomDocument written = writtenDom(read(FULL_DEFINITION));
    QCOMPARE(DocumentText::childElementNames(written.documentElement()),
        QStringList({"ipxact:vendor", "ipxact:library", "ipxact:name", "ipxact:version", "ipxact:busType",
            "ipxact:extends", "ipxact:ports", "ipxact:description", "ipxact:parameters", "ipxact:assertions",
            "ipxact:vendorExtensions"}));

    // The first port of the fixture, CLK, has the optional parts around the wire: presence,
    // display name, description and vendor extensions.
    const QDomElement clockPort = DocumentText::firstElement(written, "ipxact:port");
    QCOMPARE(DocumentText::childElementNames(clockPort),
        QStringList({"ipxact:isPresent", "ipxact:logicalName", "ipxact:displayName", "ipxact:description",
            "ipxact:wire", "ipxact:vendorExtensions"}));
    // A wire may have several onSystem elements, one for each group, and they stand together
    // before onMaster and onSlave.
    QCOMPARE(DocumentText::childElementNames(clockPort.firstChildElement("ipxact:wire")),
        QStringList({"ipxact:qualifier", "ipxact:onSystem", "ipxact:onSystem", "ipxact:onMaster", "ipxact:onSlave",
            "ipxact:requiresDriver"}));

    // The index counts from zero through the whole document. Number 0 is the master of CLK, which
    // has no width or constraints; number 1 belongs to ADDR_DATA and has them all. A new port with
    // a master put before ADDR_DATA in the fixture would shift this.
    const QDomElement master = DocumentText::firstElement(written, "ipxact:onMaster", 1);
    QCOMPARE(DocumentText::childElementNames(master),
        QStringList({"ipxact:presence", "ipxact:width", "ipxact:direction", "ipxact:modeConstraints",
            "ipxact:mirroredModeConstraints"}));
    // Both timing constraints are kept and stand before the drive and load constraints.
    QCOMPARE(DocumentText::childElementNames(master.firstChildElement("ipxact:modeConstraints")),
        QStringList({"ipxact:timingConstraint", "ipxact:timingConstraint", "ipxact:driveConstraint",
            "ipxact:loadConstraint"}));
}

// Separates what is dropped when unset from what is written even when empty: busType and the group
// of a system port stay, while extends, ports, the qualifier and the other details of a port
// vanish.
void tst_AbstractionDefinitionWriter::optionalElementsAreLeftOut()
{
    QSharedPointer<AbstractionDefinition> empty(new AbstractionDefinition());
    const QByteArray emptyText = write(empty);
    QVERIFY(emptyText.contains(R"(<ipxact:busType vendor="" library="" name="" version=""/>)"));
    QVERIFY(!emptyText.contains("ipxact:extends"));
    QVERIFY(!emptyText.contains("ipxact:ports"));

    // A port with neither a wire nor a transactional part, which the validator would report but
    // the writer accepts.
    QSharedPointer<PortAbstraction> bare(new PortAbstraction());
    bare->setLogicalName("bare");
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    // A system port without a group. Its group element is still expected, with empty text, and it
    // is the sole child.
    QSharedPointer<WirePort> system(new WirePort());
    wire->addSystemPort(system);
    QSharedPointer<PortAbstraction> ungrouped = wirePortWith(wire);
    QSharedPointer<AbstractionDefinition> definition = definitionWithPort(bare);
    definition->getLogicalPorts()->append(ungrouped);

    const QDomDocument written = writtenDom(definition);
    QCOMPARE(DocumentText::childElementNames(DocumentText::firstElement(written, "ipxact:port")),
        QStringList{"ipxact:logicalName"});
    const QDomElement onSystem = DocumentText::firstElement(written, "ipxact:onSystem");
    QCOMPARE(DocumentText::childElementNames(onSystem), QStringList{"ipxact:group"});
    QCOMPARE(onSystem.firstChildElement().text(), QString());
    // The parent is the wire. Having no other child shows that an unset qualifier and an unset
    // driver requirement leave no trace.
    QCOMPARE(DocumentText::childElementNames(onSystem.parentNode().toElement()), QStringList{"ipxact:onSystem"});

    // The absence has to survive as well: reading must not give the bare port an empty wire or
    // transactional part.
    const QSharedPointer<AbstractionDefinition> back = read(write(definition));
    QVERIFY(!back->getLogicalPorts()->first()->hasWire());
    QVERIFY(!back->getLogicalPorts()->first()->hasTransactional());
}

// The constant names data first, but the elements come with the address first. The same wire is
// changed and written again for each case, in a new definition, so the later qualifier has to
// replace the earlier one completely.
void tst_AbstractionDefinitionWriter::qualifierFlagsAddressFirst()
{
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setQualifier(Qualifier::DATA_ADDRESS);
    const QDomElement qualifier =
        DocumentText::firstElement(writtenDom(definitionWithPort(wirePortWith(wire))), "ipxact:qualifier");
    QCOMPARE(DocumentText::childElementNames(qualifier), QStringList({"ipxact:isAddress", "ipxact:isData"}));

    wire->setQualifier(Qualifier::RESET);
    QCOMPARE(DocumentText::childElementNames(
                 DocumentText::firstElement(writtenDom(definitionWithPort(wirePortWith(wire))), "ipxact:qualifier")),
        QStringList{"ipxact:isReset"});

    // Without a qualifier the element itself is missing, not merely empty.
    wire->setQualifier(Qualifier::NONE);
    QVERIFY(DocumentText::firstElement(writtenDom(definitionWithPort(wirePortWith(wire))), "ipxact:qualifier").isNull());
}

// The text is expected to have as many digits as are needed to get the same double back, and no
// more: 50 has no decimal point, and a third takes sixteen digits. A format with six significant
// digits would turn 33.333333333 into 33.3333.
void tst_AbstractionDefinitionWriter::timingValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole number") << 50.0 << "50";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("twelve and a half") << 12.5 << "12.5";
    QTest::newRow("more than six digits") << 33.333333333 << "33.333333333";
    QTest::newRow("a third") << 1.0 / 3.0 << "0.3333333333333333";
}

void tst_AbstractionDefinitionWriter::timingValue()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QSharedPointer<WirePort> master(new WirePort());
    // The constraint has to be set before the next line can reach it through the getter.
    master->setTimingConstraint(QSharedPointer<TimingConstraint>(new TimingConstraint()));
    master->getTimingConstraint()->setValue(value);
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(master);
    const QSharedPointer<AbstractionDefinition> definition = definitionWithPort(wirePortWith(wire));

    // The stricter of the two checks, since QCOMPARE compares doubles with a small tolerance. A
    // few lost digits at the far end could pass the comparison of values below but not this one.
    QCOMPARE(DocumentText::firstElement(writtenDom(definition), "ipxact:timingConstraint").text(), text);
    const QSharedPointer<AbstractionDefinition> back = read(write(definition));
    QCOMPARE(back->getLogicalPorts()->first()->getWire()->getMasterPort()->getTimingConstraint()->getValue(), value);
}

// Without a delay type its attribute is left out, whereas clockName is written even when it is
// empty. The edge comes before the name.
void tst_AbstractionDefinitionWriter::timingAttributes()
{
    QSharedPointer<TimingConstraint> timing(new TimingConstraint());
    timing->setValue(12.5);
    timing->setClockEdge(TimingConstraint::FALL);
    QSharedPointer<WirePort> master(new WirePort());
    // Just the mirrored constraint is set, so the plain modeConstraints element must not appear at
    // all.
    master->setMirroredTimingConstraint(timing);
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(master);

    const QByteArray text = write(definitionWithPort(wirePortWith(wire)));
    QVERIFY2(text.contains(R"(<ipxact:mirroredModeConstraints>)"), text.constData());
    QVERIFY2(text.contains(R"(<ipxact:timingConstraint clockEdge="fall" clockName="">12.5</ipxact:timingConstraint>)"),
        text.constData());
    QVERIFY(!text.contains("<ipxact:modeConstraints>"));
}

// The model and the XML name one function differently: nd2 in the model is nand2 in the text, and
// reading turns it back. A name that is not a standard one, such as myCell, is written as "other"
// with the name in an attribute.
void tst_AbstractionDefinitionWriter::cellFunctions()
{
    QSharedPointer<CellSpecification> custom(new CellSpecification());
    custom->setCellFunction("myCell");
    QSharedPointer<CellSpecification> standard(new CellSpecification());
    standard->setCellFunction("nd2");
    QSharedPointer<WirePort> master(new WirePort());
    master->setDriveConstraint(custom);
    master->setLoadConstraint(standard);
    // A specification with nothing set still counts as present. It is written as an empty element,
    // and reading that gives an object with unspecified strength instead of none.
    master->setMirroredLoadConstraint(QSharedPointer<CellSpecification>(new CellSpecification()));
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(master);

    const QByteArray text = write(definitionWithPort(wirePortWith(wire)));
    QVERIFY(text.contains(R"(<ipxact:cellFunction other="myCell">other</ipxact:cellFunction>)"));
    QVERIFY(text.contains("<ipxact:cellFunction>nand2</ipxact:cellFunction>"));
    QVERIFY(text.contains("<ipxact:cellSpecification/>"));

    const QSharedPointer<WirePort> back = read(text)->getLogicalPorts()->first()->getWire()->getMasterPort();
    QCOMPARE(back->getDriveConstraint()->getCellFunction(), QString("myCell"));
    QCOMPARE(back->getLoadConstraint()->getCellFunction(), QString("nd2"));
    // The cast gives both arguments the same type, which QCOMPARE needs.
    QCOMPARE(back->getMirroredLoadConstraint()->getCellStrength(), int(CellSpecification::STRENGTH_UNSPECIFIED));
}

// A row names a piece of the fixture and what takes its place, so that each variant is tested
// inside a complete definition.
void tst_AbstractionDefinitionWriter::elementsComeBackAsGiven_data()
{
    // The element of the full definition that the row's element stands in for.
    QTest::addColumn<QByteArray>("replaced");
    QTest::addColumn<QByteArray>("element");

    // Has to match the text in FULL_DEFINITION character for character, as the test finds it by a
    // plain search; the same holds for requiresDriver below.
    const QByteArray cellFunction = R"(<ipxact:cellFunction other="myCell">other</ipxact:cellFunction>)";
    // The names as they appear in XML, hence nand2 and not nd2.
    const QList<QByteArray> standard = {"nand2", "buf", "inv", "mux21", "dff", "latch", "xor2"};
    for (const QByteArray& function : standard)
    {
        QTest::newRow(function) << cellFunction << "<ipxact:cellFunction>" + function + "</ipxact:cellFunction>";
    }
    // The attribute may name any function: a standard one, the model's own nd2, or other itself.
    for (const QByteArray& function : standard + QList<QByteArray>{"nd2", "other", "myCell"})
    {
        QTest::newRow("other naming " + function)
            << cellFunction << "<ipxact:cellFunction other=\"" + function + "\">other</ipxact:cellFunction>";
    }
    // A missing attribute has to stay missing, not come back as an empty one.
    QTest::newRow("other naming none") << cellFunction
                                       << QByteArray("<ipxact:cellFunction>other</ipxact:cellFunction>");

    const QByteArray requiresDriver = R"(<ipxact:requiresDriver driverType="clock">true</ipxact:requiresDriver>)";
    // Both spellings of each truth value are tried, because the word itself must come back: a 1
    // may not turn into true. With four driver types to each word this gives sixteen rows.
    for (const QByteArray& word : QList<QByteArray>{"true", "1", "false", "0"})
    {
        // Mended where the requirement is false: the driver type it was given was dropped, and
        // read back as the schema's default.
        const char* mended = XmlBoolean::fromText(QString::fromLatin1(word)).isFalse() ? "mended: " : "";
        // The empty entry stands for no attribute. It is a case apart from "any", since a type
        // that was not given must not be written as the default.
        for (const QByteArray& type : QList<QByteArray>{"", "clock", "singleShot", "any"})
        {
            const QByteArray attribute = type.isEmpty() ? QByteArray() : " driverType=\"" + type + "\"";
            // The prefix appears where the word reads as false and a type is given, as in "mended:
            // driver required false, driver type clock". Without a type there was nothing to drop,
            // so those rows go without it.
            QTest::addRow("%sdriver required %s, driver type %s", type.isEmpty() ? "" : mended, word.constData(),
                type.isEmpty() ? "not given" : type.constData())
                << requiresDriver << "<ipxact:requiresDriver" + attribute + ">" + word + "</ipxact:requiresDriver>";
        }
    }
}

// A definition of another tool read and written: each cell function and driver requirement is
// the element it was.
void tst_AbstractionDefinitionWriter::elementsComeBackAsGiven()
{
    QFETCH(QByteArray, replaced);
    QFETCH(QByteArray, element);
    // Works on a copy, because replace() changes the array it is called on and the fixture is
    // shared by the tests.
    const QByteArray given = QByteArray(FULL_DEFINITION).replace(replaced, element);
    // If the replaced text is not found, replace() leaves the fixture as it is and the test would
    // compare it with itself. For an element that the fixture does not hold elsewhere, this line
    // reports that.
    QVERIFY(given.contains(element));

    const QByteArray written = write(read(given));
    QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(given));
    // A second round trip from the written text must change nothing either.
    QCOMPARE(QString::fromUtf8(write(read(written))), QString::fromUtf8(written));
    // A condition rather than a skip, so that the comparisons above still count as passed where
    // the schema is not available.
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
    }
}

// A kind that is not a standard one goes into the custom attribute. The last row is the corner
// case: a kind whose name is "custom" needs the attribute too, with the same word in it.
void tst_AbstractionDefinitionWriter::transactionalKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("element");

    QTest::newRow("standard") << "tlm_socket" << QByteArray("<ipxact:kind>tlm_socket</ipxact:kind>");
    QTest::newRow("custom kind") << "myKind" << QByteArray(R"(<ipxact:kind custom="myKind">custom</ipxact:kind>)");
    QTest::newRow("kind named custom") << "custom"
                                       << QByteArray(R"(<ipxact:kind custom="custom">custom</ipxact:kind>)");
}

// Checks the text of the kind and then the kind read back, so that the word "custom" in the
// element does not replace the real name.
void tst_AbstractionDefinitionWriter::transactionalKinds()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, element);

    QSharedPointer<TransactionalPort> master(new TransactionalPort());
    master->setKind(kind);
    QSharedPointer<TransactionalAbstraction> transactional(new TransactionalAbstraction());
    transactional->setMasterPort(master);
    // A clock qualifier has no place in a transactional port: the fixture's one holds address and
    // data. The whole qualifier element is expected to be missing below, not just the flag.
    transactional->setQualifier(Qualifier::CLOCK);
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName("t");
    port->setTransactional(transactional);

    const QByteArray text = write(definitionWithPort(port));
    QVERIFY2(text.contains(element), text.constData());
    QVERIFY(!text.contains("ipxact:qualifier"));
    const QSharedPointer<PortAbstraction> back = read(text)->getLogicalPorts()->first();
    QCOMPARE(back->getTransactional()->getMasterPort()->getKind(), kind);
}

// A driver is required but no type is set, so the element stands without the attribute. What
// reading makes of it is checked in lossyRoundTrips().
void tst_AbstractionDefinitionWriter::driverTypeNoneHasNoAttribute()
{
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setRequiresDriver(true);
    const QByteArray text = write(definitionWithPort(wirePortWith(wire)));
    QVERIFY2(text.contains("<ipxact:requiresDriver>true</ipxact:requiresDriver>"), text.constData());
}

// Records what a definition built in code does not keep when written and read back. The expected
// values differ from those set here on purpose, so a change in them means a change in what users
// find after saving.
void tst_AbstractionDefinitionWriter::lossyRoundTrips()
{
    QSharedPointer<WireAbstraction> driverOfNoType(new WireAbstraction());
    driverOfNoType->setRequiresDriver(true);
    // The type is set first and the requirement then declined. After reading, the type is gone:
    // the port has NO_DRIVER instead of CLOCK.
    QSharedPointer<WireAbstraction> typeWithoutDriver(new WireAbstraction());
    typeWithoutDriver->setDriverType(General::CLOCK);
    typeWithoutDriver->setRequiresDriver(false);
    QSharedPointer<TransactionalAbstraction> clockedTransactional(new TransactionalAbstraction());
    clockedTransactional->setQualifier(Qualifier::CLOCK);

    QSharedPointer<AbstractionDefinition> definition = definitionWithPort(wirePortWith(driverOfNoType));
    definition->getLogicalPorts()->append(wirePortWith(typeWithoutDriver));
    // This port has no logical name, which does not keep the writer from writing it or the reader
    // from reading it.
    QSharedPointer<PortAbstraction> transactionalPort(new PortAbstraction());
    transactionalPort->setTransactional(clockedTransactional);
    definition->getLogicalPorts()->append(transactionalPort);
    // The elements for a bus type and an extended definition hold vendor, library, name and
    // version, but no document type. The types set here are therefore lost, and reading assigns
    // the ones that belong to the element.
    definition->setBusType(VLNV(VLNV::COMPONENT, "v", "l", "bus", "1"));
    definition->setExtends(VLNV(VLNV::CATALOG, "v", "l", "base", "1"));

    const QSharedPointer<AbstractionDefinition> back = read(write(definition));
    const auto ports = back->getLogicalPorts();
    // The type was left unset but comes back as ANY, which is what an absent attribute means. The
    // ports are addressed by position, so this relies on their order being kept.
    QCOMPARE(ports->at(0)->getWire()->getDriverType(), General::ANY);
    QVERIFY(ports->at(0)->requiresDriver());
    QCOMPARE(ports->at(1)->getWire()->getDriverType(), General::NO_DRIVER);
    // The clock flag of the transactional port was not written, so nothing is set after reading.
    Qualifier qualifier = ports->at(2)->getQualifier();
    QVERIFY(!qualifier.isSet());
    QCOMPARE(back->getBusType().getType(), VLNV::BUSDEFINITION);
    QCOMPARE(back->getExtends().getType(), VLNV::ABSTRACTIONDEFINITION);
}

// The port count shows that a sample was really read. Without it, a reader that finds no ports
// would pass, as two empty definitions do not differ.
void tst_AbstractionDefinitionWriter::standardSamples_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("portCount");

    QTest::newRow("wire ports") << "SampleAbstractionDefinition_RTL.xml" << 4;
    QTest::newRow("transactional port") << "SampleAbstractionDefinition_TLM.xml" << 1;
}

void tst_AbstractionDefinitionWriter::standardSamples()
{
    QFETCH(QString, fileName);
    QFETCH(int, portCount);

    const QString path = SchemaCheck::findSample(fileName);
    // An empty path means that the sample was not found. The row is then skipped, not failed, so
    // the test also runs where the standard's files are missing.
    if (path.isEmpty())
    {
        QSKIP("the standard's samples are not available");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    const QSharedPointer<AbstractionDefinition> sample = read(file.readAll());
    QCOMPARE(sample->getLogicalPorts()->size(), portCount);
    const QByteArray text = write(sample);
    // Compares the definitions and not the texts: unlike the fixture, the samples are not in the
    // form in which the writer lays out a document.
    QCOMPARE(DefinitionComparison::differences(*sample, *read(text)), QStringList());
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(text, &report), qPrintable(report));
    }
}

// Defines main() for this test, so it has to be built as a program of its own, apart from the
// validator's test, which defines one too.
QTEST_GUILESS_MAIN(tst_AbstractionDefinitionWriter)

#include "tst_AbstractionDefinitionWriter.moc"
