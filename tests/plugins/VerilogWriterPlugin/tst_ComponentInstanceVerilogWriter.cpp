/*
 * Checks the Verilog text written for one component instance: its parameter block, the grouping of
 * its ports and the value connected to each, plus the line written for an interconnection. A test
 * builds a component with the fixture's helpers, wraps it in a MetaInstance named u1, may attach
 * wires to its ports, and compares the whole rendered text, blanks and line ends included. Ports,
 * parameters and views have to be in the component before the instance is made from it, and wires
 * have to be attached before rendering.
 */
#include "ComponentFixture.h"

#include <plugins/VerilogWriterPlugin/ComponentInstanceVerilogWriter.h>
#include <plugins/VerilogWriterPlugin/InterfaceDirectionNameSorter.h>
#include <plugins/VerilogWriterPlugin/MetaInstance.h>
#include <plugins/VerilogWriterPlugin/MetaInterconnection.h>
#include <plugins/VerilogWriterPlugin/MetaWire.h>
#include <plugins/VerilogWriterPlugin/VerilogInterconnectionWriter.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>

#include <QTextStream>
#include <QtTest>

using namespace ComponentFixture;

class tst_ComponentInstanceVerilogWriter : public QObject
{
    Q_OBJECT

private slots:
    void interfaceGroups();
    void parameterBlock_data();
    void parameterBlock();
    void unconnectedPorts();
    void inoutConnection_data();
    void inoutConnection();
    void withoutPorts_data();
    void withoutPorts();
    void interconnectionLine();
};

namespace
{
// The instance refers to the component by the component's own VLNV and is parsed at once, so the
// caller gets a model whose ports can be looked up. The parameter finder and the list of element
// values are null, so no values are passed in from outside the component.
QSharedPointer<MetaInstance> instanceOf(QSharedPointer<Component> component,
                                        QSharedPointer<View> view = QSharedPointer<View>())
{
    QSharedPointer<MetaInstance> model = QSharedPointer<MetaInstance>::create(nullptr, nullptr, component, view);
    model->parseInstance(QSharedPointer<ComponentInstance>::create(
                             "u1", QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv())),
                         QSharedPointer<ParameterFinder>(),
                         QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>());
    return model;
}

// Puts the assignment on the outer side of the instance's port. The port has to exist in the
// instance, because the pointer looked up by name is used straight away. Without a wire argument
// each call makes a new wire, so two such calls never join two ports; an explicit null pointer
// gives an assignment that has no wire.
QSharedPointer<MetaPortAssignment> assignTo(QSharedPointer<MetaInstance> instance, const QString& port,
                                           QSharedPointer<MetaWire> wire = QSharedPointer<MetaWire>::create())
{
    QSharedPointer<MetaPortAssignment> assignment = QSharedPointer<MetaPortAssignment>::create();
    assignment->wire = wire;
    insertAssignment(instance->getPorts()->value(port)->upperAssignments, "L", assignment);
    return assignment;
}

QString rendered(QSharedPointer<MetaInstance> instance)
{
    QString text;
    QTextStream stream(&text);
    ComponentInstanceVerilogWriter(instance, QSharedPointer<InterfaceDirectionNameSorter>::create(), false)
        .write(stream);
    // The stream may buffer, so it is flushed before the string is returned.
    stream.flush();
    return text;
}

// Gives one expected connection without its comma or closing bracket. The name is padded to 20
// characters, so "clk" is followed by 17 blanks before the bracket; a longer name is not cut.
QString connection(const QString& port, const QString& value)
{
    return "        ." + port.leftJustified(20) + "(" + value + ")";
}
}

// The port d is added first but expected last, since ports that belong to an interface come before
// the rest. The phantom port p gets no line at all. The wires are given no name here, and the
// connections are expected as instance name, underscore and port name, such as u1_clk.
void tst_ComponentInstanceVerilogWriter::interfaceGroups()
{
    QSharedPointer<Component> document = component("m");
    addPort(document, "d", DirectionTypes::OUT);
    addPort(document, "clk", DirectionTypes::IN);
    addPort(document, "p", DirectionTypes::PHANTOM);
    addInterface(document, "clk_if", {"clk"});
    QSharedPointer<MetaInstance> instance = instanceOf(document);
    assignTo(instance, "clk");
    assignTo(instance, "d");

    QCOMPARE(rendered(instance), QString("    m u1(\n"
                                         "        // Interface: clk_if\n"
                                         + connection("clk", "u1_clk") + ",\n"
                                         "        // These ports are not in any interface\n"
                                         + connection("d", "u1_d") + ");\n"));
}

// Parameters written "name:resolve:value", module parameters of the view's instantiation with a
// "*" in front.
void tst_ComponentInstanceVerilogWriter::parameterBlock_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("expected");

    // All rows share this ending: the component's one port is an unconnected input without a
    // default, which is tied to 0.
    const QString ports = "        // These ports are not in any interface\n" + connection("a", "0") + ");\n";
    QTest::newRow("user and generated values, others left out")
        << QStringList{"WIDTH:user:8", "DEPTH:immediate:4", "SEED:generated:3"}
        << "    m #(\n        .WIDTH               (8),\n        .SEED                (3))\n    u1(\n" + ports;
    // The instance name carries its own four blanks of indentation. With a parameter block it
    // starts a new line; without one it follows "m " directly, which makes five blanks between the
    // two names.
    QTest::newRow("no entry, still indented name") << QStringList{"DEPTH:immediate:4"}
        << "    m     u1(\n" + ports;
    // The name has 26 characters, more than the 20 of the column, so the bracket follows it
    // without a blank.
    QTest::newRow("long names are not cut") << QStringList{"A_VERY_LONG_PARAMETER_NAME:user:1"}
        << "    m #(\n        .A_VERY_LONG_PARAMETER_NAME(1))\n    u1(\n" + ports;
    // Mended: a module written by hand declares its module parameters and no other; tools refuse
    // to set a parameter that the module lacks, or one name twice.
    QTest::newRow("mended: only the module parameters of an instantiation that has some")
        << QStringList{"COUNT:user:16", "*WIDTH:generated:16"}
        << "    m #(\n        .WIDTH               (16))\n    u1(\n" + ports;
    // The name is both a component parameter and a module parameter, and must still give a single
    // entry.
    QTest::newRow("mended: a name set once") << QStringList{"WIDTH:user:8", "*WIDTH:generated:8"}
        << "    m #(\n        .WIDTH               (8))\n    u1(\n" + ports;
}

void tst_ComponentInstanceVerilogWriter::parameterBlock()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, expected);

    QSharedPointer<Component> document = component("m");
    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create("inst");
    for (QString text : parameters)
    {
        const bool isModuleParameter = text.startsWith('*');
        // This removes every star in the text, not just the leading one, so a row's value cannot
        // contain a star itself.
        text.remove('*');
        QSharedPointer<ModuleParameter> parameter = QSharedPointer<ModuleParameter>::create();
        parameter->setName(text.section(':', 0, 0));
        // The suffix keeps the ids apart when a row uses one name for both kinds: WIDTH gives
        // id_WIDTH and id_WIDTH_module.
        parameter->setValueId("id_" + text.section(':', 0, 0) + (isModuleParameter ? "_module" : ""));
        // Takes everything after the second colon, so a value may contain colons.
        parameter->setValue(text.section(':', 2));
        parameter->setValueResolve(text.section(':', 1, 1));
        if (isModuleParameter)
        {
            instantiation->getModuleParameters()->append(parameter);
        }
        else
        {
            // The component's list gets a plain Parameter copied from the parsed values, while the
            // instantiation above keeps the ModuleParameter object itself.
            document->getParameters()->append(QSharedPointer<Parameter>::create(*parameter));
        }
    }
    addPort(document, "a", DirectionTypes::IN);
    QSharedPointer<View> view;
    // Only rows with a starred parameter get a view; the others are rendered with a null one. The
    // view finds its instantiation by name, so the reference has to match the "inst" given above.
    if (!instantiation->getModuleParameters()->isEmpty())
    {
        document->getComponentInstantiations()->append(instantiation);
        view = QSharedPointer<View>::create("rtl");
        view->setComponentInstantiationRef("inst");
        document->getViews()->append(view);
    }

    QCOMPARE(rendered(instanceOf(document, view)), expected);
}

// Evaluated, a missing default is 0 as well.
void tst_ComponentInstanceVerilogWriter::unconnectedPorts()
{
    QSharedPointer<Component> document = component("m");
    // No port gets a wire in this test. Only the input falls back on its default, with 2 + 3
    // written as 5; the output's default of 1 is ignored and its brackets stay empty, like those
    // of the inout.
    addPort(document, "i", DirectionTypes::IN)->setDefaultValue("2 + 3");
    addPort(document, "o", DirectionTypes::OUT)->setDefaultValue("1");
    addPort(document, "b", DirectionTypes::INOUT);

    QCOMPARE(rendered(instanceOf(document)), QString("    m u1(\n"
                                                     "        // These ports are not in any interface\n"
                                                     + connection("i", "5") + ",\n"
                                                     + connection("o", "") + ",\n"
                                                     + connection("b", "") + ");\n"));
}

// The top port is written "name[left:right]" with the physical bounds of its assignment on the
// wire; none means the wire reaches no top port.
void tst_ComponentInstanceVerilogWriter::inoutConnection_data()
{
    QTest::addColumn<QString>("topPort");
    QTest::addColumn<QString>("physical");
    QTest::addColumn<bool>("topOnWire");
    QTest::addColumn<QString>("expected");

    // The connection names the top port directly, with the bounds of the assignment and not those
    // of the port: 3:3 on a port of 7:0 shrinks to the single index [3].
    QTest::newRow("one bit of a vector") << "7:0" << "3:3" << true << "io[3]";
    QTest::newRow("slice") << "7:0" << "7:4" << true << "io[7:4]";
    QTest::newRow("scalar") << "0:0" << "0:0" << true << "io";
    // With no top port to name, the wire's own name is used.
    QTest::newRow("no top port") << "" << "" << false << "bus_io";
    // The wire lists the top port, but that port's assignment leads to a different wire. The
    // brackets then stay empty, and the wire's name does not step in.
    QTest::newRow("top port on another wire") << "7:0" << "7:0" << false << "";
}

void tst_ComponentInstanceVerilogWriter::inoutConnection()
{
    QFETCH(QString, topPort);
    QFETCH(QString, physical);
    QFETCH(bool, topOnWire);
    QFETCH(QString, expected);

    QSharedPointer<Component> document = component("m");
    addPort(document, "b", DirectionTypes::INOUT, "7", "0");
    QSharedPointer<MetaInstance> instance = instanceOf(document);
    QSharedPointer<MetaWire> wire = QSharedPointer<MetaWire>::create();
    wire->name = "bus_io";
    // The port first gets an assignment with a null wire, which the writer has to cope with; the
    // expected value comes from the assignment with the real wire that follows.
    assignTo(instance, "b", QSharedPointer<MetaWire>());
    assignTo(instance, "b", wire);

    QSharedPointer<MetaPort> top;
    if (!topPort.isEmpty())
    {
        top = QSharedPointer<MetaPort>::create();
        top->port = QSharedPointer<Port>::create("io", DirectionTypes::INOUT);
        top->vectorBounds = qMakePair(topPort.section(':', 0, 0), topPort.section(':', 1));
        QSharedPointer<MetaPortAssignment> assignment = QSharedPointer<MetaPortAssignment>::create();
        assignment->wire = topOnWire ? wire : QSharedPointer<MetaWire>::create();
        assignment->physicalBounds = qMakePair(physical.section(':', 0, 0), physical.section(':', 1));
        insertAssignment(top->lowerAssignments, "L", assignment);
        // Port and wire have to refer to each other: the wire lists the port, and the port's
        // assignment holds the bounds that are written.
        wire->hierarchicalPorts.append(top);
    }

    QCOMPARE(rendered(instance), QString("    m u1(\n        // These ports are not in any interface\n"
                                         + connection("b", expected) + ");\n"));

    // The top port belongs to no instance that would drop its assignments, and so its wire.
    if (top)
    {
        // Cleared only after the comparison, because rendering reads these assignments. It undoes
        // the ring from port to assignment to wire and back to the port.
        top->lowerAssignments.clear();
    }
}

void tst_ComponentInstanceVerilogWriter::withoutPorts_data()
{
    QTest::addColumn<bool>("phantom");
    QTest::newRow("no ports") << false;
    QTest::newRow("only phantom ports") << true;
}

void tst_ComponentInstanceVerilogWriter::withoutPorts()
{
    QFETCH(bool, phantom);

    QSharedPointer<Component> document = component("m");
    if (phantom)
    {
        addPort(document, "p", DirectionTypes::PHANTOM);
    }
    // A phantom port counts as no port here: the brackets close on the same line, without the
    // heading for ports outside interfaces.
    QCOMPARE(rendered(instanceOf(document)), QString("    m u1();\n"));
}

void tst_ComponentInstanceVerilogWriter::interconnectionLine()
{
    QSharedPointer<MetaInterconnection> interconnection = QSharedPointer<MetaInterconnection>::create();
    // Nothing but the name is set. The expected line then starts with five blanks, one more than
    // the indentation of an instance.
    interconnection->name = "bus1";
    QString text;
    QTextStream stream(&text);
    VerilogInterconnectionWriter(interconnection).write(stream);
    stream.flush();
    QCOMPARE(text, QString("     bus1();\n"));
}

// Supplies a main function that needs no display. The moc output is included below it because the
// test class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(tst_ComponentInstanceVerilogWriter)
#include "tst_ComponentInstanceVerilogWriter.moc"
