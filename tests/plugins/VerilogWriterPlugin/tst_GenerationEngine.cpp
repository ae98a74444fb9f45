/*
 * Runs GenerationEngine from its input to the files on disk: views offered, default folder,
 * validation, renaming, the stamp in descriptions, writing and saving, and then whole hierarchies
 * through the Verilog tools. A test puts a component, and for a hierarchy perhaps its design, into
 * a GenerationInput and builds an engine from it with a library, a factory and the settings.
 * parseDocuments() then fills the list of outputs, and writeFiles() writes them and records them
 * in the component. init() gives each test and each data row a new library folder and empty
 * message lists. The two large hierarchies are generated once, on first use, into folders that
 * init() leaves alone.
 */
#include "HierarchyFixture.h"
#include "VerilogTools.h"
#include "library/LibraryFixture.h"
#include "support/FakeLibrary.h"
#include "support/MixedTexts.h"
#include "support/SchemaCheck.h"
#include "support/TestExpressionParser.h"

#include <plugins/VerilogWriterPlugin/GenerationEngine.h>
#include <plugins/VerilogWriterPlugin/GeneratorSettings.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/OutputFileList.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterFactory.h>
#include <plugins/VerilogWriterPlugin/ViewChoice.h>

#include <library/LibraryHandler.h>

#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/ComponentValidator.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Model.h>

#include <QtTest>

using namespace ComponentFixture;
using namespace HierarchyFixture;

namespace
{
// Anchored at the start and ending in the blank after the full stop, so it matches a stamp at the
// front of a description and not one further in.
const QString stampPattern = QStringLiteral("^Generated at \\d\\d:\\d\\d:\\d\\d on \\d\\d\\.\\d\\d\\.\\d{4} by Corvena\\. ");

// How often the pattern matches the text, "^" and "$" at every line.
int matchCount(const QString& text, const QString& pattern)
{
    // Matches do not overlap: the search goes on after the end of the previous one. A pattern that
    // spans many lines can therefore swallow a later candidate and count once.
    int found = 0;
    QRegularExpressionMatchIterator matches =
        QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
    for (; matches.hasNext(); matches.next())
    {
        ++found;
    }
    return found;
}

// The shipped example library, copied into the folder; false when it is not beside this file.
bool copyExamples(const QString& folder)
{
    // Beside this file, whatever folder the test runs in.
    const QDir root(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../../examples")));
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QString source = files.next();
        // Keeps the path relative to the root, so that the copy has the same folder tree as the
        // example.
        LibraryFixture::writeFile(QDir(folder).filePath(root.relativeFilePath(source)), LibraryFixture::readFile(source));
    }
    // One known file stands for the whole library. If the folder is missing, the loop above copies
    // nothing and this gives false.
    return root.exists(QStringLiteral("corvena.org/ip/soc/1.0/soc.1.0.xml"));
}

// A library whose saves fail, with the component's file in a real folder.
class FailingLibrary : public FakeLibrary
{
public:
    explicit FailingLibrary(const QString& xmlPath) : xmlPath_(xmlPath) {}
    // Gives the same path whatever is asked for. failedSave() relies on the engine taking its
    // default folder from it.
    QString getPath(const VLNV&) override { return xmlPath_; }
    bool writeModelToFile(QSharedPointer<Document>) override { return false; }

private:
    QString xmlPath_;
};

// An empty instantiation name is allowed; the hierarchical views below are made that way and get
// their design references afterwards.
QSharedPointer<View> addView(QSharedPointer<Component> component, const QString& name, const QString& instantiation)
{
    auto view = QSharedPointer<View>::create(name);
    view->setComponentInstantiationRef(instantiation);
    component->getViews()->append(view);
    return view;
}

// A chip with a flat Verilog view and a hierarchical view of each kind.
QSharedPointer<Component> chip()
{
    // The references between views and instantiations are by name, so their order does not matter,
    // but the names must agree. The expected lists in offeredViews_data() depend on exactly which
    // references each view has.
    QSharedPointer<Component> top = component("chip");
    addPort(top, "clk", DirectionTypes::IN);
    addPort(top, "data", DirectionTypes::OUT, "7", "0");
    addView(top, "rtl", "verilog_impl");
    auto instantiation = QSharedPointer<ComponentInstantiation>::create("verilog_impl");
    instantiation->setLanguage("verilog");
    top->getComponentInstantiations()->append(instantiation);

    QSharedPointer<View> byDesign = addView(top, "byDesign", QString());
    byDesign->setDesignInstantiationRef("design_i");
    auto designInstantiation = QSharedPointer<DesignInstantiation>::create("design_i");
    designInstantiation->setDesignReference(reference(VLNV::DESIGN, "chip_design"));
    top->getDesignInstantiations()->append(designInstantiation);

    // Refers to another design but shares config_i with byConfiguration. It is therefore offered
    // when chip_cfg is open and not when chip_design is open without it.
    QSharedPointer<View> byOther = addView(top, "byOther", QString());
    byOther->setDesignInstantiationRef("other_i");
    byOther->setDesignConfigurationInstantiationRef("config_i");
    auto otherInstantiation = QSharedPointer<DesignInstantiation>::create("other_i");
    otherInstantiation->setDesignReference(reference(VLNV::DESIGN, "other_design"));
    top->getDesignInstantiations()->append(otherInstantiation);

    // Has no design reference of its own, so it can be matched through the configuration alone.
    QSharedPointer<View> byConfiguration = addView(top, "byConfiguration", QString());
    byConfiguration->setDesignConfigurationInstantiationRef("config_i");
    auto configurationInstantiation = QSharedPointer<DesignConfigurationInstantiation>::create("config_i");
    configurationInstantiation->setDesignConfigurationReference(reference(VLNV::DESIGNCONFIGURATION, "chip_cfg"));
    top->getDesignConfigurationInstantiations()->append(configurationInstantiation);
    return top;
}
}

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows of the slot named before that ending. The cached hierarchies are filled by
// whichever test asks first, so their tests also work when run singly.
class tst_GenerationEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void offeredViews_data();
    void offeredViews();
    void defaultFolderAndNotices();
    void directionOfAWordWithBlanksIsWritten_data();
    void directionOfAWordWithBlanksIsWritten();
    void validateMessages_data();
    void validateMessages();
    void changeFileName();
    void stamp_data();
    void stamp();
    void writeFilesRecordsAndSaves();
    void failedFileThenSuccess();
    void failedSave();
    void relativePathOutsideTheFolder();
    void hierarchicalViewsFromTheComponentTab_data();
    void hierarchicalViewsFromTheComponentTab();
    void exampleLibrary();
    void everyCaseIsWritten_data();
    void everyCaseIsWritten();
    void everyCaseCompilesAndLints();
    void exampleMemorySystem();
    void realPatterns_data();
    void realPatterns();
    void realPatternsCompileAndLint();

private:
    // Generates the component of that name as from its tab, into the folder of its file unless
    // another is given, and writes the files; false with the reason when that fails.
    bool generateFromTab(LibraryHandler& handler, const QString& libraryName, const QString& name, QString* failure,
                         const QString& outputPath = QString());
    // The files of the fixture of real patterns, generated once: the leaves alone, then chip.
    const QMap<QString, QString>& realPatternFiles();
    QSharedPointer<Component> loadChip();
    // The files of the hierarchy that holds every case, generated once through the engine.
    const QMap<QString, QString>& everyCaseFiles();
    GenerationInput input(QSharedPointer<Component> component);

    QTemporaryDir settings_;
    // Deleted and created again by init(), so nothing that has to outlast one test or data row may
    // be kept here.
    QTemporaryDir library_;
    QScopedPointer<LibraryHandler> handler_;
    // Lives as long as the test object, while its connections are renewed in init().
    MessagePasser messages_;
    QStringList errors_;
    QStringList notices_;
    // Factories are given the address of its writerFlag, so it has to outlive them. init() assigns
    // new values in place, which keeps that address.
    GeneratorSettings generatorSettings_;
    // Kept apart from library_, because the generated files are used by several tests and init()
    // would delete them in between.
    QTemporaryDir everyCaseFolder_;
    QMap<QString, QString> everyCaseFiles_;
    // Filled during the one generation of the hierarchy. errors_ would not do, as init() clears it
    // before each row.
    QStringList everyCaseErrors_;
    QStringList everyCaseNotices_;
    QTemporaryDir realPatternFolder_;
    QMap<QString, QString> realPatternFiles_;
    // Holds one entry per generation run, in the form "name: notices", with the notices about
    // keywords joined by "; ".
    QStringList realPatternNotices_;
    QStringList realPatternErrors_;
};

void tst_GenerationEngine::init()
{
    LibraryFixture::useTemporarySettings(settings_.path());
    // Removes the folder itself along with the files of the test before, so it has to be made
    // again before anything is written into it.
    QDir(library_.path()).removeRecursively();
    QDir().mkpath(library_.path());
    LibraryFolder(library_.path() + "/chip").write(chip());
    LibraryFixture::setActiveLocations({library_.path()});
    // Maps .v files to the type verilogSource, which writeFilesRecordsAndSaves() expects to find
    // on the recorded file. Tests of the setup without such settings remove the key again.
    QSettings().setValue("FileTypes/verilogSource/Extensions", "v;vh");
    handler_.reset(new LibraryHandler);
    // The scan comes last: the component must be on disk and the location set before it, or
    // getModel() would not find chip.
    handler_->rescanLibrary();

    errors_.clear();
    notices_.clear();
    // The passer outlives the tests. Without this, each init() would add one more pair of
    // connections and a message would be listed several times, which breaks the tests that compare
    // whole lists or counts.
    messages_.disconnect();
    connect(&messages_, &MessagePasser::errorMessage, this, [this](const QString& text) { errors_.append(text); });
    connect(&messages_, &MessagePasser::noticeMessage, this, [this](const QString& text) { notices_.append(text); });
    generatorSettings_ = GeneratorSettings();
}

QSharedPointer<Component> tst_GenerationEngine::loadChip()
{
    // Asks the library again at each call. Tests compare this model with the one they handed to
    // the engine to tell saved changes from those in memory.
    return handler_->getModel(vlnv(VLNV::COMPONENT, "chip")).dynamicCast<Component>();
}

GenerationInput tst_GenerationEngine::input(QSharedPointer<Component> component)
{
    // Leaves the design and the configuration unset, which is how a component is generated from
    // its own tab. Callers add them for a design.
    GenerationInput result;
    result.component = component;
    result.messages = &messages_;
    return result;
}

void tst_GenerationEngine::offeredViews_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QStringList>("views");

    // An empty text means that the document is not given. With neither given, only the view
    // without a design reference is offered.
    QTest::newRow("component alone: flat views") << "" << "" << QStringList{"rtl"};
    QTest::newRow("design without configuration: by design only") << "chip_design" << "" << QStringList{"byDesign"};
    // The names are expected in alphabetical order, although chip() adds byDesign, byOther and
    // byConfiguration in that order.
    QTest::newRow("design with configuration: both ways")
        << "chip_design" << "chip_cfg" << QStringList{"byConfiguration", "byDesign", "byOther"};
    QTest::newRow("another design, no configuration") << "unrelated" << "" << QStringList();
    // The unrelated configuration adds nothing, yet byDesign still matches through the design
    // itself.
    QTest::newRow("another configuration") << "chip_design" << "unrelated_cfg" << QStringList{"byDesign"};
}

void tst_GenerationEngine::offeredViews()
{
    QFETCH(QString, design);
    QFETCH(QString, configuration);

    GenerationInput given = input(chip());
    if (!design.isEmpty())
    {
        // The identifier is enough here, as views are matched by reference. The design has no
        // content and is in no library.
        given.design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, design));
    }
    if (!configuration.isEmpty())
    {
        given.designConfiguration =
            QSharedPointer<DesignConfiguration>::create(vlnv(VLNV::DESIGNCONFIGURATION, configuration));
    }
    // Nothing is added to this library, so the component has no file there and the default output
    // folder is expected to stay empty.
    FakeLibrary library;
    VerilogWriterFactory factory(&library, &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(&library, &factory, given, &generatorSettings_);

    QCOMPARE(engine.isDesignGeneration(), !design.isEmpty());
    QTEST(engine.getViewChoice()->getViewNames(), "views");
    QVERIFY(engine.getOutputFileList()->outputPath.isEmpty());
}

void tst_GenerationEngine::defaultFolderAndNotices()
{
    VerilogWriterFactory factory(handler_.data(), &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(handler_.data(), &factory, input(loadChip()), &generatorSettings_);
    // The canonical path is compared because a temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(engine.getOutputFileList()->outputPath, QDir(library_.path() + "/chip").canonicalPath());
    QCOMPARE(engine.getViewChoice()->getViewName(), QString("rtl"));

    // Parsing twice must replace the outputs and not add to them: the list still has one entry
    // afterwards.
    engine.parseDocuments();
    engine.parseDocuments();
    QCOMPARE(engine.getOutputFileList()->getOutputs()->size(), 1);
    const QSharedPointer<GenerationOutput> output = engine.getOutputFileList()->getOutputs()->first();
    QCOMPARE(output->fileName, QString("chip.v"));
    QCOMPARE(output->vlnvText, QString("corvena.org:ip:chip:1.0"));
    QVERIFY(output->content.contains("module chip("));

    // Two notices for each of the two parseDocuments() calls, one for formatting and one for
    // writing, give four.
    QCOMPARE(notices_.size(), 4);
    QVERIFY(notices_.at(0).startsWith("Formatting component "));
    QVERIFY(notices_.at(1).startsWith("Writing content "));
    QVERIFY(errors_.isEmpty());
}

void tst_GenerationEngine::directionOfAWordWithBlanksIsWritten_data()
{
    MixedTexts::addDirectionShapes();
}

// A file whose port direction stands with blanks or a comment around the word, as other tools
// format it: the module's port has the direction the word gives.
void tst_GenerationEngine::directionOfAWordWithBlanksIsWritten()
{
    QFETCH(QByteArray, direction);
    // Written after the scan in init(), which is why the library is scanned once more before the
    // model is asked for.
    LibraryFixture::writeFile(library_.path() + "/texts/texts.xml", MixedTexts::component("port direction", direction));
    handler_->rescanLibrary();
    const QSharedPointer<Component> texts = handler_->getModel(MixedTexts::vlnv()).dynamicCast<Component>();
    QVERIFY(texts);

    VerilogWriterFactory factory(handler_.data(), &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(handler_.data(), &factory, input(texts), &generatorSettings_);
    engine.parseDocuments();
    QCOMPARE(engine.getOutputFileList()->getOutputs()->size(), 1);
    const QString content = engine.getOutputFileList()->getOutputs()->first()->content;
    // Nothing but blanks may stand between output and clk, and the word boundary keeps a longer
    // port name from matching.
    QVERIFY2(QRegularExpression("\\n\\s*output\\s+clk\\b").match(content).hasMatch(), qPrintable(content));
}

void tst_GenerationEngine::validateMessages_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("fileSet");
    QTest::addColumn<QString>("message");

    // Folders are relative to library_: "." is the library folder itself, which exists, while an
    // empty text stays an empty path.
    QTest::newRow("valid") << "." << QStringList{"a.v", "b.v"} << "src" << "";
    // The folder is empty as well, so this row fixes the order of the checks: the file set is
    // reported before the directory.
    QTest::newRow("file set first") << "" << QStringList{"a.v"} << "" << "<b>Define the file set.</b>";
    QTest::newRow("empty folder") << "" << QStringList{"a.v"} << "src" << "<b>The output directory must exist.</b>";
    QTest::newRow("missing folder") << "missing" << QStringList{"a.v"} << "src"
                                    << "<b>The output directory must exist.</b>";
    // The two equal names are not neighbours, so comparing each name with the one before it would
    // miss them.
    QTest::newRow("duplicate") << "." << QStringList{"a.v", "b.v", "a.v"} << "src"
                               << "<b>File name</b> a.v <b>is listed more than once.</b>";
    // Names are compared with regard to case, so a.v and A.v count as two files.
    QTest::newRow("same name in another case") << "." << QStringList{"a.v", "A.v"} << "src" << "";
    QTest::newRow("parent folder") << "." << QStringList{"../x"} << "src"
                                   << "<b>File name</b> ../x <b>is not a plain file name.</b>";
    QTest::newRow("subfolder") << "." << QStringList{"a/b.v"} << "src"
                               << "<b>File name</b> a/b.v <b>is not a plain file name.</b>";
    // The backslash is refused on each platform, also where it is an ordinary character in file
    // names.
    QTest::newRow("backslash") << "." << QStringList{"a\\b.v"} << "src"
                               << "<b>File name</b> a\\b.v <b>is not a plain file name.</b>";
    // "." and ".." contain no separator, so a check for separators alone would let them pass.
    QTest::newRow("dot") << "." << QStringList{"."} << "src" << "<b>File name</b> . <b>is not a plain file name.</b>";
    QTest::newRow("dot dot") << "." << QStringList{".."} << "src"
                             << "<b>File name</b> .. <b>is not a plain file name.</b>";
}

void tst_GenerationEngine::validateMessages()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, names);
    QFETCH(QString, fileSet);

    FakeLibrary library;
    VerilogWriterFactory factory(&library, &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(&library, &factory, input(chip()), &generatorSettings_);
    engine.getViewChoice()->setFileSet(fileSet);
    engine.getOutputFileList()->outputPath = folder.isEmpty() ? folder : library_.path() + "/" + folder;
    // The outputs are put in by hand and parseDocuments() is not called, so validate() judges just
    // the names of the row.
    for (const QString& name : names)
    {
        auto output = QSharedPointer<GenerationOutput>::create();
        output->fileName = name;
        engine.getOutputFileList()->getOutputs()->append(output);
    }

    QFETCH(QString, message);
    QString given;
    // The result and the message go together: true with the message left empty, false with a text
    // to show.
    QCOMPARE(engine.validate(given), message.isEmpty());
    QCOMPARE(given, message);
}

void tst_GenerationEngine::changeFileName()
{
    VerilogWriterFactory factory(handler_.data(), &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(handler_.data(), &factory, input(loadChip()), &generatorSettings_);
    engine.parseDocuments();
    QSharedPointer<OutputFileList> list = engine.getOutputFileList();
    QSharedPointer<GenerationOutput> output = list->getOutputs()->first();
    // Replaces the content by a marker, so that a call which writes the content anew can be told
    // from one which leaves it alone.
    output->content = "untouched";

    // The list has one entry, so -1 and 1 lie just outside it on both sides. These calls, and the
    // one that gives the name the file already has, return null and must leave the content as it
    // is.
    QVERIFY(list->changeFileName(-1, "x.v").isNull());
    QVERIFY(list->changeFileName(1, "x.v").isNull());
    QVERIFY(list->changeFileName(0, "chip.v").isNull());
    QCOMPARE(output->content, QString("untouched"));

    // A real change returns the same output object. Its content is generated again, since the
    // file's header names the file.
    QCOMPARE(list->changeFileName(0, "renamed.v"), output);
    QCOMPARE(output->fileName, QString("renamed.v"));
    QVERIFY(output->content.contains("renamed.v"));
}

void tst_GenerationEngine::stamp_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("rest");

    QTest::newRow("plain") << "RTL top" << "RTL top";
    QTest::newRow("empty") << "" << "";
    // An existing stamp is cut out before the new one is put in front, so a description holds one
    // stamp however often it is generated.
    QTest::newRow("older stamp") << "Generated at 14:03:59 on 21.06.2017 by Corvena. RTL top" << "RTL top";
    QTest::newRow("anything between the two words") << "Generated at dawn by Corvena. x" << "x";
    // The stamp is found in the middle of a text too. Cutting "Generated at noon by Corvena. " out
    // of the sample joins "Note: " and "tail".
    QTest::newRow("only the first match goes") << "Note: Generated at noon by Corvena. tail" << "Note: tail";
}

void tst_GenerationEngine::stamp()
{
    QFETCH(QString, description);
    QFETCH(QString, rest);
    // The month has one digit, so the row also shows the padding: 6 is written as 06.
    const QDateTime time(QDate(2017, 6, 21), QTime(14, 3, 59));
    QCOMPARE(GenerationEngine::stampedDescription(description, time),
             "Generated at 14:03:59 on 21.06.2017 by Corvena. " + rest);
}

void tst_GenerationEngine::writeFilesRecordsAndSaves()
{
    QSharedPointer<Component> component = loadChip();
    VerilogWriterFactory factory(handler_.data(), &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(handler_.data(), &factory, input(component), &generatorSettings_);
    engine.parseDocuments();
    // The component has no file set of this name yet, so writeFiles() has to create it.
    engine.getViewChoice()->setFileSet("generated");

    QString message;
    QVERIFY(engine.validate(message));
    QVERIFY(engine.writeFiles());
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    // The choices are stored in the settings as writing goes, ready to be offered the next time.
    QCOMPARE(generatorSettings_.lastFileSetName, QString("generated"));
    QCOMPARE(generatorSettings_.lastViewName, QString("rtl"));

    const QString path = engine.getOutputFileList()->outputPath + "/chip.v";
    // The file is read in the local 8-bit encoding, so characters outside it would not survive
    // this comparison.
    QCOMPARE(QString::fromLocal8Bit(LibraryFixture::readFile(path)),
             engine.getOutputFileList()->getOutputs()->first()->content);

    // Read back from the library: one file set, the file, the stamp and the reference.
    QSharedPointer<Component> saved = loadChip();
    QCOMPARE(saved->getFileSets()->size(), 1);
    QSharedPointer<FileSet> fileSet = saved->getFileSets()->first();
    QCOMPARE(fileSet->name(), QString("generated"));
    QCOMPARE(fileSet->getFiles()->size(), 1);
    // The name is relative to the folder of the component's XML file, where the output lies in
    // this test. relativePathOutsideTheFolder() shows the other case.
    QCOMPARE(fileSet->getFiles()->first()->name(), QString("chip.v"));
    QCOMPARE(*fileSet->getFiles()->first()->getFileTypes(), QStringList{"verilogSource"});
    QVERIFY(fileSet->getFiles()->first()->getDescription().contains(QRegularExpression(stampPattern)));
    // The chosen view rtl refers to verilog_impl, so the new file set is attached to that
    // instantiation.
    QCOMPARE(*saved->getModel()->findComponentInstantiation("verilog_impl")->getFileSetReferences(),
             QStringList{"generated"});

    QVector<QString> problems;
    ComponentValidator(QSharedPointer<TestExpressionParser>::create(), handler_.data()).findErrorsIn(problems, saved);
    // The fixture's designs are not in the library; anything else would be the generator's fault.
    const QStringList unexpected =
        QStringList(problems.toList()).filter(QRegularExpression("^(?!.*was not found in the library)"));
    // The negative lookahead keeps the messages that do not contain the phrase about the library,
    // and none may be left.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));

    // Regenerating restamps instead of adding a stamp.
    GenerationEngine again(handler_.data(), &factory, input(saved), &generatorSettings_);
    // Nobody has set the file set on this engine: the name from the first generation is offered by
    // itself.
    QCOMPARE(again.getViewChoice()->getFileSetName(), QString("generated"));
    again.parseDocuments();
    QVERIFY(again.writeFiles());
    const QString description = loadChip()->getFileSets()->first()->getFiles()->first()->getDescription();
    QCOMPARE(description.count("Generated at"), 1);
}

void tst_GenerationEngine::failedFileThenSuccess()
{
    QSharedPointer<Component> component = loadChip();
    VerilogWriterFactory factory(handler_.data(), &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(handler_.data(), &factory, input(component), &generatorSettings_);
    engine.parseDocuments();
    engine.getViewChoice()->setFileSet("new_set");
    // Appended after parseDocuments(), because a parse makes the list anew and would drop it.
    auto second = QSharedPointer<GenerationOutput>::create();
    second->fileName = "blocked.v";
    second->content = "// second\n";
    engine.getOutputFileList()->getOutputs()->append(second);

    // A folder in the way fails the write even for root.
    const QString folder = engine.getOutputFileList()->outputPath;
    QVERIFY(QDir().mkpath(folder + "/blocked.v"));
    QVERIFY(!engine.writeFiles());
    // The last part of the message is Qt's own text for opening a directory as a file.
    QCOMPARE(errors_,
        QStringList{"Could not open output file for writing: " + folder + "/blocked.v. Filename refers to a directory."});
    // The outputs are written in the order of the list, and chip.v, written before the failure,
    // stays on disk.
    QVERIFY(QFile::exists(folder + "/chip.v"));
    // After a failed file the component is not saved, so the library still shows it without file
    // sets. The engine's model in memory, checked next, already has the new one.
    QVERIFY(loadChip()->getFileSets()->isEmpty());
    QCOMPARE(component->getFileSets()->size(), 1);

    QVERIFY(QDir(folder + "/blocked.v").removeRecursively());
    // The same engine is used again. Although its model already holds new_set from the failed try,
    // the saved component must have one file set with two files and no duplicates.
    QVERIFY(engine.writeFiles());
    QSharedPointer<Component> saved = loadChip();
    QCOMPARE(saved->getFileSets()->size(), 1);
    QCOMPARE(saved->getFileSets()->first()->getFiles()->size(), 2);
    QCOMPARE(LibraryFixture::readFile(folder + "/blocked.v"), QByteArray("// second\n"));
}

void tst_GenerationEngine::failedSave()
{
    const QString xmlPath = library_.path() + "/chip/chip.xml";
    FailingLibrary library(xmlPath);
    VerilogWriterFactory factory(&library, &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(&library, &factory, input(chip()), &generatorSettings_);
    engine.parseDocuments();
    QVERIFY(!engine.writeFiles());
    // The error names the component and the path that the library gives for it.
    QCOMPARE(errors_, QStringList{"Could not write component corvena.org:ip:chip:1.0 to file " + xmlPath + "."});
    // The Verilog files are written before the component is saved, so a failed save leaves them in
    // place.
    QVERIFY(QFile::exists(library_.path() + "/chip/chip.v"));
}

void tst_GenerationEngine::relativePathOutsideTheFolder()
{
    QSharedPointer<Component> component = loadChip();
    VerilogWriterFactory factory(handler_.data(), &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(handler_.data(), &factory, input(component), &generatorSettings_);
    // The parent of the component's folder. The recorded name then has to climb one level, to
    // "../chip.v".
    engine.getOutputFileList()->outputPath = QDir(library_.path()).canonicalPath();
    engine.parseDocuments();
    QVERIFY(engine.writeFiles());
    QCOMPARE(loadChip()->getFileSets()->first()->getFiles()->first()->name(), QString("../chip.v"));
}

// Mended: from its component tab, a component whose views are all hierarchical was written as a
// module of its ports alone, over the file of its design.
void tst_GenerationEngine::hierarchicalViewsFromTheComponentTab_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<bool>("flatView");
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<bool>("designGeneration");

    QTest::newRow("design of the view") << "top_design" << "" << false << QStringList{"structure"} << true;
    // The view names a configuration and no design; the design is found through the configuration,
    // which refers to top_design.
    QTest::newRow("design of the view's configuration") << "" << "top_cfg" << false << QStringList{"structure"}
                                                        << true;
    // With no design to be found, the view is not offered and the module is generated with its
    // ports alone.
    QTest::newRow("design not in the library") << "gone_design" << "" << false << QStringList() << false;
    // A flat view takes precedence: the component is generated as a leaf, although the design of
    // its other view is in the library.
    QTest::newRow("a flat view beside") << "top_design" << "" << true << QStringList{"rtl"} << false;
}

void tst_GenerationEngine::hierarchicalViewsFromTheComponentTab()
{
    QFETCH(QString, design);
    QFETCH(QString, configuration);
    QFETCH(bool, flatView);
    QFETCH(bool, designGeneration);

    QSharedPointer<Component> top = component("top");
    addPort(top, "clk", DirectionTypes::IN);
    // One of the two names is empty in each row, so the view reaches its design either directly or
    // through a configuration.
    addHierarchicalView(top, "structure", design, configuration);
    if (flatView)
    {
        addView(top, "rtl", QString());
    }
    // The qualified name is needed: the local variable "design" from QFETCH hides the fixture's
    // function, and "configuration" does the same below.
    QSharedPointer<Design> topDesign = HierarchyFixture::design("top_design");
    addInstance(topDesign, "u_leaf", "leaf");
    QSharedPointer<Component> leaf = component("leaf");
    FakeLibrary library;
    library.add(topDesign);
    library.add(HierarchyFixture::configuration("top_cfg", "top_design", {}));
    library.add(leaf);
    library.add(top);

    VerilogWriterFactory factory(&library, &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(&library, &factory, input(top), &generatorSettings_);
    QTEST(engine.getViewChoice()->getViewNames(), "views");
    QCOMPARE(engine.isDesignGeneration(), designGeneration);
    engine.parseDocuments();
    QCOMPARE(engine.getOutputFileList()->getOutputs()->size(), 1);
    const QString content = engine.getOutputFileList()->getOutputs()->first()->content;
    // The instance line appears exactly when the design was followed, so it tells a hierarchy from
    // a module with ports alone.
    QCOMPARE(content.contains("leaf u_leaf("), designGeneration);

    const QString portsAlone = "Component corvena.org:ip:top:1.0 has only hierarchical views, and the library "
                               "holds none of their designs: the module holds the ports alone. Open the design "
                               "to generate the hierarchy.";
    // The error belongs to one case, where there is neither a flat view nor a design that can be
    // found. Other messages are not judged here.
    QCOMPARE(errors_.contains(portsAlone), !designGeneration && !flatView);
}

// The shipped example as a user generates it, on a copy: cpu, which has no source, alone, then
// soc from its component tab, which generates its design. Without file type settings the files
// are recorded with the standard's type, and soc stays valid.
void tst_GenerationEngine::exampleLibrary()
{
    // Generation writes Verilog files and saves the components, so it must work on a copy and not
    // on the shipped files.
    QTemporaryDir copy;
    QVERIFY(copyExamples(copy.path()));
    // Replaces the location that init() set. The handler of the fixture has scanned that one, so
    // this test creates its own handler afterwards.
    LibraryFixture::setActiveLocations({copy.path()});
    QSettings().remove("FileTypes");
    LibraryHandler handler;
    handler.rescanLibrary();

    const auto generate = [&](const QString& name) {
        GenerationInput given = input(handler.getModel(vlnv(VLNV::COMPONENT, name)).dynamicCast<Component>());
        VerilogWriterFactory factory(&handler, &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
        GenerationEngine engine(&handler, &factory, given, &generatorSettings_);
        engine.parseDocuments();
        // A file set that the engine has already chosen is kept. A name is given only when there
        // is none, since validate() refuses an empty one.
        if (engine.getViewChoice()->getFileSetName().isEmpty())
        {
            engine.getViewChoice()->setFileSet("generated");
        }
        QString message;
        // QVERIFY2 returns from the lambda and not from the test, so after a failure here the
        // statements behind the call still run, although the test is marked as failed.
        QVERIFY2(engine.validate(message), qPrintable(message));
        QVERIFY(engine.writeFiles());
        QCOMPARE(engine.isDesignGeneration(), name == "soc");
        // Generating soc gives the file of the top module only; the leaves keep files of their
        // own.
        QCOMPARE(engine.getOutputFileList()->getOutputs()->size(), 1);
    };
    generate("cpu");
    generate("soc");
    // The whole list is compared, so any further error from either run fails the test. Both
    // messages have one cause: the clock reaches each instance through the wire clk and through
    // the bus, and one driver is kept.
    QCOMPARE(errors_, QStringList({
        "Design corvena.org:ip:soc.design:1.0: Port clk of instance cpu_0 is driven both by wire clk and by "
        "wire cpu_0_bus_to_timer_0_ctrlCLK; only wire clk is written.",
        "Design corvena.org:ip:soc.design:1.0: Port clk of instance timer_0 is driven both by wire clk and by "
        "wire cpu_0_bus_to_timer_0_ctrlCLK; only wire clk is written."}));

    const QString ip = copy.filePath("corvena.org/ip");
    const QString soc = QString::fromLocal8Bit(LibraryFixture::readFile(ip + "/soc/1.0/soc.v"));
    QVERIFY(soc.contains("    timer_0(\n"));
    // clk is a port of soc, so the wire of that name must not be declared a second time.
    QVERIFY(!soc.contains(QRegularExpression("wire +clk;")));
    QVERIFY(soc.contains("    assign cpu_0_clk = clk;\n"));
    QVERIFY(!soc.contains("= cpu_0_bus_to_timer_0_ctrlCLK"));

    if (VerilogTools::available())
    {
        // timer.v comes with the example. The other two files were generated above.
        const QStringList sources = {ip + "/cpu/1.0/cpu.v", ip + "/timer/1.0/timer.v", ip + "/soc/1.0/soc.v"};
        QString lint;
        const QString failure = VerilogTools::compileAndLint("soc", sources, copy.path(), &lint);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The master's bus is wider than the timer as soc configures it; cpu has no body.
        for (const QString& line : lint.split('\n').filter("soc.v:"))
        {
            // Bits 31 to 16 of the write data have no reader in soc, as only the lower half of the
            // bus is used there. A message about soc.v that does not name this range fails the
            // test.
            QVERIFY2(line.contains("'cpu_0_bus_to_timer_0_ctrlWDATA'[31:16]"), qPrintable(line));
        }
    }

    // A new handler reads the files from disk, so the checks below see what was saved and not the
    // models held by the first one.
    LibraryHandler reread;
    reread.rescanLibrary();
    const QSharedPointer<Component> saved = reread.getModel(vlnv(VLNV::COMPONENT, "soc")).dynamicCast<Component>();
    QVERIFY(saved);
    QCOMPARE(saved->getFileSets()->size(), 1);
    QCOMPARE(*saved->getFileSets()->first()->getFiles()->first()->getFileTypes(), QStringList("verilogSource"));
    QVector<QString> problems;
    ComponentValidator(QSharedPointer<TestExpressionParser>::create(), &reread).findErrorsIn(problems, saved);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringList(problems.toList()).join('\n')));
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(LibraryFixture::readFile(ip + "/soc/1.0/soc.1.0.xml"), &report),
                 qPrintable(report));
    }
}

const QMap<QString, QString>& tst_GenerationEngine::everyCaseFiles()
{
    // An empty map means that nothing has been generated yet. Later calls return the same files,
    // and the message lists keep what the first call collected.
    if (!everyCaseFiles_.isEmpty())
    {
        return everyCaseFiles_;
    }

    const QString library = everyCaseFolder_.filePath("library");
    writeEveryCase(LibraryFolder(library));
    // The changed locations and file types last until the next init(), which sets its own again.
    LibraryFixture::setActiveLocations({library});
    QSettings().remove("FileTypes");
    LibraryHandler handler;
    handler.rescanLibrary();

    // A passer of its own sends the messages to the lists kept for this hierarchy. Those of
    // messages_ end up in lists that are cleared before each row.
    MessagePasser messages;
    connect(&messages, &MessagePasser::errorMessage, this, [this](const QString& text) { everyCaseErrors_.append(text); });
    connect(&messages, &MessagePasser::noticeMessage, this,
            [this](const QString& text) { everyCaseNotices_.append(text); });
    for (const QString& name : {QStringLiteral("source"), QStringLiteral("sink"), QStringLiteral("chip")})
    {
        GenerationInput given;
        given.messages = &messages;
        given.component = handler.getModel(vlnv(VLNV::COMPONENT, name)).dynamicCast<Component>();
        // chip is generated from its design with a configuration, the two leaves from the
        // component alone.
        if (name == "chip")
        {
            given.design = handler.getModel(vlnv(VLNV::DESIGN, "chip_design")).dynamicCast<Design>();
            given.designConfiguration =
                handler.getModel(vlnv(VLNV::DESIGNCONFIGURATION, "chip_cfg")).dynamicCast<DesignConfiguration>();
        }
        VerilogWriterFactory factory(&handler, &messages, &generatorSettings_.writerFlag, "1.0", "2.0d");
        GenerationEngine engine(&handler, &factory, given, &generatorSettings_);
        engine.parseDocuments();
        engine.getViewChoice()->setFileSet("rtl_files");
        // Puts the files into one folder, where everyCaseCompilesAndLints() looks for them by
        // name.
        engine.getOutputFileList()->outputPath = everyCaseFolder_.path();
        if (!engine.writeFiles())
        {
            // The failure is recorded as an error text, because QVERIFY returns without a value
            // and cannot be used in a function that has to return one.
            everyCaseErrors_.append("Files of " + name + " were not written.");
        }
        for (const QSharedPointer<GenerationOutput>& output : *engine.getOutputFileList()->getOutputs())
        {
            // The map is ordered by file name, and the comparison of its keys with a fixed list
            // depends on that.
            everyCaseFiles_.insert(output->fileName, output->content);
        }
    }
    return everyCaseFiles_;
}

// What each case writes, by the file and a pattern with the number of its matches; every row
// shows a mended fault, the generated files failed to compile or wrote a wrong connection.
void tst_GenerationEngine::everyCaseIsWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("count");

    QTest::newRow("a wire named after a port it joins whole is that port") << "chip.v" << "wire +clk;" << 0;
    QTest::newRow("no port is assigned to itself") << "chip.v" << "assign clk = clk;" << 0;
    // This row and the next two belong together. The chip has a port u_src0_q, the name that the
    // wire for port q of u_src0 would have too. So the instance connects to the wire q_out, no
    // wire u_src0_q is declared, and the port is assigned from q_out.
    QTest::newRow("a port wire named after a port: the instance uses the wire") << "chip.v"
        << "\\.q +\\(q_out\\)" << 1;
    QTest::newRow("that port wire is not declared") << "chip.v" << "wire +u_src0_q;" << 0;
    QTest::newRow("and the port reads the wire") << "chip.v" << "assign u_src0_q = q_out;" << 1;
    QTest::newRow("a wire named after an instance is renamed") << "chip.v" << "wire +u_sink_1;" << 1;
    // The wire led joins one bit of the port led, so it cannot be the port itself. It is written
    // as led_1 and assigned to led[1].
    QTest::newRow("a wire joining part of its port's name is renamed") << "chip.v" << "assign led\\[1\\] = led_1;"
        << 1;
    QTest::newRow("a name Verilog refuses is made legal") << "chip.v" << "wire +two_drivers;" << 1;
    // The back reference asks for the same digit on both sides: bit 2 has to come from ic2VALID,
    // and a swapped pair would lower the count of four.
    QTest::newRow("each interface drives its own bit") << "chip.v" << "assign u_sink_irq\\[(\\d)\\] = ic\\1VALID;"
        << 4;
    // Counts the assignments to the port whatever their source. Together with the row above it
    // leaves no room for a fifth driver.
    QTest::newRow("no bit of the port is assigned twice") << "chip.v" << "assign u_sink_irq" << 4;
    QTest::newRow("a single tie-off") << "chip.v" << "assign u_sink_t\\[7:0\\] = 8'hA5;" << 1;
    QTest::newRow("a tie-off of two ports drives their wire") << "chip.v" << "assign tie_both = 1;" << 1;
    // The pattern runs across lines and therefore also fixes the order: the constant is assigned
    // to tied before u_sink_en2 reads it.
    QTest::newRow("or the port their wire is") << "chip.v" << "assign tied = 1'b0;\\n(.|\\n)*assign u_sink_en2 = tied;"
        << 1;
    QTest::newRow("a port by bus and ad hoc gets one driver") << "chip.v" << "assign u_sink_clk = " << 1;
    QTest::newRow("a wire of two outputs gets one driver") << "chip.v" << "assign two_drivers = " << 1;
    QTest::newRow("a component and a module parameter of one name: one declaration") << "chip.v"
        << "parameter +WIDTH +=" << 1;
    // SEED must not be set on an instance, as it is no parameter of the module that is
    // instantiated.
    QTest::newRow("instances set the module parameters only") << "chip.v" << "\\.SEED" << 0;
    QTest::newRow("each once") << "chip.v" << "\\.WIDTH +\\(8\\)" << 1;
    QTest::newRow("the leaf declares one WIDTH") << "sink.v" << "parameter +WIDTH +=" << 1;
    // Guards against a parameter whose default is its own name, which could come from a module
    // parameter that refers to a component parameter of the same name.
    QTest::newRow("never referring to itself") << "sink.v" << "WIDTH += WIDTH" << 0;
    QTest::newRow("a bus interface parameter is written as its value") << "sink.v" << "parameter +DEPTH += 4" << 1;
    QTest::newRow("a VHDL type is not copied") << "sink.v" << "boolean" << 0;
    // The module name given is source(rtl), as the error text in everyCaseCompilesAndLints()
    // shows. The part in parentheses is dropped.
    QTest::newRow("a VHDL module name is made legal") << "source.v" << "^module source\\(" << 1;
    QTest::newRow("and instances name it") << "chip.v" << "^    source u_src\\d\\($" << 4;
}

void tst_GenerationEngine::everyCaseIsWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(int, count);

    const QMap<QString, QString>& files = everyCaseFiles();
    QVERIFY2(files.contains(file), qPrintable(files.keys().join(' ')));
    // On a mismatch the whole file is printed, so the cause can be seen without running the
    // generator again.
    QVERIFY2(matchCount(files.value(file), pattern) == count, qPrintable(files.value(file)));
}

void tst_GenerationEngine::everyCaseCompilesAndLints()
{
    QStringList paths;
    for (const QString& fileName : everyCaseFiles().keys())
    {
        paths.append(everyCaseFolder_.filePath(fileName));
    }
    // The names are compared in sorted order. A leaf that is missing here would otherwise show up
    // only as a compile error in chip.v.
    QCOMPARE(everyCaseFiles().keys(), QStringList({"chip.v", "sink.v", "source.v"}));

    const QString design = "Design corvena.org:ip:chip_design:1.0: ";
    // Here the losing driver is reported as an error, while a wire that was merely renamed is
    // reported as a notice, which is checked further down.
    for (const QString& expected : QStringList{
             "Component corvena.org:ip:source:1.0: Module name source(rtl) is no legal Verilog identifier; "
             "the module is written as source.",
             design + "Port clk of instance u_sink is driven both by wire icclkVALID and by wire clk; "
                      "only wire icclkVALID is written.",
             design + "Wire two-drivers is driven both by port q of instance u_src1 and by port q of instance "
                      "u_src3; only port q of instance u_src1 is written."})
    {
        QVERIFY2(everyCaseErrors_.contains(expected), qPrintable(everyCaseErrors_.join('\n')));
    }
    // The module name is reported once a run: in source's own and once for chip's four instances.
    QVERIFY2(everyCaseErrors_.filter("Design").size() == 2 && everyCaseErrors_.filter("Module name").size() == 2,
             qPrintable(everyCaseErrors_.join('\n')));
    for (const QString& expected : QStringList{design + "Wire u_sink is written as u_sink_1.",
             design + "Wire led is written as led_1.", design + "Wire two-drivers is written as two_drivers."})
    {
        QVERIFY2(everyCaseNotices_.contains(expected), qPrintable(everyCaseNotices_.join('\n')));
    }

    // The skip stands after the checks of the messages, so these run also where the tools are
    // missing.
    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = VerilogTools::compileAndLint("chip", paths, everyCaseFolder_.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

bool tst_GenerationEngine::generateFromTab(LibraryHandler& handler, const QString& libraryName, const QString& name,
                                           QString* failure, const QString& outputPath)
{
    const VLNV identifier(VLNV::COMPONENT, "corvena.org", libraryName, name, "1.0");
    GenerationInput given = input(handler.getModel(identifier).dynamicCast<Component>());
    // The cast gives null when the library has no such component, and the engine is not built
    // then.
    if (!given.component)
    {
        *failure = identifier.toString() + " is not in the library.";
        return false;
    }
    VerilogWriterFactory factory(&handler, &messages_, &generatorSettings_.writerFlag, "1.0", "2.0d");
    GenerationEngine engine(&handler, &factory, given, &generatorSettings_);
    if (!outputPath.isEmpty())
    {
        // Set before the content is made. realPatternFiles() generates interconnect twice into one
        // folder and expects the body written in between to be kept.
        engine.getOutputFileList()->outputPath = outputPath;
    }
    engine.parseDocuments();
    if (engine.getViewChoice()->getFileSetName().isEmpty())
    {
        engine.getViewChoice()->setFileSet("generated");
    }
    QString message;
    // When validation fails, nothing is written and the message holds the reason. When writing
    // fails, the message is empty and the reason is in errors_, so the failure text joins both.
    if (!engine.validate(message) || !engine.writeFiles())
    {
        *failure = name + ": " + message + " " + errors_.join('\n');
        return false;
    }
    return true;
}

// The example's memory system has no configuration and a component named after a keyword;
// mended: interconnect.v declared "module interconnect();", which no SystemVerilog tool takes.
void tst_GenerationEngine::exampleMemorySystem()
{
    QTemporaryDir copy;
    QVERIFY(copyExamples(copy.path()));
    LibraryFixture::setActiveLocations({copy.path()});
    QSettings().remove("FileTypes");
    LibraryHandler handler;
    handler.rescanLibrary();

    const QString folder = copy.filePath("corvena.org/memsys");
    const QStringList leaves = {"cpu32", "interconnect", "ram32", "timer32", "uart"};
    QStringList sources;
    QString failure;
    // memsys comes after its leaves, and sources keeps this order. The checks below use it: at(1)
    // is interconnect and last() is memsys.
    for (const QString& name : leaves + QStringList("memsys"))
    {
        QVERIFY2(generateFromTab(handler, "memsys", name, &failure), qPrintable(failure));
        sources.append(folder + "/" + name + "/1.0/" + name + ".v");
        QVERIFY2(QFile::exists(sources.last()), qPrintable(sources.last()));
    }
    // The example's bus interfaces carry no abstraction types, which the log says; no name is
    // refused.
    QVERIFY2(errors_.filter("identifier").isEmpty(), qPrintable(errors_.join('\n')));
    // The keyword is reported once in each run that writes it: for interconnect itself and for
    // memsys, which instantiates it.
    QCOMPARE(notices_.filter("keyword").size(), 2);

    const QString noc = QString::fromLocal8Bit(LibraryFixture::readFile(sources.at(1)));
    // In Verilog an escaped identifier starts with a backslash and runs to the next blank. Without
    // the blank before the parenthesis, "();" would become part of the name.
    QVERIFY2(noc.contains("\nmodule \\interconnect ();\n"), qPrintable(noc));
    const QString memsys = QString::fromLocal8Bit(LibraryFixture::readFile(sources.last()));
    // Two blanks are expected: the first ends the escaped name, the second separates it from the
    // instance name.
    QVERIFY2(memsys.contains("\n    \\interconnect  noc();\n"), qPrintable(memsys));

    if (VerilogTools::available())
    {
        const QString compiled = VerilogTools::compileAndLint("memsys", sources, copy.path());
        QVERIFY2(compiled.isEmpty(), qPrintable(compiled));
    }
    if (SchemaCheck::isAvailable())
    {
        // Each component file has been saved with its new file set, so the check covers what
        // generation wrote into the XML.
        for (const QString& name : leaves + QStringList("memsys"))
        {
            QString report;
            QVERIFY2(SchemaCheck::validate(LibraryFixture::readFile(folder + "/" + name + "/1.0/" + name + ".1.0.xml"),
                                           &report), qPrintable(report));
        }
    }
}

const QMap<QString, QString>& tst_GenerationEngine::realPatternFiles()
{
    // Generated once and then kept, like the files of everyCaseFiles(). The notice and error lists
    // belong to that one generation.
    if (!realPatternFiles_.isEmpty())
    {
        return realPatternFiles_;
    }

    const QString library = realPatternFolder_.filePath("library");
    writeRealPatterns(LibraryFolder(library));
    LibraryFixture::setActiveLocations({library});
    QSettings().remove("FileTypes");
    LibraryHandler handler;
    handler.rescanLibrary();

    // Each run is one press of the ribbon's button; interconnect is generated again after the
    // user wrote into its body.
    const QString output = realPatternFolder_.path();
    const auto generate = [&](const QString& name) {
        // Clears the notices before each run, so that an entry holds those of its own run. The
        // errors are left to add up and are taken over once, after the last run.
        notices_.clear();
        QString failure;
        if (!generateFromTab(handler, "ip", name, &failure, output))
        {
            realPatternErrors_.append(failure);
        }
        realPatternNotices_.append(name + ": " + notices_.filter("keyword").join("; "));
    };
    generate("ahbram");
    generate("interconnect");
    generate("chip");
    const QString path = output + "/interconnect.v";
    QString text = QString::fromLocal8Bit(LibraryFixture::readFile(path));
    // Goes in before the last endmodule, inside the body that belongs to the user. It refers to
    // the port by its escaped name, with the blank that ends it, as a user of the generated module
    // would have to.
    text.insert(text.lastIndexOf("endmodule"), "    assign data = {W{\\logic }};\n");
    LibraryFixture::writeFile(path, text.toLocal8Bit());
    // The second run of interconnect must keep the inserted line. The files are collected after
    // it, so the tests see the regenerated version.
    generate("interconnect");
    realPatternErrors_.append(errors_);
    for (const QString& fileName : QDir(output).entryList({"*.v"}))
    {
        // Read back from disk, in contrast to everyCaseFiles(), so the kept text is checked as it
        // stands in the file.
        realPatternFiles_.insert(fileName, QString::fromLocal8Bit(LibraryFixture::readFile(output + "/" + fileName)));
    }
    if (SchemaCheck::isAvailable())
    {
        for (const QString& name : {QStringLiteral("ahbram"), QStringLiteral("interconnect"), QStringLiteral("chip")})
        {
            QString report;
            if (!SchemaCheck::validate(LibraryFixture::readFile(library + "/" + name + ".xml"), &report))
            {
                realPatternErrors_.append(name + " is no longer valid: " + report);
            }
        }
    }
    return realPatternFiles_;
}

// Mended, every row: the module name an instance uses, the values that Verilog read as names,
// and the names that are keywords were written so that no tool took the files.
void tst_GenerationEngine::realPatterns_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("count");

    // The component is called ahbram, but its instantiation names the module leon2Ahbram. Both the
    // file and the module take that name, and the next row checks that the design uses it too.
    QTest::newRow("the leaf's file declares its instantiation's module") << "leon2Ahbram.v"
        << "^module leon2Ahbram #\\($" << 1;
    QTest::newRow("which the design instantiates") << "chip.v" << "^    leon2Ahbram #\\($" << 1;
    QTest::newRow("boolean") << "leon2Ahbram.v" << "split_slv0 += 1'b0,$" << 1;
    // The quotes matter: without them Verilog reads master.tbl as a hierarchical name and not as
    // text.
    QTest::newRow("file names") << "leon2Ahbram.v" << "(code_file += \"master.tbl\"|mapfile += \"apbmstMapFile.map\"),$"
        << 2;
    // Without quotes this would be an identifier that nothing declares.
    QTest::newRow("bare word") << "leon2Ahbram.v" << "endianness += \"TLM_BIG_ENDIAN\",$" << 1;
    QTest::newRow("string") << "leon2Ahbram.v" << "kind += \"ram\",?$" << 1;
    QTest::newRow("expression of a parameter") << "leon2Ahbram.v" << "depth += 2\\*\\*abits,?$" << 1;
    QTest::newRow("values the design sets") << "chip.v"
        << "\\.(split_slv0 +\\(1'b1\\)|code_file +\\(\"boot.tbl\"\\)|kind +\\(\"rom\"\\))" << 3;
    // Four backslashes in the source are two in the pattern, which match one in the file. The
    // first of the two blanks ends the escaped name.
    QTest::newRow("a module named after a keyword") << "interconnect.v" << "^module \\\\interconnect  #\\($" << 1;
    // Covers the declaration and a use in one pattern: the next line computes W from \type, and
    // the blank before "*2" is needed to end the name.
    QTest::newRow("its parameter and its use") << "interconnect.v" << "\\\\type += 4,\\n.*W += \\\\type \\*2$" << 1;
    QTest::newRow("its ports") << "interconnect.v" << "(input +\\\\logic ,|output +\\\\output )$" << 2;
    // The pattern leaves no gap between the warning line, the kept line and endmodule, so a
    // regeneration that adds or drops a line break fails this row.
    QTest::newRow("and the user's text is kept") << "interconnect.v"
        << "CORVENA!!!\\n    assign data = \\{W\\{\\\\logic \\}\\};\\nendmodule" << 1;
    QTest::newRow("instances of it") << "chip.v" << "^    \\\\interconnect  #\\($" << 2;
    QTest::newRow("set its parameter") << "chip.v" << "^        \\.\\\\type  +\\(8\\)\\)$" << 1;
    QTest::newRow("an instance named after a keyword") << "chip.v" << "^    \\\\bit \\($" << 1;
    QTest::newRow("connects its ports") << "chip.v" << "^        \\.\\\\output  +\\(bit_output\\)\\);$" << 1;
    QTest::newRow("a top port named after a keyword") << "chip.v" << "^    output +\\\\interconnect ,$" << 1;
    // The same escaped spelling has to stand in the port list, checked by the row before, and in
    // the assignment, or the two would be different names.
    QTest::newRow("and the wire that is that port") << "chip.v" << "^    assign \\\\interconnect  = bit_output;$" << 1;
    // The generator's own names are renamed instead, as other names Verilog refuses.
    QTest::newRow("a wire named after a keyword") << "chip.v" << "^    wire +wire_;\\n(.|\\n)*assign valid = wire_;$"
        << 1;
}

void tst_GenerationEngine::realPatterns()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(int, count);

    const QMap<QString, QString>& files = realPatternFiles();
    QVERIFY2(files.contains(file), qPrintable(files.keys().join(' ')));
    QVERIFY2(matchCount(files.value(file), pattern) == count, qPrintable(files.value(file)));
}

void tst_GenerationEngine::realPatternsCompileAndLint()
{
    // This call comes first because it generates the files when no other test has done so; the
    // error and notice lists checked below are empty until then.
    QCOMPARE(realPatternFiles().keys(), QStringList({"chip.v", "interconnect.v", "leon2Ahbram.v"}));
    QVERIFY2(realPatternErrors_.isEmpty(), qPrintable(realPatternErrors_.join('\n')));

    // One notice a run for each name, whatever number of times it is written.
    const QString noc = "Component corvena.org:ip:interconnect:1.0: %1 is a keyword of Verilog or SystemVerilog; it is "
                        "written as the escaped identifier \\%1.";
    // Works on a copy, as replace() changes the text in place. The %1 markers survive and are
    // filled in below, where arg() replaces both occurrences.
    const QString chip = QString(noc).replace("interconnect:1.0", "chip:1.0");
    const QStringList ofNoc = {noc.arg("interconnect"), noc.arg("type"), noc.arg("logic"), noc.arg("output")};
    // Four runs give four entries. ahbram has no name that is a keyword, so nothing follows its
    // colon. chip repeats the four notices about interconnect, which it instantiates, and adds two
    // for its own names. The last entry belongs to the regeneration and equals the first one for
    // interconnect.
    QCOMPARE(realPatternNotices_, QStringList({"ahbram: ", "interconnect: " + ofNoc.join("; "),
        "chip: " + ofNoc.join("; ") + "; " + QStringList({chip.arg("interconnect"), chip.arg("bit")}).join("; "),
        "interconnect: " + ofNoc.join("; ")}));

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    QStringList paths;
    for (const QString& fileName : realPatternFiles().keys())
    {
        paths.append(realPatternFolder_.filePath(fileName));
    }
    // The three files are compiled together with chip as the top module, so a module or parameter
    // name that differs between an instance and its declaration fails here.
    const QString failure = VerilogTools::compileAndLint("chip", paths, realPatternFolder_.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(tst_GenerationEngine)
#include "tst_GenerationEngine.moc"
