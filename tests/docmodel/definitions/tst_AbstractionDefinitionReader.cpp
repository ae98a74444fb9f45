/*
 * Feeds small IP-XACT documents, written inline as text, to AbstractionDefinitionReader and checks
 * the object model that comes back. The free helper functions nest: the ones for a wire, a master
 * port or a transactional port wrap their fragment in one logical port, hand it to the function
 * that adds the document frame, and that one parses and reads the whole text. A test therefore
 * spells out just the elements it is about, while the reader still works from the document root.
 * Cases that differ in input and expected values sit in data tables, and the remaining tests check
 * one or two documents directly. No state is shared between tests, since each read builds its own
 * reader and definition.
 */
#include <docmodel/definitions/AbstractionDefinitionReader.h>

#include "DocumentText.h"

#include <QtTest>

// Qt Test stores table cells by meta type, so the enum has to be registered before it can serve as
// a column type in addColumn and QFETCH in the driver requirement test.
Q_DECLARE_METATYPE(General::DriverType)

class tst_AbstractionDefinitionReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTheDocumentFrameAndReferences();
    void documentsOfOtherKindsGiveAnEmptyDefinition();
    void portsAndSystemPortsAreFoundAtAnyDepth();
    void portParts();
    // Qt Test pairs slots by name: a slot ending in _data fills the table, and the slot without
    // the suffix then runs once for each row. Renaming one of the two without the other breaks the
    // pairing.
    void wireQualifier_data();
    void wireQualifier();
    void transactionalQualifierCarriesDataAndAddressOnly();
    void driverRequirement_data();
    void driverRequirement();
    void wirePortValues();
    void timingConstraints();
    void cellSpecifications_data();
    void cellSpecifications();
    void furtherTimingConstraintsAreRetained();
    void transactionalPortValues();
    void transactionalKind_data();
    void transactionalKind();
};

namespace
{
// Whatever DocumentText::parse makes of the text goes straight to the reader. Malformed or empty
// text may be passed too, which the test for documents of other kinds relies on.
QSharedPointer<AbstractionDefinition> readDocument(const QByteArray& xml)
{
    AbstractionDefinitionReader reader;
    return reader.createAbstractionDefinitionFrom(DocumentText::parse(xml));
}

// The content is pasted in unescaped between the ports tags, so it must be XML that is well formed
// at that place. The frame binds just the ipxact prefix; a fragment that uses another prefix has
// to declare it or depend on the parser accepting it undeclared.
QSharedPointer<AbstractionDefinition> readPorts(const QByteArray& portsContent)
{
    return readDocument(R"(<?xml version="1.0"?>
<ipxact:abstractionDefinition xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>v</ipxact:vendor>
  <ipxact:library>l</ipxact:library>
  <ipxact:name>n</ipxact:name>
  <ipxact:version>1</ipxact:version>
  <ipxact:busType vendor="v" library="l" name="bus" version="1"/>
  <ipxact:ports>)" + portsContent + R"(</ipxact:ports>
</ipxact:abstractionDefinition>)");
}

// Wraps the content in a single port named p, so first() has an element to return. If the reader
// dropped that port, first() would be called on an empty list, and the test would stop there
// rather than at a comparison.
QSharedPointer<WireAbstraction> readWire(const QByteArray& wireContent)
{
    const QSharedPointer<AbstractionDefinition> definition = readPorts(
        "<ipxact:port><ipxact:logicalName>p</ipxact:logicalName><ipxact:wire>" + wireContent +
        "</ipxact:wire></ipxact:port>");
    return definition->getLogicalPorts()->first()->getWire();
}

// The content lands inside onMaster, so fragments passed here are the children of one wire port,
// such as presence, width or the mode constraints, and not of the wire itself.
QSharedPointer<WirePort> readMasterPort(const QByteArray& portContent)
{
    return readWire("<ipxact:onMaster>" + portContent + "</ipxact:onMaster>")->getMasterPort();
}

// Counterpart of the wire helpers for a transactional port. It goes through readPorts directly
// because onMaster sits under a different parent element here.
QSharedPointer<TransactionalPort> readTransactionalMaster(const QByteArray& portContent)
{
    const QSharedPointer<AbstractionDefinition> definition = readPorts(
        "<ipxact:port><ipxact:logicalName>t</ipxact:logicalName><ipxact:transactional><ipxact:onMaster>" +
        portContent + "</ipxact:onMaster></ipxact:transactional></ipxact:port>");
    return definition->getLogicalPorts()->first()->getTransactional()->getMasterPort();
}
}

void tst_AbstractionDefinitionReader::readsTheDocumentFrameAndReferences()
{
    // The comment before the root element is expected back with its surrounding spaces. The
    // busType has no version attribute and the document has no ports element, so both omissions
    // are covered together.
    const QSharedPointer<AbstractionDefinition> definition = readDocument(R"(<?xml version="1.0"?>
<!-- before -->
<ipxact:abstractionDefinition xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>v</ipxact:vendor>
  <ipxact:library>l</ipxact:library>
  <ipxact:name>n.absDef</ipxact:name>
  <ipxact:version>1</ipxact:version>
  <ipxact:busType vendor="v" library="l" name="bus"/>
  <ipxact:extends vendor="v" library="l" name="base" version="2"/>
  <ipxact:description>words</ipxact:description>
</ipxact:abstractionDefinition>)");

    QCOMPARE(definition->getVlnv().toString(), QString("v:l:n.absDef:1"));
    // The document itself does not state these types. The reader assigns them by role: the
    // definition and the one it extends are abstraction definitions, while the bus type is a bus
    // definition.
    QCOMPARE(definition->getVlnv().getType(), VLNV::ABSTRACTIONDEFINITION);
    QCOMPARE(definition->getTopComments(), QStringList{" before "});
    QCOMPARE(definition->getDescription(), QString("words"));
    // A missing version leaves its field empty but keeps the separator, hence the trailing colon
    // in v:l:bus:.
    QCOMPARE(definition->getBusType().toString(), QString("v:l:bus:"));
    QCOMPARE(definition->getBusType().getType(), VLNV::BUSDEFINITION);
    QCOMPARE(definition->getExtends().toString(), QString("v:l:base:2"));
    QCOMPARE(definition->getExtends().getType(), VLNV::ABSTRACTIONDEFINITION);
    QVERIFY(definition->getLogicalPorts()->isEmpty());
}

void tst_AbstractionDefinitionReader::documentsOfOtherKindsGiveAnEmptyDefinition()
{
    // Three inputs that must all give the same empty result: a well-formed document with another
    // root, text that is not XML, and no text. The first carries a full identifier and a port, so
    // it shows that the root element decides and that matching children under a foreign root are
    // not picked up.
    for (const QByteArray& xml : {QByteArray(R"(<ipxact:busDefinition xmlns:ipxact="x">
  <ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library>
  <ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>
  <ipxact:ports><ipxact:port><ipxact:logicalName>a</ipxact:logicalName></ipxact:port></ipxact:ports>
</ipxact:busDefinition>)"), QByteArray("not xml at all"), QByteArray()})
    {
        const QSharedPointer<AbstractionDefinition> definition = readDocument(xml);
        // The reader answers with an object rather than null, so callers can go on to ask for its
        // ports.
        QVERIFY(definition);
        QVERIFY(definition->getVlnv().isEmpty());
        QVERIFY(definition->getLogicalPorts()->isEmpty());
        QVERIFY(definition->getBusType().isEmpty());
        // The type is set even when no busType was read, so an empty reference still tells what
        // kind of document belongs there.
        QCOMPARE(definition->getBusType().getType(), VLNV::BUSDEFINITION);
        QVERIFY(definition->getExtends().isEmpty());
    }
}

void tst_AbstractionDefinitionReader::portsAndSystemPortsAreFoundAtAnyDepth()
{
    // Both wrapper elements stand where the schema expects a port or an onSystem. The x prefix is
    // bound to no namespace in this text, so the case also needs a parse that accepts undeclared
    // prefixes.
    const QSharedPointer<AbstractionDefinition> definition = readPorts(R"(
    <ipxact:port><ipxact:logicalName>first</ipxact:logicalName></ipxact:port>
    <x:wrapper>
      <ipxact:port>
        <ipxact:logicalName>nested</ipxact:logicalName>
        <ipxact:wire>
          <ipxact:onSystem><ipxact:group>A</ipxact:group></ipxact:onSystem>
          <x:wrapper><ipxact:onSystem><ipxact:group>B</ipxact:group></ipxact:onSystem></x:wrapper>
        </ipxact:wire>
      </ipxact:port>
    </x:wrapper>)");

    // Results come in document order: the direct port is at index 0 and the wrapped one at index
    // 1. The system ports follow the same order, A before the wrapped B.
    QCOMPARE(definition->getLogicalPorts()->size(), 2);
    const QSharedPointer<PortAbstraction> nested = definition->getLogicalPorts()->at(1);
    QCOMPARE(nested->getLogicalName(), QString("nested"));
    const auto systemPorts = nested->getWire()->getSystemPorts();
    QCOMPARE(systemPorts->size(), 2);
    QCOMPARE(systemPorts->at(0)->getSystemGroup(), QString("A"));
    QCOMPARE(systemPorts->at(1)->getSystemGroup(), QString("B"));
}

void tst_AbstractionDefinitionReader::portParts()
{
    // The first port has neither a wire nor a transactional part, and the second has both as empty
    // elements. The presence of the element is what counts for hasWire and hasTransactional, not
    // its content.
    const QSharedPointer<AbstractionDefinition> definition = readPorts(R"(
    <ipxact:port>
      <ipxact:isPresent>W > 2</ipxact:isPresent>
      <ipxact:logicalName> spaced </ipxact:logicalName>
      <ipxact:displayName>Shown</ipxact:displayName>
      <ipxact:description>Told</ipxact:description>
      <ipxact:vendorExtensions><x:mark xmlns:x="urn:x">1</x:mark></ipxact:vendorExtensions>
    </ipxact:port>
    <ipxact:port>
      <ipxact:logicalName>both</ipxact:logicalName>
      <ipxact:wire/>
      <ipxact:transactional/>
    </ipxact:port>)");

    const QSharedPointer<PortAbstraction> plain = definition->getLogicalPorts()->at(0);
    QCOMPARE(plain->isPresent(), QString("W > 2"));
    // The logical name is taken over with its spaces, not trimmed.
    QCOMPARE(plain->getLogicalName(), QString(" spaced "));
    QCOMPARE(plain->displayName(), QString("Shown"));
    QCOMPARE(plain->description(), QString("Told"));
    QCOMPARE(plain->getVendorExtensions()->size(), 1);
    QVERIFY(!plain->hasWire());
    QVERIFY(!plain->hasTransactional());

    const QSharedPointer<PortAbstraction> both = definition->getLogicalPorts()->at(1);
    QVERIFY(both->hasWire());
    QVERIFY(both->hasTransactional());
    // An empty wire still has a list of system ports that can be queried, with no entries, while
    // its master port is absent.
    QVERIFY(both->getWire()->getSystemPorts()->isEmpty());
    QVERIFY(!both->getWire()->hasMasterPort());
}

void tst_AbstractionDefinitionReader::wireQualifier_data()
{
    // Inputs are wrapped in QByteArray explicitly because Qt Test turns a bare string literal into
    // a QString, which would not match this column's type. The expected texts use that same
    // conversion and need no wrapping.
    QTest::addColumn<QByteArray>("qualifier");
    QTest::addColumn<QString>("flags");

    QTest::newRow("data") << QByteArray("<ipxact:isData>true</ipxact:isData>") << "data";
    QTest::newRow("address") << QByteArray("<ipxact:isAddress>true</ipxact:isAddress>") << "address";
    QTest::newRow("address and data")
        << QByteArray("<ipxact:isAddress>true</ipxact:isAddress><ipxact:isData>true</ipxact:isData>")
        << "address data";
    // Address and data can be set together, but clock and reset each stand alone. Here data is
    // read as true and yet must be gone from the result, leaving just clock.
    QTest::newRow("clock replaces data")
        << QByteArray("<ipxact:isData>true</ipxact:isData><ipxact:isClock>true</ipxact:isClock>") << "clock";
    QTest::newRow("reset replaces address")
        << QByteArray("<ipxact:isAddress>true</ipxact:isAddress><ipxact:isReset>true</ipxact:isReset>") << "reset";
    // Reset is written first and clock second, and a single flag remains, so the two do not add up
    // either.
    QTest::newRow("clock wins over reset")
        << QByteArray("<ipxact:isReset>true</ipxact:isReset><ipxact:isClock>true</ipxact:isClock>") << "clock";
    // The comparison is case sensitive: True with a capital letter counts as not set.
    QTest::newRow("True is no flag") << QByteArray("<ipxact:isData>True</ipxact:isData>") << "";
    // The digit forms of an XML boolean are understood: the 0, with spaces around it, leaves
    // address unset, and the 1 sets data, so the result is data alone.
    QTest::newRow("digits are flags")
        << QByteArray("<ipxact:isAddress> 0 </ipxact:isAddress><ipxact:isData>1</ipxact:isData>") << "data";
    QTest::newRow("a clock as a digit") << QByteArray("<ipxact:isClock>1</ipxact:isClock>") << "clock";
    QTest::newRow("false flags") << QByteArray("<ipxact:isClock>false</ipxact:isClock>") << "";
}

void tst_AbstractionDefinitionReader::wireQualifier()
{
    QFETCH(QByteArray, qualifier);
    QFETCH(QString, flags);

    // The qualifier is copied into a local object, because the temporary pointer to the wire goes
    // away at the end of this statement.
    const Qualifier read = readWire("<ipxact:qualifier>" + qualifier + "</ipxact:qualifier>")->getQualifier();
    // The set flags are gathered as words in the fixed order address, data, clock, reset, whatever
    // their order in the document. Expected values in the table must follow that order, as in
    // "address data". With no flag set the joined text is empty.
    QStringList set;
    if (read.isAddress())
    {
        set.append("address");
    }
    if (read.isData())
    {
        set.append("data");
    }
    if (read.isClock())
    {
        set.append("clock");
    }
    if (read.isReset())
    {
        set.append("reset");
    }
    QCOMPARE(set.join(' '), flags);
}

// A wire qualifier with these three flags would lose data and address to the clock. Under a
// transactional port the clock flag is ignored instead, so the other two survive. The qualifier is
// reached through the logical port here, not through the transactional part.
void tst_AbstractionDefinitionReader::transactionalQualifierCarriesDataAndAddressOnly()
{
    const QSharedPointer<AbstractionDefinition> definition = readPorts(R"(
    <ipxact:port><ipxact:logicalName>t</ipxact:logicalName><ipxact:transactional>
      <ipxact:qualifier>
        <ipxact:isData>true</ipxact:isData><ipxact:isAddress>true</ipxact:isAddress><ipxact:isClock>true</ipxact:isClock>
      </ipxact:qualifier>
    </ipxact:transactional></ipxact:port>)");

    const Qualifier qualifier = definition->getLogicalPorts()->first()->getQualifier();
    QVERIFY(qualifier.isData());
    QVERIFY(qualifier.isAddress());
    QVERIFY(!qualifier.isClock());
}

// A default value and a required driver exclude each other in the result. The rows fix which one
// remains when a document holds both, and what the driver type becomes when its attribute is
// missing or unknown.
void tst_AbstractionDefinitionReader::driverRequirement_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<bool>("requiresDriver");
    QTest::addColumn<General::DriverType>("driverType");

    QTest::newRow("neither") << QByteArray() << "" << false << General::NO_DRIVER;
    QTest::newRow("default value") << QByteArray("<ipxact:defaultValue>'ff</ipxact:defaultValue>") << "'ff" << false
                                   << General::NO_DRIVER;
    QTest::newRow("clock driver")
        << QByteArray(R"(<ipxact:requiresDriver driverType="clock">true</ipxact:requiresDriver>)") << "" << true
        << General::CLOCK;
    QTest::newRow("missing type is any")
        << QByteArray("<ipxact:requiresDriver>true</ipxact:requiresDriver>") << "" << true << General::ANY;
    // Clock with a capital letter does not match clock. An unrecognised type falls back to ANY, so
    // the requirement itself is kept instead of being dropped.
    QTest::newRow("unknown type is any")
        << QByteArray(R"(<ipxact:requiresDriver driverType="Clock">true</ipxact:requiresDriver>)") << "" << true
        << General::ANY;
    // The default value 1 is read but cleared again, since a real driver type follows.
    QTest::newRow("driver wins over a default value")
        << QByteArray(R"(<ipxact:defaultValue>1</ipxact:defaultValue>
                         <ipxact:requiresDriver driverType="singleShot">true</ipxact:requiresDriver>)")
        << "" << true << General::SINGLESHOT;
    // Type none cancels the requirement although the element says true: requiresDriver is false,
    // and the default value 1 stays because no driver displaces it.
    QTest::newRow("type none keeps the default value")
        << QByteArray(R"(<ipxact:defaultValue>1</ipxact:defaultValue>
                         <ipxact:requiresDriver driverType="none">true</ipxact:requiresDriver>)")
        << "1" << false << General::NO_DRIVER;
    // The element text is decisive. With false, the clock type in the attribute is disregarded and
    // the driver type stays NO_DRIVER.
    QTest::newRow("not true requires nothing")
        << QByteArray(R"(<ipxact:requiresDriver driverType="clock">false</ipxact:requiresDriver>)") << "" << false
        << General::NO_DRIVER;
}

void tst_AbstractionDefinitionReader::driverRequirement()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, defaultValue);
    QFETCH(bool, requiresDriver);
    QFETCH(General::DriverType, driverType);

    const QSharedPointer<WireAbstraction> wire = readWire(content);
    QCOMPARE(wire->getDefaultValue(), defaultValue);
    QCOMPARE(wire->requiresDriver(), requiresDriver);
    QCOMPARE(wire->getDriverType(), driverType);
}

// Presence and direction are matched against fixed words, while the width is kept as an
// unevaluated expression, so W+1 comes back as text.
void tst_AbstractionDefinitionReader::wirePortValues()
{
    const QSharedPointer<WirePort> port = readMasterPort(R"(
        <ipxact:presence>optional</ipxact:presence><ipxact:width>W+1</ipxact:width>
        <ipxact:direction>inout</ipxact:direction>)");
    QCOMPARE(port->getPresence(), PresenceTypes::OPTIONAL);
    QCOMPARE(port->getWidth(), QString("W+1"));
    QCOMPARE(port->getDirection(), DirectionTypes::INOUT);
    // Without a modeConstraints or mirroredModeConstraints element these pointers are null, so
    // users of a port must test them before use.
    QVERIFY(!port->getTimingConstraint());
    QVERIFY(!port->getDriveConstraint());
    QVERIFY(!port->getMirroredLoadConstraint());

    // Unknown words do not make the reader give up the port. Presence, again case sensitive,
    // becomes UNSPECIFIED, and an unknown direction becomes DIRECTION_INVALID.
    const QSharedPointer<WirePort> unknown = readMasterPort(R"(
        <ipxact:presence>Required</ipxact:presence><ipxact:direction>sideways</ipxact:direction>)");
    QCOMPARE(unknown->getPresence(), PresenceTypes::UNSPECIFIED);
    QCOMPARE(unknown->getDirection(), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(unknown->getWidth(), QString());
}

// The normal constraint holds values that are all understood, the mirrored one holds values that
// are not. Reading both from one port also shows that the two groups do not mix.
void tst_AbstractionDefinitionReader::timingConstraints()
{
    const QSharedPointer<WirePort> port = readMasterPort(R"(
        <ipxact:modeConstraints>
          <ipxact:timingConstraint clockEdge="fall" delayType="max" clockName="CLK">12.5</ipxact:timingConstraint>
        </ipxact:modeConstraints>
        <ipxact:mirroredModeConstraints>
          <ipxact:timingConstraint clockEdge="Rise" delayType="typ">many</ipxact:timingConstraint>
        </ipxact:mirroredModeConstraints>)");

    const QSharedPointer<TimingConstraint> timing = port->getTimingConstraint();
    QVERIFY(timing);
    QCOMPARE(timing->getValue(), 12.5);
    // The enumerators are cast because the getters are compared as int, and QCOMPARE wants both
    // sides to have the same type.
    QCOMPARE(timing->getClockEdge(), int(TimingConstraint::FALL));
    QCOMPARE(timing->getDelayType(), int(TimingConstraint::MAX_DELAY));
    QCOMPARE(timing->getClockName(), QString("CLK"));

    const QSharedPointer<TimingConstraint> mirrored = port->getMirroredTimingConstraint();
    // A constraint with unusable content still gives an object: many is no number and yields 0.0,
    // Rise fails on its capital letter, and typ is not a known delay type. The missing clock name
    // is empty.
    QVERIFY(mirrored);
    QCOMPARE(mirrored->getValue(), 0.0);
    QCOMPARE(mirrored->getClockEdge(), int(TimingConstraint::NO_EDGE));
    QCOMPARE(mirrored->getDelayType(), int(TimingConstraint::NO_DELAY));
    QCOMPARE(mirrored->getClockName(), QString());
    QVERIFY(!port->getDriveConstraint());
    QVERIFY(!port->getMirroredDriveConstraint());
}

// A cell specification is described by a strength plus either a function or a class. Each row
// gives the content of the constraint element and the three values expected from it, with the
// enumerators stored as int to match the getters.
void tst_AbstractionDefinitionReader::cellSpecifications_data()
{
    QTest::addColumn<QByteArray>("constraint");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("cellClass");

    QTest::newRow("standard function")
        << QByteArray(R"(<ipxact:cellSpecification cellStrength="high"><ipxact:cellFunction>buf</ipxact:cellFunction>
                         </ipxact:cellSpecification>)")
        << int(CellSpecification::HIGH) << "buf" << int(CellSpecification::CLASS_UNSPECIFIED);
    // The schema's word is translated on reading, so nand2 in the document is nd2 in the model.
    // The next row feeds in nd2 itself and expects the same value, so files with either spelling
    // read alike.
    QTest::newRow("the schema's nand2 is the function nd2")
        << QByteArray(R"(<ipxact:cellSpecification><ipxact:cellFunction>nand2</ipxact:cellFunction>
                         </ipxact:cellSpecification>)")
        << int(CellSpecification::STRENGTH_UNSPECIFIED) << "nd2" << int(CellSpecification::CLASS_UNSPECIFIED);
    QTest::newRow("nd2 as earlier releases wrote it")
        << QByteArray(R"(<ipxact:cellSpecification><ipxact:cellFunction>nd2</ipxact:cellFunction>
                         </ipxact:cellSpecification>)")
        << int(CellSpecification::STRENGTH_UNSPECIFIED) << "nd2" << int(CellSpecification::CLASS_UNSPECIFIED);
    // The word other is a placeholder: the real name is in the attribute of the same name, so the
    // function becomes myCell. Without that attribute, as in the next row, the function is empty
    // and the word itself is not kept.
    QTest::newRow("other function by its name")
        << QByteArray(R"(<ipxact:cellSpecification cellStrength="low">
                         <ipxact:cellFunction other="myCell">other</ipxact:cellFunction></ipxact:cellSpecification>)")
        << int(CellSpecification::LOW) << "myCell" << int(CellSpecification::CLASS_UNSPECIFIED);
    QTest::newRow("other function without a name")
        << QByteArray("<ipxact:cellSpecification><ipxact:cellFunction>other</ipxact:cellFunction>"
                      "</ipxact:cellSpecification>")
        << int(CellSpecification::STRENGTH_UNSPECIFIED) << "" << int(CellSpecification::CLASS_UNSPECIFIED);
    QTest::newRow("class")
        << QByteArray(R"(<ipxact:cellSpecification cellStrength="median"><ipxact:cellClass>sequential</ipxact:cellClass>
                         </ipxact:cellSpecification>)")
        << int(CellSpecification::MEDIAN) << "" << int(CellSpecification::SEQUENTIAL);
    // The function buf comes first in the document but is discarded once a class is present, so
    // the model does not hold both.
    QTest::newRow("class wins over a function")
        << QByteArray("<ipxact:cellSpecification><ipxact:cellFunction>buf</ipxact:cellFunction>"
                      "<ipxact:cellClass>combinational</ipxact:cellClass></ipxact:cellSpecification>")
        << int(CellSpecification::STRENGTH_UNSPECIFIED) << "" << int(CellSpecification::COMBINATORIAL);
    // Both combinational and combinatorial lead to the same enumerator.
    QTest::newRow("combinatorial of older files")
        << QByteArray("<ipxact:cellSpecification><ipxact:cellClass>combinatorial</ipxact:cellClass>"
                      "</ipxact:cellSpecification>")
        << int(CellSpecification::STRENGTH_UNSPECIFIED) << "" << int(CellSpecification::COMBINATORIAL);
    // Neither strong nor Sequential with its capital letter is a known word, so strength and class
    // both fall back to unspecified.
    QTest::newRow("unknown words") << QByteArray(R"(<ipxact:cellSpecification cellStrength="strong">
                                          <ipxact:cellClass>Sequential</ipxact:cellClass></ipxact:cellSpecification>)")
                                   << int(CellSpecification::STRENGTH_UNSPECIFIED) << ""
                                   << int(CellSpecification::CLASS_UNSPECIFIED);
    // The name of the child element is not checked. Its cellStrength attribute is read even from a
    // foreign element, so low arrives as LOW.
    QTest::newRow("any first child element") << QByteArray(R"(<x:cell cellStrength="low"/>)")
                                             << int(CellSpecification::LOW) << ""
                                             << int(CellSpecification::CLASS_UNSPECIFIED);
    // The constraint element alone is enough to create a cell specification, with everything
    // unspecified. The test function checks that the pointer is not null for this row as well.
    QTest::newRow("no child element") << QByteArray() << int(CellSpecification::STRENGTH_UNSPECIFIED) << ""
                                      << int(CellSpecification::CLASS_UNSPECIFIED);
}

void tst_AbstractionDefinitionReader::cellSpecifications()
{
    QFETCH(QByteArray, constraint);
    QFETCH(int, strength);
    QFETCH(QString, function);
    QFETCH(int, cellClass);

    // The same content is placed in two spots at once, as the load constraint of the normal group
    // and as the drive constraint of the mirrored group, so each row exercises both paths.
    const QSharedPointer<WirePort> port = readMasterPort(
        "<ipxact:modeConstraints><ipxact:loadConstraint>" + constraint + "</ipxact:loadConstraint>"
        "</ipxact:modeConstraints><ipxact:mirroredModeConstraints><ipxact:driveConstraint>" + constraint +
        "</ipxact:driveConstraint></ipxact:mirroredModeConstraints>");

    for (const QSharedPointer<CellSpecification>& cell : {port->getLoadConstraint(), port->getMirroredDriveConstraint()})
    {
        QVERIFY(cell);
        QCOMPARE(cell->getCellStrength(), strength);
        QCOMPARE(cell->getCellFunction(), function);
        QCOMPARE(cell->getCellClass(), cellClass);
    }
    // The two places left out of the document must stay null. This would fail if load and drive,
    // or normal and mirrored, were swapped while reading.
    QVERIFY(!port->getDriveConstraint());
    QVERIFY(!port->getMirroredLoadConstraint());
}

// The model has room for one timing constraint in each group. The first one, a, fills it, and b is
// kept among the retained constraints so that its content is not lost. The mirrored group has the
// single constraint c, so nothing is retained there.
void tst_AbstractionDefinitionReader::furtherTimingConstraintsAreRetained()
{
    const QSharedPointer<WirePort> port = readMasterPort(R"(
        <ipxact:modeConstraints>
          <ipxact:timingConstraint clockName="a">10</ipxact:timingConstraint>
          <ipxact:timingConstraint clockName="b">20</ipxact:timingConstraint>
        </ipxact:modeConstraints>
        <ipxact:mirroredModeConstraints>
          <ipxact:timingConstraint clockName="c">30</ipxact:timingConstraint>
        </ipxact:mirroredModeConstraints>)");

    QCOMPARE(port->getTimingConstraint()->getClockName(), QString("a"));
    QVERIFY(!port->getRetainedModeConstraints().isEmpty());
    QCOMPARE(port->getMirroredTimingConstraint()->getClockName(), QString("c"));
    QVERIFY(port->getRetainedMirroredModeConstraints().isEmpty());
}

// Initiative, bus width and protocol type are compared as plain text, while presence is mapped to
// an enumerator as it is for wire ports.
void tst_AbstractionDefinitionReader::transactionalPortValues()
{
    const QSharedPointer<TransactionalPort> port = readTransactionalMaster(R"(
        <ipxact:presence>illegal</ipxact:presence>
        <ipxact:initiative>provides</ipxact:initiative>
        <ipxact:busWidth>64</ipxact:busWidth>
        <ipxact:protocol>
          <ipxact:protocolType>tlm</ipxact:protocolType>
          <ipxact:payload><ipxact:name>gp</ipxact:name><ipxact:type>generic</ipxact:type></ipxact:payload>
        </ipxact:protocol>)");

    QCOMPARE(port->getPresence(), PresenceTypes::ILLEGAL);
    QCOMPARE(port->getInitiative(), QString("provides"));
    QCOMPARE(port->getBusWidth(), QString("64"));
    QVERIFY(port->hasProtocol());
    QCOMPARE(port->getProtocol()->getProtocolType(), QString("tlm"));
    QCOMPARE(port->getProtocol()->getPayloadName(), QString("gp"));

    // An empty onMaster still yields a port object. Its presence is unspecified, its kind is empty
    // and no protocol is reported.
    const QSharedPointer<TransactionalPort> empty = readTransactionalMaster("");
    QCOMPARE(empty->getPresence(), PresenceTypes::UNSPECIFIED);
    QVERIFY(!empty->hasProtocol());
    QVERIFY(empty->getKind().isEmpty());
}

// The kind is kept as text, not as an enumerator, so unlisted words can pass through. The word
// custom is the exception, as it stands for the name in its attribute.
void tst_AbstractionDefinitionReader::transactionalKind_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("expected");

    QTest::newRow("standard kind") << QByteArray("<ipxact:kind>tlm_socket</ipxact:kind>") << "tlm_socket";
    QTest::newRow("custom kind by its name") << QByteArray(R"(<ipxact:kind custom="myKind">custom</ipxact:kind>)")
                                             << "myKind";
    // With no name to put in its place, custom gives an empty kind rather than the word custom.
    QTest::newRow("custom without a name") << QByteArray("<ipxact:kind>custom</ipxact:kind>") << "";
    QTest::newRow("other text as it stands") << QByteArray("<ipxact:kind>fancy</ipxact:kind>") << "fancy";
}

void tst_AbstractionDefinitionReader::transactionalKind()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, expected);
    QCOMPARE(readTransactionalMaster(kind)->getKind(), expected);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_AbstractionDefinitionReader)

#include "tst_AbstractionDefinitionReader.moc"
