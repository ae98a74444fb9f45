#include "ComponentFixture.h"
#include "HierarchyFixture.h"
#include "library/LibraryFixture.h"
#include "support/FakeLibrary.h"

#include <plugins/VerilogWriterPlugin/GenerationInput.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/MetaDesign.h>
#include <plugins/VerilogWriterPlugin/MetaComponent.h>
#include <plugins/VerilogWriterPlugin/VerilogDocument.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterFactory.h>

#include <common/Utils.h>

#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>

#include <QtTest>

using namespace ComponentFixture;

class tst_VerilogWriterFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newComponentAlone();
    void keptTextSurvivesRegeneration();
    void unreadableExistingFile();
    void namesWrittenInLegalForms_data();
    void namesWrittenInLegalForms();
    void namesOfTheUserDeclaredTwice();
    void remapStatesInDefines();

private:
    QSharedPointer<GenerationOutput> output(QSharedPointer<Component> component);

    QTemporaryDir settings_;
    QTemporaryDir folder_;
    MessagePasser messages_;
    QStringList errors_;
    QStringList notices_;
    bool writerFlag_ = false;
};

void tst_VerilogWriterFactory::initTestCase()
{
    LibraryFixture::useTemporarySettings(settings_.path());
    connect(&messages_, &MessagePasser::errorMessage, this, [this](const QString& text) { errors_.append(text); });
    connect(&messages_, &MessagePasser::noticeMessage, this, [this](const QString& text) { notices_.append(text); });
}

void tst_VerilogWriterFactory::init()
{
    errors_.clear();
    notices_.clear();
    QSettings().setValue("General/Username", "alice");
}

QSharedPointer<GenerationOutput> tst_VerilogWriterFactory::output(QSharedPointer<Component> component)
{
    FakeLibrary library;
    library.add(component);
    VerilogWriterFactory factory(&library, &messages_, &writerFlag_, "3.1", "2.0d");
    auto model = QSharedPointer<MetaComponent>::create(&messages_, component, QSharedPointer<View>());
    model->formatComponent();
    QSharedPointer<GenerationOutput> result = factory.createComponentOutput(folder_.path(), model);
    if (result)
    {
        result->writeContent();
    }
    return result;
}

void tst_VerilogWriterFactory::newComponentAlone()
{
    QSharedPointer<Component> chip = component("chip");
    chip->setDescription("A chip");
    addPort(chip, "clk", DirectionTypes::IN);

    QSharedPointer<GenerationOutput> document = output(chip);
    QVERIFY(document);
    QCOMPARE(document->fileName, QString("chip.v"));
    QCOMPARE(document->vlnvText, QString("corvena.org:ip:chip:1.0"));
    const QString content = document->content;
    for (const QString& line : QStringList{"// File          : chip.v", "// Description   : A chip", "// Created by    : alice",
             "// Tool : Corvena 3.1", "// Plugin : Verilog generator 2.0d",
             "// whose XML file is /library/corvena.org/ip/chip/1.0.xml"})
    {
        QVERIFY2(content.contains(line + QString("\n")), qPrintable(line));
    }
    QVERIFY(content.endsWith("    input                               clk\n);\n\n"
                             "// WARNING: EVERYTHING ON AND ABOVE THIS LINE MAY BE OVERWRITTEN BY CORVENA!!!\n"
                             "endmodule\n"));
    QVERIFY(errors_.isEmpty());

    // Mended: settings never saved signed the file with an empty name; the login name signs it,
    // as the settings page proposes it.
    QSettings().remove("General/Username");
    QVERIFY(!Utils::getCurrentUser().isEmpty());
    QVERIFY(output(chip)->content.contains("// Created by    : " + Utils::getCurrentUser() + "\n"));
    QSettings().setValue("General/Username", QString());
    QVERIFY(output(chip)->content.contains("// Created by    : \n"));
}

// Mended: the text after the module lost the blank line above it, and the line breaks at its end.
void tst_VerilogWriterFactory::keptTextSurvivesRegeneration()
{
    QSharedPointer<Component> chip = component("chip");
    addPort(chip, "q", DirectionTypes::OUT);
    const QString first = output(chip)->content;
    const QString body = "    // by hand\n    assign q = 1'b1;\n\n";
    QString edited = first;
    edited.insert(edited.lastIndexOf("endmodule"), body);
    edited += "\n// after the module\n\n";
    LibraryFixture::writeFile(folder_.filePath("chip.v"), edited.toLocal8Bit());

    const QString regenerated = output(chip)->content;
    QVERIFY(regenerated.endsWith("CORVENA!!!\n" + body + "endmodule\n\n// after the module\n\n"));
    LibraryFixture::writeFile(folder_.filePath("chip.v"), regenerated.toLocal8Bit());
    QCOMPARE(output(chip)->content.section('\n', 5), regenerated.section('\n', 5));
    QVERIFY(QFile::remove(folder_.filePath("chip.v")));
}

// Mended: the factory gave no document, and the run wrote nothing and said it was complete. The
// document now says which file is not written and why, which keeps the run from writing.
void tst_VerilogWriterFactory::unreadableExistingFile()
{
    LibraryFixture::writeFile(folder_.filePath("chip.v"), "module a(); endmodule\nmodule b(); endmodule\n");
    const QSharedPointer<GenerationOutput> document = output(component("chip"));
    QVERIFY(QFile::remove(folder_.filePath("chip.v")));
    QVERIFY(document);
    const QString refusal =
        "File " + folder_.filePath("chip.v") + " is not written: There was more than one module headers in the file!";
    QCOMPARE(errors_, QStringList{refusal});
    QCOMPARE(document->refusals, QStringList{refusal});

    // Without the file in the folder, nothing keeps the document from being written.
    QString error;
    QVERIFY(document->readKeptText(folder_.path(), error));
    QCOMPARE(document->refusals, QStringList());
}

void tst_VerilogWriterFactory::namesWrittenInLegalForms_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("notices");

    QTest::newRow("all legal") << QStringList{"clk", "_d$0"} << QStringList{" clk", " _d$0"} << QStringList();
    // Ports come in name order. Mended: a keyword was written as it stands, and refused; a name
    // of a digit first was written as it stands with an error.
    QTest::newRow("mended: keyword and digit ports") << QStringList{"wire", "1st", "ok"}
        << QStringList{"\\wire ", "\\1st ", " ok"}
        << QStringList{"1st is not a legal Verilog identifier; it is written as \\1st.",
                       "wire is a keyword of Verilog or SystemVerilog; it is written as the escaped identifier \\wire."};
    QTest::newRow("mended: keywords of Verilog-2005 and SystemVerilog")
        << QStringList{"genvar", "logic"} << QStringList{"\\genvar ", "\\logic "}
        << QStringList{"genvar is a keyword of Verilog or SystemVerilog; it is written as the escaped identifier \\genvar.",
                       "logic is a keyword of Verilog or SystemVerilog; it is written as the escaped identifier \\logic."};
}

void tst_VerilogWriterFactory::namesWrittenInLegalForms()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, written);
    QFETCH(QStringList, notices);

    QSharedPointer<Component> chip = component("chip");
    for (const QString& port : ports)
    {
        addPort(chip, port, DirectionTypes::IN);
    }
    QSharedPointer<GenerationOutput> document = output(chip);
    QVERIFY(document);
    QVERIFY(document->refusals.isEmpty());

    QCOMPARE(errors_, QStringList());
    QStringList expectedNotices;
    for (const QString& notice : notices)
    {
        expectedNotices.append("Component corvena.org:ip:chip:1.0: " + notice);
    }
    QCOMPARE(notices_, expectedNotices);
    for (const QString& name : written)
    {
        QVERIFY2(document->content.contains(QRegularExpression(QRegularExpression::escape(name) + "[,\n]")),
                 qPrintable(document->content));
    }
}

// The names of ports, parameters and instances are the user's: where two meet, the design level
// says so, and the generator's own wires keep clear of them.
void tst_VerilogWriterFactory::namesOfTheUserDeclaredTwice()
{
    QSharedPointer<Component> top = component("top");
    addPort(top, "u1", DirectionTypes::IN);
    top->getParameters()->append(parameter("u1", "id_u1", "1"));
    QSharedPointer<Design> design = HierarchyFixture::design("top_design");
    HierarchyFixture::addInstance(design, "u1", "leaf");
    HierarchyFixture::addAdHoc(design, "u1", {"u1.d"}, {"u1"});
    QSharedPointer<Component> leaf = component("leaf");
    addPort(leaf, "d", DirectionTypes::IN);
    FakeLibrary library;
    library.add(leaf);

    GenerationInput input;
    input.component = top;
    input.design = design;
    input.messages = &messages_;
    const QList<QSharedPointer<MetaDesign>> levels = MetaDesign::parseHierarchy(&library, input, QSharedPointer<View>());
    QCOMPARE(levels.size(), 1);
    VerilogWriterFactory factory(&library, &messages_, &writerFlag_, "3.1", "2.0d");
    QSharedPointer<GenerationOutput> document = factory.createDesignOutput(levels.first());
    document->writeContent();

    const QString twice = "Design corvena.org:ip:top_design:1.0: The name u1 is declared more than once in module top.";
    QCOMPARE(errors_, QStringList({twice, twice}));
    // Mended: the module that declares a name twice was written, and no tool takes it.
    QCOMPARE(document->refusals, QStringList({twice, twice}));
    QVERIFY(document->content.contains("    assign u1_d = u1;\n"));
    QVERIFY(!document->content.contains("wire        u1;"));
}

// Mended: a define held the state's name and the remap value as they stand, so that a blank cut
// the macro's name and a line break ended the define and put the rest of the value into the code;
// a value that is no expression is said to be so, and 0 stands for it. A preprocessor reads a
// quote in an escaped name as the start of a string: no define holds it.
void tst_VerilogWriterFactory::remapStatesInDefines()
{
    QSharedPointer<Component> chip = component("chip");
    addPort(chip, "mode", DirectionTypes::IN, "1", "0");
    addPort(chip, "q\"x", DirectionTypes::IN);
    auto state = QSharedPointer<RemapState>::create("boot mode");
    auto remapPort = QSharedPointer<RemapPort>::create("mode");
    remapPort->setValue("2'b01\rmodule injected; endmodule");
    state->getRemapPorts()->append(remapPort);
    chip->getRemapStates()->append(state);

    QSharedPointer<GenerationOutput> document = output(chip);
    QVERIFY(document->content.contains("    `define boot_mode (mode == 0)\n"));
    const QString invalid = "Component corvena.org:ip:chip:1.0: The value 2'b01\rmodule injected; endmodule of port "
                            "mode in remap state boot mode is no valid expression; 0 is used.";
    QCOMPARE(errors_, QStringList{invalid});
    QVERIFY(document->refusals.isEmpty());
    QCOMPARE(notices_.filter("Remap state"),
             QStringList{"Component corvena.org:ip:chip:1.0: Remap state boot mode is no legal macro name; it is "
                         "defined as boot_mode."});

    state->getRemapPorts()->append(QSharedPointer<RemapPort>::create("q\"x"));
    const QString refusal = "Component corvena.org:ip:chip:1.0: Remap state boot mode refers to port q\"x, whose name "
                            "no define can hold.";
    QCOMPARE(output(chip)->refusals, QStringList{refusal});
    QCOMPARE(errors_, QStringList({invalid, invalid, refusal}));
}

QTEST_GUILESS_MAIN(tst_VerilogWriterFactory)
#include "tst_VerilogWriterFactory.moc"
