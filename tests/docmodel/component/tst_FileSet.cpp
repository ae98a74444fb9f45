/*
 * Checks how a FileSet adds, finds, replaces, sorts and copies its files, and how it derives
 * types, commands and library names from them. The getters hand out shared pointers to the held
 * lists, and the tests use this to fill a set directly, without the rules that the add methods
 * apply. Several checks compare pointers and not contents, because whether a list or File is the
 * same object is part of the behaviour. The settings written before the first test are the only
 * state the tests share; each test builds its own sets.
 */
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Function.h>

#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/FileBuilder.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using FileList = QList<QSharedPointer<File> >;
// The test tables store their cells as QVariant data, so a column of type FileList needs these
// declarations before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(QSharedPointer<File>)
Q_DECLARE_METATYPE(FileList)

namespace
{

    // Types are added one by one in the given order, which matters to the tests on builders, where
    // the first type has priority.
    QSharedPointer<File> makeFile(const QString& path, const QStringList& types = QStringList(),
        const QString& logicalName = QString())
    {
        QSharedPointer<File> file(new File(path));
        for (const QString& type : types)
        {
            file->addFileType(type);
        }
        file->setLogicalName(logicalName);
        return file;
    }

    QSharedPointer<FileBuilder> makeBuilder(const QString& type, const QString& command, const QString& flags)
    {
        QSharedPointer<FileBuilder> builder(new FileBuilder(type));
        builder->setCommand(command);
        builder->setFlags(flags);
        return builder;
    }
}

class tst_FileSet : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test reserves this name and runs the slot once before all the others, so the settings
    // exist when the first test needs them.
    void initTestCase();

    void constructorAndGroups();
    void addFileByPath_data();
    void addFileByPath();
    void settingsWithoutFileTypesGiveNoTypes();
    void addFileObjectReplacesFirstOfPath();
    void actsOnFirstFileOfPath();
    void getFileSearchesLogicalNames_data();
    void getFileSearchesLogicalNames();
    void pathsByType();
    void defaultCommandAndFlags_data();
    void defaultCommandAndFlags();
    void vhdlLibraryNames();
    void sortByName_data();
    void sortByName();
    void sortByList_data();
    void sortByList();
    void fileSetIdIsReplacedAtTheEnd();
    void listSetterTakingHeldListKeepsIt();
    void copiesShareNothing();
    void assignmentReplacesEverything();

private:
    // Must stay declared before the settings. Members are destroyed in reverse order, so QSettings
    // writes its pending changes while the folder still exists.
    QTemporaryDir settingsFolder_;
    QScopedPointer<QSettings> settings_;
};

void tst_FileSet::initTestCase()
{
    // An explicit file in a temporary folder keeps the test away from the user's real settings.
    settings_.reset(new QSettings(settingsFolder_.filePath("settings.ini"), QSettings::IniFormat));
    settings_->setValue("FileTypes/vhdlSource/Extensions", "vhd;vhdl");
    // The group name is the file type and the value lists its suffixes. The upper case "VHD" is
    // deliberate input: top.vhd is expected to match it too, so suffixes are compared without
    // regard to case.
    settings_->setValue("FileTypes/vhdlSource-93/Extensions", "VHD");
    settings_->setValue("FileTypes/verilogSource/Extensions", "v");
}

void tst_FileSet::constructorAndGroups()
{
    // Without a group argument the list is empty, whereas setGroups() with an empty string below
    // leaves one empty entry in place of "a".
    QVERIFY(FileSet("rtl").getGroups()->isEmpty());
    QCOMPARE(*FileSet("rtl", "sourceFiles").getGroups(), QStringList("sourceFiles"));

    FileSet fileSet("rtl", "a");
    fileSet.setGroups(QString());
    QCOMPARE(*fileSet.getGroups(), QStringList(QString()));
}

void tst_FileSet::addFileByPath_data()
{
    QTest::addColumn<FileList>("files");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("resultIndex");
    QTest::addColumn<QStringList>("types");

    QTest::newRow("new file gets the settings' types") << FileList() << "rtl/top.vhd" << 1 << 0
        << QStringList({ "vhdlSource", "vhdlSource-93" });
    QTest::newRow("unknown suffix gives no type") << FileList() << "doc/readme.txt" << 1 << 0 << QStringList();
    // Existing types stay in front, including "unknown". Of the two types the settings give for
    // vhd, vhdlSource-93 is already there and is not repeated, so only vhdlSource is appended.
    QTest::newRow("existing file keeps its types and gains new ones")
        << FileList({ makeFile("top.vhd", { "vhdlSource-93", "unknown" }) }) << "top.vhd" << 1 << 0
        << QStringList({ "vhdlSource-93", "unknown", "vhdlSource" });
    // Adding by path reuses the last match, index 2 here, while adding a File object replaces the
    // first match.
    QTest::newRow("last file of the path is reused")
        << FileList({ makeFile("a.v"), makeFile("b.v"), makeFile("a.v") }) << "a.v" << 3 << 2
        << QStringList("verilogSource");
}

void tst_FileSet::addFileByPath()
{
    QFETCH(FileList, files);
    QFETCH(QString, path);
    QFETCH(int, resultIndex);

    // The list is filled directly because addFile() could not create the duplicate paths that some
    // rows need.
    FileSet fileSet("rtl");
    *fileSet.getFiles() = files;

    QSharedPointer<File> result = fileSet.addFile(path, *settings_);
    QTEST(fileSet.getFiles()->size(), "count");
    // Compares pointers: the returned File must be the one held in the set, not a copy.
    QCOMPARE(result, fileSet.getFiles()->at(resultIndex));
    QTEST(*result->getFileTypes(), "types");

    // Adding the same path again must return the same object and leave the count unchanged.
    QCOMPARE(fileSet.addFile(path, *settings_), result);
    QTEST(fileSet.getFiles()->size(), "count");
}

void tst_FileSet::settingsWithoutFileTypesGiveNoTypes()
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("empty.ini"), QSettings::IniFormat);
    // The key has the usual form but lies outside the FileTypes group, so it must not contribute a
    // type.
    settings.setValue("Other/vhdlSource/Extensions", "vhd");

    FileSet fileSet("rtl");
    QVERIFY(fileSet.addFile("top.vhd", settings)->getFileTypes()->isEmpty());
}

void tst_FileSet::addFileObjectReplacesFirstOfPath()
{
    FileSet fileSet("rtl");
    QSharedPointer<File> first = makeFile("a.v");
    QSharedPointer<File> second = makeFile("b.v");
    *fileSet.getFiles() << first << second;

    QSharedPointer<File> replacement = makeFile("a.v", { "verilogSource" });
    // The replacement does not take over the old position: a.v is removed from the front and the
    // new object goes to the end, giving b.v, a.v.
    fileSet.addFile(replacement);
    QCOMPARE(*fileSet.getFiles(), FileList({ second, replacement }));
}

void tst_FileSet::actsOnFirstFileOfPath()
{
    FileSet fileSet("rtl");
    QSharedPointer<File> first = makeFile("dir/a.v");
    QSharedPointer<File> second = makeFile("dir/a.v");
    *fileSet.getFiles() << first << second;

    // Both files have this path, but only the first is renamed; the second keeps its name.
    fileSet.changeFileName("dir/a.v", "lib/c.v");
    QCOMPARE(first->getFileName(), QString("c.v"));
    QCOMPARE(second->name(), QString("dir/a.v"));
    // An unknown path is ignored, and no file is added for the new name.
    fileSet.changeFileName("missing.v", "x.v");
    QCOMPARE(fileSet.getFilePaths(), QStringList({ "lib/c.v", "dir/a.v" }));

    *fileSet.getFiles() << makeFile("dir/a.v");
    // The set holds lib/c.v and two files of path dir/a.v at this point, so a drop from three to
    // two shows that one call removes a single file.
    fileSet.removeFile("dir/a.v");
    QCOMPARE(fileSet.getFiles()->size(), 2);
    QCOMPARE(fileSet.getFiles()->first(), first);
    // The argument is a fresh object that was never in the set, so removal goes by path and not by
    // pointer.
    fileSet.removeFile(makeFile("lib/c.v"));
    QCOMPARE(fileSet.getFileNames(), QStringList("dir/a.v"));
    fileSet.removeFile("missing.v");
    QVERIFY(fileSet.contains("dir/a.v"));
    // The whole path has to match; the bare file name is not enough.
    QVERIFY(!fileSet.contains("a.v"));
}

// Despite its general name, getFile() looks at the logical names and not at the paths. Index -1
// stands for a null result.
void tst_FileSet::getFileSearchesLogicalNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");

    QTest::newRow("logical name") << "work" << 0;
    QTest::newRow("first of two") << "lib" << 1;
    QTest::newRow("path is not searched") << "rtl/top.vhd" << -1;
    QTest::newRow("case counts") << "Work" << -1;
}

void tst_FileSet::getFileSearchesLogicalNames()
{
    QFETCH(QString, text);
    QFETCH(int, index);

    FileSet fileSet("rtl");
    *fileSet.getFiles() << makeFile("rtl/top.vhd", {}, "work") << makeFile("a.vhd", {}, "lib")
                        << makeFile("b.vhd", {}, "lib");

    QSharedPointer<File> found = fileSet.getFile(text);
    QCOMPARE(found, index < 0 ? QSharedPointer<File>() : fileSet.getFiles()->at(index));
}

void tst_FileSet::pathsByType()
{
    FileSet fileSet("rtl");
    QSharedPointer<File> vhdl = makeFile("a.vhd", { "vhdlSource" });
    QSharedPointer<File> c = makeFile("b.c", { "cSource" });
    QSharedPointer<File> verilog = makeFile("c.v", { "unknown", "verilogSource" });
    *fileSet.getFiles() << vhdl << c << verilog;

    // The result follows the order of the files, not of the requested types: b.c comes first
    // although verilogSource is asked for first.
    QCOMPARE(fileSet.getFileNames(QStringList({ "verilogSource", "cSource" })), QStringList({ "b.c", "c.v" }));
    QCOMPARE(fileSet.findFilesByFileType("unknown"), QStringList("c.v"));
    // One matching type is enough, at any position: c.v counts although its first type is
    // "unknown".
    QCOMPARE(fileSet.getRTLFiles(), FileList({ vhdl, verilog }));
    QCOMPARE(fileSet.getFilePaths(), fileSet.getFileNames());
}

void tst_FileSet::defaultCommandAndFlags_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("flags");

    // The file's types are tried in their own order, each against the builders. The verilogSource
    // builder comes first in the set, yet vhdlSource is the file's first type, so vcom wins.
    QTest::newRow("file's type order decides first") << QStringList({ "vhdlSource", "verilogSource" })
        << "vcom" << "-93";
    QTest::newRow("other type order") << QStringList({ "verilogSource", "vhdlSource" }) << "vlog" << "-sv";
    // The gcc builder has empty flags and still settles the search; the flags "-O2" of the later
    // clang builder are not used as a fallback.
    QTest::newRow("first builder of a type") << QStringList({ "cSource" }) << "gcc" << "";
    QTest::newRow("user type") << QStringList({ "myType" }) << "mine" << "-m";
    QTest::newRow("no builder") << QStringList({ "tclSource" }) << "" << "";
    QTest::newRow("no type") << QStringList() << "" << "";
}

void tst_FileSet::defaultCommandAndFlags()
{
    QFETCH(QStringList, types);

    FileSet fileSet("rtl");
    *fileSet.getDefaultFileBuilders() << makeBuilder("verilogSource", "vlog", "-sv")
        << makeBuilder("cSource", "gcc", "") << makeBuilder("vhdlSource", "vcom", "-93")
        << makeBuilder("cSource", "clang", "-O2") << makeBuilder("myType", "mine", "-m");

    QSharedPointer<File> file = makeFile("f", types);
    QTEST(fileSet.getDefaultCommand(file), "command");
    QTEST(fileSet.getDefaultFlags(file), "flags");
    // A null file is accepted and gives an empty command.
    QCOMPARE(fileSet.getDefaultCommand(QSharedPointer<File>()), QString());
}

void tst_FileSet::vhdlLibraryNames()
{
    FileSet fileSet("rtl");
    *fileSet.getFiles() << makeFile("a.vhd", { "vhdlSource" }, "work") << makeFile("b.vhd", { "vhdlSource" })
                        << makeFile("c.vhd", { "VHDLSource-93" }, "work") << makeFile("d.v", { "verilogSource" }, "v")
                        << makeFile("e.vhd", { "vhdlSource-87" }, "ieee");
    // "work" from a.vhd is taken, b.vhd has no logical name, c.vhd repeats "work" with a type in
    // other letter case, d.v is not VHDL, and e.vhd adds "ieee". Names keep the order of first
    // appearance.
    QCOMPARE(fileSet.getVhdlLibraryNames(), QStringList({ "work", "ieee" }));
}

void tst_FileSet::sortByName_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("sorted");

    // Only the part after the last slash is compared, so z/a.v comes first. Digits count as
    // numbers, which puts b2 before b10, where a plain text sort would do the opposite.
    QTest::newRow("numbers by value, folders ignored") << QStringList({ "c/b10.v", "a/b2.v", "z/a.v" })
        << QStringList({ "z/a.v", "a/b2.v", "c/b10.v" });
    QTest::newRow("a2 before a10") << QStringList({ "a10.v", "a2.v", "a1.v" })
        << QStringList({ "a1.v", "a2.v", "a10.v" });
    QTest::newRow("empty") << QStringList() << QStringList();
}

void tst_FileSet::sortByName()
{
    QFETCH(QStringList, paths);

    FileSet fileSet("rtl");
    for (const QString& path : paths)
    {
        fileSet.getFiles()->append(makeFile(path));
    }
    QSharedPointer<FileList> held = fileSet.getFiles();

    fileSet.sortFiles();
    QTEST(fileSet.getFilePaths(), "sorted");
    // This sort works in place, so a pointer taken earlier still refers to the set's own list.
    QCOMPARE(fileSet.getFiles(), held);
}

// The given list decides the content as well as the order: files not named in it leave the set, a
// path named twice yields two entries, and an unknown path is skipped.
void tst_FileSet::sortByList_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("reordered") << QStringList({ "c.v", "a.v", "b.v" }) << QStringList({ "c.v", "a.v", "b.v" });
    QTest::newRow("unlisted file dropped") << QStringList({ "b.v", "a.v" }) << QStringList({ "b.v", "a.v" });
    QTest::newRow("path listed twice") << QStringList({ "a.v", "a.v" }) << QStringList({ "a.v", "a.v" });
    QTest::newRow("unknown path") << QStringList({ "x.v", "c.v" }) << QStringList("c.v");
    QTest::newRow("empty list") << QStringList() << QStringList();
}

void tst_FileSet::sortByList()
{
    QFETCH(QStringList, order);

    FileSet fileSet("rtl");
    *fileSet.getFiles() << makeFile("a.v") << makeFile("b.v") << makeFile("c.v");
    QSharedPointer<FileList> held = fileSet.getFiles();

    fileSet.sortFiles(order);
    QTEST(fileSet.getFilePaths(), "sorted");
    // Unlike the sort by name, this overload installs a new list. Holders of the old one keep all
    // three files and no longer see changes to the set.
    QVERIFY(fileSet.getFiles() != held);
    QCOMPARE(held->size(), 3);
}

void tst_FileSet::fileSetIdIsReplacedAtTheEnd()
{
    FileSet fileSet("rtl");
    fileSet.setFileSetId("first");
    fileSet.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:other", "o")));
    // A second id is appended by hand, so the list now holds an id, corvena:other and another id.
    fileSet.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:fileSetId", "x")));
    fileSet.setFileSetId("second");

    // Setting the id removed both earlier ones and appended the new one, which makes three entries
    // become two.
    QCOMPARE(fileSet.getVendorExtensions()->size(), 2);
    QCOMPARE(fileSet.getVendorExtensions()->last()->type(), QString("corvena:fileSetId"));
    QCOMPARE(fileSet.getFileSetId(), QString("second"));

    // An empty id removes the extension and adds none, so only corvena:other is left.
    fileSet.setFileSetId(QString());
    QCOMPARE(fileSet.getVendorExtensions()->size(), 1);
    QCOMPARE(fileSet.getFileSetId(), QString());
}

void tst_FileSet::listSetterTakingHeldListKeepsIt()
{
    FileSet fileSet("rtl", "g");
    fileSet.getFiles()->append(makeFile("a.v"));
    fileSet.addDependency("inc");

    // Setters empty the list they held before, as the last part of this test shows. Passing in
    // that very list would therefore wipe the new content too, unless the setter recognises it.
    fileSet.setFiles(fileSet.getFiles());
    fileSet.setGroups(fileSet.getGroups());
    fileSet.setDependencies(fileSet.getDependencies());
    QCOMPARE(fileSet.getFilePaths(), QStringList("a.v"));
    QCOMPARE(*fileSet.getGroups(), QStringList("g"));
    QCOMPARE(*fileSet.getDependencies(), QStringList("inc"));

    QSharedPointer<FileList> old = fileSet.getFiles();
    fileSet.setFiles(QSharedPointer<FileList>(new FileList({ makeFile("b.v") })));
    // The old list object is cleared, so anyone still holding it sees an empty list.
    QVERIFY(old->isEmpty());
    QCOMPARE(fileSet.getFilePaths(), QStringList("b.v"));
}

void tst_FileSet::copiesShareNothing()
{
    FileSet source("rtl", "g");
    *source.getFiles() << makeFile("a.v", { "verilogSource" }) << QSharedPointer<File>();
    *source.getDefaultFileBuilders() << makeBuilder("verilogSource", "vlog", "");
    QSharedPointer<Function> function(new Function("a"));
    function->getSourceFiles()->append(QSharedPointer<Function::SourceFile>(new Function::SourceFile("s.c", "cSource")));
    *source.getFunctions() << function;
    source.setFileSetId("id");

    FileSet copy(source);
    // Each change below reaches one level of the copy: files, builders, functions, the source
    // files inside a function, groups and extensions. A shallow copy at any of these levels would
    // alter the source.
    copy.getFiles()->first()->addFileType("unknown");
    copy.getFiles()->first()->setName("b.v");
    copy.getDefaultFileBuilders()->first()->setCommand("iverilog");
    copy.getFunctions()->first()->setFileRef("b");
    copy.getFunctions()->first()->getSourceFiles()->first()->sourceName = "t.c";
    copy.getGroups()->append("h");
    copy.setFileSetId("other");

    // The source holds a.v and a null pointer; null entries are not copied.
    QCOMPARE(copy.getFiles()->size(), 1);
    QCOMPARE(source.getFilePaths(), QStringList("a.v"));
    QCOMPARE(*source.getFiles()->first()->getFileTypes(), QStringList("verilogSource"));
    QCOMPARE(source.getDefaultFileBuilders()->first()->getCommand(), QString("vlog"));
    QCOMPARE(function->getFileRef(), QString("a"));
    QCOMPARE(function->getSourceFiles()->first()->sourceName, QString("s.c"));
    QCOMPARE(*source.getGroups(), QStringList("g"));
    QCOMPARE(source.getFileSetId(), QString("id"));
}

void tst_FileSet::assignmentReplacesEverything()
{
    FileSet source("rtl", "g");
    source.setDisplayName("RTL");
    *source.getFiles() << makeFile("a.v");
    source.addDependency("inc");
    source.setFileSetId("id");

    // The target starts with more files than the source and with a function, so leftovers of an
    // incomplete assignment would show.
    FileSet target("sw");
    *target.getFiles() << makeFile("main.c") << makeFile("util.c");
    *target.getFunctions() << QSharedPointer<Function>(new Function("main"));
    QSharedPointer<FileList> targetFiles = target.getFiles();

    target = source;
    QCOMPARE(target.name(), QString("rtl"));
    QCOMPARE(target.displayName(), QString("RTL"));
    // The target keeps its own list object and only the content changes, so pointers handed out
    // before the assignment remain valid.
    QCOMPARE(target.getFiles(), targetFiles);
    QCOMPARE(target.getFilePaths(), QStringList("a.v"));
    // The File objects themselves are copied, so later edits to one set do not reach the other.
    QVERIFY(target.getFiles()->first() != source.getFiles()->first());
    QVERIFY(target.getFunctions()->isEmpty());
    QCOMPARE(*target.getDependencies(), QStringList("inc"));
    QCOMPARE(target.getFileSetId(), QString("id"));
}

QTEST_GUILESS_MAIN(tst_FileSet)

#include "tst_FileSet.moc"
