/*
 * Checks File on its own: the file name derived from the path, the list of file types and the
 * questions answered from it, the build command, the hash kept among the vendor extensions, and
 * copying. Several tests hold a shared pointer from a getter across a later call, because the
 * lists are changed in place and other holders see that. Each test creates its own File, and the
 * one settings file used lies in a temporary folder.
 */
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>

#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/NameValuePair.h>

#include <QDomDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_File : public QObject
{
    Q_OBJECT

private slots:
    void constructedName_data();
    void constructedName();
    void addFileTypeKeepsOneOfEachText();
    void fileTypesFromSettings_data();
    void fileTypesFromSettings();
    void classification_data();
    void classification();
    void flags_data();
    void flags();
    void setCommandCreatesDefaultBuildCommand();
    void lastHashIsUpdatedInPlace();
    void listSetterTakingHeldListKeepsIt();
    void equalityComparesPathsOnly();
    void copiesShareNothing();
    void assignmentCopiesEverything();
};

void tst_File::constructedName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("typeCount");

    QTest::newRow("path with folder") << "src/a.vhd" << "vhdlSource" << "a.vhd" << 1;
    // An empty file type adds no entry, so the count is 0 and not 1 with an empty text.
    QTest::newRow("no separator") << "top.v" << "" << "top.v" << 0;
    QTest::newRow("nothing") << "" << "" << "" << 0;
    // Neither path nor file name is trimmed: " x/b c.v " gives "b c.v " with its blank at the end.
    QTest::newRow("blanks kept") << " x/b c.v " << "" << "b c.v " << 0;
}

void tst_File::constructedName()
{
    QFETCH(QString, path);
    QFETCH(QString, fileType);
    QFETCH(QString, fileName);
    QFETCH(int, typeCount);

    File file(path, fileType);
    QCOMPARE(file.name(), path);
    QCOMPARE(file.getFileName(), fileName);
    QCOMPARE(file.getFileTypes()->size(), typeCount);

    // Changing the path has to update the file name as well, or the two would drift apart.
    file.setName("x/y/z.v");
    QCOMPARE(file.getFileName(), QString("z.v"));
}

void tst_File::addFileTypeKeepsOneOfEachText()
{
    File file("a.vhd");
    file.addFileType("vhdlSource");
    file.addFileType("vhdlSource");
    file.addFileType("VHDLSource");
    // Only an exact repeat is refused, so a spelling in other letter case makes a second entry.
    QCOMPARE(*file.getFileTypes(), QStringList({ "vhdlSource", "VHDLSource" }));
    // One hit from the list is enough. Letter case counts in this match too, as the next line
    // shows.
    QVERIFY(file.matchesFileType(QStringList({ "cSource", "VHDLSource" })));
    QVERIFY(!file.matchesFileType("vhdlsource"));
}

void tst_File::fileTypesFromSettings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("types");

    QTest::newRow("suffix of one type") << "rtl/top.vhd" << QStringList({ "vhdlSource" });
    QTest::newRow("suffix ignores case, groups in settings order") << "a.V"
        << QStringList({ "systemVerilogSource", "verilogSource" });
    // The suffix is what follows the last dot, so tar plays no part.
    QTest::newRow("only the last suffix counts") << "a.tar.vhd" << QStringList({ "vhdlSource" });
    QTest::newRow("unknown suffix") << "notes.txt" << QStringList();
    QTest::newRow("no suffix") << "Makefile" << QStringList();
}

void tst_File::fileTypesFromSettings()
{
    QFETCH(QString, path);
    QFETCH(QStringList, types);

    // Each row gets a new folder. It is declared before settings and so destroyed after it, which
    // keeps the folder there while QSettings writes its file.
    QTemporaryDir folder;
    QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue("FileTypes/systemVerilogSource/Extensions", "sv;v");
    // The trailing semicolon leaves an empty entry after V. It must not count as an extension, or
    // Makefile, which has no suffix, would be taken for Verilog.
    settings.setValue("FileTypes/verilogSource/Extensions", "V;");
    settings.setValue("FileTypes/vhdlSource/Extensions", "vhd;vhdl");

    // The type given here must not survive: setFileTypes() replaces the list, so notes.txt ends
    // with no type at all.
    File file(path, "unknown");
    file.setFileTypes(settings);
    QCOMPARE(*file.getFileTypes(), types);
}

void tst_File::classification_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("vhdl");
    QTest::addColumn<bool>("verilog");

    QTest::newRow("vhdlSource-93") << QStringList({ "vhdlSource-93" }) << true << true << false;
    // The two questions treat letter case differently: isRTLFile() needs the exact spelling,
    // isVhdlFile() does not.
    QTest::newRow("other case is VHDL but not RTL") << QStringList({ "VHDLSource" }) << false << true << false;
    QTest::newRow("verilogSource-2001") << QStringList({ "verilogSource-2001" }) << true << false << true;
    // A first type that is not RTL does not settle the answer; the second one is looked at too.
    QTest::newRow("later type decides") << QStringList({ "cSource", "verilogSource" }) << true << false << true;
    // The text contains "VerilogSource", so a search anywhere in the type that ignored case would
    // take it for Verilog.
    QTest::newRow("SystemVerilog is neither") << QStringList({ "systemVerilogSource" }) << false << false << false;
    QTest::newRow("no type") << QStringList() << false << false << false;
}

void tst_File::classification()
{
    QFETCH(QStringList, types);

    File file("f");
    for (const QString& type : types)
    {
        file.addFileType(type);
    }
    // QTEST fetches the named column itself, which is why the three expected values have no QFETCH
    // above.
    QTEST(file.isRTLFile(), "rtl");
    QTEST(file.isVhdlFile(), "vhdl");
    QTEST(file.isVerilogFile(), "verilog");
}

void tst_File::flags_data()
{
    QTest::addColumn<bool>("hasCommand");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no build command") << false << "" << "" << "";
    QTest::newRow("default flags get a space") << true << "-O2" << "" << "-O2 ";
    // The blank is added whatever the flags are, so a build command with empty flags differs from
    // no build command, which gives an empty text.
    QTest::newRow("empty flags give a space") << true << "" << "" << " ";
    QTest::newRow("replacing flags as they are") << true << "-O2" << "1" << "-O2";
    // The replace text is not read as a number or boolean: "0" counts just like "1", and only an
    // empty text leaves the defaults in place.
    QTest::newRow("any replace text counts") << true << "-O2" << "0" << "-O2";
}

void tst_File::flags()
{
    QFETCH(bool, hasCommand);
    QFETCH(QString, flags);
    QFETCH(QString, replace);

    File file("a.c");
    if (hasCommand)
    {
        // No command has been set before this call, so setBuildFlags() has to create the build
        // command itself.
        file.setBuildFlags(flags, replace);
    }
    QTEST(file.getFlags(), "expected");
}

void tst_File::setCommandCreatesDefaultBuildCommand()
{
    File file("a.c");
    QVERIFY(!file.getBuildCommand());
    QCOMPARE(file.getCommand(), QString());

    // The file has no build command yet, so this creates one with the other parts left empty.
    file.setCommand("gcc");
    QSharedPointer<BuildCommand> command = file.getBuildCommand();
    QVERIFY(command);
    QCOMPARE(file.getCommand(), QString("gcc"));
    QCOMPARE(command->getFlags(), QString());
    QCOMPARE(command->getReplaceDefaultFlags(), QString());
    QCOMPARE(command->getTargetName(), QString());
    QCOMPARE(command->getFlagsAppend(), QString());

    // This setting has an unset state besides true and false, and clearing it brings back the
    // empty text instead of "false".
    command->setFlagsAppend(false);
    QCOMPARE(command->getFlagsAppend(), QString("false"));
    command->clearFlagsAppend();
    QCOMPARE(command->getFlagsAppend(), QString());
}

void tst_File::lastHashIsUpdatedInPlace()
{
    QDomDocument document;
    // The prefix x is not declared. That is accepted because setContent() does no namespace
    // processing unless asked to.
    document.setContent(QByteArray("<x:tool>1</x:tool>"));

    File file("a.vhd");
    // An empty hash on a file that has none must not leave an empty extension behind.
    file.setLastHash(QString());
    QVERIFY(file.getVendorExtensions()->isEmpty());

    file.setLastHash("first");
    file.getVendorExtensions()->append(
        QSharedPointer<VendorExtension>(new GenericVendorExtension(document.documentElement())));
    // The hash has to keep its place at the front. Removing and appending it would also leave 2
    // extensions, but with the foreign one first.
    file.setLastHash("second");

    QCOMPARE(file.getVendorExtensions()->size(), 2);
    QCOMPARE(file.getVendorExtensions()->first()->type(), QString("corvena:hash"));
    QCOMPARE(file.getLastHash(), QString("second"));

    // An empty hash removes its extension and leaves the foreign one alone.
    file.setLastHash(QString());
    QCOMPARE(file.getVendorExtensions()->size(), 1);
    QCOMPARE(file.getLastHash(), QString());
}

void tst_File::listSetterTakingHeldListKeepsIt()
{
    File file("a.vhd", "vhdlSource");
    file.getDependencies()->append("b.vhd");

    // The setters empty the held list when another one comes in. Given the held list itself they
    // must leave it as it is, or the types and dependencies would be lost.
    file.setFileTypes(file.getFileTypes());
    file.setDependencies(file.getDependencies());
    QCOMPARE(*file.getFileTypes(), QStringList("vhdlSource"));
    QCOMPARE(*file.getDependencies(), QStringList("b.vhd"));

    // The replaced list is emptied even though old still holds it, so a caller that wants the
    // former names has to copy them first.
    QSharedPointer<QStringList> old = file.getExportedNames();
    old->append("e");
    file.setExportedNames(QSharedPointer<QStringList>(new QStringList({ "n" })));
    QVERIFY(old->isEmpty());
    QCOMPARE(*file.getExportedNames(), QStringList("n"));
}

void tst_File::equalityComparesPathsOnly()
{
    // The types differ and the files are still equal; the path is compared with its letter case.
    QVERIFY(File("a/b.v", "verilogSource") == File("a/b.v", "vhdlSource"));
    QVERIFY(File("a/b.v") != File("a/B.v"));
}

void tst_File::copiesShareNothing()
{
    File source("a.c", "cSource");
    source.setCommand("gcc");
    source.getDefines()->append(QSharedPointer<NameValuePair>(new NameValuePair("DEBUG", "1")));
    // The null entry is skipped in the copy, which ends with 1 define against 2 in the source.
    source.getDefines()->append(QSharedPointer<NameValuePair>());
    source.setLastHash("h");

    File copy(source);
    copy.addFileType("cppSource");
    copy.getBuildCommand()->setCommand("clang");
    copy.getDefines()->first()->setValue("0");
    // A hash is updated in place, so an extension shared by both files would change the source as
    // well.
    copy.setLastHash("other");

    QCOMPARE(*source.getFileTypes(), QStringList("cSource"));
    QCOMPARE(source.getCommand(), QString("gcc"));
    QCOMPARE(source.getDefines()->first()->getValue(), QString("1"));
    QCOMPARE(source.getLastHash(), QString("h"));
    QCOMPARE(copy.getDefines()->size(), 1);
}

void tst_File::assignmentCopiesEverything()
{
    File source("src/top.vhd", "vhdlSource");
    source.setFileId("f1");
    source.setAttributes({ { "a", "1" } });
    source.setIsPresent("1");
    source.setStructural(true);
    source.setIncludeFile(true);
    source.setExternalDeclarations(true);
    source.setLogicalName("work");
    source.setLogicalNameDefault(true);
    source.getImageTypes()->append("elf");
    source.setDescription("d");
    source.setPendingHash("p");

    File target("other.c", "cSource");
    // The source has no build command, so the assignment has to remove this one and not just skip
    // it.
    target.setCommand("gcc");
    // Held to show that assignment refills the target's own list: it goes from cSource to
    // vhdlSource without becoming the source's list.
    QSharedPointer<QStringList> targetTypes = target.getFileTypes();
    target = source;

    QCOMPARE(target.name(), QString("src/top.vhd"));
    QCOMPARE(target.getFileName(), QString("top.vhd"));
    QCOMPARE(target.getFileId(), QString("f1"));
    QCOMPARE(target.getAttributes().value("a"), QString("1"));
    QCOMPARE(target.getIsPresent(), QString("1"));
    QVERIFY(target.isStructural() && target.isIncludeFile() && target.hasExternalDeclarations());
    QCOMPARE(target.getLogicalName(), QString("work"));
    QVERIFY(target.isLogicalNameDefault());
    QCOMPARE(*target.getImageTypes(), QStringList("elf"));
    QCOMPARE(target.getDescription(), QString("d"));
    QCOMPARE(target.getPendingHash(), QString("p"));
    QVERIFY(!target.getBuildCommand());
    QCOMPARE(*targetTypes, QStringList("vhdlSource"));
    QVERIFY(target.getFileTypes() != source.getFileTypes());

    // Refilling a list from itself would empty it first, so self-assignment must leave the
    // contents alone.
    target = target;
    QCOMPARE(*target.getFileTypes(), QStringList("vhdlSource"));
}

QTEST_GUILESS_MAIN(tst_File)

#include "tst_File.moc"
