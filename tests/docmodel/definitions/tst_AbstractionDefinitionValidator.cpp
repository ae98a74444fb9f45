/*
 * Checks which messages the validator reports for an abstraction definition, in which order, and
 * whether validate() accepts it. Most cases are rows of XML that the reader turns into a
 * definition, which one test body then judges against a small fake library and a test expression
 * parser. Two further tests stand apart: one on parameters, where a finding need not make the
 * definition invalid, and one that builds its definition in code. Message texts are compared
 * exactly, so a change of wording or order in the validator has to be repeated here.
 */
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionValidator.h>

#include "DocumentText.h"
#include "FakeLibrary.h"
#include "TestExpressionParser.h"

#include <QtTest>

// Qt Test finds the slots by name and takes the rows of judgesTheDefinition() from the slot with
// the _data ending, so the two must be renamed together. One object runs all the slots, so the
// parser and the library are shared by them.
class tst_AbstractionDefinitionValidator : public QObject
{
    Q_OBJECT

private slots:
    void judgesTheDefinition_data();
    void judgesTheDefinition();
    void parametersDecideByTheirValueOnly();
    void blankNamesAreQuotedAsTheyStand();

private:
    QSharedPointer<ExpressionParser> parser_{new TestExpressionParser()};
    // The two entries are what the rows may refer to. The second is stored as V:L:base:1 while a
    // row extends v:l:BASE:1, which shows that the lookup ignores case.
    FakeLibrary library_{{VLNV(VLNV::BUSDEFINITION, "v", "l", "bus", "1"),
        VLNV(VLNV::ABSTRACTIONDEFINITION, "V", "L", "base", "1")}};
};

namespace
{
// Gives the VLNV v:l:n:1. CONTEXT repeats it as the messages print it, so the two have to change
// together.
const QByteArray IDENTIFIER = R"(<ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library>
  <ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>)";
// Names the bus definition that library_ holds, so it causes no finding.
const QByteArray BUS_TYPE = R"(<ipxact:busType vendor="v" library="l" name="bus" version="1"/>)";
// A port without findings, so that a row using it shows just the findings of its other parts.
const QByteArray VALID_PORT = R"(<ipxact:port><ipxact:logicalName>ok</ipxact:logicalName>
  <ipxact:wire><ipxact:onMaster><ipxact:width>8</ipxact:width></ipxact:onMaster></ipxact:wire></ipxact:port>)";
const QString CONTEXT = "abstraction definition v:l:n:1";

// Puts head before the ports and tail after them, which is where a definition has its parameters.
// A caller that passes its own head replaces the identifier and the bus type together, so it must
// repeat whichever of them it still wants.
QByteArray document(const QByteArray& ports, const QByteArray& head = IDENTIFIER + BUS_TYPE,
    const QByteArray& tail = QByteArray())
{
    // Empty ports leave the whole element out instead of writing an empty one.
    const QByteArray portsElement = ports.isEmpty() ? QByteArray() : "<ipxact:ports>" + ports + "</ipxact:ports>";
    return R"(<ipxact:abstractionDefinition xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">)" +
        head + portsElement + tail + "</ipxact:abstractionDefinition>";
}

// The master text goes into onMaster as it is, so it must be well-formed XML; an empty text gives
// a wire with a bare onMaster.
QByteArray wirePort(const QByteArray& name, const QByteArray& master)
{
    return "<ipxact:port><ipxact:logicalName>" + name + "</ipxact:logicalName><ipxact:wire><ipxact:onMaster>" +
        master + "</ipxact:onMaster></ipxact:wire></ipxact:port>";
}

QByteArray transactionalPort(const QByteArray& master)
{
    return "<ipxact:port><ipxact:logicalName>t</ipxact:logicalName><ipxact:transactional><ipxact:onMaster>" + master +
        "</ipxact:onMaster></ipxact:transactional></ipxact:port>";
}

// The cell text starts inside the open start tag, so it must bring its attributes and the closing
// bracket itself. A lone ">" therefore gives a specification with no strength, class or function.
QByteArray cellConstraint(const QByteArray& element, const QByteArray& cell)
{
    return "<" + element + "><ipxact:cellSpecification " + cell + "</ipxact:cellSpecification></" + element + ">";
}
}

void tst_AbstractionDefinitionValidator::judgesTheDefinition_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    // The complete findings in their order; an empty list means that nothing may be reported.
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("valid") << document(VALID_PORT) << true << QStringList();
    QTest::newRow("known extends, compared without case")
        << document(VALID_PORT, IDENTIFIER + BUS_TYPE + R"(<ipxact:extends vendor="v" library="l" name="BASE" version="1"/>)")
        << true << QStringList();
    QTest::newRow("no ports") << document(QByteArray()) << false
                              << QStringList{"Abstraction definition must define at least one port."};
    // An empty head leaves four empty fields joined by three colons, so ":::" stands for the
    // definition as well as for its bus type.
    QTest::newRow("empty identifier and bus type")
        << document(VALID_PORT, QByteArray()) << false
        << QStringList{"The VLNV ::: is invalid.",
               "The bus definition ::: referenced in ::: is not found in the library."};
    // Both references are looked up, and an unknown bus type does not stop the check of the
    // extended definition. The comparison covers the final period too, which the first message has
    // and the second has not.
    QTest::newRow("unknown bus type and extends")
        << document(VALID_PORT, IDENTIFIER + R"(<ipxact:busType vendor="v" library="l" name="other" version="1"/>
               <ipxact:extends vendor="v" library="l" name="gone" version="1"/>)")
        << false
        << QStringList{"The bus definition v:l:other:1 referenced in v:l:n:1 is not found in the library.",
               "The bus definition v:l:gone:1 extended in v:l:n:1 is not found in the library"};
    // Three ports named clk give two uniqueness messages, one fewer than the ports that share the
    // name. CLK counts as another name, so port names are compared with case, unlike the VLNVs of
    // the library. A repeated name does not spare a port its other checks.
    QTest::newRow("repeated names, each with its own findings")
        << document("<ipxact:port><ipxact:logicalName>clk</ipxact:logicalName></ipxact:port>"
                    "<ipxact:port><ipxact:logicalName>clk</ipxact:logicalName></ipxact:port>" +
               wirePort("CLK", "") + "<ipxact:port><ipxact:logicalName>clk</ipxact:logicalName></ipxact:port>")
        << false
        << QStringList{"Port clk has neither wire nor transactional defined.",
               "Port name clk is not unique within " + CONTEXT + ".",
               "Port clk has neither wire nor transactional defined.",
               "Port name clk is not unique within " + CONTEXT + ".",
               "Port clk has neither wire nor transactional defined."};
    QTest::newRow("repeated valid names") << document(VALID_PORT + VALID_PORT) << false
                                          << QStringList{"Port name ok is not unique within " + CONTEXT + "."};
    // The missing name is put into the messages as an empty text, hence the two spaces in a row.
    // The empty wire element is enough to count as a wire, so no message about a missing one
    // appears.
    QTest::newRow("no name and bad presence")
        << document("<ipxact:port><ipxact:isPresent>1+</ipxact:isPresent><ipxact:wire/></ipxact:port>")
        << false << QStringList{"Port name  is invalid.", "The presence '1+' of port  is invalid."};
    // Having both parts is one finding, and both are still checked, the wire first.
    QTest::newRow("both parts with findings of each")
        << document(R"(<ipxact:port><ipxact:logicalName>p</ipxact:logicalName>
               <ipxact:wire><ipxact:defaultValue>1+</ipxact:defaultValue></ipxact:wire>
               <ipxact:transactional><ipxact:onMaster><ipxact:kind>foo</ipxact:kind></ipxact:onMaster></ipxact:transactional>
               </ipxact:port>)")
        << false
        << QStringList{"Port p has both wire and transactional.", "Default value '1+' for port p is invalid.",
               "The transactional port kind foo is invalid in port p."};
    // The XML lists system, master, slave, but the findings come as master, slave, system. The
    // digits 1, 2 and 3 in the widths tell which port a message belongs to.
    QTest::newRow("wire port widths: master, slave, then system")
        << document(R"(<ipxact:port><ipxact:logicalName>w</ipxact:logicalName><ipxact:wire>
               <ipxact:onSystem><ipxact:group>g</ipxact:group><ipxact:width>3*</ipxact:width></ipxact:onSystem>
               <ipxact:onMaster><ipxact:width>1*</ipxact:width></ipxact:onMaster>
               <ipxact:onSlave><ipxact:width>2*</ipxact:width></ipxact:onSlave>
               </ipxact:wire></ipxact:port>)")
        << false
        << QStringList{"Wire port width '1*' is invalid in port w.", "Wire port width '2*' is invalid in port w.",
               "Wire port width '3*' is invalid in port w."};
    // The first constraint breaks two rules and gets two messages, the value before the name, so
    // 100 already lies outside the range. The second names an existing port and fails by its value
    // alone, which the message shortens to six significant digits: 123.4567891 becomes 123.457.
    QTest::newRow("timing constraint rules apart")
        << document(wirePort("clk", R"(<ipxact:modeConstraints>
               <ipxact:timingConstraint clockName="nope">100</ipxact:timingConstraint></ipxact:modeConstraints>
               <ipxact:mirroredModeConstraints>
               <ipxact:timingConstraint clockEdge="rise" clockName="clk">123.4567891</ipxact:timingConstraint>
               </ipxact:mirroredModeConstraints>)"))
        << false
        << QStringList{"Invalid value '100' in timing constraint in port clk.",
               "Invalid port name 'nope' referenced in timing constraint in port clk.",
               "Invalid value '123.457' in timing constraint in port clk."};
    QTest::newRow("timing constraint without an edge, which is the rising one")
        << document(wirePort("clk", R"(<ipxact:modeConstraints>
               <ipxact:timingConstraint clockName="clk">50</ipxact:timingConstraint></ipxact:modeConstraints>)"))
        << true << QStringList();
    // The value 99.9 is still accepted, so the name is the sole finding: CLK does not match the
    // port clk, as case counts here.
    QTest::newRow("timing constraint naming a port only")
        << document(wirePort("clk", R"(<ipxact:modeConstraints>
               <ipxact:timingConstraint clockEdge="fall" clockName="CLK">99.9</ipxact:timingConstraint>
               </ipxact:modeConstraints>)"))
        << false << QStringList{"Invalid port name 'CLK' referenced in timing constraint in port clk."};
    // Zero is rejected while the next row accepts 0.5; together with the rejected 100 this makes
    // both ends of the range exclusive.
    QTest::newRow("timing constraint at the lower bound")
        << document(wirePort("clk", R"(<ipxact:modeConstraints>
               <ipxact:timingConstraint clockEdge="fall" clockName="clk">0</ipxact:timingConstraint>
               </ipxact:modeConstraints>)"))
        << false << QStringList{"Invalid value '0' in timing constraint in port clk."};
    // A cell class and a cell function are each enough beside a strength, and "other" is accepted
    // as the name of a function.
    QTest::newRow("valid constraints")
        << document(wirePort("a", R"(<ipxact:modeConstraints>
               <ipxact:timingConstraint clockEdge="fall" clockName="a">0.5</ipxact:timingConstraint>)" +
               cellConstraint("ipxact:driveConstraint",
                   R"(cellStrength="median"><ipxact:cellClass>sequential</ipxact:cellClass>)") +
               cellConstraint("ipxact:loadConstraint",
                   R"(cellStrength="high"><ipxact:cellFunction other="other">other</ipxact:cellFunction>)") +
               "</ipxact:modeConstraints>"))
        << true << QStringList();
    // The messages name the port but not the specification, so the list can fix just their number
    // and order. The last specification is empty.
    QTest::newRow("cell specifications in their order")
        << document(wirePort("a", "<ipxact:modeConstraints>" +
               cellConstraint("ipxact:driveConstraint", R"(><ipxact:cellFunction>buf</ipxact:cellFunction>)") +
               cellConstraint("ipxact:loadConstraint",
                   R"(cellStrength="high"><ipxact:cellFunction other="myCell">other</ipxact:cellFunction>)") +
               "</ipxact:modeConstraints><ipxact:mirroredModeConstraints>" +
               cellConstraint("ipxact:driveConstraint", R"(>)") + "</ipxact:mirroredModeConstraints>"))
        << false
        << QStringList{"Unknown cell strength in cell specification in port a.",
               "Unknown cell strength in cell specification in port a.",
               "No class specified for cell specification in port a.",
               "No class specified for cell specification in port a."};
    // Findings follow the order initiative, kind, bus width, payload. For a custom kind the
    // message quotes the attribute, myKind, and not the element's text; the payload message names
    // no port.
    QTest::newRow("transactional port values")
        << document(transactionalPort(R"(<ipxact:initiative>sends</ipxact:initiative>
               <ipxact:kind custom="myKind">custom</ipxact:kind><ipxact:busWidth>3*</ipxact:busWidth>
               <ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType>
               <ipxact:payload><ipxact:name>gp</ipxact:name><ipxact:type>weird</ipxact:type></ipxact:payload>
               </ipxact:protocol>)"))
        << false
        << QStringList{"The transactional port initiative sends is invalid in port t.",
               "The transactional port kind myKind is invalid in port t.",
               "The transactional port bus width '3*' is invalid in port t.",
               "The payload type 'weird' is invalid."};
    // A custom attribute that itself says "custom" is accepted, whereas myKind in the row above is
    // not.
    QTest::newRow("valid transactional port")
        << document(transactionalPort(R"(<ipxact:initiative>both</ipxact:initiative>
               <ipxact:kind custom="custom">custom</ipxact:kind><ipxact:busWidth>8</ipxact:busWidth>)"))
        << true << QStringList();
}

void tst_AbstractionDefinitionValidator::judgesTheDefinition()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    AbstractionDefinitionReader reader;
    const QSharedPointer<AbstractionDefinition> definition =
        reader.createAbstractionDefinitionFrom(DocumentText::parse(xml));
    const AbstractionDefinitionValidator validator(&library_, parser_);

    // The entry put in beforehand must still come first afterwards: findErrorsIn() appends and
    // does not clear what its caller has collected.
    QVector<QString> errors{"earlier"};
    validator.findErrorsIn(errors, definition);
    QCOMPARE(QStringList(errors.toList()), QStringList{"earlier"} + messages);
    // In these rows a definition is valid exactly when it has no messages. The next test shows
    // that this does not hold for parameters.
    QCOMPARE(validator.validate(definition), valid);
}

// An unknown resolve word is reported by findErrorsIn() while validate() still accepts the
// definition, so an empty error list and a true result are not interchangeable.
void tst_AbstractionDefinitionValidator::parametersDecideByTheirValueOnly()
{
    const QByteArray badResolve = R"(<ipxact:parameters>
      <ipxact:parameter parameterId="p" resolve="bogus"><ipxact:name>p</ipxact:name><ipxact:value>8</ipxact:value>
      </ipxact:parameter></ipxact:parameters>)";
    const QByteArray noValue = R"(<ipxact:parameters>
      <ipxact:parameter parameterId="q"><ipxact:name>q</ipxact:name><ipxact:value></ipxact:value></ipxact:parameter>
      </ipxact:parameters>)";
    const AbstractionDefinitionValidator validator(&library_, parser_);
    AbstractionDefinitionReader reader;

    const QSharedPointer<AbstractionDefinition> resolved =
        reader.createAbstractionDefinitionFrom(DocumentText::parse(document(VALID_PORT, IDENTIFIER + BUS_TYPE, badResolve)));
    QVERIFY(validator.validate(resolved));
    QVector<QString> errors;
    validator.findErrorsIn(errors, resolved);
    QCOMPARE(errors, QVector<QString>{"Invalid resolve bogus specified for parameter p within " + CONTEXT});

    // This document has no ports either, which gives a second finding. The parameter's message
    // comes first, although parameters stand behind the ports in a document.
    const QSharedPointer<AbstractionDefinition> valueless =
        reader.createAbstractionDefinitionFrom(DocumentText::parse(document(QByteArray(), IDENTIFIER + BUS_TYPE, noValue)));
    QVERIFY(!validator.validate(valueless));
    // Needed because findErrorsIn() appends; the resolve message would otherwise still be in the
    // list.
    errors.clear();
    validator.findErrorsIn(errors, valueless);
    QCOMPARE(errors, QVector<QString>({"No value specified for parameter q within " + CONTEXT,
                         "Abstraction definition must define at least one port."}));
}

// Built in code, so that no XML parsing has a say in what becomes of the spaces. The name is two
// spaces; with the one before and the one after it, the message has four in a row.
void tst_AbstractionDefinitionValidator::blankNamesAreQuotedAsTheyStand()
{
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "v", "l", "n", "1"));
    definition->setBusType(VLNV(VLNV::BUSDEFINITION, "v", "l", "bus", "1"));
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName("  ");
    // Without a wire the port would also be reported for having neither part.
    port->setWire(QSharedPointer<WireAbstraction>(new WireAbstraction()));
    definition->getLogicalPorts()->append(port);

    const AbstractionDefinitionValidator validator(&library_, parser_);
    QVERIFY(!validator.validate(definition));
    QVector<QString> errors;
    validator.findErrorsIn(errors, definition);
    QCOMPARE(errors, QVector<QString>{"Port name    is invalid."});
}

// Defines main() with a core application, so the test needs no display. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_AbstractionDefinitionValidator)

#include "tst_AbstractionDefinitionValidator.moc"
