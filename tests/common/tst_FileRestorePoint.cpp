#include <common/FileRestorePoint.h>
#include <common/SafeFileWriter.h>

#include <FolderFiles.h>
#include <LongFileNames.h>

#include <QTemporaryDir>
#include <QtTest>

using FolderFiles::entriesOf;

class tst_FileRestorePoint : public QObject
{
    Q_OBJECT

private slots:
    void longNamesAreKeptAndPutBack_data();
    void longNamesAreKeptAndPutBack();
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

QTEST_GUILESS_MAIN(tst_FileRestorePoint)
#include "tst_FileRestorePoint.moc"
