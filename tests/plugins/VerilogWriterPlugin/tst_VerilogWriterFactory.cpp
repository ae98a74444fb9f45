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
    void illegalNamesAreReportedKeywordsEscaped_data();
    void illegalNamesAreReportedKeywordsEscaped();
    void namesOfTheUserDeclaredTwice();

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

    QSettings().remove("General/Username");
    QVERIFY(output(chip)->content.contains("// Created by    : \n"));
}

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
    QVERIFY(regenerated.contains("CORVENA!!!\n" + body + "endmodule\n// after the module"));
    LibraryFixture::writeFile(folder_.filePath("chip.v"), regenerated.toLocal8Bit());
    QCOMPARE(output(chip)->content.section('\n', 5), regenerated.section('\n', 5));
    QVERIFY(QFile::remove(folder_.filePath("chip.v")));
}

void tst_VerilogWriterFactory::unreadableExistingFile()
{
    LibraryFixture::writeFile(folder_.filePath("chip.v"), "module a(); endmodule\nmodule b(); endmodule\n");
    QVERIFY(output(component("chip")).isNull());
    QCOMPARE(errors_, QStringList{"There was more than one module headers in the file!"});
    QVERIFY(QFile::remove(folder_.filePath("chip.v")));
}

void tst_VerilogWriterFactory::illegalNamesAreReportedKeywordsEscaped_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("illegal");
    QTest::addColumn<QStringList>("keywords");

    QTest::newRow("all legal") << QStringList{"clk", "_d$0"} << QStringList() << QStringList();
    // Ports come in name order. Mended: a keyword was written as it stands, and refused.
    QTest::newRow("mended: keyword and digit ports") << QStringList{"wire", "1st", "ok"} << QStringList{"1st"}
                                                     << QStringList{"wire"};
    QTest::newRow("mended: keywords of Verilog-2005 and SystemVerilog")
        << QStringList{"genvar", "logic"} << QStringList() << QStringList{"genvar", "logic"};
}

void tst_VerilogWriterFactory::illegalNamesAreReportedKeywordsEscaped()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, illegal);
    QFETCH(QStringList, keywords);

    QSharedPointer<Component> chip = component("chip");
    for (const QString& port : ports)
    {
        addPort(chip, port, DirectionTypes::IN);
    }
    QSharedPointer<GenerationOutput> document = output(chip);
    QVERIFY(document);

    QStringList expectedErrors;
    for (const QString& name : illegal)
    {
        expectedErrors.append("Component corvena.org:ip:chip:1.0: " + name + " is not a legal Verilog identifier.");
    }
    QCOMPARE(errors_, expectedErrors);
    QStringList expectedNotices;
    for (const QString& name : keywords)
    {
        expectedNotices.append("Component corvena.org:ip:chip:1.0: " + name + " is a keyword of Verilog or "
                               "SystemVerilog; it is written as the escaped identifier \\" + name + ".");
    }
    QCOMPARE(notices_, expectedNotices);
    for (const QString& port : ports)
    {
        const QString name = keywords.contains(port) ? "\\" + port + " " : " " + port;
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
    QVERIFY(document->content.contains("    assign u1_d = u1;\n"));
    QVERIFY(!document->content.contains("wire        u1;"));
}

QTEST_GUILESS_MAIN(tst_VerilogWriterFactory)
#include "tst_VerilogWriterFactory.moc"
