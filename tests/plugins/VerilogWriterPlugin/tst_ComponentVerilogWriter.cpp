/*
 * Checks the Verilog text written for one component, first as exact strings and then by giving it
 * to iverilog and verilator. The path is the same in most tests: fixture helpers build a
 * Component, formatted() turns it into a MetaComponent, and render() writes the module to a
 * string. fullText() puts the file header in front for the tests that need a whole file. The
 * strings are compared character by character, so a change in column width, blank line or port
 * order in the writer shows up here. The tests share no state: each builds its own documents and
 * models.
 */
#include "ComponentFixture.h"
#include "VerilogTools.h"

#include <plugins/VerilogWriterPlugin/ComponentVerilogWriter.h>
#include <plugins/VerilogWriterPlugin/MetaComponent.h>
#include <plugins/VerilogWriterPlugin/TextBodyWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogHeaderWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogSyntax.h>
#include <plugins/VerilogWriterPlugin/VerilogWireWriter.h>

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace ComponentFixture;

// Lets the data table carry component pointers: addColumn and QFETCH pass their values through
// Qt's meta type system.
Q_DECLARE_METATYPE(QSharedPointer<Component>)

class tst_ComponentVerilogWriter : public QObject
{
    Q_OBJECT

private slots:
    void emptyComponent();
    void busComponent();
    void moduleParametersWithHeader();
    void declaresOnlyWrittenPorts();
    void nullModelWritesNothing();
    void keptTextSurvivesRegeneration();
    void realToolsAccept_data();
    void realToolsAccept();
};

namespace
{
// Built when first used: the constant it comes from lives in another translation unit.
QString warningLine()
{
    return "// " + VerilogSyntax::overwriteWarningLine + "\n";
}

// Adds things in another order than they are expected to be written. DEPTH stands before the WIDTH
// it is computed from, bus_b before bus_a and data_out before data_in, while busComponent()
// expects each of these pairs the other way round. Keep the order here unsorted, or that test no
// longer shows that the output is sorted.
QSharedPointer<Component> makeBusComponent()
{
    QSharedPointer<Component> document = component();
    QSharedPointer<Parameter> depth = parameter("DEPTH", "id_d", "id_w * 2");
    QSharedPointer<Parameter> width = parameter("WIDTH", "id_w", "8");
    width->setAttribute("dataType", "integer");
    width->setDescription("Data width.\nIn bits.");
    // The parameter without a name has no line in the expected module.
    document->getParameters()->append({depth, width, parameter(QString(), "id_nameless", "3")});

    addPort(document, "clk", DirectionTypes::IN);
    addPort(document, "data_out", DirectionTypes::OUT, "id_w - 1", "0");
    addPort(document, "data_in", DirectionTypes::IN, "id_w - 1", "0")->setDescription("Input data.");
    addPort(document, "ready", DirectionTypes::OUT);
    addPort(document, "p", DirectionTypes::PHANTOM);
    addTransactionalPort(document, "t");
    // The phantom port p belongs to bus_b, yet only ready is expected under that interface.
    addInterface(document, "bus_b", {"ready", "p"});
    addInterface(document, "bus_a", {"data_out", "data_in"});

    QSharedPointer<RemapState> state = QSharedPointer<RemapState>::create("S1");
    QSharedPointer<RemapPort> remapPort = QSharedPointer<RemapPort>::create("clk");
    remapPort->setValue("1");
    state->getRemapPorts()->append(remapPort);
    // No port is called "missing", so the condition of S1 is expected to hold the clk term alone:
    // (clk == 1).
    state->getRemapPorts()->append(QSharedPointer<RemapPort>::create("missing"));
    document->getRemapStates()->append(state);
    return document;
}

QSharedPointer<MetaComponent> formatted(QSharedPointer<Component> document)
{
    // The first argument and the view are null, so the model rests on the component alone and the
    // module takes the component's name.
    QSharedPointer<MetaComponent> model =
        QSharedPointer<MetaComponent>::create(nullptr, document, QSharedPointer<View>());
    format(*model);
    return model;
}

// The module with the kept texts as a component generated alone gets them.
QString render(QSharedPointer<MetaComponent> model, const QString& implementation = QString(),
               const QString& postModule = QString(), bool keptText = true)
{
    ComponentVerilogWriter writer(model, false);
    // Without the two body writers the module has no warning line either, which the second
    // comparison in emptyComponent() shows.
    if (keptText)
    {
        writer.setImplementation(QSharedPointer<TextBodyWriter>::create(implementation));
        writer.setPostModule(QSharedPointer<TextBodyWriter>::create(postModule));
    }
    QString output;
    QTextStream stream(&output);
    writer.write(stream);
    stream.flush();
    return output;
}

// The header carries the current date and time, so a caller that compares the whole text has to
// mask them first, as moduleParametersWithHeader() does.
QString fullText(QSharedPointer<MetaComponent> model, const QString& implementation, const QString& postModule)
{
    QString output;
    QTextStream stream(&output);
    VerilogHeaderWriter(model->getComponent()->getVlnv(), "/lib/chip.xml", "tester",
                        model->getComponent()->getDescription(), "1.0", "2.0d")
        .write(stream, model->getModuleName() + ".v", QDateTime::currentDateTime());
    return output + render(model, implementation, postModule);
}
}

void tst_ComponentVerilogWriter::emptyComponent()
{
    // With no ports and no parameters both lists vanish and the head closes on its own line.
    QCOMPARE(render(formatted(component())), "module chip();\n\n" + warningLine() + "endmodule\n");
    QCOMPARE(render(formatted(component()), QString(), QString(), false), QString("module chip();\n\nendmodule\n"));
}

void tst_ComponentVerilogWriter::busComponent()
{
    // References by id come out as names: "id_w * 2" becomes WIDTH*2, since id_w is the id of
    // WIDTH. A description with two lines continues as a comment on the next line, and the last
    // parameter and the last port have no comma.
    const QString expected =
        "module chip #(\n"
        "    parameter integer                      WIDTH            = 8,    // Data width.\n"
        "    // In bits.\n"
        "    parameter                              DEPTH            = WIDTH*2\n"
        ") (\n"
        "    // Interface: bus_a\n"
        "    // Input data.\n"
        "    input          [WIDTH-1:0]          data_in,    // Input data.\n"
        "    output         [WIDTH-1:0]          data_out,\n"
        "\n"
        "    // Interface: bus_b\n"
        "    output                              ready,\n"
        "\n"
        "    // These ports are not in any interface\n"
        "    input                               clk\n"
        ");\n"
        "\n"
        "    // Remap states:\n"
        "    `define S1 (clk == 1)\n"
        "\n"
        + warningLine() +
        "    assign data_out = data_in;\n"
        "endmodule\n"
        "// tail";
    // The tail follows endmodule exactly as given, so the text ends without a line break here.
    QCOMPARE(render(formatted(makeBusComponent()), "    assign data_out = data_in;\n", "// tail"), expected);
}

// Formatted as the generation of a component alone does it, through the view's instantiation.
void tst_ComponentVerilogWriter::moduleParametersWithHeader()
{
    QSharedPointer<Component> document = component();
    document->setDescription("UART core.\nSecond line.");
    document->getParameters()->append(parameter("WIDTH", "id_w", "8"));
    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create("inst");
    // This name, and not the component's name chip, is expected both in the header's file name and
    // in the module line.
    instantiation->setModuleName("uart");
    QSharedPointer<ModuleParameter> divider = QSharedPointer<ModuleParameter>::create();
    divider->setName("DIV");
    divider->setValueId("id_div");
    // A module parameter may refer to a component parameter by id: the value comes out as WIDTH*4,
    // and WIDTH is declared before DIV.
    divider->setValue("id_w * 4");
    divider->setAttribute("dataType", "integer");
    instantiation->getModuleParameters()->append(divider);
    document->getComponentInstantiations()->append(instantiation);
    QSharedPointer<View> view = QSharedPointer<View>::create("rtl");
    view->setComponentInstantiationRef("inst");
    document->getViews()->append(view);
    addPort(document, "tx", DirectionTypes::OUT);
    addPort(document, "rx", DirectionTypes::IN, "id_w - 1", "0");

    QSharedPointer<MetaComponent> model = QSharedPointer<MetaComponent>::create(nullptr, document, view);
    model->formatComponent();
    QString text = fullText(model, QString(), QString());
    // The patterns ask for two-digit fields and a four-digit year. A date or time in another form
    // stays unmasked, and the comparison then fails.
    text.replace(QRegularExpression("date : \\d\\d\\.\\d\\d\\.\\d{4}\n"), "date : <date>\n");
    text.replace(QRegularExpression("time : \\d\\d:\\d\\d:\\d\\d\n"), "time : <time>\n");

    const QString rule = "//" + QString(77, '-') + "\n";
    // The blanks are counted out to show the columns. Parameter names start 39 characters after
    // the indent (9 + 30 for "parameter", 17 + 22 for "parameter integer") and are padded to 16 (5
    // + 11, 3 + 13). Port names start 36 after it: 5 + 10 + 11 + 10 for rx and 6 + 30 for tx.
    const QString expected = rule +
        "// File          : uart.v\n"
        "// Creation date : <date>\n"
        "// Creation time : <time>\n"
        "// Description   : UART core.\n"
        "//                 Second line.\n"
        "// Created by    : tester\n"
        "// Tool : Corvena 1.0\n"
        "// Plugin : Verilog generator 2.0d\n"
        "// This file was generated based on IP-XACT component corvena.org:ip:chip:1.0\n"
        "// whose XML file is /lib/chip.xml\n"
        + rule + "\n"
        "module uart #(\n"
        "    parameter" + QString(30, ' ') + "WIDTH" + QString(11, ' ') + " = 8,\n"
        "    parameter integer" + QString(22, ' ') + "DIV" + QString(13, ' ') + " = WIDTH*4\n"
        ") (\n"
        "    // These ports are not in any interface\n"
        "    input" + QString(10, ' ') + "[WIDTH-1:0]" + QString(10, ' ') + "rx,\n"
        "    output" + QString(30, ' ') + "tx\n"
        ");\n"
        "\n"
        + warningLine() +
        "endmodule\n";
    QCOMPARE(text, expected);
}

void tst_ComponentVerilogWriter::declaresOnlyWrittenPorts()
{
    // Of the three ports only a is written, and it has no comma, because separators must count the
    // written ports and not those of the component.
    QSharedPointer<Component> document = component();
    addPort(document, "a", DirectionTypes::IN);
    addPort(document, "p", DirectionTypes::PHANTOM);
    addTransactionalPort(document, "t");
    QSharedPointer<RemapState> lonely = QSharedPointer<RemapState>::create("S2");
    lonely->getRemapPorts()->append(QSharedPointer<RemapPort>::create("missing"));
    document->getRemapStates()->append(lonely);

    QSharedPointer<MetaComponent> model = formatted(document);
    const QString module = "module chip(\n"
                           "    // These ports are not in any interface\n"
                           "    input                               a\n"
                           ");\n"
                           "\n";
    // The one remap port of S2 names no port of the component, so the macro is defined without a
    // condition.
    QCOMPARE(render(model), module + "    // Remap states:\n    `define S2\n\n" + warningLine() + "endmodule\n");

    // A design level keeps no body: no remap section and no warning line, but its body writers.
    ComponentVerilogWriter level(model, false);
    // The pair holds the left and right bounds, which gives [7:0].
    level.add(QSharedPointer<VerilogWireWriter>::create("w", qMakePair(QString("7"), QString("0"))));
    QString output;
    QTextStream stream(&output);
    level.write(stream);
    stream.flush();
    QCOMPARE(output, module + "    wire [7:0]  w;\n\nendmodule\n");
}

void tst_ComponentVerilogWriter::nullModelWritesNothing()
{
    // Neither a null model nor a model around a null component may give a partial module: not even
    // the warning line or endmodule appears, although render() sets both body writers.
    QCOMPARE(render(QSharedPointer<MetaComponent>()), QString());
    QCOMPARE(render(QSharedPointer<MetaComponent>::create(nullptr, QSharedPointer<Component>(),
                                                          QSharedPointer<View>())),
             QString());
}

// Generate, add a body and a tail, then generate twice more from what the file holds.
void tst_ComponentVerilogWriter::keptTextSurvivesRegeneration()
{
    QSharedPointer<MetaComponent> model = formatted(makeBusComponent());
    // Puts the word endmodule into the header comment, ahead of the module. Extraction must not
    // take it for the end of the module.
    model->getComponent()->setDescription("Holds the word endmodule.");

    QString body;
    QString tail;
    QString text = fullText(model, body, tail);
    // Blank lines, trailing blanks and a last line without a break are part of the sample, so
    // trimming or adding a single character fails the exact comparisons below.
    const QString addedBody = "    assign data_out = data_in;\n\n    // end of body  \n";
    const QString addedTail = "// after the module\n\n  // more\n\n  ";
    text.replace(warningLine() + "endmodule\n", warningLine() + addedBody + "endmodule\n" + addedTail);

    // The second round reads what the first one generated. A line break gained or lost at each
    // generation would therefore show.
    for (int round = 0; round < 2; ++round)
    {
        QString error;
        QVERIFY2(VerilogSyntax::extractUserText(text, body, tail, error), qPrintable(error));
        QCOMPARE(body, addedBody);
        QCOMPARE(tail, addedTail);
        text = fullText(model, body, tail);
        QVERIFY(text.endsWith(warningLine() + addedBody + "endmodule\n" + addedTail));
    }
}

void tst_ComponentVerilogWriter::realToolsAccept_data()
{
    QTest::addColumn<QSharedPointer<Component>>("document");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("postModule");

    QTest::newRow("empty component") << component() << QString() << QString();
    // The body drives both outputs and uses data_in, clk and DEPTH, since verilator with -Wall
    // reports undriven and unused signals and this test accepts no output.
    QTest::newRow("bus component with a tail") << makeBusComponent()
        << "    assign data_out = data_in;\n    assign ready = clk && (DEPTH != 0);\n" << "// tail";

    // std_logic_vector is a VHDL type that the Verilog tools do not know, so the row passes only
    // if the writer leaves the type name out.
    QSharedPointer<Component> vhdlTyped = component("typed");
    addPort(vhdlTyped, "a", DirectionTypes::IN, "7", "0")->setTypeName("std_logic_vector");
    addPort(vhdlTyped, "b", DirectionTypes::OUT, "7", "0")->setTypeName("std_logic_vector");
    QTest::newRow("mended: VHDL-typed ports") << vhdlTyped << "    assign b = a;\n" << QString();
}

void tst_ComponentVerilogWriter::realToolsAccept()
{
    QFETCH(QSharedPointer<Component>, document);
    QFETCH(QString, body);
    QFETCH(QString, postModule);

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }

    QSharedPointer<MetaComponent> model = formatted(document);
    QTemporaryDir folder;
    // The file is named after the module because verilator's -Wall also warns when the two differ.
    const QString path = folder.filePath(model->getModuleName() + ".v");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(fullText(model, body, postModule).toUtf8());
    // Closing writes out the buffered text before the tools open the file.
    file.close();

    QStringList lintArguments = {"--lint-only", "-Wall"};
    if (!postModule.isEmpty())
    {
        // The kept text after the module is written without a final line break.
        lintArguments << "-Wno-EOFNEWLINE";
    }
    // Both runs only check the source: "-t null" makes iverilog generate no code, and --lint-only
    // does the same for verilator.
    const QList<QPair<QString, QStringList>> runs = {
        {"iverilog", {"-g2005", "-t", "null", path}},
        {"verilator", lintArguments << path}};
    for (const auto& run : runs)
    {
        const VerilogTools::Result result = VerilogTools::run(run.first, run.second, folder.path());
        QVERIFY(result.finished);
        // A warning fails the test too: the exit code must be 0 and the tool must print nothing
        // but blanks.
        QVERIFY2(result.exitCode == 0 && result.output.trimmed().isEmpty(), qPrintable(run.first + ": " + result.output));
    }
}

QTEST_GUILESS_MAIN(tst_ComponentVerilogWriter)
#include "tst_ComponentVerilogWriter.moc"
