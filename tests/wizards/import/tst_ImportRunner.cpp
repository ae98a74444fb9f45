/*
 * Runs whole imports on files in a temporary folder, with fake plugins that write what they do
 * into a shared log. The usual path is to register plugins, let the runner load them, and call run
 * with a file path, the path of the component's XML file and a component. The tests then look at
 * the log for order, at the tabs for the displays, at the spied notices and at the returned
 * component. init rewrites the two source files before each test, since some tests overwrite them;
 * the folder and the tab widget live on from test to test.
 */
#include "../FakeImporter.h"
#include "../WizardFixtures.h"
#include "support/FakeSourceAnalyzer.h"

#include <expressions/ComponentParameterFinder.h>
#include <pluginhost/PluginManager.h>
#include <wizards/comparators/ComponentComparator.h>
#include <wizards/import/ImportRunner.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace WizardFixtures;

// Imports through scripted importers, an includer and an analyzer: what runs on which file in
// which order, what the displays show, and that the component handed in stays as it was.
class tst_ImportRunner : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void dependenciesFirstThenTheTopFile();
    void pathMatching_data();
    void pathMatching();
    void lineEndsAndHighlights();
    void warningsJoinedWithoutEmpties();
    void scrollsToTheFirstHighlight();
    void secondRunReplacesTheDisplays();
    void emptyPathGivesAPlainCopy();
    void missingFileImportsNothing();
    void fileOfNoTypeIsShownGrey();
    void pluginModulesCastToTheirInterfaces();

private:
    QSharedPointer<Component> component() const;
    QString xmlPath() const;

    QTemporaryDir folder_;
    QStringList log_;
    QTabWidget tabs_;
};

void tst_ImportRunner::init()
{
    log_.clear();
    QVERIFY(writeFile(folder_.filePath("rtl/top.v"), "module top;\nendmodule\n"));
    QVERIFY(writeFile(folder_.filePath("rtl/inc.vh"), "define WIDTH 8\n"));
}

// Builds a fresh component per call, with one port and top.v as the only listed file; inc.vh is on
// disk but in no file set.
QSharedPointer<Component> tst_ImportRunner::component() const
{
    auto result = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0"));
    result->getPorts()->append(QSharedPointer<Port>::create("clk"));
    addFile(*result, "rtl", "rtl/top.v", {"verilogSource"});
    return result;
}

// Names the XML file whose folder the relative file paths start from; the tests do not write it.
QString tst_ImportRunner::xmlPath() const
{
    return folder_.filePath("uart.xml");
}

void tst_ImportRunner::dependenciesFirstThenTheTopFile()
{
    FakeImporter a("A", {"verilogSource"}, &log_);
    FakeIncludeImporter includer("I", {"verilogSource", "verilogInclude"}, &log_);
    FakeImporter b("B", {"verilogSource"}, &log_);
    FakeImporter other("C", {"vhdlSource"}, &log_);
    FakeSourceAnalyzer analyzer("Z", {"verilogSource"}, &log_);
    analyzer.setDependencies("top.v", {{"inc.vh", "include"}});
    PluginManager plugins;
    // The registration order matters: importers that fit a file run in the reverse of it, here B,
    // I, A for top.v, and C not at all because it takes vhdlSource.
    for (IPlugin* plugin : QList<IPlugin*>({&a, &includer, &analyzer, &b, &other}))
    {
        plugins.registerPluginForTests(plugin);
    }

    auto finder = QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>());
    ImportRunner runner(finder, &tabs_);
    runner.loadPlugins(plugins);
    QCOMPARE(runner.getImportFileTypes(), QStringList({"verilogSource", "verilogInclude", "vhdlSource"}));
    QVERIFY(a.parser && b.parser && includer.parser);

    const auto input = component();
    const QString before = writtenXml(input);
    const auto result = runner.run("rtl/top.v", xmlPath(), input);

    // The analyzer finishes before the first import, and the dependency is read before the file
    // that names it. The last word of an import entry is the first one of the file read: define
    // for inc.vh, module for top.v.
    QCOMPARE(log_, QStringList({"Z begin", "Z dependencies top.v", "Z end", "I import define", "B import module",
                        "I import module", "A import module"}));
    QStringList ports;
    for (const auto& port : *result->getPorts())
    {
        ports.append(port->name());
    }
    QCOMPARE(ports, QStringList({"clk", "I_define", "B_module", "I_module", "A_module"}));
    QCOMPARE(writtenXml(input), before);
    QCOMPARE(input->getPorts()->size(), 1);
    QVERIFY(result != input);

    QCOMPARE(tabs_.count(), 2);
    QCOMPARE(tabs_.tabText(0), QString("top.v"));
    QCOMPARE(tabs_.tabText(1), QString("inc.vh"));
    QCOMPARE(tabs_.currentIndex(), 0);
    for (FakeImporter* importer : {&a, &b})
    {
        // An importer must not keep the highlighter after the run, since the display it paints on
        // is replaced by the next run.
        QVERIFY(!importer->highlighter());
    }
    QVERIFY(!includer.highlighter());
}

void tst_ImportRunner::pathMatching_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("imports");
    // rtl/top.v also fits the lib entry, where a backslash precedes it, but not xrtl/top.v. The
    // types of the matching entries join to typeR and typeL, and L runs before R because it was
    // registered later.
    QTest::newRow("exact name and a longer path, types merged")
        << "rtl/top.v" << QStringList({"L import module", "R import module"});
    QTest::newRow("file name alone matches every folder")
        << "top.v" << QStringList({"X import module", "L import module", "R import module"});
    QTest::newRow("letter case counts") << "Rtl/top.v" << QStringList();
}

void tst_ImportRunner::pathMatching()
{
    QFETCH(QString, path);
    QFETCH(QStringList, imports);
    QVERIFY(writeFile(folder_.filePath("top.v"), "module plain;\n"));
    // This file exists on disk, yet the row for it imports nothing: the types come from the file
    // sets, and none lists the name in this spelling.
    QVERIFY(writeFile(folder_.filePath("Rtl/top.v"), "module upper;\n"));
    FakeImporter r("R", {"typeR"}, &log_);
    FakeImporter l("L", {"typeL"}, &log_);
    FakeImporter x("X", {"typeX"}, &log_);
    PluginManager plugins;
    for (IPlugin* plugin : QList<IPlugin*>({&r, &l, &x}))
    {
        plugins.registerPluginForTests(plugin);
    }
    auto input = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0"));
    addFile(*input, "rtl", "rtl/top.v", {"typeR"});
    addFile(*input, "lib", "lib\\rtl/top.v", {"typeL"});
    // A second entry with the same name and type must not lead to a second import by R.
    addFile(*input, "sim", "rtl/top.v", {"typeR"});
    addFile(*input, "other", "xrtl/top.v", {"typeX"});
    addFile(*input, "other", "X/top.v", {"typeX"});

    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(input), &tabs_);
    runner.loadPlugins(plugins);
    runner.run(path, xmlPath(), input);
    QCOMPARE(log_, imports);
    QCOMPARE(r.inputs.size(), imports.contains("R import module") ? 1 : 0);
}

void tst_ImportRunner::lineEndsAndHighlights()
{
    // Carriage returns are gone from both the importer's input and the display, so positions found
    // in the one hold in the other.
    QVERIFY(writeFile(folder_.filePath("rtl/top.v"), "module top;\r\n  input clk;\r\nendmodule\r\n"));
    FakeImporter a("A", {"verilogSource"}, &log_);
    a.highlightText = "input clk";
    a.highlightColor = QColor("#80ff80");
    // B runs first as the last one loaded; the runs below are listed by place in the text, not by
    // the order of painting.
    FakeImporter b("B", {"verilogSource"}, &log_);
    b.highlightText = "module top";
    b.highlightColor = QColor("#ffff00");
    PluginManager plugins;
    plugins.registerPluginForTests(&a);
    plugins.registerPluginForTests(&b);
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    runner.run("rtl/top.v", xmlPath(), component());

    const QString lf = "module top;\n  input clk;\nendmodule\n";
    QCOMPARE(a.inputs, QStringList({lf}));
    auto* display = qobject_cast<QPlainTextEdit*>(tabs_.widget(0));
    QVERIFY(display);
    QCOMPARE(display->toPlainText(), lf);
    QVERIFY(display->isReadOnly());
    QCOMPARE(display->cursorWidth(), 0);
    QCOMPARE(display->font().family(), QString("Courier"));
    QCOMPARE(display->font().pointSize(), 9);
    QVERIFY(display->font().fixedPitch());
    QCOMPARE(highlightedRuns(*display), QStringList({"module top=#ffff00", "input clk=#80ff80"}));

    QTextCursor plain(display->document());
    // One past the start, because a cursor reports the character before it: this reads the first e
    // of endmodule, which no highlight touched.
    plain.setPosition(lf.indexOf("endmodule") + 1);
    QCOMPARE(plain.charFormat().foreground().color(), QColor(Qt::gray));
    QVERIFY(!plain.charFormat().hasProperty(QTextFormat::BackgroundBrush));
}

void tst_ImportRunner::warningsJoinedWithoutEmpties()
{
    // The last loaded importer runs first.
    FakeImporter fourth("P4", {"verilogSource"}, &log_);
    fourth.warning = "W2";
    FakeImporter third("P3", {"verilogSource"}, &log_);
    FakeImporter second("P2", {"verilogSource"}, &log_);
    second.warning = "W1";
    FakeImporter first("P1", {"verilogSource"}, &log_);
    PluginManager plugins;
    // Loaded fourth to first, they run first to fourth: nothing, W1, nothing, W2. The two empty
    // warnings leave no blank lines, and the run sends a single notice.
    for (IPlugin* plugin : QList<IPlugin*>({&fourth, &third, &second, &first}))
    {
        plugins.registerPluginForTests(plugin);
    }
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    QSignalSpy notices(&runner, &ImportRunner::noticeMessage);
    runner.run("rtl/top.v", xmlPath(), component());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), QString("W1\nW2"));
}

void tst_ImportRunner::scrollsToTheFirstHighlight()
{
    QByteArray text;
    // 200 lines are far more than the 200 pixels of height can show, and the 50 lines after the
    // match leave room to scroll it to the top.
    for (int line = 1; line <= 200; ++line)
    {
        text += "line " + QByteArray::number(line) + "\n";
    }
    QVERIFY(writeFile(folder_.filePath("rtl/top.v"), text));
    FakeImporter a("A", {"verilogSource"}, &log_);
    a.highlightText = "line 150";
    PluginManager plugins;
    plugins.registerPluginForTests(&a);
    tabs_.resize(400, 200);
    tabs_.show();
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    runner.run("rtl/top.v", xmlPath(), component());
    auto* display = qobject_cast<QPlainTextEdit*>(tabs_.currentWidget());
    QCOMPARE(display->verticalScrollBar()->value(), 149);
    tabs_.hide();
}

void tst_ImportRunner::secondRunReplacesTheDisplays()
{
    FakeIncludeImporter includer("I", {"verilogSource"}, &log_);
    FakeSourceAnalyzer analyzer("Z", {"verilogSource"}, &log_);
    // Each run reads inc.vh twice and top.v once, which makes three displays and, with clk, four
    // ports; leftovers of the first run would make it six displays.
    analyzer.setDependencies("top.v", {{"inc.vh", QString()}, {"inc.vh", QString()}});
    PluginManager plugins;
    plugins.registerPluginForTests(&includer);
    plugins.registerPluginForTests(&analyzer);
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    const auto input = component();
    runner.run("rtl/top.v", xmlPath(), input);
    const auto result = runner.run("rtl/top.v", xmlPath(), input);
    // A file named twice is processed twice; nothing of the first run stays.
    QCOMPARE(tabs_.count(), 3);
    QCOMPARE(result->getPorts()->size(), 4);
}

void tst_ImportRunner::emptyPathGivesAPlainCopy()
{
    FakeImporter a("A", {"verilogSource"}, &log_);
    PluginManager plugins;
    plugins.registerPluginForTests(&a);
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    const auto input = component();
    // This run fills the tabs, so the count of 0 below shows that an empty path clears them; the
    // spy is made afterwards and hears only the second run.
    runner.run("rtl/top.v", xmlPath(), input);
    QSignalSpy notices(&runner, &ImportRunner::noticeMessage);
    const auto result = runner.run(QString(), xmlPath(), input);
    QCOMPARE(tabs_.count(), 0);
    QCOMPARE(notices.count(), 0);
    QVERIFY(result != input);
    QCOMPARE(writtenXml(result), writtenXml(input));
    // No override cursor may be left on the application once run has returned.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void tst_ImportRunner::missingFileImportsNothing()
{
    FakeImporter a("A", {"verilogSource"}, &log_);
    PluginManager plugins;
    plugins.registerPluginForTests(&a);
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    QSignalSpy notices(&runner, &ImportRunner::noticeMessage);
    auto input = component();
    // Listed in the file sets but not written to disk, so the type is known and A would fit; the
    // run still imports nothing.
    addFile(*input, "rtl", "rtl/missing.v", {"verilogSource"});
    const auto result = runner.run("rtl/missing.v", xmlPath(), input);

    const QString notFound = "<File rtl/missing.v not found in the file sets.>";
    QCOMPARE(tabs_.count(), 1);
    QCOMPARE(tabs_.tabText(0), QString("missing.v"));
    QCOMPARE(qobject_cast<QPlainTextEdit*>(tabs_.widget(0))->toPlainText(), notFound);
    QVERIFY(log_.isEmpty());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), notFound);
    QCOMPARE(writtenXml(result), writtenXml(input));
}

void tst_ImportRunner::fileOfNoTypeIsShownGrey()
{
    // On disk but in no file set of component(), so the file has no type: the display is grey and
    // no importer runs.
    QVERIFY(writeFile(folder_.filePath("notes.txt"), "free text\n"));
    FakeImporter a("A", {"verilogSource"}, &log_);
    PluginManager plugins;
    plugins.registerPluginForTests(&a);
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    QSignalSpy notices(&runner, &ImportRunner::noticeMessage);
    runner.run("notes.txt", xmlPath(), component());
    QVERIFY(log_.isEmpty());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
        QString("Nothing was imported from notes.txt: it has no file type in the file sets, so no installed "
                "importer reads it."));
    QTextCursor cursor(qobject_cast<QPlainTextEdit*>(tabs_.widget(0))->document());
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::gray));
}

void tst_ImportRunner::pluginModulesCastToTheirInterfaces()
{
    PluginManager plugins;
    // The macro must be a string literal, as the compiler joins it to the folder names that
    // follow.
    plugins.loadPlugins({TEST_PLUGIN_ROOT "/first", TEST_PLUGIN_ROOT "/include"});
    ImportRunner runner(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<Component>()), &tabs_);
    runner.loadPlugins(plugins);
    // The importer and the include importer, each read as an importer across the module border.
    QCOMPARE(runner.getImportFileTypes(), QStringList({"verilogSource"}));
    const auto result = runner.run("rtl/top.v", xmlPath(), component());
    QCOMPARE(tabs_.count(), 1);
    // Only clk: neither loaded importer adds a port for this file.
    QCOMPARE(result->getPorts()->size(), 1);
}

QTEST_MAIN(tst_ImportRunner)
#include "tst_ImportRunner.moc"
