/*
 * Checks VHDL generation end to end: IP-XACT components and designs are written into a library in
 * a temporary folder, a generator parses a component through one of its views, and the produced
 * file and the reported messages are compared with exact texts. Library and folder are shared by
 * all tests, so whatever one test writes stays there for those after it, and tests that need
 * further documents give them names of their own. initTestCase has to fill the library first;
 * QtTest calls it before the other slots. Most tests go through run(), which makes a fresh
 * generator per call, while those that change a component in memory or record metadata drive the
 * generator themselves.
 */
#include "VhdlDocuments.h"
#include "VhdlFixture.h"

#include <MixedTexts.h>

#include <generators/vhdl/VhdlGenerationQuestions.h>
#include <generators/vhdl/VhdlGenerationRun.h>
#include <generators/vhdl/VhdlGenerator2.h>
#include <library/LibraryHandler.h>

#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/ComponentValidator.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QDir>
#include <QApplication>

namespace
{
// Texts stay in the order in which they were emitted, because several tests compare the whole
// lists and so also notice an extra, missing or moved message.
struct Messages
{
    QStringList errors;
    QStringList notices;
};

using VhdlDocuments::readAll;
using VhdlDocuments::writeAll;

// Date, time, user and the path of the XML file differ from run to run.
QString masked(QString text)
{
    // The dot does not match a line break, so each pattern ends with its own line, and \1 puts the
    // label back: "-- Created by   : tester" becomes "-- Created by   : <user>". A text without
    // such a line passes through unchanged.
    text.replace(QRegularExpression("(-- Creation date: ).*\n"), "\\1<date>\n");
    text.replace(QRegularExpression("(-- Creation time: ).*\n"), "\\1<time>\n");
    text.replace(QRegularExpression("(-- Created by   : ).*\n"), "\\1<user>\n");
    text.replace(QRegularExpression("(-- whose XML file is ).*\n"), "\\1<path>\n");
    return text;
}

// An exit code of 0 means success. A ghdl that crashed is given as -1, so a test for 0 is enough
// for callers.
struct GhdlResult
{
    int exitCode = 0;
    QString output;
};

// Runs ghdl in the folder with its library in the folder's "work".
GhdlResult ghdl(const QString& folder, const QString& command, const QStringList& arguments)
{
    // mkpath also succeeds when the folder exists. Repeated calls for one folder therefore share a
    // work library, and a later file finds the units that earlier calls analysed.
    QDir().mkpath(folder + "/work");
    QProcess process;
    process.setWorkingDirectory(folder);
    // ghdl's error text has to end up in the same stream as its normal output, since only one
    // channel is read below and the tests show that text when they fail.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // File names in the arguments are relative to the working directory set above. Callers ask
    // hasGhdl() first, as findExecutable gives an empty path when the program is not installed.
    process.start(QStandardPaths::findExecutable("ghdl"),
        QStringList{command, "--std=93", "--workdir=" + folder + "/work"} + arguments);
    // -1 waits without a time limit, so the exit code and the complete output are there when they
    // are read.
    process.waitForFinished(-1);
    // exitCode() has a meaning only after a normal exit, hence the check of the exit status before
    // it is used.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAll())};
}

// ghdl is optional: tests use this to skip the checks that need it.
bool hasGhdl()
{
    return !QStandardPaths::findExecutable("ghdl").isEmpty();
}

// Stands in for the user: each answer is set by the test beforehand, and each question is noted so
// that the test can check what was asked and how often.
class ScriptedQuestions : public VhdlGenerationQuestions
{
public:
    QString outputFile(const QString& proposal) override
    {
        // The proposal is kept whatever the answer is, so it can be checked even for a run that is
        // cancelled.
        proposals.append(proposal);
        return answerFile;
    }
    bool recordInMetadata() override
    {
        // Counting separates a question that was answered with no from one that was never asked;
        // the return value of the run is the same in both cases.
        ++recordQuestions;
        return answerRecord;
    }
    // Left empty, this answer means that the user cancelled, which is how the first run in
    // generationRunAsksThroughTheQuestions uses it.
    QString answerFile;
    bool answerRecord = false;
    QStringList proposals;
    int recordQuestions = 0;
};
}

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once per
// row.
class tst_VhdlGenerator2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void structuralRunWritesTheGoldenFile();
    void generatedFilesAnalyseAndElaborateWithGhdl();
    void regenerationKeepsTheUserCode();
    void failedWriteKeepsTheOldFile();
    void parseFailures_data();
    void parseFailures();
    void connectionProblems_data();
    void connectionProblems();
    void connectionsOnOnePortShareOneSignal();
    void librariesAndUseClausesKeepTheirFirstPlace();
    void unreadableComponentStopsTheRun();
    void genericValues_data();
    void genericValues();
    void namesVhdlRefusesAreRenamedOrReported();
    void textsAreWrittenInLatin1();
    void directionOfAWordWithBlanksIsWritten_data();
    void directionOfAWordWithBlanksIsWritten();
    void transactionalComponentWritesNoFile();
    void typeDefinitionOfAFileGivesNoUseClause();
    void recordingAddsFileSetViewAndInstantiation();
    void generationRunAsksThroughTheQuestions();

private:
    // The helpers stand outside the slots section, or QtTest would take them for candidates to
    // run.
    QSharedPointer<Component> component(const QString& name);
    // False covers a component that is not in the library, a refused parse and a failed generate
    // alike; the messages tell them apart.
    bool run(const QString& name, const QString& view, const QString& path, Messages* messages = nullptr);

    // Declared before library_ and so destroyed after it: the folder is still on disk while the
    // handler is torn down.
    QTemporaryDir folder_;
    QScopedPointer<LibraryHandler> library_;
};

void tst_VhdlGenerator2::initTestCase()
{
    QSettings settings;
    settings.setValue("Library/ActiveLocations", QStringList(folder_.path() + "/lib"));
    // The "Created by" line of a generated file comes from this key. textsAreWrittenInLatin1
    // changes it for one run and then sets this value again.
    settings.setValue("General/Username", "tester");
    settings.sync();
    library_.reset(new LibraryHandler);
    QVERIFY(VhdlFixture::writeLibrary(*library_, folder_.path() + "/lib"));
    // The handler was created before the fixture's files were written, so the scan brings its list
    // in line with the folder.
    library_->rescanLibrary();
}

// The cast gives null when the document is no component, just as a failed lookup does. run() turns
// null into false; tests that call this directly count on the name being in the library.
QSharedPointer<Component> tst_VhdlGenerator2::component(const QString& name)
{
    return library_->getModel(VhdlFixture::vlnv(VLNV::COMPONENT, name)).dynamicCast<Component>();
}

bool tst_VhdlGenerator2::run(const QString& name, const QString& view, const QString& path, Messages* messages)
{
    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data());
    Messages local;
    // The lambdas below need a target in any case, so a caller that passes no Messages gets its
    // texts collected in a local object and dropped.
    Messages& target = messages ? *messages : local;
    // Both connections have to stand before parse(), which already reports errors; connected
    // later, those would be lost.
    connect(&generator, &VhdlGenerator2::errorMessage, [&target](const QString& m) { target.errors.append(m); });
    connect(&generator, &VhdlGenerator2::noticeMessage, [&target](const QString& m) { target.notices.append(m); });
    const QSharedPointer<Component> top = component(name);
    // The order of the conditions matters: parse() is reached only with a component, and
    // generate() only after a successful parse, so a refused design leaves no file behind.
    if (!top || !generator.parse(top, view))
    {
        return false;
    }
    return generator.generate(path);
}

void tst_VhdlGenerator2::structuralRunWritesTheGoldenFile()
{
    Messages messages;
    const QString path = folder_.path() + "/golden/top.vhd";
    // The generator does not create missing folders, as failedWriteKeepsTheOldFile shows, so the
    // target folder is made here.
    QDir().mkpath(folder_.path() + "/golden");
    QVERIFY(run("top", "structure", path, &messages));
    const QString golden = QFINDTESTDATA("data/top.vhd.golden");
    // Setting this variable, even to an empty value, replaces the golden file beside this source
    // with the output of the current run. The text is stored masked, because the comparison below
    // masks the new output only and takes the golden text as it is.
    if (qEnvironmentVariableIsSet("CORVENA_WRITE_GOLDEN"))
    {
        writeAll(QFileInfo(QString(__FILE__)).absolutePath() + "/data/top.vhd.golden",
            masked(QString::fromLatin1(readAll(path))).toLatin1());
    }
    QVERIFY(!golden.isEmpty());
    QCOMPARE(masked(QString::fromLatin1(readAll(path))), QString::fromLatin1(readAll(golden)));
    // The whole list is compared, so one more error fails the test. This one comes from the
    // fixture's own design, which is why tests that instantiate leaf1 meet it again.
    QCOMPARE(messages.errors, QStringList() << "The instance leaf1 sets DEPTH, which component "
        "corvena.test:ip:leaf:1.0 does not declare as a generic; the value is not written.");
    // Bits of a port that no connection covers get a signal named after instance, port and bounds:
    // bits 15 to 12 of data_out on leaf1 give leaf1_data_out_15_12. Bits 11 to 8 are absent from
    // the notices because a connection uses them.
    QCOMPARE(messages.notices, QStringList() << "Parsing the IP-Xact models..."
        << "Bits 15 to 12 of port data_out of instance leaf1 are connected to signal leaf1_data_out_15_12 alone."
        << "Bits 7 to 0 of port data_out of instance leaf1 are connected to signal leaf1_data_out_7_0 alone."
        << "Port unused of component corvena.test:ip:top:1.0 is connected to nothing in design "
           "corvena.test:ip:top.design:1.0."
        << "Writing the vhdl file..." << "Done writing the vhdl file.");
}

void tst_VhdlGenerator2::generatedFilesAnalyseAndElaborateWithGhdl()
{
    if (!hasGhdl())
    {
        QSKIP("ghdl is not installed");
    }
    const QString dir = folder_.path() + "/ghdl";
    QDir().mkpath(dir + "/work");
    QVERIFY(run("leaf", "", dir + "/leaf.vhd"));
    QVERIFY(run("narrow", "", dir + "/narrow.vhd"));
    QVERIFY(run("top", "structure", dir + "/top.vhd"));
    // The bench instantiates the entity work.top directly, and gives each input a value, so that
    // the generated port list is checked by name, direction and type from the outside.
    writeAll(dir + "/tb.vhd",
        "library IEEE;\nuse IEEE.std_logic_1164.all;\nentity tb is\nend tb;\n"
        "architecture sim of tb is\n"
        "  signal clk : std_logic := '0';\n  signal din : std_logic_vector(7 downto 0) := (others => '0');\n"
        "  signal dout : std_logic_vector(7 downto 0);\n"
        "begin\n  dut : entity work.top port map (clk => clk, din => din, dout => dout, unused => '0');\nend sim;\n");

    // The order is required: tb names the entity top directly, which must be in the work library
    // by then, and the entities that top uses go in before it.
    for (const QString file : {"leaf.vhd", "narrow.vhd", "top.vhd", "tb.vhd"})
    {
        const GhdlResult result = ghdl(dir, "-a", {file});
        QVERIFY2(result.exitCode == 0, qPrintable(file + ": " + result.output));
    }
    // Analysis looks at one file at a time. Elaboration joins the instances in top to the entities
    // leaf and narrow, so a generic or port that differs between the files shows up only here.
    GhdlResult result = ghdl(dir, "-e", {"tb"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // Nothing in the bench changes after the start, so one nanosecond is enough to see that the
    // design comes up and runs.
    result = ghdl(dir, "-r", {"tb", "--stop-time=1ns"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

// Generates a file, edits it as a user would and generates again over it. What stands between the
// marker lines must survive byte for byte, and what stands outside them is replaced.
void tst_VhdlGenerator2::regenerationKeepsTheUserCode()
{
    const QString path = folder_.path() + "/regenerated.vhd";
    QVERIFY(run("top", "structure", path));
    QByteArray content = readAll(path);
    // The odd content is deliberate: a Latin-1 byte, a tab and blanks at a line's end would each
    // be changed by a decoding, reindenting or trimming of the user's lines.
    const QByteArray declarations = "  signal mine : std_logic; -- caf\xe9\n\tconstant C : integer := 1;   \n";
    const QByteArray assignments = "  mine <= clk;\n";
    // The marker is put back with other indentation and blanks behind it, so the second run has to
    // recognise it regardless of the blanks around it. Were the text not found, replace() would
    // change nothing and the checks below would fail.
    content.replace("  -- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##\n",
        "    -- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##  \n" + declarations);
    content.replace("  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\n",
        "-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\n" + assignments);
    // This line stands outside both blocks, so the next run must drop it.
    content.replace("begin\n", "begin\n  lost <= clk;\n");
    writeAll(path, content);

    QVERIFY(run("top", "structure", path));
    const QByteArray regenerated = readAll(path);
    // The marker lines come out in the generator's own form again, with two blanks before and none
    // behind, while the lines between them equal the user's bytes.
    QVERIFY(regenerated.contains("  -- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##\n" + declarations +
        "  -- ##CORVENA_BLACK_BOX_DECLARATIONS_END##\n"));
    QVERIFY(regenerated.contains("  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\n" + assignments +
        "  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END##\n"));
    QVERIFY(!regenerated.contains("lost"));
    // The kept lines are valid VHDL, so an analysis shows that each block still stands where its
    // content is allowed: declarations before the architecture's begin, assignments after it.
    if (hasGhdl())
    {
        const QString dir = folder_.path() + "/reanalysed";
        QDir().mkpath(dir);
        QVERIFY(run("leaf", "", dir + "/leaf.vhd"));
        QVERIFY(run("narrow", "", dir + "/narrow.vhd"));
        QFile::copy(path, dir + "/top.vhd");
        for (const QString file : {"leaf.vhd", "narrow.vhd", "top.vhd"})
        {
            const GhdlResult result = ghdl(dir, "-a", {file});
            QVERIFY2(result.exitCode == 0, qPrintable(file + ": " + result.output));
        }
    }

    // A marker with other text on its line is user code.
    content = regenerated;
    // The line starts like the end marker but goes on with other text. It has to stay inside the
    // block, with the real end marker following on a line of its own.
    content.replace("  mine <= clk;\n", "  mine <= clk;\n  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END## not quite\n");
    writeAll(path, content);
    QVERIFY(run("top", "structure", path));
    QVERIFY(readAll(path).contains("  mine <= clk;\n  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END## not quite\n"
        "  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END##\n"));

    // Mended: a begin marker without its end took the rest of the file into its block, and the
    // next file held the generated tail twice. Now the file is left as it is, and the run says why.
    const QByteArray unbounded = "-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\nfirst\n  second\n";
    // The file lacks both markers of the declarations block and the end marker of the assignments
    // block. One message per block is expected, naming the first marker that is missing: BEGIN for
    // the first block, END for the second.
    writeAll(path, unbounded);
    Messages messages;
    QVERIFY(!run("top", "structure", path, &messages));
    QCOMPARE(readAll(path), unbounded);
    QVERIFY(!messages.notices.contains("Done writing the vhdl file."));
    // Filtering by the path leaves out errors about the design, such as the one on DEPTH, which
    // the run reports as well.
    QCOMPARE(messages.errors.filter(path), QStringList({
        "File: " + path + " lacks the marker -- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN## around the user's code; the "
        "file is left as it is.",
        "File: " + path + " lacks the marker -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END## around the user's code; the "
        "file is left as it is."}));
}

void tst_VhdlGenerator2::failedWriteKeepsTheOldFile()
{
    // A folder in place of the file can neither be read nor replaced.
    const QString path = folder_.path() + "/folder.vhd";
    // The folder inside keeps folder.vhd from being an empty folder, and its survival shows
    // afterwards that nothing was removed to make room for the output.
    QDir().mkpath(path + "/inside");
    Messages messages;
    QVERIFY(!run("top", "structure", path, &messages));
    QVERIFY(QFileInfo(path + "/inside").isDir());
    QVERIFY(!messages.notices.contains("Done writing the vhdl file."));
    // Existing output is read first for the user's blocks, so the failure shows up at reading. The
    // design's own errors come earlier in the list, hence last(); the reason at the end is the
    // system's text.
    QCOMPARE(messages.errors.last(), QString("File: %1 couldn't be opened for reading: Is a directory.").arg(path));

    const QString missingFolder = folder_.path() + "/no/such/folder/top.vhd";
    Messages writeMessages;
    // There is no old file to read here, so the run gets as far as opening the file for writing
    // and fails there.
    QVERIFY(!run("narrow", "", missingFolder, &writeMessages));
    QVERIFY(!QFile::exists(missingFolder));
    QVERIFY(!writeMessages.notices.contains("Done writing the vhdl file."));
    QCOMPARE(writeMessages.errors.last(),
        "File: " + missingFolder + " couldn't be opened for writing: No such file or directory.");
}

// An empty error list is an expectation too: for a view that does not exist or that has no design,
// parse() must return false without reporting anything.
void tst_VhdlGenerator2::parseFailures_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("unknown view, no message") << "nothing" << "" << QStringList();
    QTest::newRow("flat view named, no message") << "flat" << "" << QStringList();
    QTest::newRow("view without design references") << "broken" << "" << QStringList{
        "The design or design configuration reference within component corvena.test:ip:top:1.0's view broken "
        "was not found in library."};
    QTest::newRow("design missing from the library") << "missing" << "" << QStringList{
        "The design corvena.test:ip:none:1.0 referenced in component corvena.test:ip:top:1.0 was not found in "
        "library."};
}

// The views are added to the component object alone and parse() gets that object, so nothing has
// to be written to the library first.
void tst_VhdlGenerator2::parseFailures()
{
    QFETCH(QString, view);
    QFETCH(QStringList, errors);
    QSharedPointer<Component> top = component("top");
    VhdlFixture::addFlatView(top, "flat");
    QSharedPointer<View> broken = QSharedPointer<View>::create("broken");
    // No design instantiation has this name, so the search ends inside the component itself.
    broken->setDesignInstantiationRef("absent");
    top->getViews()->append(broken);
    QSharedPointer<DesignInstantiation> missing = QSharedPointer<DesignInstantiation>::create("missing_design");
    // Here the instantiation exists but names a design that the library does not hold, so the
    // search gets one step further than with the view broken and ends with a different message.
    missing->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(
        VhdlFixture::vlnv(VLNV::DESIGN, "none")));
    top->getDesignInstantiations()->append(missing);
    QSharedPointer<View> missingView = QSharedPointer<View>::create("missing");
    missingView->setDesignInstantiationRef("missing_design");
    top->getViews()->append(missingView);

    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data());
    QStringList reported;
    connect(&generator, &VhdlGenerator2::errorMessage, [&reported](const QString& m) { reported.append(m); });
    QVERIFY(!generator.parse(top, view));
    // The library names the missing document itself before the generator does.
    reported.removeAll("VLNV: corvena.test:ip:none:1.0 was not found in library.");
    QCOMPARE(reported, errors);
}

// Records a generated file in its component three times, writes the component and reads it back.
// The calls build on each other: parse() fixes component and view, generate() writes the file, and
// addGeneratedFileToMetadata() derives its names from that view.
void tst_VhdlGenerator2::recordingAddsFileSetViewAndInstantiation()
{
    // The file lies below the component's own folder, so it is recorded relative to it:
    // lib/top/vhdl/top.vhd becomes "vhdl/top.vhd".
    const QString path = folder_.path() + "/lib/top/vhdl/top.vhd";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSharedPointer<Component> top = component("top");
    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data());
    QStringList notices;
    connect(&generator, &VhdlGenerator2::noticeMessage, [&notices](const QString& m) { notices.append(m); });
    QVERIFY(generator.parse(top, "structure"));
    QVERIFY(generator.generate(path));
    QVERIFY(generator.addGeneratedFileToMetadata(path));
    // A second path replaces the file of the set and keeps the one view.
    const QString secondPath = folder_.path() + "/lib/top/vhdl/top2.vhd";
    // This file is written by hand rather than generated; only its path matters to the recording.
    writeAll(secondPath, "-- another\n");
    QVERIFY(generator.addGeneratedFileToMetadata(secondPath));
    // The file set is named after the view: structure gives structure_vhdlSource for the set and
    // structure_vhd for the new view. The list holds one path, so the earlier file was replaced
    // and not joined by the second.
    QCOMPARE(top->getFileSet("structure_vhdlSource")->getFilePaths(), QStringList("vhdl/top2.vhd"));
    // Recording the first path again restores the state that the checks below and the written
    // component expect.
    QVERIFY(generator.addGeneratedFileToMetadata(path));
    QCOMPARE(notices.last(), QString("The view structure_vhd of the vhdl file already exists in component "
        "corvena.test:ip:top:1.0; it is kept as it is."));

    const QSharedPointer<FileSet> fileSet = top->getFileSet("structure_vhdlSource");
    QVERIFY(fileSet);
    QCOMPARE(fileSet->getFilePaths(), QStringList("vhdl/top.vhd"));
    // Builders are looked up by position below, so their order is part of what is checked.
    QCOMPARE(fileSet->getDefaultFileBuilders()->size(), 3);
    QCOMPARE(fileSet->getDefaultFileBuilders()->at(2)->getFileType(), QString("vhdlSource-93"));
    QCOMPARE(fileSet->getDefaultFileBuilders()->at(0)->getCommand(), QString("vcom"));
    // Three recordings must leave a single view of this name.
    QCOMPARE(top->getViewNames().count("structure_vhd"), 1);
    const QSharedPointer<File> file = fileSet->getFiles()->first();
    QVERIFY(!file->isIncludeFile());
    QCOMPARE(file->getLogicalName(), QString("work"));

    ComponentValidator validator(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data());
    QVector<QString> errorsBefore;
    // The errors are taken from the component as the library gives it before the recorded one is
    // written. Comparing before with after, instead of expecting none, keeps anything the
    // validator says about the fixture out of the result.
    validator.findErrorsIn(errorsBefore, component("top"));
    QVERIFY(library_->writeModelToFile(top));
    const QSharedPointer<Component> reread = component("top");
    // Recording adds nothing that the validator finds fault with.
    QVector<QString> errorsAfter;
    validator.findErrorsIn(errorsAfter, reread);
    QVERIFY2(errorsAfter == errorsBefore, qPrintable(QStringList(errorsAfter.toList()).join("\n") + "\n---\n" + QStringList(errorsBefore.toList()).join("\n")));
    QVERIFY(reread->hasFile("vhdl/top.vhd"));
    // The entity is recorded as a source file, read back so from the written component.
    QVERIFY(!reread->getFileSet("structure_vhdlSource")->getFiles()->first()->isIncludeFile());
    // The recorded instantiation is the last one; its architecture has the name of the view that
    // was generated, structure.
    QCOMPARE(reread->getComponentInstantiations()->last()->getModuleName(), QString("top"));
    QCOMPARE(reread->getComponentInstantiations()->last()->getArchitectureName(), QString("structure"));

    // A flat run records into "vhdlSource" and the view "rtl".
    QSharedPointer<Component> narrow = component("narrow");
    // A generator of its own is used, so no names left from parsing top can reach the flat
    // component. The empty view name asks for a flat run.
    VhdlGenerator2 flat(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data());
    const QString narrowPath = folder_.path() + "/lib/narrow/narrow.vhd";
    QVERIFY(flat.parse(narrow, ""));
    QVERIFY(flat.generate(narrowPath));
    QVERIFY(flat.addGeneratedFileToMetadata(narrowPath));
    QVERIFY(narrow->getFileSet("vhdlSource"));
    QVERIFY(narrow->getViewNames().contains("rtl"));
}

// Four runs on one component: cancelled, written but not recorded, recorded, and already recorded.
// Only the third returns true, so the result speaks of the recording and not of the file.
void tst_VhdlGenerator2::generationRunAsksThroughTheQuestions()
{
    const QString path = folder_.path() + "/lib/leaf/leaf.vhd";
    // Declared before the run that holds a pointer to it, and so destroyed after it.
    ScriptedQuestions questions;
    VhdlGenerationRun run(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data(), &questions);

    // Cancel: nothing is written.
    QVERIFY(!run.run(component("leaf"), ""));
    // The proposal is the component's own folder with the component's name and the suffix .vhd.
    QCOMPARE(questions.proposals.last(), folder_.path() + "/lib/leaf/leaf.vhd");
    QVERIFY(!QFile::exists(path));

    questions.answerFile = path;
    questions.answerRecord = false;
    QVERIFY(!run.run(component("leaf"), ""));
    QCOMPARE(questions.recordQuestions, 1);
    // The component is fetched anew after each run, so the check looks at what the library holds
    // and not at an object from before the run.
    QVERIFY(!component("leaf")->hasFile("leaf.vhd"));

    questions.answerRecord = true;
    QVERIFY(run.run(component("leaf"), ""));
    QCOMPARE(questions.recordQuestions, 2);
    QVERIFY(component("leaf")->hasFile("leaf.vhd"));

    // Already listed: not asked again.
    QVERIFY(!run.run(component("leaf"), ""));
    QCOMPARE(questions.recordQuestions, 2);
}

namespace
{
// Carries two separate flaws: an integer port for the type mismatch, and a bus interface whose
// port map names a port that does not exist. Each is met only when a connection uses it.
QSharedPointer<Component> brokenLeaf()
{
    QSharedPointer<Component> component =
        QSharedPointer<Component>::create(VhdlFixture::vlnv(VLNV::COMPONENT, "broken"));
    component->getPorts()->append(VhdlFixture::port("count", DirectionTypes::IN, "integer"));
    component->getBusInterfaces()->append(VhdlFixture::busInterface("bus_in", General::SLAVE,
        {VhdlFixture::portMap("DATA", "nothere", "3", "0")}));
    return component;
}
}

// The column refused separates two kinds of problem: true where the check of the whole design
// stops the run, false where only the connection concerned is left out and the file is still
// written.
void tst_VhdlGenerator2::connectionProblems_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("refused");
    // %1 takes the name of the change, as each row has a top of its own: "notop" gives
    // corvena.test:ip:top_notop:1.0.
    const QString top = "corvena.test:ip:top_%1:1.0";
    QTest::newRow("repeated interconnection name") << "duplicate"
        << "Interconnection name link within design corvena.test:ip:d_duplicate:1.0 is not unique" << true;
    QTest::newRow("missing bus interface") << "nobus"
        << "Bus interface 'no_bus' referenced by the active interface in interconnection 'nobus' within design "
           "corvena.test:ip:d_nobus:1.0 was not found" << true;
    QTest::newRow("missing top interface") << "notop"
        << "Interface no_top was not found in top component " + top.arg("notop") + "." << false;
    QTest::newRow("port map without its port") << "noport"
        << "Port nothere was not defined in component corvena.test:ip:broken:1.0." << false;
    QTest::newRow("type mismatch") << "mismatch"
        << "Type mismatch: instance broken1 port count type integer - instance leaf1 port irq type std_logic." << false;
    // The two blanks after "reference" are part of the message; the text has to match exactly.
    QTest::newRow("ad-hoc port missing") << "adhocport"
        << "Port 'nope' referenced by the internal port reference  in ad hoc connection nothing within design "
           "corvena.test:ip:d_adhocport:1.0 was not found" << true;
    QTest::newRow("ad-hoc to a phantom top port") << "phantom"
        << "The port phantom_p is not found in top component " + top.arg("phantom") << false;
    QTest::newRow("component missing from the library") << "absent"
        << "Component reference corvena.test:ip:absent:1.0 in component instance absent1 within design "
           "corvena.test:ip:d_absent:1.0 was not found in the library" << true;
    QTest::newRow("reference to a design") << "notcomponent"
        << "Component reference corvena.test:ip:top.design:1.0 in component instance design1 within design "
           "corvena.test:ip:d_notcomponent:1.0 is not a component" << true;
    QTest::newRow("bound that does not evaluate") << "badbound"
        << "Invalid left value 'foo' set for internal port reference part select in ad hoc connection bad_bound "
           "within design corvena.test:ip:d_badbound:1.0" << true;
}

void tst_VhdlGenerator2::connectionProblems()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    QFETCH(bool, refused);
    using namespace VhdlFixture;
    // Each row starts from a fresh design and top and renames both after the change, so the
    // fixture's documents and those of other rows stay untouched in the shared library.
    QSharedPointer<Design> design = VhdlFixture::design();
    design->setVlnv(vlnv(VLNV::DESIGN, "d_" + change));
    QSharedPointer<Component> top = VhdlFixture::top();
    top->setVlnv(vlnv(VLNV::COMPONENT, "top_" + change));
    top->getDesignInstantiations()->first()->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(design->getVlnv()));
    // Without a design configuration the view can reach its design only through the instantiation,
    // which has just been pointed at the changed design.
    top->getViews()->first()->setDesignConfigurationInstantiationRef(QString());
    library_->writeModelToFile(folder_.path() + "/lib/broken", brokenLeaf());

    auto interconnections = design->getInterconnections();
    auto adHocs = design->getAdHocConnections();
    // Within this function the name hides QObject::connect; it adds an interconnection with two
    // active interfaces, the first through the constructor and the second afterwards.
    const auto connect = [&](const QString& name, const QString& instance1, const QString& bus1,
        const QString& instance2, const QString& bus2) {
        interconnections->append(QSharedPointer<Interconnection>::create(name,
            QSharedPointer<ActiveInterface>::create(instance1, bus1)));
        interconnections->last()->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create(instance2, bus2));
    };
    if (change == "duplicate")
    {
        // The fixture's design already has an interconnection named link, so this second one
        // breaks uniqueness although its ends are valid.
        connect("link", "leaf2", "bus_out", "narrow1", "bus_in");
    }
    else if (change == "nobus")
    {
        connect("nobus", "leaf1", "no_bus", "leaf2", "bus_in");
    }
    else if (change == "notop")
    {
        interconnections->append(QSharedPointer<Interconnection>::create("hier",
            QSharedPointer<ActiveInterface>::create("leaf2", "bus_in")));
        // A hierarchical interface refers to the top component rather than to an instance, so the
        // missing name is looked for there.
        interconnections->last()->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("no_top"));
    }
    else if (change == "noport" || change == "mismatch")
    {
        // Both changes need an instance of the flawed component; the one uses its bus interface,
        // the other its integer port.
        design->getComponentInstances()->append(instance("broken1", "broken"));
        if (change == "noport")
        {
            connect("bad", "broken1", "bus_in", "narrow1", "bus_in");
        }
        else
        {
            adHocs->append(adHoc("mixed", {portReference("count", "broken1"), portReference("irq", "leaf1")}));
        }
    }
    else if (change == "adhocport")
    {
        adHocs->append(adHoc("nothing", {portReference("nope", "leaf1")}));
    }
    else if (change == "phantom")
    {
        // The port does exist in the top, but its direction is phantom, and such a port is treated
        // as if it were not there.
        top->getPorts()->append(port("phantom_p", DirectionTypes::PHANTOM, "std_logic"));
        adHocs->append(adHoc("ghostly", {portReference("irq", "leaf2")}, {portReference("phantom_p")}));
    }
    else if (change == "absent")
    {
        design->getComponentInstances()->append(instance("absent1", "absent"));
    }
    else if (change == "notcomponent")
    {
        design->getComponentInstances()->append(instance("design1", "top.design"));
        // top.design is present in the library as a design. Changing the type of the reference
        // makes the lookup succeed, so the error is about the kind of document and not about a
        // missing one.
        design->getComponentInstances()->last()->getComponentRef()->setType(VLNV::DESIGN);
    }
    else if (change == "badbound")
    {
        adHocs->append(adHoc("bad_bound", {portReference("data_out", "leaf2", "foo", "0"),
            portReference("data_in", "leaf1", "3", "0")}));
    }
    // run() fetches documents from the library by name, so the changes count only once both are
    // written.
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/" + change, design));
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/" + change, top));

    Messages messages;
    const QString path = folder_.path() + "/" + change + ".vhd";
    const bool written = run("top_" + change, "structure", path, &messages);
    // The list is searched and not compared as a whole, since the fixture's design brings errors
    // of its own.
    QVERIFY2(messages.errors.contains(error), qPrintable(messages.errors.join('\n')));
    // The design validator stops a run on what it finds; the generator's own checks skip the
    // connection and still write the file.
    QCOMPARE(written, !refused);
    QCOMPARE(QFile::exists(path), !refused);
    QCOMPARE(messages.notices.contains("The design 'corvena.test:ip:d_" + change + ":1.0' contained the following "
        "errors:"), refused);
}

namespace
{
// A top over the fixture's design with further connections, written under its own names.
QSharedPointer<Component> variantTop(LibraryInterface& library, const QString& folder, const QString& tag,
    QSharedPointer<Design> design)
{
    using namespace VhdlFixture;
    // The caller's design is renamed in place, so it has to be an object made for this variant and
    // not one shared with another.
    design->setVlnv(vlnv(VLNV::DESIGN, tag + ".design"));
    QSharedPointer<Component> top = VhdlFixture::top();
    top->setVlnv(vlnv(VLNV::COMPONENT, tag));
    top->getDesignInstantiations()->first()->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(design->getVlnv()));
    // Clears the reference so that the design is found through the instantiation alone; a test
    // that needs a configuration sets it again and writes the returned top once more.
    top->getViews()->first()->setDesignConfigurationInstantiationRef(QString());
    library.writeModelToFile(folder, design);
    library.writeModelToFile(folder, top);
    return top;
}
}

void tst_VhdlGenerator2::connectionsOnOnePortShareOneSignal()
{
    using namespace VhdlFixture;
    QSharedPointer<Design> design = VhdlFixture::design();
    auto adHocs = design->getAdHocConnections();
    // Reuse: leaf1.irq already drives irq_chain.
    adHocs->append(adHoc("again", {portReference("irq", "leaf1"), portReference("rst_n", "leaf2")}));
    // Merge: a signal of its own first, then joined to irq_chain.
    adHocs->append(adHoc("own", {portReference("irq", "leaf2"), portReference("rst_n", "leaf1")}));
    // By now leaf1.rst_n and leaf2.irq are on the signal own. Joining leaf2.irq to leaf1.irq
    // brings both ports onto irq_chain, and own must vanish from the file altogether.
    adHocs->append(adHoc("join", {portReference("irq", "leaf1"), portReference("irq", "leaf2")}));
    // Widening: an 8-bit first slice reaches the 4-bit signal link_DATA.
    adHocs->append(adHoc("wide", {portReference("data_in", "leaf2"), portReference("data_out", "leaf1", "11", "8")}));
    variantTop(*library_, folder_.path() + "/lib/shared", "shared_top", design);

    Messages messages;
    const QString path = folder_.path() + "/shared.vhd";
    QVERIFY(run("shared_top", "structure", path, &messages));
    const QString text = QString::fromLatin1(readAll(path));
    // The signal grew from 4 to 8 bits: data_in of leaf2 takes all of it, while the 4-bit ends,
    // data_out(11 downto 8) and d, are now associated with the slice 3 downto 0.
    QVERIFY(text.contains("  signal link_DATA        : std_logic_vector(7 downto 0);\n"));
    QVERIFY(text.contains("  signal irq_chain        : std_logic;\n"));
    // None of the names of the added connections may be declared as a signal, since each of them
    // reached a port that already had one.
    QVERIFY(!text.contains("signal again") && !text.contains("signal own") && !text.contains("signal join"));
    QVERIFY(text.contains("      rst_n            => irq_chain,\n"));
    QVERIFY(text.contains("      data_out(11 downto 8) => link_DATA(3 downto 0),\n"));
    QVERIFY(text.contains("      data_in          => link_DATA,\n"));
    QVERIFY2(text.contains("      d                => link_DATA(3 downto 0),\n"), qPrintable(text));
    QCOMPARE(messages.errors, QStringList("The instance leaf1 sets DEPTH, which component corvena.test:ip:leaf:1.0 "
        "does not declare as a generic; the value is not written."));
}

void tst_VhdlGenerator2::librariesAndUseClausesKeepTheirFirstPlace()
{
    using namespace VhdlFixture;
    QSharedPointer<Component> withLibraries = leaf();
    withLibraries->setVlnv(vlnv(VLNV::COMPONENT, "leaf_lib"));
    QSharedPointer<FileSet> fileSet = QSharedPointer<FileSet>::create("hdl");
    // "ours" comes twice on purpose: a library must be written once, at the place of its first
    // mention.
    const QStringList logicalNames = {"ours", "work", "ours"};
    for (int i = 0; i < logicalNames.size(); ++i)
    {
        const QString logical = logicalNames.at(i);
        QSharedPointer<File> file = QSharedPointer<File>::create(QString("file%1.vhd").arg(i), "vhdlSource");
        file->setLogicalName(logical);
        fileSet->addFile(file);
    }
    withLibraries->getFileSets()->append(fileSet);
    // The file set counts for an instantiation only when that refers to it; adding it to the
    // component is not enough.
    withLibraries->getComponentInstantiations()->first()->getFileSetReferences()->append("hdl");
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/libraries", withLibraries));

    QSharedPointer<Design> design = QSharedPointer<Design>::create();
    design->getComponentInstances()->append(instance("l1", "leaf_lib"));
    QSharedPointer<DesignConfiguration> configuration =
        QSharedPointer<DesignConfiguration>::create(vlnv(VLNV::DESIGNCONFIGURATION, "libraries.cfg"));
    QSharedPointer<Component> top = variantTop(*library_, folder_.path() + "/lib/libraries", "libraries_top", design);
    // Gives the top a package of its own besides the instance's libraries, so the expected text
    // also fixes which of them comes first.
    top->getPorts()->first()->setTypeDefinition("std_logic", "IEEE.numeric_std.all");
    configuration->setDesignRef(design->getVlnv());
    configuration->addViewConfiguration("l1", "rtl");
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/libraries", configuration));
    top->getDesignConfigurationInstantiations()->first()->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(configuration->getVlnv()));
    // variantTop cleared this reference. It is set again now that the configuration exists, and
    // the top is written a second time because run() reads it from the library.
    top->getViews()->first()->setDesignConfigurationInstantiationRef("structure_config");
    QVERIFY(library_->writeModelToFile(top));

    const QString path = folder_.path() + "/libraries.vhd";
    QVERIFY(run("libraries_top", "structure", path));
    // The package of the top's port leads the use clauses, the libraries of the instance's files
    // follow in their order, and std_logic_1164 comes last. The blank line at the end shows that
    // nothing follows.
    QVERIFY2(readAll(path).contains("library IEEE;\nlibrary ours;\nlibrary work;\nuse IEEE.numeric_std.all;\n"
        "use ours.all;\nuse work.all;\nuse IEEE.std_logic_1164.all;\n\n"), readAll(path).constData());
}

void tst_VhdlGenerator2::unreadableComponentStopsTheRun()
{
    using namespace VhdlFixture;
    const QString folder = folder_.path() + "/lib/fragile";
    QSharedPointer<Component> fragile = narrow();
    fragile->setVlnv(vlnv(VLNV::COMPONENT, "fragile"));
    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "fragile.design"));
    design->getComponentInstances()->append(instance("f1", "fragile"));
    design->getComponentInstances()->append(instance("n1", "narrow"));
    design->getAdHocConnections()->append(adHoc("pair", {portReference("q", "f1"), portReference("d", "n1")}));
    QSharedPointer<Component> top = VhdlFixture::top();
    top->setVlnv(vlnv(VLNV::COMPONENT, "fragile_top"));
    top->getDesignInstantiations()->first()->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(design->getVlnv()));
    top->getViews()->first()->setDesignConfigurationInstantiationRef(QString());
    QVERIFY(library_->writeModelToFile(folder, fragile));
    QVERIFY(library_->writeModelToFile(folder, design));
    QVERIFY(library_->writeModelToFile(folder, top));
    // The head still names the document, so that the scan lists it; the rest cannot be read.
    QByteArray content = readAll(library_->getPath(fragile->getVlnv()));
    // The first version element belongs to the document's own identification. Cutting right behind
    // its closing tag keeps the identification whole, and the unfinished tag added next makes the
    // rest invalid XML.
    content.truncate(content.indexOf("</ipxact:version>") + int(qstrlen("</ipxact:version>")));
    writeAll(library_->getPath(fragile->getVlnv()), content + "<ipxact:ports");
    // The file was changed without the library's knowledge, so it has to be scanned again before
    // the run.
    library_->rescanLibrary();

    // The design validator reads every instance's component first and stops the run.
    Messages messages;
    const QString path = folder_.path() + "/fragile.vhd";
    QVERIFY(!run("fragile_top", "structure", path, &messages));
    // An unreadable component gives the same message as one that is missing, although the library
    // still lists it.
    QCOMPARE(messages.errors, QStringList("Component reference corvena.test:ip:fragile:1.0 in component instance f1 "
        "within design corvena.test:ip:fragile.design:1.0 was not found in the library"));
    QVERIFY(messages.notices.contains("The design 'corvena.test:ip:fragile.design:1.0' contained the following errors:"));
    QVERIFY(!QFile::exists(path));
}

// With PLAIN at 3 and BASE at 2, "uuid_top_plain * 2" gives 6 and "uuid_g_base + 1" gives 3.
// TOP_WIDTH is a generic of the top, so its name is written instead of a number. The blanks before
// the arrow are the file's column alignment.
void tst_VhdlGenerator2::genericValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("association");
    QTest::addColumn<QString>("error");
    QTest::newRow("a top generic by its name") << "uuid_top_width" << "N                => TOP_WIDTH" << "";
    QTest::newRow("a top parameter evaluated") << "uuid_top_plain * 2" << "N                => 6" << "";
    QTest::newRow("an own parameter evaluated") << "uuid_g_base + 1" << "N                => 3" << "";
    QTest::newRow("a plain value") << "5" << "N                => 5" << "";
}

void tst_VhdlGenerator2::genericValues()
{
    QFETCH(QString, value);
    QFETCH(QString, association);
    using namespace VhdlFixture;
    // Counts the rows across calls, so each row writes gen1, gen2 and so on and does not meet the
    // documents of an earlier row in the shared library.
    static int row = 0;
    const QString tag = QString::number(++row);

    QSharedPointer<Component> generic = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "gen" + tag));
    QSharedPointer<Parameter> base = QSharedPointer<Parameter>::create();
    base->setName("BASE");
    base->setValueId("uuid_g_base");
    base->setValue("2");
    generic->getParameters()->append(base);
    // The bound refers to the generic by its id. In the written component it must read N - 1, not
    // a number and not the id.
    generic->getPorts()->append(port("d", DirectionTypes::IN, "std_logic_vector", "uuid_g_n - 1", "0"));
    addFlatView(generic, "rtl");
    QSharedPointer<ModuleParameter> n = QSharedPointer<ModuleParameter>::create();
    n->setName("N");
    n->setValueId("uuid_g_n");
    n->setDataType("integer");
    // The default depends on a parameter that is no generic, so it is written as its value: BASE
    // is 2, which gives 4.
    n->setValue("uuid_g_base * 2");
    generic->getComponentInstantiations()->first()->getModuleParameters()->append(n);

    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "gd" + tag));
    design->getComponentInstances()->append(instance("g1", "gen" + tag));
    // Overrides the generic for this instance only; the component declaration keeps its default of
    // 4.
    design->getComponentInstances()->first()->getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>::create(value, "uuid_g_n"));
    design->getAdHocConnections()->append(adHoc("to_top", {portReference("d", "g1")}, {portReference("din")}));

    QSharedPointer<Component> top = VhdlFixture::top();
    top->setVlnv(vlnv(VLNV::COMPONENT, "gtop" + tag));
    top->getDesignInstantiations()->first()->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(design->getVlnv()));
    top->getViews()->first()->setDesignConfigurationInstantiationRef(QString());
    QSharedPointer<Parameter> plain = QSharedPointer<Parameter>::create();
    plain->setName("PLAIN");
    plain->setValueId("uuid_top_plain");
    plain->setValue("3");
    top->getParameters()->append(plain);
    QSharedPointer<ModuleParameter> derived = QSharedPointer<ModuleParameter>::create();
    derived->setName("DERIVED");
    derived->setDataType("integer");
    // PLAIN is not declared in the entity either, so the default of DERIVED has to be written as 3
    // + 1, which is 4.
    derived->setValue("uuid_top_plain + 1");
    top->getComponentInstantiations()->first()->getModuleParameters()->append(derived);

    const QString folder = folder_.path() + "/lib/generic" + tag;
    QVERIFY(library_->writeModelToFile(folder, generic));
    QVERIFY(library_->writeModelToFile(folder, design));
    QVERIFY(library_->writeModelToFile(folder, top));

    Messages messages;
    const QString path = folder_.path() + "/generic" + tag + ".vhd";
    QVERIFY(run("gtop" + tag, "structure", path, &messages));
    const QString text = QString::fromLatin1(readAll(path));
    QVERIFY2(text.contains("      " + association + "\n"), qPrintable(text));
    // Defaults that hold ids are written as their values; port ranges name declared generics.
    QVERIFY(text.contains("    DERIVED          : integer := 4;\n"));
    QVERIFY(text.contains("      N                : integer := 4\n"));
    QVERIFY(text.contains("      d                : in std_logic_vector(N - 1 downto 0)"));
    // An id left anywhere in the file would be an undeclared name in VHDL.
    QVERIFY(!text.contains("uuid_"));
    QVERIFY2(messages.errors.isEmpty(), qPrintable(messages.errors.join('\n')));
}

// VHDL does not tell upper from lower case in basic names, so data and DATA, or clk and CLK, would
// collide. Every change of a name has to be announced by a notice and none counts as an error.
void tst_VhdlGenerator2::namesVhdlRefusesAreRenamedOrReported()
{
    using namespace VhdlFixture;
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "bad.name"));
    auto ports = component->getPorts();
    ports->append(port("signal", DirectionTypes::IN, "std_logic"));
    ports->append(port("2fast", DirectionTypes::IN, "std_logic"));
    ports->append(port("data", DirectionTypes::IN, "std_logic"));
    ports->append(port("DATA", DirectionTypes::IN, "std_logic"));
    ports->append(port("clk", DirectionTypes::IN, "std_logic"));
    addFlatView(component, "");
    QSharedPointer<ModuleParameter> generic = QSharedPointer<ModuleParameter>::create();
    generic->setName("CLK");
    generic->setDataType("integer");
    generic->setValue("1");
    component->getComponentInstantiations()->first()->getModuleParameters()->append(generic);
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/names", component));

    Messages messages;
    QVERIFY(run("bad.name", "", folder_.path() + "/names.vhd", &messages));
    QCOMPARE(messages.errors, QStringList());
    // A reserved word, a name that starts with a digit and a name that differs from an earlier
    // port's in case only are written as extended identifiers; a generic gives way to a port of
    // its name.
    QVERIFY(messages.notices.contains("The entity name bad.name is written as bad_name."));
    QVERIFY(messages.notices.contains("The port name signal is written as \\signal\\."));
    QVERIFY(messages.notices.contains("The port name 2fast is written as \\2fast\\."));
    QVERIFY(messages.notices.contains("The port name DATA is written as \\DATA\\."));
    QVERIFY(messages.notices.contains("The generic name CLK is written as CLK_gen, since the port clk has that name."));
    const QByteArray text = readAll(folder_.path() + "/names.vhd");
    QVERIFY(text.contains("entity bad_name is"));
    // There is no semicolon because this port ends the list, although it was added first: the file
    // does not keep the order of the model.
    QVERIFY(text.contains("    \\signal\\         : in std_logic\n"));
    QVERIFY(text.contains("    \\2fast\\          : in std_logic;\n"));
    QVERIFY(text.contains("    \\DATA\\           : in std_logic;\n    data             : in std_logic;\n"));
    QVERIFY(text.contains("    CLK_gen          : integer := 1\n"));
}

void tst_VhdlGenerator2::textsAreWrittenInLatin1()
{
    using namespace VhdlFixture;
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "euro"));
    // Two cases in one text: the euro sign has no Latin-1 code and becomes a question mark, and
    // the carriage return has to start a new comment line, or "next" could end up outside the
    // comment.
    component->setDescription(QString::fromUtf8("price 5 \u20ac\rnext"));
    component->getPorts()->append(port("a", DirectionTypes::IN, "std_logic"));
    component->getPorts()->first()->setDescription(QString::fromUtf8("caf\u00e9"));
    component->getPorts()->append(port("b", DirectionTypes::OUT, "std_logic_vector", "foo", "0"));
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/euro", component));
    // A line break in the user's name would likewise break the header comment; it is expected to
    // come out as a blank.
    QSettings().setValue("General/Username", "two\nlines");

    const QString path = folder_.path() + "/euro.vhd";
    Messages messages;
    QVERIFY(run("euro", "", path, &messages));
    // A bound that does not evaluate counts as 0, and says so.
    QCOMPARE(messages.errors, QStringList("The value foo of port b of component corvena.test:ip:euro:1.0 could not be "
        "evaluated; 0 is used."));
    // Later tests share these settings, so the usual name is set again.
    QSettings().setValue("General/Username", "tester");
    const QByteArray text = readAll(path);
    QVERIFY(text.contains("-- price 5 ?\n-- next\n"));
    // The accented letter is a single byte, 0xe9, as Latin-1 has it; in UTF-8 it would take two.
    QVERIFY(text.contains("-- caf\xe9\n"));
    QVERIFY(text.contains("-- Created by   : two lines\n"));
    // The left bound foo counts as 0, so the range becomes 0 downto 0 and the port is a vector of
    // one bit.
    QVERIFY(text.contains("    b                : out std_logic_vector(0 downto 0)\n"));
}

void tst_VhdlGenerator2::directionOfAWordWithBlanksIsWritten_data()
{
    // The rows come from the shared texts and have to provide the column "direction", which the
    // test fetches as bytes.
    MixedTexts::addDirectionShapes();
}

// A file whose port direction stands with blanks or a comment around the word, as other tools
// format it: the entity's port has the direction the word gives.
void tst_VhdlGenerator2::directionOfAWordWithBlanksIsWritten()
{
    QFETCH(QByteArray, direction);
    QDir().mkpath(folder_.path() + "/lib/texts");
    // The XML is written as raw text because the blanks and comments around the word are what
    // matters. Each row overwrites the same file, so the scan that follows is needed for the
    // library to see the new content.
    writeAll(folder_.path() + "/lib/texts/texts.xml", MixedTexts::component("port direction", direction));
    library_->rescanLibrary();
    const QSharedPointer<Component> top = library_->getModel(MixedTexts::vlnv()).dynamicCast<Component>();
    QVERIFY(top);

    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data());
    const QString path = folder_.path() + "/texts.vhd";
    QVERIFY(generator.parse(top, QString()));
    QVERIFY(generator.generate(path));
    const QString text = QString::fromLatin1(readAll(path));
    // Every row has to come out as out, however the word is surrounded. The semicolon is optional
    // in the pattern, as it depends on whether clk is the last port.
    QVERIFY2(QRegularExpression("\\n\\s*clk\\s*: out std_logic;?\\n").match(text).hasMatch(), qPrintable(text));
}

void tst_VhdlGenerator2::transactionalComponentWritesNoFile()
{
    using namespace VhdlFixture;
    QSharedPointer<Component> model = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "tlm_model"));
    // The ordinary port shows that a single transactional one is enough to refuse the component,
    // and that the message lists only the latter.
    model->getPorts()->append(port("clk", DirectionTypes::IN, "std_logic"));
    QSharedPointer<Port> socket = QSharedPointer<Port>::create("socket");
    socket->setTransactional(QSharedPointer<Transactional>::create());
    model->getPorts()->append(socket);
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/tlm", model));
    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "tlm.design"));
    design->getComponentInstances()->append(instance("m1", "tlm_model"));
    variantTop(*library_, folder_.path() + "/lib/tlm", "tlm_top", design);

    // Neither as the top nor as an instance: the run says so, names the component and writes nothing.
    for (const QPair<QString, QString>& top : {qMakePair(QString("tlm_model"), QString()),
             qMakePair(QString("tlm_top"), QString("structure"))})
    {
        Messages messages;
        const QString path = folder_.path() + "/" + top.first + ".vhd";
        QVERIFY(!run(top.first, top.second, path, &messages));
        QVERIFY(!QFile::exists(path));
        // The message names tlm_model in both passes, also when tlm_top is generated and the ports
        // are found on its instance.
        QCOMPARE(messages.errors, QStringList("Component corvena.test:ip:tlm_model:1.0 has transactional ports "
            "(socket), as a SystemC or TLM view has; VHDL cannot express them, so no vhdl file is written."));
    }
}

void tst_VhdlGenerator2::typeDefinitionOfAFileGivesNoUseClause()
{
    using namespace VhdlFixture;
    QSharedPointer<Component> typed = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "typed"));
    typed->getPorts()->append(port("a", DirectionTypes::IN, "word_t"));
    // A file name with a dot resembles a library and a package, but must not become a use clause;
    // the port keeps its type and a notice tells of the definition left out.
    typed->getPorts()->first()->setTypeDefinition("word_t", "defs.vh");
    typed->getPorts()->append(port("b", DirectionTypes::IN, "byte_t"));
    // The part before the first dot is the library: types_lib.pkg.all gives both the clause
    // "library types_lib" and the use clause with the full name.
    typed->getPorts()->last()->setTypeDefinition("byte_t", "types_lib.pkg.all");
    QVERIFY(library_->writeModelToFile(folder_.path() + "/lib/typed", typed));

    Messages messages;
    const QString path = folder_.path() + "/typed.vhd";
    QVERIFY(run("typed", "", path, &messages));
    const QByteArray text = readAll(path);
    QVERIFY(!text.contains("defs"));
    QVERIFY(text.contains("library types_lib;\n"));
    QVERIFY(text.contains("use types_lib.pkg.all;\n"));
    QVERIFY(messages.notices.contains("The type definition defs.vh of port a in component corvena.test:ip:typed:1.0 "
        "is no VHDL package; no use clause is written for it."));
}

// The macro supplies main() with the application object. The include after it is needed because
// the class with Q_OBJECT stands in a source file; without it the meta-object code would not be
// linked.
QTEST_MAIN(tst_VhdlGenerator2)
#include "tst_VhdlGenerator2.moc"
