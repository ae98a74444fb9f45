/*
 * Checks which design and configuration identifiers are derived from a component's, and what
 * becomes of the component's listed files when it is saved into another folder. The name rules run
 * as a table of rows; the copy tests build a source and a target folder inside a temporary root
 * and hand both to copyComponentFiles. That call works on three things at once: it copies on disk,
 * rewrites file names inside the component, and returns a sentence for each file it had to leave
 * behind. The tests therefore look at the folders, the file set and the returned list together.
 */
#include <designeditors/framework/DesignSaveAs.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <NamedPipe.h>
#include <SmallDisk.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Makes the missing parent folders first, because opening a file for writing does not create them.
// A failed open records a test failure but leaves only this helper, so the calling test runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

class tst_DesignSaveAs : public QObject
{
    Q_OBJECT

private slots:
    void documentNames_data();
    void documentNames();
    void filesCarriedAlong();
    void failedCopySaysWhy_data();
    void failedCopySaysWhy();
};

void tst_DesignSaveAs::documentNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");
    QTest::newRow("suffix dropped") << "cpu.comp" << "cpu.design" << "cpu.designcfg";
    QTest::newRow("no suffix") << "cpu" << "cpu.design" << "cpu.designcfg";
    // Both ".comp" parts go, leaving "a.b", and only then is the new suffix added.
    QTest::newRow("every occurrence, also inside") << "a.comp.b.comp" << "a.b.design" << "a.b.designcfg";
    QTest::newRow("letter case kept") << "cpu.COMP" << "cpu.COMP.design" << "cpu.COMP.designcfg";
}

void tst_DesignSaveAs::documentNames()
{
    QFETCH(QString, name);
    const VLNV component(VLNV::COMPONENT, "corvena.org", "sys", name, "2.0");
    const VLNV design = DesignSaveAs::designVLNV(component);
    QCOMPARE(design.getType(), VLNV::DESIGN);
    // The three parts are joined without separators, "corvena.org" + "sys" + "2.0", so one
    // comparison shows that all of them were taken over.
    QCOMPARE(design.getVendor() + design.getLibrary() + design.getVersion(), QStringLiteral("corvena.orgsys2.0"));
    QTEST(design.getName(), "design");
    QTEST(DesignSaveAs::configurationVLNV(component).getName(), "configuration");
    QCOMPARE(DesignSaveAs::configurationVLNV(component).getType(), VLNV::DESIGNCONFIGURATION);
}

void tst_DesignSaveAs::filesCarriedAlong()
{
    QTemporaryDir root;
    const QString source = root.path() + "/old";
    const QString target = root.path() + "/new";
    writeFile(source + "/src/main.c", "int main(void);\n");
    writeFile(source + "/taken.c", "old\n");
    // The target has its own taken.c with other content, so overwriting it would show as "old" in
    // the check below.
    writeFile(target + "/taken.c", "kept\n");

    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sys", "cpu", "1.0"));
    auto files = QSharedPointer<FileSet>::create(QStringLiteral("sources"));
    // The order matters: the checks below address the files by position, from 0 for src/main.c to
    // 5 for the web address.
    for (const QString& name : {QStringLiteral("src/main.c"), QStringLiteral("../shared/util.c"),
             QStringLiteral("taken.c"), QStringLiteral("missing.c"), QStringLiteral("/opt/abs.c"),
             QStringLiteral("https://corvena.org/lib.c")})
    {
        files->getFiles()->append(QSharedPointer<File>::create(name));
    }
    component->getFileSets()->append(files);

    const QStringList failures = DesignSaveAs::copyComponentFiles(component, source, target);

    QVERIFY(QFileInfo::exists(target + "/src/main.c"));
    // A file outside the source folder is not copied but referred to by its full path: with the
    // source at root/old the name becomes root/shared/util.c. That file does not exist on disk,
    // yet it adds no failure.
    QCOMPARE(files->getFiles()->at(1)->name(), QDir::cleanPath(source + "/../shared/util.c"));
    QCOMPARE(files->getFiles()->at(4)->name(), QStringLiteral("/opt/abs.c"));
    QCOMPARE(files->getFiles()->at(5)->name(), QStringLiteral("https://corvena.org/lib.c"));
    QFile kept(target + "/taken.c");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    // Only taken.c and missing.c fail, reported in the order of the file set.
    QCOMPARE(failures.size(), 2);
    QVERIFY(failures.at(0).contains(QStringLiteral("exists already")));
    // Mended: the message gave no reason.
    QCOMPARE(failures.at(1), QString("The file %1/missing.c could not be copied to %2/missing.c. "
                                     "No such file or directory.").arg(source, target));
}

void tst_DesignSaveAs::failedCopySaysWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    // Mended: the copy opened the pipe and waited for a writer for good.
    QTest::newRow("a named pipe in the file set") << "pipe" << "Is a named pipe, not a regular file.";
    // Mended: the folder that could not be made was reported as a missing file.
    QTest::newRow("a read-only file system") << "read-only" << "Read-only file system.";
}

void tst_DesignSaveAs::failedCopySaysWhy()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    QTemporaryDir root;
    const QString source = root.path() + "/old";
    const QString target = root.path() + "/new";
    QVERIFY(QDir().mkpath(source + "/src"));
    // Both live until the end of the test, past the copy and the checks; each row puts only one of
    // them to use.
    NamedPipe pipe;
    SmallDisk disk;
    if (failure == "pipe")
    {
        QVERIFY(pipe.make(source + "/src/main.c"));
    }
    else
    {
        writeFile(source + "/src/main.c", "int main(void);\n");
        // The mount has to succeed before it can be made read-only, and the short circuit keeps
        // that order. The source lies beside the mount, so its file stays readable.
        if (!disk.mount(target, 64) || !disk.makeReadOnly())
        {
            QSKIP("Only the superuser can mount the read-only file system.");
        }
    }
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sys", "cpu", "1.0"));
    auto files = QSharedPointer<FileSet>::create(QStringLiteral("sources"));
    files->getFiles()->append(QSharedPointer<File>::create(QStringLiteral("src/main.c")));
    component->getFileSets()->append(files);

    const QStringList failures = DesignSaveAs::copyComponentFiles(component, source, target);

    // Comparing the whole list also proves that there is exactly one failure.
    QCOMPARE(failures, QStringList{QString("The file %1/src/main.c could not be copied to %2/src/main.c. %3")
                                       .arg(source, target, reason)});
    // A failed copy leaves no empty src folder behind, even in the pipe row, where the target
    // could have been written to.
    QVERIFY(!QFileInfo::exists(target + "/src"));
    QVERIFY(!pipe.wasOpened());
}

QTEST_MAIN(tst_DesignSaveAs)

#include "tst_DesignSaveAs.moc"
