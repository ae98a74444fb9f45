#include "HierarchyFixture.h"
#include "VerilogTools.h"
#include "library/LibraryFixture.h"

#include <plugins/VerilogWriterPlugin/GenerationEngine.h>
#include <plugins/VerilogWriterPlugin/GeneratorSettings.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/OutputFileList.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterFactory.h>
#include <plugins/VerilogWriterPlugin/ViewChoice.h>

#include <library/LibraryHandler.h>

#include <docmodel/component/FileSet.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>

#include <QtTest>

using namespace ComponentFixture;
using namespace HierarchyFixture;

// Documents written to break the generated Verilog, generated as from the tab: the leaf alone,
// then the top with its design. Every file that is written must be taken by iverilog and
// verilator, and a document that has no file they take writes nothing.
namespace
{
// Where a hostile text goes in a document; replaced in the written file by the text's XML form.
const QString MARK = QStringLiteral("@MARK@");

// What one press of the generator's button gave.
struct Run
{
    bool written = false;
    QString validation;
    QStringList errors;
    QStringList notices;
    QStringList outputs;
};

// A leaf with a flat view, and a top whose hierarchical view leads to a design that instantiates
// the leaf as u_leaf and joins its ports d and q to the top's ports of the same names.
struct Hierarchy
{
    QSharedPointer<Component> leaf = component("leaf");
    QSharedPointer<Component> top = component("top");
    QSharedPointer<Design> design = HierarchyFixture::design("top_design");
    QStringList views{"u_leaf=rtl"};

    Hierarchy()
    {
        addPort(leaf, "d", DirectionTypes::IN);
        addPort(leaf, "q", DirectionTypes::OUT);
        addRtlView(leaf, "leaf");
        addPort(top, "d", DirectionTypes::IN);
        addPort(top, "q", DirectionTypes::OUT);
        addHierarchicalView(top, "structure", "top_design", "top_cfg");
        addInstance(design, "u_leaf", "leaf");
        addAdHoc(design, "d_in", {"u_leaf.d"}, {"d"});
        addAdHoc(design, "q_out", {"u_leaf.q"}, {"q"});
    }
};

// The text's form in an XML file, as element text or attribute value; controls that no XML
// writer writes as they stand go as references, which readers take.
QString xmlForm(const QString& text)
{
    QString form;
    for (const QChar character : text)
    {
        form += character.unicode() < 0x20 || character.unicode() == 0x85 || QStringLiteral("&<>\"").contains(character)
            ? QStringLiteral("&#%1;").arg(character.unicode()) : QString(character);
    }
    return form;
}

// Every line that holds the payload holds it after the start of a comment.
QString codeFromText(const QString& content)
{
    for (const QString& line : content.split('\n'))
    {
        const int payload = line.indexOf("INJECTED");
        if (payload >= 0 && (line.indexOf("//") < 0 || line.indexOf("//") > payload))
        {
            return line;
        }
    }
    return QString();
}
}

class tst_GenerationEngineHostile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commentTexts_data();
    void commentTexts();
    void names_data();
    void names();
    void namesWithoutLegalForm_data();
    void namesWithoutLegalForm();
    void cyclicHierarchies_data();
    void cyclicHierarchies();
    void recursiveParameters_data();
    void recursiveParameters();
    void ranges_data();
    void ranges();
    void rangeWiderThanToolsTake_data();
    void rangeWiderThanToolsTake();
    void rangesAtTheEdgeOf64Bits_data();
    void rangesAtTheEdgeOf64Bits();
    void valuesThatDoNotEvaluate_data();
    void valuesThatDoNotEvaluate();
    void instancesOfOneNameWriteNothing();
    void namesEqualButForCaseStayTwo();
    void hostileValuesWriteNoCode_data();
    void hostileValuesWriteNoCode();

private:
    // Writes the documents into the library, with every mark in them replaced by the text.
    void writeLibrary(const Hierarchy& hierarchy, const QString& text = QString());
    // Generates the component as from its tab into the folder of the library, and writes; the
    // tab's model holds the text in its description and in those of its first port and its
    // parameters, as edits the user has not saved.
    Run generate(const QString& name, const QString& text = QString());
    // Empty when iverilog and verilator take the files of the runs.
    QString compile(const QStringList& files);
    QStringList writtenFiles() const;
    // The run wrote nothing and left the component in the library as it was.
    void verifyNothingWritten(const Run& run, const QString& name);

    QTemporaryDir folder_;
    QScopedPointer<LibraryHandler> handler_;
    GeneratorSettings generatorSettings_;
};

void tst_GenerationEngineHostile::init()
{
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
    LibraryFixture::setActiveLocations({folder_.path()});
    QSettings().remove("FileTypes");
    QSettings().setValue("General/Username", "tester");
    generatorSettings_ = GeneratorSettings();
}

void tst_GenerationEngineHostile::cleanup()
{
    handler_.reset();
}

void tst_GenerationEngineHostile::writeLibrary(const Hierarchy& hierarchy, const QString& text)
{
    const LibraryFolder library(folder_.path());
    writeBus(library);
    library.write(hierarchy.leaf);
    library.write(hierarchy.top);
    library.write(hierarchy.design);
    library.write(configuration("top_cfg", "top_design", hierarchy.views));
    for (const QString& name : QDir(folder_.path()).entryList({"*.xml"}))
    {
        const QString path = folder_.filePath(name);
        const QString content = QString::fromUtf8(LibraryFixture::readFile(path));
        LibraryFixture::writeFile(path, QString(content).replace(MARK, xmlForm(text)).toUtf8());
    }
    handler_.reset(new LibraryHandler);
    handler_->rescanLibrary();
}

Run tst_GenerationEngineHostile::generate(const QString& name, const QString& text)
{
    Run run;
    MessagePasser messages;
    connect(&messages, &MessagePasser::errorMessage, this, [&run](const QString& text) { run.errors.append(text); });
    connect(&messages, &MessagePasser::noticeMessage, this, [&run](const QString& text) { run.notices.append(text); });

    GenerationInput input;
    input.messages = &messages;
    input.component = handler_->getModel(vlnv(VLNV::COMPONENT, name)).dynamicCast<Component>();
    if (input.component.isNull())
    {
        run.errors.append(name + " is not in the library.");
        return run;
    }
    if (!text.isEmpty())
    {
        input.component->setDescription(text);
        input.component->getPorts()->first()->setDescription(text);
        for (const QSharedPointer<Parameter>& parameter : *input.component->getParameters())
        {
            parameter->setDescription(text);
        }
    }
    VerilogWriterFactory factory(handler_.data(), &messages, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(handler_.data(), &factory, input, &generatorSettings_);
    engine.parseDocuments();
    if (engine.getViewChoice()->getFileSetName().isEmpty())
    {
        engine.getViewChoice()->setFileSet("generated");
    }
    for (const QSharedPointer<GenerationOutput>& output : *engine.getOutputFileList()->getOutputs())
    {
        run.outputs.append(output->fileName);
    }
    run.written = engine.validate(run.validation) && engine.writeFiles();
    return run;
}

QString tst_GenerationEngineHostile::compile(const QStringList& files)
{
    QStringList paths;
    for (const QString& file : files)
    {
        paths.append(folder_.filePath(file));
    }
    return VerilogTools::compileAndLint("top", paths, folder_.path());
}

QStringList tst_GenerationEngineHostile::writtenFiles() const
{
    return QDir(folder_.path()).entryList({"*.v"});
}

// Mended: iverilog ends a line comment at a carriage return, so that a description put a module
// of its own into the design; every text goes into a comment whatever line breaks it holds.
void tst_GenerationEngineHostile::commentTexts_data()
{
    QTest::addColumn<QString>("separator");
    // No library reads a document with the controls of XML 1.0: the text comes from the tab.
    QTest::addColumn<bool>("inDocuments");

    QTest::newRow("carriage return") << "\r" << true;
    QTest::newRow("carriage return and line feed") << "\r\n" << true;
    QTest::newRow("line feed") << "\n" << true;
    QTest::newRow("vertical tab") << "\v" << false;
    QTest::newRow("form feed") << "\f" << false;
    QTest::newRow("next line") << QString(QChar(0x85)) << true;
    QTest::newRow("line separator") << QString(QChar(0x2028)) << true;
    QTest::newRow("paragraph separator") << QString(QChar(0x2029)) << true;
    QTest::newRow("end of a block comment") << " */ " << true;
    QTest::newRow("VHDL comment") << " -- " << true;
}

void tst_GenerationEngineHostile::commentTexts()
{
    QFETCH(QString, separator);
    QFETCH(bool, inDocuments);
    const QString text = "A plain component." + separator + "module injected; initial $display(\"INJECTED\"); endmodule";

    Hierarchy hierarchy;
    for (const QSharedPointer<Component>& component : {hierarchy.leaf, hierarchy.top})
    {
        component->setDescription(MARK);
        component->getPorts()->first()->setDescription(MARK);
        HierarchyFixture::addParameter(component, "WIDTH", "8", "user")->setDescription(MARK);
    }
    addInterface(hierarchy.leaf, "bus" + MARK, {"q"});
    hierarchy.design->getComponentInstances()->first()->setDescription(MARK);
    writeLibrary(hierarchy, inDocuments ? text : QString());
    QSettings().setValue("General/Username", text);

    const Run leaf = generate("leaf", text);
    const Run top = generate("top", text);
    QVERIFY2(leaf.written && top.written, qPrintable(leaf.validation + top.validation));
    QCOMPARE(writtenFiles(), QStringList({"leaf.v", "top.v"}));
    for (const QString& file : writtenFiles())
    {
        const QString content = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath(file)));
        QVERIFY2(content.contains("INJECTED"), qPrintable(content));
        QVERIFY2(codeFromText(content).isEmpty(), qPrintable(file + ": " + codeFromText(content)));
    }

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = compile(writtenFiles());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_GenerationEngineHostile::verifyNothingWritten(const Run& run, const QString& name)
{
    QVERIFY2(!run.written, qPrintable(run.outputs.join(' ')));
    QVERIFY2(run.validation.startsWith("<b>No file is written:</b>"), qPrintable(run.validation));
    QCOMPARE(writtenFiles(), QStringList());
    LibraryHandler reread;
    reread.rescanLibrary();
    const QSharedPointer<Component> saved = reread.getModel(vlnv(VLNV::COMPONENT, name)).dynamicCast<Component>();
    QVERIFY(saved);
    QVERIFY(saved->getFileSets()->isEmpty());
}

// Mended: a name that is no identifier was written as it stands, with an error, and the run
// wrote a file that no tool takes. Each is written in one legal form wherever it is used: as the
// leaf's port and parameter, as the parameter's name in the port's bounds, as the instance and
// as the top's port, and the log says so once for each.
void tst_GenerationEngineHostile::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    // The top's port is named after it with a suffix, which makes a keyword a plain name.
    QTest::addColumn<int>("topPortNotices");

    QTest::newRow("blank") << "a b" << "a_b" << 1;
    QTest::newRow("quotes and angle brackets") << "q\"u'o<te>" << "\\q\"u'o<te> " << 1;
    QTest::newRow("a digit first") << "1st" << "\\1st " << 1;
    QTest::newRow("letters beyond Latin-1") << QString::fromUtf8("данные") << "U0434U0430U043DU043DU044BU0435" << 1;
    QTest::newRow("a diacritic") << QString::fromUtf8("größe") << "groU00DFe" << 1;
    QTest::newRow("a grave accent, which starts a macro") << "a`b" << "a_b" << 1;
    QTest::newRow("keyword") << "reg" << "\\reg " << 0;
}

void tst_GenerationEngineHostile::names()
{
    QFETCH(QString, name);
    QFETCH(QString, written);

    Hierarchy hierarchy;
    HierarchyFixture::addParameter(hierarchy.leaf, name + "_w", "4", "user")->setValueId("id_width");
    addPort(hierarchy.leaf, name, DirectionTypes::IN, "id_width - 1", "0");
    addPort(hierarchy.top, name + "_top", DirectionTypes::IN, "3", "0");
    hierarchy.design->getComponentInstances()->first()->setInstanceName(name);
    hierarchy.design->getAdHocConnections()->clear();
    addAdHoc(hierarchy.design, "d_in", {name + ".d"}, {"d"});
    addAdHoc(hierarchy.design, "q_out", {name + ".q"}, {"q"});
    addAdHoc(hierarchy.design, "by_name", {name + "." + name}, {name + "_top"});
    hierarchy.views = QStringList{name + "=rtl"};
    writeLibrary(hierarchy);

    const Run leaf = generate("leaf");
    const Run top = generate("top");
    QVERIFY2(leaf.written && top.written, qPrintable(leaf.validation + top.validation));
    const QString content = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath("leaf.v")));
    const QRegularExpression use("[ (.]" + QRegularExpression::escape(written.trimmed()) + "[ ,;()\\[\n]");
    QVERIFY2(content.contains(use), qPrintable(content));

    // One notice a run for each name of each component, however often the name is written.
    const QString leafName = "Component corvena.org:ip:leaf:1.0: " + name + " is ";
    QCOMPARE(leaf.notices.filter(leafName).size(), 1);
    QCOMPARE(top.notices.filter(leafName).size(), 1);
    QCOMPARE(top.notices.filter("Component corvena.org:ip:top:1.0: " + name + " is ").size(), 1);
    QTEST(top.notices.filter("Component corvena.org:ip:top:1.0: " + name + "_top is ").size(), "topPortNotices");
    QVERIFY2(leaf.errors.filter("identifier").isEmpty(), qPrintable(leaf.errors.join('\n')));

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = compile(writtenFiles());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Where two names of one module come out as one identifier, or a name is empty, no form is
// legal: the run says which, and writes and records nothing.
void tst_GenerationEngineHostile::namesWithoutLegalForm_data()
{
    QTest::addColumn<QString>("generated");
    QTest::addColumn<QString>("firstPort");
    QTest::addColumn<QString>("secondPort");
    QTest::addColumn<QString>("message");

    QTest::newRow("two ports written as one") << "leaf" << "a b" << "a_b"
        << "Component corvena.org:ip:leaf:1.0: The names a b and a_b are both written as a_b in module leaf.";
    QTest::newRow("an instance of them") << "top" << "a b" << "a_b"
        << "Component corvena.org:ip:leaf:1.0: The names a b and a_b are both written as a_b in module leaf.";
    QTest::newRow("a port without a name") << "leaf" << "" << "x"
        << "Component corvena.org:ip:leaf:1.0: Module leaf declares a port or an instance without a name, which "
           "Verilog cannot write.";
    QTest::newRow("a port and an instance written as one") << "top" << "" << "u leaf"
        << "Design corvena.org:ip:top_design:1.0: The names u leaf and u_leaf are both written as u_leaf in module top.";
}

void tst_GenerationEngineHostile::namesWithoutLegalForm()
{
    QFETCH(QString, generated);
    QFETCH(QString, firstPort);
    QFETCH(QString, secondPort);
    QFETCH(QString, message);

    Hierarchy hierarchy;
    const QSharedPointer<Component> owner = message.startsWith("Design") ? hierarchy.top : hierarchy.leaf;
    if (!firstPort.isEmpty() || generated == "leaf")
    {
        addPort(owner, firstPort, DirectionTypes::IN);
    }
    addPort(owner, secondPort, DirectionTypes::IN);
    writeLibrary(hierarchy);

    const Run run = generate(generated);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors.join('\n')));
    QVERIFY2(run.validation.contains(message.toHtmlEscaped()), qPrintable(run.validation));
    verifyNothingWritten(run, generated);
}

// Mended: a design that instantiates its own component was written as a module that contains
// itself, which no tool elaborates, or, through configurations, as a thousand files.
void tst_GenerationEngineHostile::cyclicHierarchies_data()
{
    QTest::addColumn<bool>("throughAnother");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("message");

    const QString cycle = "Cyclic instantiation for vlnv corvena.org:ip:top:1.0 was found";
    QTest::newRow("the design instantiates its component") << false << false
        << "Design corvena.org:ip:top_design:1.0: " + cycle;
    QTest::newRow("and configures it hierarchical") << false << true << "Design corvena.org:ip:top_design:1.0: " + cycle;
    QTest::newRow("two documents instantiate each other") << true << true
        << "Design corvena.org:ip:mid_design:1.0: " + cycle;
    // Mended: unconfigured, the walk did not follow the other's design, and the files were
    // written with a module inside itself, which leaves tools no top module.
    QTest::newRow("two documents instantiate each other, unconfigured") << true << false
        << "Design corvena.org:ip:mid_design:1.0: " + cycle;
}

void tst_GenerationEngineHostile::cyclicHierarchies()
{
    QFETCH(bool, throughAnother);
    QFETCH(bool, configured);
    QFETCH(QString, message);

    Hierarchy hierarchy;
    const QString inner = throughAnother ? "mid" : "top";
    addInstance(hierarchy.design, "u_inner", inner);
    if (configured)
    {
        hierarchy.views.append("u_inner=structure");
    }
    writeLibrary(hierarchy);
    if (throughAnother)
    {
        const LibraryFolder library(folder_.path());
        QSharedPointer<Component> mid = component("mid");
        addHierarchicalView(mid, "structure", "mid_design", "mid_cfg");
        library.write(mid);
        QSharedPointer<Design> midDesign = design("mid_design");
        addInstance(midDesign, "u_top", "top");
        library.write(midDesign);
        library.write(configuration("mid_cfg", "mid_design", {"u_top=structure"}));
        handler_->rescanLibrary();
    }

    const Run run = generate("top");
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors.join('\n')));
    QCOMPARE(run.errors.filter("Cyclic").size(), 1);
    QVERIFY(run.errors.filter("Hit the limit").isEmpty());
    QCOMPARE(run.outputs, QStringList());
    verifyNothingWritten(run, "top");
}

// Mended: a value that refers to itself was written as it stands, and iverilog refused it as a
// recursive parameter reference; in a design it became 0 without a word.
void tst_GenerationEngineHostile::recursiveParameters_data()
{
    QTest::addColumn<QString>("generated");

    QTest::newRow("the component alone") << "leaf";
    QTest::newRow("its instance in a design") << "top";
}

void tst_GenerationEngineHostile::recursiveParameters()
{
    QFETCH(QString, generated);

    Hierarchy hierarchy;
    HierarchyFixture::addParameter(hierarchy.leaf, "p_self", "id_p_self + 1", "user");
    HierarchyFixture::addParameter(hierarchy.leaf, "p_a", "id_p_b", "user");
    HierarchyFixture::addParameter(hierarchy.leaf, "p_b", "id_p_a * 2", "user");
    HierarchyFixture::addParameter(hierarchy.leaf, "p_c", "id_p_a + 1", "user");
    writeLibrary(hierarchy);

    const Run leaf = generate("leaf");
    const Run run = generated == "leaf" ? leaf : generate("top");
    QVERIFY2(run.written, qPrintable(run.validation));
    const QString refers = "Component corvena.org:ip:leaf:1.0: The value %1 of parameter %2 refers to itself; 0 is used.";
    QStringList expected{refers.arg("p_self + 1", "p_self"), refers.arg("p_b", "p_a"), refers.arg("p_a * 2", "p_b")};
    QCOMPARE(run.errors.filter("refers to itself"), expected);

    const QString content = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath(generated + ".v")));
    QVERIFY2(!content.contains(QRegularExpression("p_self *= *p_self")), qPrintable(content));
    if (generated == "leaf")
    {
        QVERIFY2(content.contains(QRegularExpression("p_c += p_a\\+1")), qPrintable(content));
    }

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = generated == "leaf"
        ? VerilogTools::compileAndLint("leaf", {folder_.filePath("leaf.v")}, folder_.path())
        : compile(writtenFiles());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The ports d and q of the leaf and of the top take the range; the design joins d ad hoc and q
// through the bus of the fixture, with the top's bus interface as the hierarchical one.
void tst_GenerationEngineHostile::ranges_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("leafRange");
    QTest::addColumn<QString>("topRange");
    QTest::addColumn<QString>("report");

    QTest::newRow("descending") << "7" << "0" << "[7:0]" << "[7:0]" << "";
    QTest::newRow("ascending") << "0" << "7" << "[0:7]" << "[0:7]" << "";
    QTest::newRow("ascending, not from 0") << "3" << "10" << "[3:10]" << "[3:10]" << "";
    QTest::newRow("one bit") << "0" << "0" << "" << "" << "";
    QTest::newRow("negative") << "-5" << "0" << "[-5:0]" << "[-5:0]" << "";
    QTest::newRow("parameter expression") << "id_width - 1" << "0" << "[WIDTH-1:0]" << "[7:0]" << "";
    // Mended: evaluated in a design, the bounds were numbers that verilator refuses, and tools
    // evaluate the leaf's expressions in 32 bits, where 2**40 is 0.
    QTest::newRow("beyond 32 bits") << "2**40 - 1" << "2**40 - 8" << "[7:0]" << "[7:0]"
        << "Port d has the bounds [1099511627775:1099511627768], beyond the indices of 32 bits that Verilog "
           "tools take; it is written as [7:0].";
}

void tst_GenerationEngineHostile::ranges()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, leafRange);
    QFETCH(QString, topRange);
    QFETCH(QString, report);

    Hierarchy hierarchy;
    for (const QSharedPointer<Component>& component : {hierarchy.leaf, hierarchy.top})
    {
        HierarchyFixture::addParameter(component, "WIDTH", "8")->setValueId("id_width");
        for (const QSharedPointer<Port>& port : *component->getPorts())
        {
            port->setLeftBound(left);
            port->setRightBound(right);
        }
        addBusInterface(component, "data_if", {"DATA=q"});
    }
    hierarchy.design->getAdHocConnections()->removeLast();
    addInterconnection(hierarchy.design, "data", "u_leaf.data_if", {}, {"data_if"});
    writeLibrary(hierarchy);

    const Run leaf = generate("leaf");
    const Run top = generate("top");
    QVERIFY2(leaf.written && top.written, qPrintable(leaf.validation + top.validation));
    const QString leafFile = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath("leaf.v")));
    const QString topFile = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath("top.v")));
    const auto declares = [](const QString& direction, const QString& range, const QString& name) {
        return QRegularExpression("\\n    " + direction + " +" + QRegularExpression::escape(range) + " +" + name + "[,\\n]");
    };
    QVERIFY2(leafFile.contains(declares("input", leafRange, "d")), qPrintable(leafFile));
    QVERIFY2(leafFile.contains(declares("output", leafRange, "q")), qPrintable(leafFile));
    QVERIFY2(topFile.contains(declares("input", topRange, "d")), qPrintable(topFile));
    if (report.isEmpty())
    {
        QCOMPARE((leaf.errors + top.errors).filter("has the bounds"), QStringList());
    }
    else
    {
        QCOMPARE(leaf.errors.count("Component corvena.org:ip:leaf:1.0: " + report), 1);
        QCOMPARE(top.errors.count("Component corvena.org:ip:top:1.0: " + report), 1);
    }

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = compile(writtenFiles());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A port wider than 32-bit indices reach has no form that the tools take.
void tst_GenerationEngineHostile::rangeWiderThanToolsTake_data()
{
    QTest::addColumn<QString>("generated");

    QTest::newRow("the component alone") << "leaf";
    QTest::newRow("its instance in a design") << "top";
}

void tst_GenerationEngineHostile::rangeWiderThanToolsTake()
{
    QFETCH(QString, generated);

    Hierarchy hierarchy;
    hierarchy.leaf->getPorts()->first()->setLeftBound("2**40 - 1");
    hierarchy.leaf->getPorts()->first()->setRightBound("0");
    writeLibrary(hierarchy);

    const Run run = generate(generated);
    const QString message = "Component corvena.org:ip:leaf:1.0: Port d [1099511627775:0] is wider than Verilog tools take.";
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors.join('\n')));
    verifyNothingWritten(run, generated);
}

// Mended: a range over every 64-bit integer overflowed the arithmetic of its width and was
// written as [-1:0], and bounds of 2**63 or more, which the evaluator gives as unsigned values,
// skipped the width check and were written as they stand, which tools take as 0 or refuse. The
// leaf's port d takes the range; the leaf is generated alone and in the top's design.
void tst_GenerationEngineHostile::rangesAtTheEdgeOf64Bits_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // As the leaf declares the port; empty when the runs write nothing.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("report");

    const QString wide = "Port d [%1:0] is wider than Verilog tools take.";
    QTest::newRow("2**63 - 1") << "2**63 - 1" << "0" << "" << wide.arg("9223372036854775807");
    QTest::newRow("2**63") << "2**63" << "0" << "" << wide.arg("9223372036854775808");
    QTest::newRow("2**63 as a decimal literal") << "9223372036854775808" << "0" << "" << wide.arg("9223372036854775808");
    QTest::newRow("2**63 as a hexadecimal literal") << "64'h8000_0000_0000_0000" << "0" << ""
        << wide.arg("9223372036854775808");
    QTest::newRow("every 64-bit integer") << "9223372036854775807" << "-9223372036854775808" << ""
        << "Port d [9223372036854775807:-9223372036854775808] is wider than Verilog tools take.";
    QTest::newRow("eight bits above the signed integers") << "64'hFFFF_FFFF_FFFF_FFFF" << "64'hFFFF_FFFF_FFFF_FFF8"
        << "" << "Port d [18446744073709551615:18446744073709551608] has bounds beyond the signed 64-bit integers; no "
                 "Verilog tool takes them.";
    QTest::newRow("eight bits at the bottom of the signed integers") << "-2**63 + 7" << "-2**63" << "[7:0]"
        << "Port d has the bounds [-9223372036854775801:-9223372036854775808], beyond the indices of 32 bits that "
           "Verilog tools take; it is written as [7:0].";
    // Mended: a bound of 2**64 or more, which has no value, was written as it stands, which
    // tools take for one bit, or as a plain input, with the literal reported as invalid.
    const QString beyond = "Port d [%1:%2] has bounds beyond the signed 64-bit integers; no Verilog tool takes them.";
    QTest::newRow("2**64") << "2**64" << "0" << "" << beyond.arg("2**64", "0");
    QTest::newRow("2**100") << "2**100" << "0" << "" << beyond.arg("2**100", "0");
    QTest::newRow("six bits above 2**64") << "2**64+5" << "2**64" << "" << beyond.arg("2**64+5", "2**64");
    QTest::newRow("2**64 as a decimal literal") << "18446744073709551616" << "0" << ""
        << beyond.arg("18446744073709551616", "0");
}

void tst_GenerationEngineHostile::rangesAtTheEdgeOf64Bits()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, written);
    QFETCH(QString, report);

    Hierarchy hierarchy;
    hierarchy.leaf->getPorts()->first()->setLeftBound(left);
    hierarchy.leaf->getPorts()->first()->setRightBound(right);
    writeLibrary(hierarchy);

    const Run leaf = generate("leaf");
    const Run top = generate("top");
    const QString message = "Component corvena.org:ip:leaf:1.0: " + report;
    QVERIFY2(leaf.errors.count(message) == 1, qPrintable(leaf.errors.join('\n')));
    QVERIFY2(top.errors.count(message) == 1, qPrintable(top.errors.join('\n')));
    if (written.isEmpty())
    {
        verifyNothingWritten(leaf, "leaf");
        verifyNothingWritten(top, "top");
        return;
    }

    QVERIFY2(leaf.written && top.written, qPrintable(leaf.validation + top.validation));
    const QString leafFile = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath("leaf.v")));
    QVERIFY2(leafFile.contains(QRegularExpression("\\n    input +" + QRegularExpression::escape(written) + " +d,")),
             qPrintable(leafFile));
    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = compile(writtenFiles());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Mended: a parameter whose value does not evaluate was written as it stands, and so was the range
// of a port that depends on it: verilator stopped with an internal error and iverilog made the
// port one bit, while the run wrote the files. The leaf's P_X takes the row's value, or the
// design's instance gives it, itself or through the top's parameter P_T; Q doubles P_X and the
// leaf's port w spans [Q:0]. Without the port the files are written with the value as 0.
void tst_GenerationEngineHostile::valuesThatDoNotEvaluate_data()
{
    QTest::addColumn<QString>("value");
    // Where the value stands: "leaf", "design" or "top".
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("beyond");

    QTest::newRow("1/0") << "1/0" << "leaf" << false;
    QTest::newRow("7%0") << "7%0" << "leaf" << false;
    QTest::newRow("$clog2(-1)") << "$clog2(-1)" << "leaf" << false;
    QTest::newRow("2**100000") << "2**100000" << "leaf" << true;
    QTest::newRow("9223372036854775807*3") << "9223372036854775807*3" << "leaf" << true;
    QTest::newRow("1/0 given by the design") << "1/0" << "design" << false;
    QTest::newRow("2**64 given by the design") << "2**64" << "design" << true;
    QTest::newRow("1/0 of the top's parameter") << "1/0" << "top" << false;
}

void tst_GenerationEngineHostile::valuesThatDoNotEvaluate()
{
    QFETCH(QString, value);
    QFETCH(QString, source);
    QFETCH(bool, beyond);

    Hierarchy hierarchy;
    HierarchyFixture::addParameter(hierarchy.leaf, "P_X", source == "leaf" ? value : "4", "user");
    HierarchyFixture::addParameter(hierarchy.leaf, "Q", "id_p_x * 2", "user");
    addPort(hierarchy.leaf, "w", DirectionTypes::IN, "id_q", "0");
    if (source != "leaf")
    {
        hierarchy.design->getComponentInstances()->first()->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create(source == "top" ? "id_p_t" : value, "id_p_x"));
    }
    if (source == "top")
    {
        HierarchyFixture::addParameter(hierarchy.top, "P_T", value, "user");
    }
    writeLibrary(hierarchy);

    const QString leaf = "Component corvena.org:ip:leaf:1.0: ";
    const QString owner = source == "top" ? "Component corvena.org:ip:top:1.0: " : leaf;
    const QString unevaluated = owner + "The value " + value + " of parameter " + (source == "top" ? "P_T" : "P_X")
        + " does not evaluate; 0 is used.";
    const QString refusal = leaf
        + (beyond ? "Port w [Q:0] has bounds beyond the signed 64-bit integers; no Verilog tool takes them."
                  : "Port w [Q:0] has a bound that does not evaluate; no Verilog tool takes it.");
    const Run topRun = generate("top");
    QCOMPARE(topRun.errors.filter("Component "), QStringList({unevaluated, refusal}));
    verifyNothingWritten(topRun, "top");
    const Run leafRun = generate("leaf");
    QCOMPARE(leafRun.errors.filter(leaf), source == "leaf" ? QStringList({unevaluated, refusal}) : QStringList());
    if (source == "leaf")
    {
        verifyNothingWritten(leafRun, "leaf");
    }

    hierarchy.leaf->getPorts()->removeLast();
    writeLibrary(hierarchy);
    const Run leafAgain = generate("leaf");
    const Run topAgain = generate("top");
    QVERIFY2(leafAgain.written && topAgain.written, qPrintable(leafAgain.validation + topAgain.validation));
    QCOMPARE(topAgain.errors.filter("Component "), QStringList(unevaluated));
    const QString written = source == "leaf" ? "leaf.v" : "top.v";
    const QString file = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath(written)));
    const QRegularExpression zero(source == "leaf" ? "parameter\\s+P_X\\s+= 0," : "\\.P_X\\s*\\(0\\)");
    QVERIFY2(file.contains(zero), qPrintable(file.right(600)));
    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = compile(writtenFiles());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Mended: the later of two instances of one name took the earlier's place, so that the file held
// one of them and connections to the other reached a bus interface it lacks.
void tst_GenerationEngineHostile::instancesOfOneNameWriteNothing()
{
    Hierarchy hierarchy;
    addInstance(hierarchy.design, "u_leaf", "top_peer");
    QSharedPointer<Component> peer = component("top_peer");
    addPort(peer, "x", DirectionTypes::IN);
    addRtlView(peer, "top_peer");
    LibraryFolder(folder_.path()).write(peer);
    writeLibrary(hierarchy);

    const Run run = generate("top");
    QCOMPARE(run.errors, QStringList("Design corvena.org:ip:top_design:1.0: Component instance name 'u_leaf' is not "
                                     "unique."));
    QCOMPARE(run.outputs, QStringList());
    verifyNothingWritten(run, "top");
}

// Verilog tells clk from CLK: ports, instances and connections whose names differ only in case
// stay two, and each keeps its connection. The leaf's code, added by hand, sends every input to
// an output, so that a simulation of the top tells every connection apart.
void tst_GenerationEngineHostile::namesEqualButForCaseStayTwo()
{
    QSharedPointer<Component> pair = component("pair");
    for (const char* input : {"clk", "CLK", "a"})
    {
        addPort(pair, input, DirectionTypes::IN);
    }
    addPort(pair, "y", DirectionTypes::OUT);
    addPort(pair, "q", DirectionTypes::OUT, "7", "0");
    addPort(pair, "Q", DirectionTypes::OUT, "3", "0");
    addRtlView(pair, "pair");
    QSharedPointer<Component> duo = component("duo");
    addPort(duo, "clk", DirectionTypes::IN);
    addPort(duo, "CLK", DirectionTypes::IN);
    addPort(duo, "q", DirectionTypes::OUT, "7", "0");
    addPort(duo, "Q", DirectionTypes::OUT, "3", "0");
    addHierarchicalView(duo, "structure", "duo_design", "duo_cfg");
    QSharedPointer<Design> design = HierarchyFixture::design("duo_design");
    addInstance(design, "u_x", "pair");
    addInstance(design, "U_X", "pair");
    addAdHoc(design, "clk", {"u_x.clk", "U_X.CLK"}, {"clk"});
    addAdHoc(design, "CLK", {"u_x.CLK", "U_X.clk"}, {"CLK"});
    addAdHoc(design, "net", {"u_x.y", "U_X.a"}, {});
    addAdHoc(design, "NET", {"U_X.y", "u_x.a"}, {});
    addAdHoc(design, "q_out", {"u_x.q"}, {"q"});
    addAdHoc(design, "Q_out", {"U_X.Q"}, {"Q"});
    const LibraryFolder library(folder_.path());
    for (const QSharedPointer<Document>& document : QList<QSharedPointer<Document>>{pair, duo, design,
             configuration("duo_cfg", "duo_design", {"u_x=rtl", "U_X=rtl"})})
    {
        library.write(document);
    }
    handler_.reset(new LibraryHandler);
    handler_->rescanLibrary();

    const Run leaf = generate("pair");
    QString leafFile = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath("pair.v")));
    leafFile.insert(leafFile.lastIndexOf("endmodule"),
                    "    assign y = clk;\n    assign q = {6'b0, a, CLK};\n    assign Q = {2'b0, a, clk};\n");
    LibraryFixture::writeFile(folder_.filePath("pair.v"), leafFile.toUtf8());
    const Run top = generate("duo");
    QVERIFY2(leaf.written && top.written, qPrintable(leaf.validation + top.validation));
    QCOMPARE(writtenFiles(), QStringList({"duo.v", "pair.v"}));

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    QStringList files{folder_.filePath("duo.v"), folder_.filePath("pair.v")};
    const QString failure = VerilogTools::compileAndLint("duo", files, folder_.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // u_x.a takes U_X.y, which is clk of U_X, fed by CLK; U_X.a takes u_x.y, fed by clk.
    LibraryFixture::writeFile(folder_.filePath("tb.v"), "module tb;\n"
        "    reg clk, CLK;\n    wire [7:0] q;\n    wire [3:0] Q;\n"
        "    duo dut(.clk(clk), .CLK(CLK), .q(q), .Q(Q));\n"
        "    initial begin\n"
        "        clk = 1; CLK = 0; #1;\n"
        "        if (q !== 8'b00000000 || Q !== 4'b0010) $display(\"wrong %b %b\", q, Q);\n"
        "        clk = 0; CLK = 1; #1;\n"
        "        if (q !== 8'b00000011 || Q !== 4'b0001) $display(\"wrong %b %b\", q, Q);\n"
        "        $display(\"done\");\n"
        "    end\nendmodule\n");
    files.append(folder_.filePath("tb.v"));
    const VerilogTools::Result compiled = VerilogTools::run(
        "iverilog", QStringList{"-g2012", "-s", "tb", "-o", folder_.filePath("tb.vvp")} + files, folder_.path());
    QVERIFY2(compiled.exitCode == 0, qPrintable(compiled.output));
    const VerilogTools::Result simulated = VerilogTools::run("vvp", {folder_.filePath("tb.vvp")}, folder_.path());
    QCOMPARE(simulated.output.trimmed(), QString("done"));
}

// Mended: values that name a parameter but are no expression, texts in quotes that the
// expression language takes for one string, tied values and port abstraction defaults were
// written into the code as they stand, so that a value put a statement or a module of its own
// into the design. Every place of a value takes the row's text: alone where a text may be a
// string, behind a reference, which makes every one of them invalid, where a value is an
// expression.
void tst_GenerationEngineHostile::hostileValuesWriteNoCode_data()
{
    QTest::addColumn<QString>("value");
    // The form of a value that the expression language reads as one string; empty for a value
    // that is no expression.
    QTest::addColumn<QString>("string");

    const QString code = " initial $display(injected);";
    QTest::newRow("a statement after a semicolon") << "1;" + code << "";
    QTest::newRow("a module after a line feed") << "1\nmodule injected;" + code + " endmodule" << "";
    QTest::newRow("a module after a carriage return") << "1\rmodule injected;" + code + " endmodule" << "";
    QTest::newRow("a module after CR LF") << "1\r\nmodule injected;" + code + " endmodule" << "";
    QTest::newRow("an unbalanced parenthesis") << "(1 + INJECTED" << "";
    QTest::newRow("a lone quote") << "\"INJECTED" << "";
    QTest::newRow("code between two quotes") << "\"a\");" + code + " //\"" << "\"a\\\");" + code + " //\"";
    QTest::newRow("a line break between two quotes") << "\"a\nmodule injected; endmodule\"" << "\"a\\nmodule injected; endmodule\"";
    QTest::newRow("a line comment") << "1 // INJECTED" << "";
    QTest::newRow("a block comment") << "1 /* INJECTED" << "";
    QTest::newRow("a VHDL comment") << "1 -- INJECTED" << "";
}

void tst_GenerationEngineHostile::hostileValuesWriteNoCode()
{
    QFETCH(QString, value);
    QFETCH(QString, string);

    Hierarchy hierarchy;
    const QString afterReference = "id_base " + MARK;
    QSharedPointer<Component> leaf = hierarchy.leaf;
    HierarchyFixture::addParameter(leaf, "BASE", "4", "user");
    HierarchyFixture::addParameter(leaf, "P_EXPR", afterReference, "user");
    HierarchyFixture::addParameter(leaf, "P_TEXT", MARK, "user");
    HierarchyFixture::addParameter(leaf, "P_STRING", MARK, "user")->setType("string");
    HierarchyFixture::addParameter(leaf, "P_CONF", "1", "user");
    QSharedPointer<Parameter> vector = HierarchyFixture::addParameter(leaf, "P_VECTOR", "1", "user");
    vector->setVectorLeft(afterReference);
    vector->setVectorRight("0");
    QSharedPointer<Parameter> array = HierarchyFixture::addParameter(leaf, "P_ARRAY", "1", "user");
    array->setAttribute("corvena:arrayLeft", afterReference);
    array->setAttribute("corvena:arrayRight", "0");
    QSharedPointer<ModuleParameter> moduleParameter = QSharedPointer<ModuleParameter>::create();
    moduleParameter->setName("M_EXPR");
    moduleParameter->setValueId("id_m_expr");
    moduleParameter->setValue(afterReference);
    moduleParameter->setValueResolve("user");
    leaf->getComponentInstantiations()->first()->getModuleParameters()->append(moduleParameter);
    addPort(leaf, "b", DirectionTypes::IN, afterReference, "0");
    // An input that is left unconnected takes an unsized value, which fits 32 bits.
    addPort(leaf, "dflt", DirectionTypes::IN, "31", "0")->setDefaultValue(afterReference);
    addPort(leaf, "tie", DirectionTypes::IN, "31", "0");
    addPort(leaf, "t_bus", DirectionTypes::IN, "31", "0");
    addPort(leaf, "tie_a", DirectionTypes::IN);
    addPort(leaf, "tie_b", DirectionTypes::IN);
    // The leaf's interface reaches nothing in the design, so its port takes the default.
    addBusInterface(leaf, "dflt_if", {"DFLT=t_bus"}, "hostile.absDef");
    QSharedPointer<RemapState> remap = QSharedPointer<RemapState>::create("S1");
    remap->getRemapPorts()->append(QSharedPointer<RemapPort>::create("d"));
    remap->getRemapPorts()->first()->setValue(afterReference);
    leaf->getRemapStates()->append(remap);

    addPort(hierarchy.top, "o_dflt", DirectionTypes::OUT)->setDefaultValue(MARK);
    addPort(hierarchy.top, "b_top", DirectionTypes::IN);
    addAdHoc(hierarchy.design, "b_in", {"u_leaf.b"}, {"b_top"});
    hierarchy.design->getComponentInstances()->first()->getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>::create(afterReference, "id_p_conf"));
    addAdHoc(hierarchy.design, "tie_one", {"u_leaf.tie"}, {}, MARK);
    addAdHoc(hierarchy.design, "tie_two", {"u_leaf.tie_a", "u_leaf.tie_b"}, {}, MARK);

    QSharedPointer<AbstractionDefinition> abstraction = QSharedPointer<AbstractionDefinition>::create();
    abstraction->setVlnv(vlnv(VLNV::ABSTRACTIONDEFINITION, "hostile.absDef"));
    abstraction->setBusType(vlnv(VLNV::BUSDEFINITION, "data"));
    QSharedPointer<PortAbstraction> logical = QSharedPointer<PortAbstraction>::create();
    logical->setLogicalName("DFLT");
    logical->setWire(QSharedPointer<WireAbstraction>::create());
    logical->setDefaultValue(MARK);
    abstraction->getLogicalPorts()->append(logical);
    LibraryFolder(folder_.path()).write(abstraction);
    writeLibrary(hierarchy, value);

    const Run leafRun = generate("leaf");
    const Run topRun = generate("top");
    QVERIFY2(leafRun.written && topRun.written, qPrintable(leafRun.validation + topRun.validation));
    QCOMPARE(writtenFiles(), QStringList({"leaf.v", "top.v"}));
    for (const QString& file : writtenFiles())
    {
        const QString content = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath(file)));
        QVERIFY2(!VerilogTools::code(content).contains("injected", Qt::CaseInsensitive), qPrintable(file + ":\n" + content));
    }

    // Where the value made an expression invalid, the run says so and writes 0.
    const QString invalid = " is no valid expression; 0 is used.";
    for (const QString element : {"parameter P_EXPR", "parameter P_VECTOR", "parameter P_ARRAY",
             "parameter M_EXPR", "port b"})
    {
        QVERIFY2(!leafRun.errors.filter(" of " + element + invalid).isEmpty(), qPrintable(leafRun.errors.join('\n')));
        QVERIFY2(!topRun.errors.filter(" of " + element + invalid).isEmpty(), qPrintable(topRun.errors.join('\n')));
    }
    QVERIFY2(!leafRun.errors.filter(" of port d in remap state S1" + invalid).isEmpty(), qPrintable(leafRun.errors.join('\n')));
    for (const QString element : {"parameter P_CONF", "port dflt"})
    {
        QVERIFY2(!topRun.errors.filter(" of " + element + invalid).isEmpty(), qPrintable(topRun.errors.join('\n')));
    }
    // A value alone is either that string or reported and left out.
    const QString topFile = QString::fromUtf8(LibraryFixture::readFile(folder_.filePath("top.v")));
    const QStringList alone{"tied value " + value + " of ad-hoc connection tie_one is no valid expression; no port is "
                                "tied to it.",
        "tied value " + value + " of ad-hoc connection tie_two is no valid expression; no port is tied to it.",
        "default value " + value + " of logical port DFLT is no valid expression; it is not written.",
        "default value " + value + " of port o_dflt" + invalid};
    for (const QString& report : alone)
    {
        QCOMPARE(topRun.errors.filter(report).size(), string.isEmpty() ? 1 : 0);
    }
    for (const char* assigned : {"tie_two", "u_leaf_tie", "u_leaf_t_bus", "o_dflt"})
    {
        const QRegularExpression assignment("    assign " + QString(assigned) + "(\\[31:0\\])? = "
                                            + QRegularExpression::escape(string) + ";\n");
        QCOMPARE(topFile.count(assignment), string.isEmpty() ? 0 : 1);
    }

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = compile(writtenFiles());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(tst_GenerationEngineHostile)
#include "tst_GenerationEngineHostile.moc"
