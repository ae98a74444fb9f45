#include <common/FileRestorePoint.h>
#include <common/SafeFileWriter.h>

#include <FolderFiles.h>
#include <ImmutableFlag.h>
#include <LongFileNames.h>
#include <SmallDisk.h>

#include <QTemporaryDir>
#include <QtTest>

using FolderFiles::entriesOf;

class tst_FileRestorePoint : public QObject
{
    Q_OBJECT

private slots:
    void longNamesAreKeptAndPutBack_data();
    void longNamesAreKeptAndPutBack();
    void keptFileThatCannotBePutBackStaysWhereTheReasonSays_data();
    void keptFileThatCannotBePutBackStaysWhereTheReasonSays();
};

void tst_FileRestorePoint::longNamesAreKeptAndPutBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");

    LongFileNames::forEach([](int bytes, int width, const QString& name) {
        // Mended: the kept name added 19 bytes to the file's and the writer's hidden name 22, so
        // that a file that a save file could replace, of up to 248 bytes, could not be kept to be
        // put back, or not replaced.
        const char* mended = bytes >= 234 && bytes <= 248 ? "mended: " : "";
        QTest::addRow("%s%d bytes of %d-byte characters", mended, bytes, width) << name << (bytes <= 248);
    });
}

// Kept under a name that the next start tells, replaced by the writer, and put back byte for
// byte; a name too long for any file beside it says so.
void tst_FileRestorePoint::longNamesAreKeptAndPutBack()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    const QString path = folder.path() + "/" + name;
    const QByteArray users("The user's own notes.\n");
    FolderFiles::write(path, users);

    FileRestorePoint earlier(path);

    QCOMPARE(earlier.isValid(), kept);
    QStringList beside = entriesOf(folder.path());
    beside.removeOne(name);
    if (!kept)
    {
        QCOMPARE(earlier.reason(), "File " + path + " could not be kept to be put back: File name too long.");
        QCOMPARE(beside, QStringList());
        return;
    }
    QCOMPARE(beside.size(), 1);
    QCOMPARE(FileRestorePoint::keptFrom(folder.path() + "/" + beside.first()), path);
    SafeFileWriter file(path);
    QVERIFY(file.open() && file.write("the new content\n") && file.commit());
    QCOMPARE(FolderFiles::read(path), QByteArray("the new content\n"));

    QVERIFY2(earlier.restore(), qPrintable(earlier.reason()));

    QCOMPARE(FolderFiles::read(path), users);
    QCOMPARE(entriesOf(folder.path()), QStringList{name});
}

void tst_FileRestorePoint::keptFileThatCannotBePutBackStaysWhereTheReasonSays_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    // Mended: the kept file went with the restore point, the only copy of the user's file, which
    // the reason said was kept.
    QTest::newRow("mended: the new file in its place made immutable") << "immutable file"
                                                                      << "Operation not permitted.";
    QTest::newRow("its folder made immutable") << "immutable folder" << "Operation not permitted.";
    QTest::newRow("its file system remounted read-only") << "read-only" << "Read-only file system.";
}

// The file is replaced, and then cannot be put back: the reason names where it is kept, and it
// stays there, with the user's bytes, after the restore point is gone, which no scan's clean-up
// of what an ended step left changes.
void tst_FileRestorePoint::keptFileThatCannotBePutBackStaysWhereTheReasonSays()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    const bool onDisk = failure == "read-only";
    const QString base = onDisk ? QDir::tempPath() : ImmutableFlag::capableFolder();
    if (base.isEmpty())
    {
        QSKIP("No file system here keeps the immutable flag.");
    }
    QTemporaryDir outside(base + "/tst_FileRestorePoint-XXXXXX");
    SmallDisk disk;
    const QString folder = onDisk ? outside.path() + "/disk" : outside.path();
    if (onDisk && !disk.mount(folder, 64))
    {
        QSKIP("Only the superuser can mount the small file system.");
    }
    const QString path = folder + "/a.xml";
    const QByteArray users("The user's own notes.\n");
    const QByteArray written("<the new document/>\n");
    FolderFiles::write(path, users);
    ImmutableFlag flag;
    QString kept;
    {
        FileRestorePoint earlier(path);
        QVERIFY(earlier.isValid());
        SafeFileWriter file(path);
        QVERIFY(file.open() && file.write(written) && file.commit());
        QStringList beside = entriesOf(folder);
        beside.removeOne("a.xml");
        QCOMPARE(beside.size(), 1);
        kept = folder + "/" + beside.first();
        if (onDisk)
        {
            QVERIFY(disk.makeReadOnly());
        }
        else if (!flag.set(failure == "immutable file" ? path : folder))
        {
            QSKIP(qPrintable(flag.failure()));
        }

        QVERIFY(!earlier.restore());

        QCOMPARE(earlier.reason(), "File " + path + " could not be put back; it is kept as " + kept + ": " + reason);
    }
    QCOMPARE(FolderFiles::read(kept), users);
    QCOMPARE(FolderFiles::read(path), written);
    QVERIFY(!FileRestorePoint::dropUnreplaced(kept));
    QCOMPARE(FolderFiles::read(kept), users);
}

QTEST_GUILESS_MAIN(tst_FileRestorePoint)
#include "tst_FileRestorePoint.moc"
