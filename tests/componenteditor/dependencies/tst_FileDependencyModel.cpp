/*
 * Checks the dependency model on its own, without a view: the stepwise analysis of source files,
 * the statuses and cell data of the rows, the file sets, and how records are loaded, moved and
 * stored. A test typically writes sources into a SourceTree, fills a component with file sets,
 * hashes and records, and then calls buildTree, which is when the model loads the records.
 * Analyzers are registered before the analysis starts and supply hashes and dependencies; for
 * files without one the model computes the hash itself. Results are read from the records, the
 * rows, the component and the log of the fake analyzers.
 */
#include "DependencyFixture.h"
#include "support/FakeSourceAnalyzer.h"

#include <componenteditor/dependencies/FileDependencyItem.h>
#include <componenteditor/dependencies/FileDependencyModel.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <pluginhost/PluginManager.h>

#include <QColor>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QSignalSpy>
#include <QXmlStreamWriter>
#include <QtTest>

namespace
{
const QString VHDL = QStringLiteral("vhdlSource");

void analyse(FileDependencyModel& model)
{
    // The steps run from the event loop, which QTRY_VERIFY keeps turning until the model reports
    // the end or the timeout fails the test. Tests that need a state in between call
    // performAnalysisStep themselves and stay out of the event loop.
    model.startAnalysis();
    QTRY_VERIFY(!model.isAnalysing());
}

QString md5(const QByteArray& data)
{
    // Lower-case hex digits, the form in which the model keeps the hashes it computes itself.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QList<int> progressValues(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
    {
        values.append(arguments.at(0).toInt());
    }
    return values;
}
}

class tst_FileDependencyModel : public QObject
{
    Q_OBJECT

private slots:
    void analysingOneFile_data();
    void analysingOneFile();
    void componentWithoutFoldersTakesOneStep();
    void stepsPassEmptyFoldersAndSkipLocations();
    void stoppedAnalysisEndsEveryAnalyzer();
    void firstAnalyzerOfATypeServesIt();
    void analyzerLoadedFromAModuleIsCast();
    void fallbackHashIsMd5OfTheBytes();
    void pendingHashGoesToEveryFileOfTheRow();
    void contentChangedOnlyForAChange();
    void treeRebuiltBetweenStepsEndsTheAnalysis();
    void destroyedModelEndsTheAnalysis();

    void rowTextsAndOrder();
    void coloursAndFlags();
    void fileSetTexts_data();
    void fileSetTexts();
    void settingFileSets_data();
    void settingFileSets();

    void loadRules();
    void changedRecordIsStored();
    void locationMovesTakeTheirRecords();
    void resetWithoutUnknownLocationCreatesIt();
    void recordsSurviveWriteAndRead();
};

void tst_FileDependencyModel::analysingOneFile_data()
{
    QTest::addColumn<QString>("storedHash");
    QTest::addColumn<QStringList>("storedRecords");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("expectedRecords");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<bool>("asked");

    // The stored hash is set against "new", the hash the analyzer reports for a.vhd: empty means
    // not analysed before, "new" unchanged, "old" changed. An expected record reads as first file,
    // direction and second file, then its status in brackets and, after a bar, its description.
    const QString ab = QStringLiteral("rtl/a.vhd -> rtl/b.vhd");
    // Without an earlier hash there is nothing to compare with, so even an added record leaves the
    // file at OK.
    QTest::newRow("first analysis adds records, the file stays green")
        << "" << QStringList() << QStringList({"b.vhd|uses b"}) << QStringList({ab + " [added]|uses b"})
        << int(FileDependencyItem::STATUS_OK) << true;
    // With equal hashes the known record is kept as it is, and the analyzer is not asked for
    // dependencies at all.
    QTest::newRow("an unchanged hash asks for nothing")
        << "new" << QStringList({ab}) << QStringList() << QStringList({ab + " [unchanged]"})
        << int(FileDependencyItem::STATUS_OK) << false;
    QTest::newRow("changed contents with the same dependencies: yellow")
        << "old" << QStringList({ab}) << QStringList({"b.vhd"}) << QStringList({ab + " [unchanged]"})
        << int(FileDependencyItem::STATUS_CHANGED) << true;
    // A lost dependency is not deleted: the record stays in the model with the status removed, so
    // it can still be shown as a difference.
    QTest::newRow("a dependency gone: red, the record removed")
        << "old" << QStringList({ab}) << QStringList() << QStringList({ab + " [removed]"})
        << int(FileDependencyItem::STATUS_DEPENDENCIES_CHANGED) << true;
    QTest::newRow("a dependency added: red")
        << "old" << QStringList() << QStringList({"c.vhd"}) << QStringList({"rtl/a.vhd -> rtl/c.vhd [added]"})
        << int(FileDependencyItem::STATUS_DEPENDENCIES_CHANGED) << true;
    // b.vhd already uses a.vhd, so the dependency of a.vhd on b.vhd joins that record instead of
    // making a second one. The descriptions are joined with a line break, the older one first.
    QTest::newRow("the reverse record turns bidirectional")
        << "old" << QStringList({"rtl/b.vhd -> rtl/a.vhd|b uses a"}) << QStringList({"b.vhd|a uses b"})
        << QStringList({"rtl/b.vhd <-> rtl/a.vhd [unchanged]|b uses a\na uses b"})
        << int(FileDependencyItem::STATUS_DEPENDENCIES_CHANGED) << true;
    // The two-way record splits: b -> a lives on unchanged, and the lost direction a -> b becomes
    // a removed record of its own.
    QTest::newRow("a bidirectional record loses a direction")
        << "old" << QStringList({"rtl/a.vhd <-> rtl/b.vhd"}) << QStringList()
        << QStringList({"rtl/b.vhd -> rtl/a.vhd [unchanged]", ab + " [removed]"})
        << int(FileDependencyItem::STATUS_DEPENDENCIES_CHANGED) << true;
    // c -> a starts at c.vhd, so the empty report for a.vhd does not touch it. a.vhd is yellow for
    // its new hash alone.
    QTest::newRow("a record of another file to it stays")
        << "old" << QStringList({"rtl/c.vhd -> rtl/a.vhd"}) << QStringList()
        << QStringList({"rtl/c.vhd -> rtl/a.vhd [unchanged]"}) << int(FileDependencyItem::STATUS_CHANGED) << true;
    QTest::newRow("an unknown file goes to the unspecified location")
        << "" << QStringList() << QStringList({"missing.vhd"})
        << QStringList({"rtl/a.vhd -> $External$/missing.vhd [added]"}) << int(FileDependencyItem::STATUS_OK) << true;
    // Both names are endings of the text $lib$/data.vhd, but just data.vhd is the whole file name.
    // So it leads to the file of the location, and ta.vhd goes to the unspecified one.
    QTest::newRow("a file of a location is found by its whole name")
        << "" << QStringList({"rtl/b.vhd -> $lib$/data.vhd"}) << QStringList({"data.vhd", "ta.vhd"})
        << QStringList({"rtl/b.vhd -> $lib$/data.vhd [unchanged]", "rtl/a.vhd -> $lib$/data.vhd [added]",
               "rtl/a.vhd -> $External$/ta.vhd [added]"})
        << int(FileDependencyItem::STATUS_OK) << true;
    // Five names, one record: the empty one and the file itself are passed over, and the last
    // three are the same b.vhd, written beside the file, through the parent folder and as an
    // absolute path.
    QTest::newRow("empty, own, repeated and absolute names add one record")
        << "" << QStringList() << QStringList({"", "a.vhd", "b.vhd", "../rtl/b.vhd", "{base}/rtl/b.vhd"})
        << QStringList({ab + " [added]"}) << int(FileDependencyItem::STATUS_OK) << true;
}

void tst_FileDependencyModel::analysingOneFile()
{
    QFETCH(QString, storedHash);
    QFETCH(QStringList, storedRecords);
    QFETCH(QStringList, reported);
    QFETCH(QStringList, expectedRecords);
    QFETCH(int, expectedStatus);
    QFETCH(bool, asked);

    SourceTree tree;
    for (const QString name : {"rtl/a.vhd", "rtl/b.vhd", "rtl/c.vhd"})
    {
        tree.write(name);
    }
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "rtl", {"rtl/a.vhd", "rtl/b.vhd", "rtl/c.vhd"});
    filesNamed(component, "rtl/a.vhd").first()->setLastHash(storedHash);
    // b.vhd and c.vhd report the hash they already have, so they count as unchanged and the
    // outcome rests on a.vhd.
    filesNamed(component, "rtl/b.vhd").first()->setLastHash("same");
    filesNamed(component, "rtl/c.vhd").first()->setLastHash("same");
    QList<QSharedPointer<FileDependency>> records;
    for (const QString& text : storedRecords)
    {
        records.append(record(text));
    }
    component->setFileDependendencies(records);

    FakeSourceAnalyzer analyzer("A", {VHDL});
    analyzer.setHash("a.vhd", "new");
    analyzer.setHash("b.vhd", "same");
    analyzer.setHash("c.vhd", "same");
    QList<FileDependencyDesc> descriptions;
    for (QString text : reported)
    {
        // {base} becomes the absolute path of the source tree, which is made anew for each row and
        // so cannot stand in the table. The text before the first bar is the name, the rest the
        // description.
        text.replace("{base}", tree.base());
        descriptions.append(described(text.section('|', 0, 0), text.section('|', 1)));
    }
    analyzer.setDependencies("a.vhd", descriptions);
    PluginManager plugins;
    plugins.registerPluginForTests(&analyzer);

    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd", "rtl/c.vhd"});
    analyse(model);

    QCOMPARE(recordTexts(model.getDependencies()), expectedRecords);
    QCOMPARE(model.findFileItem("rtl/a.vhd")->getStatus(), expectedStatus);
    QCOMPARE(analyzer.log().contains("A dependencies a.vhd"), asked);
    // The reported hash is kept as pending in every row of the table, even when it equals the
    // stored one.
    QCOMPARE(filesNamed(component, "rtl/a.vhd").first()->getPendingHash(), QString("new"));
    // A record needs a row at its second end, so names unknown until now must have been given one.
    for (const QSharedPointer<FileDependency>& dependency : model.getDependencies())
    {
        QVERIFY2(model.findFileItem(dependency->getFile2()), qPrintable(dependency->getFile2()));
    }
    // When the unspecified location exists it is the last top row, also if the analysis has just
    // made it.
    if (model.findLocationItem(FileDependencyItem::UNKNOWN_LOCATION))
    {
        QCOMPARE(model.getRoot()->getChildren().last()->getPath(), FileDependencyItem::UNKNOWN_LOCATION);
    }
}

void tst_FileDependencyModel::componentWithoutFoldersTakesOneStep()
{
    QStringList log;
    // Both analyzers write to one log, which makes the order between them visible: begin and end
    // go through them in the order of registration. B serves no file type and is begun and ended
    // all the same.
    FakeSourceAnalyzer first("A", {VHDL}, &log);
    FakeSourceAnalyzer second("B", {}, &log);
    PluginManager plugins;
    plugins.registerPluginForTests(&first);
    plugins.registerPluginForTests(&second);
    QSharedPointer<Component> component = newComponent();
    FileDependencyModel model(plugins, component, QDir::tempPath() + "/");
    buildTree(model, component, {}, {});

    QSignalSpy progress(&model, &FileDependencyModel::analysisProgressChanged);
    // Without files one step is left, the one that begins the analyzers. The progress of 0 after
    // it reports the end.
    QCOMPARE(model.getTotalStepCount(), 1);
    analyse(model);
    QCOMPARE(progressValues(progress), QList<int>({1, 0}));
    QCOMPARE(log, QStringList({"A begin", "B begin", "A end", "B end"}));
}

void tst_FileDependencyModel::stepsPassEmptyFoldersAndSkipLocations()
{
    SourceTree tree;
    tree.write("rtl/a.vhd");
    tree.write("rtl/b.vhd");
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "rtl", {"rtl/a.vhd", "rtl/b.vhd"});
    component->setFileDependendencies({record("rtl/a.vhd -> $lib$/x.vhd")});
    FakeSourceAnalyzer analyzer("A", {VHDL});
    PluginManager plugins;
    plugins.registerPluginForTests(&analyzer);

    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {"empty", "zz"}, {"rtl/a.vhd", "rtl/b.vhd"});
    QCOMPARE(treePaths(model), QStringList({"empty", "rtl", "  rtl/a.vhd", "  rtl/b.vhd", "zz", "$lib$",
        "  $lib$/x.vhd"}));
    // Three steps: the beginning and one for each of the two source files. The empty folders
    // before and after rtl cost none, and the file in $lib$ is neither counted nor hashed.
    QCOMPARE(model.getTotalStepCount(), 3);

    QSignalSpy progress(&model, &FileDependencyModel::analysisProgressChanged);
    analyse(model);
    QCOMPARE(progressValues(progress), QList<int>({1, 2, 3, 0}));
    QCOMPARE(analyzer.log().filter(" hash "), QStringList({"A hash a.vhd", "A hash b.vhd"}));
    // Folders without files come out as OK too, while the location, which the analysis passes
    // over, stays unknown.
    for (const QString folder : {"empty", "rtl", "zz"})
    {
        QCOMPARE(model.findLocationItem(folder)->getStatus(), int(FileDependencyItem::STATUS_OK));
    }
    QCOMPARE(model.findLocationItem("$lib$")->getStatus(), int(FileDependencyItem::STATUS_UNKNOWN));
}

void tst_FileDependencyModel::stoppedAnalysisEndsEveryAnalyzer()
{
    SourceTree tree;
    tree.write("rtl/a.vhd");
    tree.write("rtl/b.vhd");
    QSharedPointer<Component> component = newComponent();
    FakeSourceAnalyzer analyzer("A", {"unknown"});
    PluginManager plugins;
    plugins.registerPluginForTests(&analyzer);
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"}, "unknown");

    QSignalSpy progress(&model, &FileDependencyModel::analysisProgressChanged);
    model.startAnalysis();
    // Stopped before the first step, no analyzer has begun, so none is ended.
    model.stopAnalysis();
    QVERIFY(analyzer.log().isEmpty());

    // The steps are called by hand: the first begins the analyzer, the second handles a.vhd.
    // Stopping then ends the analyzer, and b.vhd, whose turn had not come, still has an unknown
    // status.
    model.startAnalysis();
    model.performAnalysisStep();
    model.performAnalysisStep();
    model.stopAnalysis();
    QCOMPARE(analyzer.log(), QStringList({"A begin", "A hash a.vhd", "A dependencies a.vhd", "A end"}));
    QCOMPARE(model.findFileItem("rtl/b.vhd")->getStatus(), int(FileDependencyItem::STATUS_UNKNOWN));
    QCOMPARE(progress.last().at(0).toInt(), 0);
    QVERIFY(!model.isAnalysing());
}

void tst_FileDependencyModel::firstAnalyzerOfATypeServesIt()
{
    SourceTree tree;
    tree.write("rtl/a.vhd");
    tree.write("rtl/b.v");
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "rtl", {"rtl/a.vhd"});
    addFileSet(component, "rtl", {"rtl/b.v"}, "verilogSource");
    QStringList log;
    FakeSourceAnalyzer first("A", {VHDL}, &log);
    // Both claim VHDL. a.vhd goes to A, which is registered first, and B gets b.v, whose type A
    // does not serve. Both are begun before the first file is looked at.
    FakeSourceAnalyzer second("B", {VHDL, "verilogSource"}, &log);
    PluginManager plugins;
    plugins.registerPluginForTests(&first);
    plugins.registerPluginForTests(&second);
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.v"});

    analyse(model);
    QCOMPARE(log, QStringList({"A begin", "B begin", "A hash a.vhd", "A dependencies a.vhd", "B hash b.v",
        "B dependencies b.v", "A end", "B end"}));
}

void tst_FileDependencyModel::analyzerLoadedFromAModuleIsCast()
{
    SourceTree tree;
    tree.write("src/main.c", "int main(void) { return 0; }\n");
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "src", {"src/main.c"}, "cSource");
    PluginManager plugins;
    // Here the analyzer comes from a loaded module instead of an object of this program.
    // TEST_PLUGIN_ROOT is joined to the literal by the compiler, so the build has to define it as
    // a string.
    plugins.loadPlugins({QStringLiteral(TEST_PLUGIN_ROOT "/first")});
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"src/main.c"});

    analyse(model);
    // The test analyzer hashes every file as an empty text; the fallback would have given an MD5.
    QCOMPARE(filesNamed(component, "src/main.c").first()->getPendingHash(), QString());
    QCOMPARE(model.findFileItem("src/main.c")->getStatus(), int(FileDependencyItem::STATUS_OK));
}

void tst_FileDependencyModel::fallbackHashIsMd5OfTheBytes()
{
    SourceTree tree;
    QByteArray large;
    // Appends 0, 138, 25 and so on, each number followed by a zero byte, until there are at least
    // 525,288 bytes. The zeros would spoil a hash that treats the contents as text. i stays below
    // 150,000, which keeps i * 7919 within an int.
    for (int i = 0; large.size() < 262144 * 2 + 1000; ++i)
    {
        large.append(QByteArray::number(i * 7919 % 251)).append('\0');
    }
    tree.write("data/large.bin", large);
    tree.write("data/exact.bin", QByteArray(262144, 'x'));
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "data", {"data/large.bin", "data/exact.bin", "data/gone.bin"}, "binary");
    // No analyzer is registered, so the model falls back on its own hash. gone.bin is in the file
    // set but was not written.
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"data/large.bin", "data/exact.bin", "data/gone.bin"}, "binary");

    analyse(model);
    QCOMPARE(filesNamed(component, "data/large.bin").first()->getPendingHash(), md5(large));
    QCOMPARE(filesNamed(component, "data/exact.bin").first()->getPendingHash(), md5(QByteArray(262144, 'x')));
    // A file that is not at hand keeps no hash: it would be the hash of nothing.
    QCOMPARE(filesNamed(component, "data/gone.bin").first()->getPendingHash(), QString());
    // Called directly with a path, the static function gives the same hash as the analysis.
    QCOMPARE(FileDependencyModel::md5Hash(tree.absolute("data/large.bin")), md5(large));
}

void tst_FileDependencyModel::pendingHashGoesToEveryFileOfTheRow()
{
    SourceTree tree;
    tree.write("rtl/a.vhd", "entity a");
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "one", {"rtl/a.vhd"});
    addFileSet(component, "two", {"rtl/a.vhd"});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd"});

    analyse(model);
    const QList<QSharedPointer<File>> files = filesNamed(component, "rtl/a.vhd");
    // Each of the two file sets has a File object for the path, yet the tree shows one row. Both
    // objects get the hash, so neither set is left behind.
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0)->getPendingHash(), md5("entity a"));
    QCOMPARE(files.at(1)->getPendingHash(), md5("entity a"));
}

void tst_FileDependencyModel::contentChangedOnlyForAChange()
{
    SourceTree tree;
    tree.write("rtl/same.vhd", "same");
    tree.write("rtl/changed.vhd", "changed");
    tree.write("rtl/new.vhd", "new");
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "rtl", {"rtl/same.vhd", "rtl/changed.vhd", "rtl/new.vhd"}, "text");
    // The three files start with an equal hash, a different one and none.
    filesNamed(component, "rtl/same.vhd").first()->setLastHash(md5("same"));
    filesNamed(component, "rtl/changed.vhd").first()->setLastHash(md5("before"));
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/same.vhd", "rtl/changed.vhd", "rtl/new.vhd"}, "text");

    QSignalSpy changed(&model, &FileDependencyModel::contentChanged);
    analyse(model);
    // The changed file, and the new one whose first hash the next save writes.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.findFileItem("rtl/changed.vhd")->getStatus(), int(FileDependencyItem::STATUS_CHANGED));
    QCOMPARE(model.findFileItem("rtl/same.vhd")->getStatus(), int(FileDependencyItem::STATUS_OK));
    QCOMPARE(model.findFileItem("rtl/new.vhd")->getStatus(), int(FileDependencyItem::STATUS_OK));
    // One changed file is enough to mark the folder, although its other two are OK.
    QCOMPARE(model.findLocationItem("rtl")->getStatus(), int(FileDependencyItem::STATUS_CHANGED));
}

void tst_FileDependencyModel::treeRebuiltBetweenStepsEndsTheAnalysis()
{
    SourceTree tree;
    QStringList files;
    for (int i = 0; i < 5; ++i)
    {
        files.append(QString("rtl/f%1.vhd").arg(i));
        tree.write(files.last());
    }
    QSharedPointer<Component> component = newComponent();
    FakeSourceAnalyzer analyzer("A", {VHDL});
    PluginManager plugins;
    plugins.registerPluginForTests(&analyzer);
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, files);

    model.startAnalysis();
    // Three steps: the beginning, f0.vhd and f1.vhd. The analysis now stands in the middle of rows
    // that the next buildTree replaces.
    for (int step = 0; step < 3; ++step)
    {
        model.performAnalysisStep();
    }
    QVERIFY(analyzer.log().contains("A hash f1.vhd"));
    buildTree(model, component, {}, {"rtl/f0.vhd"});
    // The step after the rebuild must not go on from the old position. It ends the analysis and
    // still ends the analyzer as usual.
    model.performAnalysisStep();
    QVERIFY(!model.isAnalysing());
    QCOMPARE(analyzer.log().last(), QString("A end"));
}

void tst_FileDependencyModel::destroyedModelEndsTheAnalysis()
{
    SourceTree tree;
    tree.write("rtl/a.vhd");
    tree.write("rtl/b.vhd");
    QSharedPointer<Component> component = newComponent();
    FakeSourceAnalyzer analyzer("A", {VHDL});
    PluginManager plugins;
    plugins.registerPluginForTests(&analyzer);
    {
        // The inner block destroys the model while the analyzer and the plugin manager live on.
        // The destructor has to end the analyzer, which would otherwise stay begun.
        FileDependencyModel model(plugins, component, tree.base() + "/");
        buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"});
        model.startAnalysis();
        model.performAnalysisStep();
        QCOMPARE(analyzer.log(), QStringList({"A begin"}));
    }
    QCOMPARE(analyzer.log().last(), QString("A end"));
}

void tst_FileDependencyModel::rowTextsAndOrder()
{
    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    component->setFileDependendencies({record("rtl/b.vhd -> $External$/z.h"), record("rtl/b.vhd -> $/opt/lib$/x.vhd"),
        record("rtl/B.vhd -> $/opt/lib$/sub/y.vhd")});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    // Folders are given out of order and come out sorted. Upper case sorts before lower case, so
    // rtl/B.vhd stands before rtl/a.vhd. Locations follow the folders, and the unspecified one
    // closes the list.
    buildTree(model, component, {"rtl", "."}, {"rtl/b.vhd", "rtl/B.vhd", "rtl/a.vhd"});

    QCOMPARE(treePaths(model), QStringList({".", "rtl", "  rtl/B.vhd", "  rtl/a.vhd", "  rtl/b.vhd", "$/opt/lib$",
        "  $/opt/lib$/sub/y.vhd", "  $/opt/lib$/x.vhd", "$External$", "  $External$/z.h"}));

    auto text = [&model](const QString& path) {
        return model.indexOf(model.findLocationItem(path) ? model.findLocationItem(path) : model.findFileItem(path),
            FileDependencyModel::FILE_DEPENDENCY_COLUMN_PATH).data().toString();
    };
    QCOMPARE(text("."), QString("./"));
    QCOMPARE(text("rtl"), QString("rtl/"));
    // A file row leaves out what its parent row already says. Within a location a subfolder
    // remains, as in sub/y.vhd.
    QCOMPARE(text("rtl/a.vhd"), QString("a.vhd"));
    QCOMPARE(text("$/opt/lib$"), QString("External: /opt/lib/"));
    QCOMPARE(text("$/opt/lib$/sub/y.vhd"), QString("sub/y.vhd"));
    QCOMPARE(text("$External$"), QString("Unspecified"));
    QCOMPARE(text("$External$/z.h"), QString("z.h"));

    // A location defined later still comes before the unspecified one, which stays when empty.
    model.defineLocation(model.findFileItem("$External$/z.h"), "/usr/include");
    // treePaths indents file rows by two spaces, so a pattern that wants a first character other
    // than a space leaves the top rows.
    QCOMPARE(treePaths(model).filter(QRegularExpression("^\\S")),
        QStringList({".", "rtl", "$/opt/lib$", "$/usr/include$", "$External$"}));
    model.resetLocation(model.findFileItem("$/usr/include$/z.h"));
    QCOMPARE(treePaths(model).filter(QRegularExpression("^\\S")), QStringList({".", "rtl", "$/opt/lib$", "$External$"}));

    QCOMPARE(model.headerData(FileDependencyModel::FILE_DEPENDENCY_COLUMN_FILESETS, Qt::Horizontal).toString(),
        QString("Filesets"));
    QCOMPARE(model.headerData(FileDependencyModel::FILE_DEPENDENCY_COLUMN_CREATE, Qt::Horizontal).toString(),
        QString("#"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.columnCount(model.indexOf(model.findLocationItem("rtl"))), 6);
}

void tst_FileDependencyModel::coloursAndFlags()
{
    SourceTree tree;
    tree.write("rtl/here.vhd");
    tree.write("rtl/loose.vhd");
    QSharedPointer<Component> component = newComponent();
    // here.vhd is on disk and in a file set, gone.vhd is missing on disk, loose.vhd is in no file
    // set, and x.h lies outside. The colours below tell these four apart.
    addFileSet(component, "rtl", {"rtl/here.vhd", "rtl/gone.vhd"});
    component->setFileDependendencies({record("rtl/here.vhd -> $External$/x.h")});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {"empty"}, {"rtl/here.vhd", "rtl/gone.vhd", "rtl/loose.vhd"});

    auto cell = [&model](const QString& path, int column) {
        FileDependencyItem* item = model.findLocationItem(path) ? model.findLocationItem(path) : model.findFileItem(path);
        return model.indexOf(item, column);
    };
    const QColor grey(230, 230, 230);
    // Folder and location rows are grey in column 4 as well, where file rows have a lighter shade.
    QCOMPARE(cell("rtl", 2).data(Qt::BackgroundRole).value<QColor>(), grey);
    QCOMPARE(cell("$External$", 4).data(Qt::BackgroundRole).value<QColor>(), grey);
    QCOMPARE(cell("rtl/gone.vhd", 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 215, 215));
    QCOMPARE(cell("rtl/gone.vhd", 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(cell("rtl/here.vhd", 4).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 240, 240));
    QCOMPARE(cell("$External$/x.h", 4).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 240, 240));
    QVERIFY(!cell("rtl/here.vhd", 2).data(Qt::BackgroundRole).isValid());
    QVERIFY(!cell("rtl/here.vhd", 2).data(Qt::ForegroundRole).isValid());
    // Light grey marks a file without a file set. x.h has none either, but a file outside is not
    // marked.
    QCOMPARE(cell("rtl/loose.vhd", 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
    QVERIFY(!cell("$External$/x.h", 2).data(Qt::ForegroundRole).isValid());

    // A pixmap is asked for here because an icon made from a wrong file name is not null, yet
    // yields no picture.
    QVERIFY(!cell("rtl/here.vhd", 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).isNull());
    QVERIFY(!cell("rtl", 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!cell("$External$/x.h", 1).data(Qt::DecorationRole).isValid());
    QCOMPARE(cell("rtl/here.vhd", 1).data(Qt::SizeHintRole).toSize(), QSize(16, 16));
    QVERIFY(!cell("$External$/x.h", 3).data().isValid());

    // Selectable but not enabled. The flags are compared as a whole, so an additional flag in
    // column 4 or 5 fails the test.
    QCOMPARE(cell("rtl/here.vhd", 4).flags(), Qt::ItemIsSelectable);
    QCOMPARE(cell("rtl/here.vhd", 5).flags(), Qt::ItemIsSelectable);
    // Column 3 can be edited where there are files to put into sets: not for an empty folder, and
    // not for the unspecified location or its file.
    QVERIFY(cell("rtl/here.vhd", 3).flags() & Qt::ItemIsEditable);
    QVERIFY(cell("rtl", 3).flags() & Qt::ItemIsEditable);
    QVERIFY(!(cell("empty", 3).flags() & Qt::ItemIsEditable));
    QVERIFY(!(cell("$External$", 3).flags() & Qt::ItemIsEditable));
    QVERIFY(!(cell("$External$/x.h", 3).flags() & Qt::ItemIsEditable));
    QCOMPARE(cell("rtl/here.vhd", 2).flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // setData keeps to the flags: column 2 and the file outside are refused with false.
    QVERIFY(!model.setData(cell("rtl/here.vhd", 2), "x"));
    QVERIFY(!model.setData(cell("$External$/x.h", 3), QStringList({"rtl"})));
}

void tst_FileDependencyModel::fileSetTexts_data()
{
    QTest::addColumn<QStringList>("setsOfA");
    QTest::addColumn<QStringList>("setsOfB");
    QTest::addColumn<QString>("folderText");
    QTest::addColumn<QStringList>("folderList");
    QTest::addColumn<QString>("textOfA");

    // A row without sets shows [none], but its list is empty, so the placeholder cannot be taken
    // for the name of a set.
    QTest::newRow("no set") << QStringList() << QStringList() << "[none]" << QStringList() << "[none]";
    QTest::newRow("one shared set") << QStringList({"rtl"}) << QStringList({"rtl"}) << "rtl" << QStringList({"rtl"})
                                    << "rtl";
    // Both files share rtl, while sim holds a.vhd alone. The folder names the shared set and sums
    // up the rest as [multiple], which comes last in the text but first in the list under
    // Qt::UserRole.
    QTest::newRow("shared and own sets")
        << QStringList({"rtl", "sim"}) << QStringList({"rtl"}) << "rtl; [multiple]"
        << QStringList({"[multiple]", "rtl"}) << "rtl; sim";
    QTest::newRow("no shared set") << QStringList({"sim"}) << QStringList({"rtl"}) << "[multiple]"
                                   << QStringList({"[multiple]"}) << "sim";
}

void tst_FileDependencyModel::fileSetTexts()
{
    QFETCH(QStringList, setsOfA);
    QFETCH(QStringList, setsOfB);
    QFETCH(QString, folderText);
    QFETCH(QStringList, folderList);
    QFETCH(QString, textOfA);

    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    // Both sets exist in every row of the table, so a set without files of the folder must not
    // turn up in its text.
    addFileSet(component, "rtl");
    addFileSet(component, "sim");
    for (const QString& name : setsOfA)
    {
        addFileSet(component, name, {"rtl/a.vhd"});
    }
    for (const QString& name : setsOfB)
    {
        addFileSet(component, name, {"rtl/b.vhd"});
    }
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"});

    const QModelIndex folder = model.indexOf(model.findLocationItem("rtl"), 3);
    QCOMPARE(folder.data().toString(), folderText);
    QCOMPARE(folder.data(Qt::UserRole).toStringList(), folderList);
    QCOMPARE(model.indexOf(model.findFileItem("rtl/a.vhd"), 3).data().toString(), textOfA);
}

void tst_FileDependencyModel::settingFileSets_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("expected");

    // Before: a.vhd in rtl and sim, b.vhd in rtl and doc.
    QTest::newRow("a file into one set") << "rtl/a.vhd" << QStringList({"sim"})
                                         << QStringList({"rtl: rtl/b.vhd", "sim: rtl/a.vhd", "doc: rtl/b.vhd"});
    // a.vhd keeps its place before b.vhd in rtl, where it already was, and is appended to doc.
    QTest::newRow("a file into a new set") << "rtl/a.vhd" << QStringList({"rtl", "sim", "doc"})
                                           << QStringList({"rtl: rtl/a.vhd rtl/b.vhd", "sim: rtl/a.vhd",
                                                  "doc: rtl/b.vhd rtl/a.vhd"});
    // Both files end up in doc alone. b.vhd was there before and stays first, then a.vhd is added.
    QTest::newRow("a folder, others dropped") << "rtl" << QStringList({"doc"})
                                              << QStringList({"rtl:", "sim:", "doc: rtl/b.vhd rtl/a.vhd"});
    // [multiple] among the chosen stands for the sets that the files do not share, so a.vhd stays
    // in sim. rtl was shared by both and is not chosen, hence it is emptied.
    QTest::newRow("a folder, others kept") << "rtl" << QStringList({"[multiple]", "doc"})
                                           << QStringList({"rtl:", "sim: rtl/a.vhd", "doc: rtl/b.vhd rtl/a.vhd"});
}

void tst_FileDependencyModel::settingFileSets()
{
    QFETCH(QString, row);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, expected);

    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    addFileSet(component, "rtl", {"rtl/a.vhd", "rtl/b.vhd"});
    QSharedPointer<FileSet> sim = addFileSet(component, "sim");
    // rtl and sim hold the same File object for a.vhd here, not two objects with one path.
    sim->addFile(filesNamed(component, "rtl/a.vhd").first());
    addFileSet(component, "doc", {"rtl/b.vhd"});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"});

    FileDependencyItem* item = model.findLocationItem(row) ? model.findLocationItem(row) : model.findFileItem(row);
    QSignalSpy changed(&model, &FileDependencyModel::contentChanged);
    QVERIFY(model.setData(model.indexOf(item, 3), chosen));
    // One signal for the whole edit, also when a folder row changes two files.
    QCOMPARE(changed.count(), 1);

    QStringList contents;
    for (const QSharedPointer<FileSet>& fileSet : *component->getFileSets())
    {
        // An emptied set gives "rtl: ", and trimming takes the last space off to match the table.
        contents.append((fileSet->name() + ": " + fileSet->getFilePaths().join(' ')).trimmed());
    }
    QCOMPARE(contents, expected);
    for (const QString path : {"rtl/a.vhd", "rtl/b.vhd"})
    {
        // The row's File objects must be the ones now in the sets, as the analysis writes its
        // hashes to them. Their order does not count, so both sides are compared as sets.
        const QList<QSharedPointer<File>> rowFiles = model.findFileItem(path)->getFiles();
        const QList<QSharedPointer<File>> setFiles = filesNamed(component, path);
        QCOMPARE(QSet<QSharedPointer<File>>(rowFiles.begin(), rowFiles.end()),
            QSet<QSharedPointer<File>>(setFiles.begin(), setFiles.end()));
    }
}

void tst_FileDependencyModel::loadRules()
{
    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    // Four of the seven can be shown. The others cannot: rtl/none.vhd has no row, be it as first
    // or as second file, and $half.vhd lacks the second dollar sign that ends a location.
    const QStringList stored({"rtl/a.vhd -> rtl/b.vhd", "rtl/none.vhd -> rtl/a.vhd", "rtl/a.vhd -> $/lib$/x.vhd",
        "rtl/b.vhd -> $External$/y.h", "rtl/a.vhd -> rtl/none.vhd", "rtl/a.vhd -> $half.vhd",
        "rtl/b.vhd -> $/lib$/z.vhd"});
    QList<QSharedPointer<FileDependency>> records;
    for (const QString& text : stored)
    {
        records.append(record(text));
    }
    // This status is not taken over: the record reads as unchanged once it is loaded.
    records.first()->setStatus(FileDependency::STATUS_ADDED);
    component->setFileDependendencies(records);
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    QSignalSpy reset(&model, &FileDependencyModel::dependenciesReset);
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"});

    QCOMPARE(reset.count(), 1);
    QCOMPARE(recordTexts(model.getDependencies()), QStringList({"rtl/a.vhd -> rtl/b.vhd [unchanged]",
        "rtl/a.vhd -> $/lib$/x.vhd [unchanged]", "rtl/b.vhd -> $External$/y.h [unchanged]",
        "rtl/b.vhd -> $/lib$/z.vhd [unchanged]"}));
    QCOMPARE(treePaths(model), QStringList({"rtl", "  rtl/a.vhd", "  rtl/b.vhd", "$/lib$", "  $/lib$/x.vhd",
        "  $/lib$/z.vhd", "$External$", "  $External$/y.h"}));
    // The model works on its own objects after loading, not on those the component was given.
    QVERIFY(model.getDependencies().first() != records.first());

    // Records the tree shows no rows for stay with the component when the list is stored.
    model.removeDependency(model.getDependencies().first().data());
    // Seven records less the removed one leave six: first the three the model shows, then the
    // three without rows in their stored order.
    QStringList kept;
    for (const QSharedPointer<FileDependency>& dependency : component->getFileDependencies())
    {
        kept.append(dependency->getFile1() + " -> " + dependency->getFile2());
    }
    QCOMPARE(kept, QStringList({"rtl/a.vhd -> $/lib$/x.vhd", "rtl/b.vhd -> $External$/y.h",
        "rtl/b.vhd -> $/lib$/z.vhd", "rtl/none.vhd -> rtl/a.vhd", "rtl/a.vhd -> rtl/none.vhd",
        "rtl/a.vhd -> $half.vhd"}));
}

void tst_FileDependencyModel::changedRecordIsStored()
{
    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    component->setFileDependendencies({record("rtl/a.vhd -> rtl/b.vhd")});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"});

    QSignalSpy changed(&model, &FileDependencyModel::dependenciesChanged);
    FileDependency* loaded = model.getDependencies().first().data();
    loaded->setLocked(true);
    // The signal is the call to store: the model puts its list into the component, which so far
    // held an object of its own, and reports this once with dependenciesChanged.
    emit model.dependencyChanged(loaded);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(component->getFileDependencies().first().data(), loaded);
    QVERIFY(component->getFileDependencies().first()->isLocked());
}

void tst_FileDependencyModel::locationMovesTakeTheirRecords()
{
    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    // Two records lead to pkg.vhd and one to other.vhd. Moving pkg.vhd has to take the first two
    // along and leave the third.
    component->setFileDependendencies({record("rtl/a.vhd -> $External$/pkg.vhd"),
        record("rtl/b.vhd -> $External$/pkg.vhd"), record("rtl/a.vhd -> $External$/other.vhd")});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"});

    QSignalSpy reset(&model, &FileDependencyModel::dependenciesReset);
    model.defineLocation(model.findFileItem("$External$/pkg.vhd"), "/opt/ip");
    QCOMPARE(treePaths(model), QStringList({"rtl", "  rtl/a.vhd", "  rtl/b.vhd", "$/opt/ip$", "  $/opt/ip$/pkg.vhd",
        "$External$", "  $External$/other.vhd"}));
    QCOMPARE(recordTexts(component->getFileDependencies()), QStringList({"rtl/a.vhd -> $/opt/ip$/pkg.vhd [unchanged]",
        "rtl/b.vhd -> $/opt/ip$/pkg.vhd [unchanged]", "rtl/a.vhd -> $External$/other.vhd [unchanged]"}));
    // One reset for the move, although it changed two records.
    QCOMPARE(reset.count(), 1);

    // A folder row's file has no location to change.
    model.defineLocation(model.findFileItem("rtl/a.vhd"), "/opt/ip");
    QCOMPARE(model.findFileItem("rtl/a.vhd")->getParent()->getPath(), QString("rtl"));

    model.resetLocation(model.findFileItem("$/opt/ip$/pkg.vhd"));
    QVERIFY(!model.findLocationItem("$/opt/ip$"));
    // The way back removes the emptied location and sorts pkg.vhd in behind other.vhd. The records
    // keep their order, so number 1 is still the one from b.vhd.
    QCOMPARE(treePaths(model), QStringList({"rtl", "  rtl/a.vhd", "  rtl/b.vhd", "$External$",
        "  $External$/other.vhd", "  $External$/pkg.vhd"}));
    QCOMPARE(component->getFileDependencies().at(1)->getFile2(), QString("$External$/pkg.vhd"));
}

void tst_FileDependencyModel::resetWithoutUnknownLocationCreatesIt()
{
    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    component->setFileDependendencies({record("rtl/a.vhd -> $/opt/ip$/pkg.vhd")});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd"});

    // No record named the unspecified location, so the tree had none. The reset makes it for the
    // file and drops the location that is left empty.
    model.resetLocation(model.findFileItem("$/opt/ip$/pkg.vhd"));
    QCOMPARE(treePaths(model), QStringList({"rtl", "  rtl/a.vhd", "$External$", "  $External$/pkg.vhd"}));
    QCOMPARE(model.getDependencies().first()->getFile2(), QString("$External$/pkg.vhd"));
}

void tst_FileDependencyModel::recordsSurviveWriteAndRead()
{
    SourceTree tree;
    QSharedPointer<Component> component = newComponent();
    component->setFileDependendencies({record("rtl/a.vhd -> rtl/b.vhd|first")});
    PluginManager plugins;
    FileDependencyModel model(plugins, component, tree.base() + "/");
    buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd"});

    FileDependency* reversed = model.getDependencies().first().data();
    // Once this record reads b -> a, the one added below is its opposite and not a duplicate. Both
    // have to come back as separate records with their own descriptions.
    reversed->reverse();
    emit model.dependencyChanged(reversed);
    QSharedPointer<FileDependency> locked = record("rtl/a.vhd -> rtl/b.vhd|drawn");
    locked->setManual(true);
    locked->setLocked(true);
    model.addDependency(locked);

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    // The records pass through real XML text, so the writer and the reader are tested against each
    // other.
    ComponentWriter().writeComponent(writer, component);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QSharedPointer<Component> read = ComponentReader().createComponentFrom(document);

    const QList<QSharedPointer<FileDependency>> records = read->getFileDependencies();
    QCOMPARE(recordTexts(records), QStringList({"rtl/b.vhd -> rtl/a.vhd [unchanged]|first",
        "rtl/a.vhd -> rtl/b.vhd [unchanged]|drawn"}));
    // The flags belong to one record each: the analysed one must not come back manual or locked,
    // and the drawn one must keep both.
    QVERIFY(!records.at(0)->isManual() && !records.at(0)->isLocked());
    QVERIFY(records.at(1)->isManual() && records.at(1)->isLocked());
}

QTEST_MAIN(tst_FileDependencyModel)
#include "tst_FileDependencyModel.moc"
