#include <common/SafeFileWriter.h>

#include <FailingSync.h>
#include <FolderFiles.h>
#include <LongFileNames.h>
#include <SmallDisk.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// Set where the writer is to meet a file system without unnamed files.
bool unnamedFilesRefused = false;
}

// The test program's own open stands in for the system's, in the program's code only, to refuse
// unnamed files as such a file system does.
extern "C" int open(const char* path, int flags, ...)
{
    unsigned int mode = 0;
    if ((flags & O_CREAT) == O_CREAT || (flags & O_TMPFILE) == O_TMPFILE)
    {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, unsigned int);
        va_end(arguments);
    }
    if (unnamedFilesRefused && (flags & O_TMPFILE) == O_TMPFILE)
    {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Open = int (*)(const char*, int, ...);
    static const auto systemOpen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    return systemOpen(path, flags, mode);
}

class tst_SafeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void failedWriteSaysWhyAndKeepsTheOldFile_data();
    void failedWriteSaysWhyAndKeepsTheOldFile();
    void failedSyncIsAFailedWrite_data();
    void failedSyncIsAFailedWrite();
    void fileBeingWrittenIsUnnamedOrNamedForItsFile_data();
    void fileBeingWrittenIsUnnamedOrNamedForItsFile();
    void longNamesAreWrittenWhereASaveFileWroteThem_data();
    void longNamesAreWrittenWhereASaveFileWroteThem();
};

using FolderFiles::entriesOf;

void tst_SafeFileWriter::cleanup()
{
    unnamedFilesRefused = false;
}

void tst_SafeFileWriter::failedWriteSaysWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("reason");

    QTest::newRow("written whole") << "" << 100000 << "";
    // Mended: Qt's save file wrote what its buffer held only at the commit, which then took the
    // failed write for a success and left the file empty.
    QTest::newRow("mended: full disk, content within one buffer") << "full disk" << 1000
        << "No space left on device.";
    QTest::newRow("full disk, content past the buffer") << "full disk" << 100000 << "No space left on device.";
    // Mended: the file system took the first page without a reason: "Unknown error.", and a
    // content within one buffer went in shortened.
    QTest::newRow("mended: a page left, content within one buffer") << "a page left" << 6000
        << "No space left on device.";
    QTest::newRow("mended: a page left, content past the buffer") << "a page left" << 100000
        << "No space left on device.";
    QTest::newRow("name too long") << "long name" << 100 << "File name too long.";
    QTest::newRow("folder that is not there") << "no folder" << 100 << "No such file or directory.";
}

void tst_SafeFileWriter::failedWriteSaysWhyAndKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(int, size);
    QFETCH(QString, reason);

    QTemporaryDir root;
    const QString folder = root.path() + "/disk";
    SmallDisk disk;
    if (failure == "full disk" || failure == "a page left")
    {
        if (!disk.mount(folder, 64))
        {
            QSKIP("Only the superuser can mount the small file system that fills up.");
        }
    }
    QDir().mkpath(folder);
    QString path = folder + "/kept.txt";
    const QByteArray old("the old content\n");
    QFile oldFile(path);
    QVERIFY(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(old);
    oldFile.close();
    if (failure == "full disk" || failure == "a page left")
    {
        disk.fill(folder + "/filler", failure == "a page left" ? 4096 : 0);
    }
    else if (failure == "long name")
    {
        path = folder + "/" + QString(300, QLatin1Char('n'));
    }
    else if (failure == "no folder")
    {
        path = folder + "/missing/kept.txt";
    }
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const QByteArray content(size, 'c');
    SafeFileWriter file(path);
    const bool written = file.open() && file.write(content) && file.commit();

    QCOMPARE(written, reason.isEmpty());
    QCOMPARE(FolderFiles::read(folder + "/kept.txt"), reason.isEmpty() ? content : old);
    if (!written)
    {
        QCOMPARE(file.reason(), reason);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

void tst_SafeFileWriter::failedSyncIsAFailedWrite_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("reason");

    const QList<QPair<int, QString>> errors{{EIO, "Input/output error."}, {ENOSPC, "No space left on device."},
        {EINVAL, ""}, {ENOTSUP, ""}};
    for (const auto& error : errors)
    {
        for (const bool replacing : {true, false})
        {
            for (const bool named : {false, true})
            {
                // Mended: a sync that failed went unseen, and the write took the old file's place.
                const char* mended = error.second.isEmpty() ? "" : "mended: ";
                QTest::addRow("%s%s at the sync, %s, %s", mended, qPrintable(qt_error_string(error.first)),
                    replacing ? "over a file" : "a new file", named ? "written under a name" : "written unnamed")
                    << error.first << replacing << named << error.second;
            }
        }
    }
}

// A disk reports a write-back error at the sync; a file system that cannot sync at all says so
// with EINVAL or ENOTSUP, and its files are written as it takes them.
void tst_SafeFileWriter::failedSyncIsAFailedWrite()
{
    QFETCH(int, error);
    QFETCH(bool, replacing);
    QFETCH(bool, named);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    const QString path = folder.path() + "/kept.txt";
    const QByteArray old("the old content\n");
    if (replacing)
    {
        FolderFiles::write(path, old);
    }
    const QStringList before = entriesOf(folder.path());
    unnamedFilesRefused = named;
    FailingSync sync(folder.path(), error);

    const QByteArray content(10000, 'c');
    SafeFileWriter file(path);
    const bool written = file.open() && file.write(content) && file.commit();

    QCOMPARE(sync.failures(), 1);
    QCOMPARE(written, reason.isEmpty());
    if (written)
    {
        QCOMPARE(FolderFiles::read(path), content);
        QCOMPARE(entriesOf(folder.path()), QStringList{"kept.txt"});
        return;
    }
    QCOMPARE(file.reason(), reason);
    QCOMPARE(QFileInfo::exists(path), replacing);
    QCOMPARE(FolderFiles::read(path), replacing ? old : QByteArray());
    QCOMPARE(entriesOf(folder.path()), before);
}

void tst_SafeFileWriter::fileBeingWrittenIsUnnamedOrNamedForItsFile_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("a file system with unnamed files") << false;
    QTest::newRow("a file system without them") << true;
}

// What stands beside the file while it is written is what a run ended then leaves: nothing, or a
// hidden file whose name tells which file it was written for.
void tst_SafeFileWriter::fileBeingWrittenIsUnnamedOrNamedForItsFile()
{
    QFETCH(bool, named);
    QTemporaryDir folder;
    const QString path = folder.path() + "/design.xml";
    QFile oldFile(path);
    QVERIFY(oldFile.open(QIODevice::WriteOnly));
    oldFile.write("the old content\n");
    oldFile.close();
    QVERIFY(oldFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    unnamedFilesRefused = named;

    SafeFileWriter file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("the new content\n"));

    QStringList beside = entriesOf(folder.path());
    beside.removeOne("design.xml");
    QCOMPARE(beside.size(), named ? 1 : 0);
    for (const QString& name : beside)
    {
        QVERIFY2(name.startsWith('.'), qPrintable(name));
        QCOMPARE(SafeFileWriter::unfinishedFor(folder.path() + "/" + name), path);
    }
    QCOMPARE(FolderFiles::read(path), QByteArray("the old content\n"));

    QVERIFY(file.commit());
    QCOMPARE(FolderFiles::read(path), QByteArray("the new content\n"));
    // The old file's permissions, which keep others out.
    QCOMPARE(QFileInfo(path).permissions() & QFile::Permissions(0x7077),
        QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QCOMPARE(entriesOf(folder.path()), QStringList{"design.xml"});
}

void tst_SafeFileWriter::longNamesAreWrittenWhereASaveFileWroteThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("written");

    LongFileNames::forEach([](int bytes, int width, const QString& name) {
        for (const bool replacing : {true, false})
        {
            for (const bool named : {false, true})
            {
                // A save file's temporary name added seven bytes to the file's; where the writer
                // needs no name of its own, a new file may take all 255.
                const bool hidden = replacing || named;
                // Mended: the hidden name added 22 bytes, and a name of 234 bytes or more was too
                // long.
                const char* mended = hidden && bytes >= 234 && bytes <= 248 ? "mended: " : "";
                QTest::addRow("%s%d bytes of %d-byte characters, %s, %s", mended, bytes, width,
                    replacing ? "over a file" : "a new file", named ? "written under a name" : "written unnamed")
                    << name << replacing << named << (bytes <= 248 || !hidden);
            }
        }
    });
}

// While it is written under a name, the file is named for the file it replaces, which the next
// start tells from that name.
void tst_SafeFileWriter::longNamesAreWrittenWhereASaveFileWroteThem()
{
    QFETCH(QString, name);
    QFETCH(bool, replacing);
    QFETCH(bool, named);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const int unnamed = ::open(QFile::encodeName(folder.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (unnamed < 0 && !named)
    {
        QSKIP("The file system makes no unnamed files.");
    }
    if (unnamed >= 0)
    {
        ::close(unnamed);
    }
    const QString path = folder.path() + "/" + name;
    const QByteArray old("the old content\n");
    if (replacing)
    {
        FolderFiles::write(path, old);
    }
    const QStringList before = entriesOf(folder.path());
    unnamedFilesRefused = named;

    const QByteArray content("the new content\n");
    SafeFileWriter file(path);
    const bool opened = file.open() && file.write(content);
    QStringList beside = entriesOf(folder.path());
    beside.removeOne(name);
    for (const QString& side : beside)
    {
        QCOMPARE(SafeFileWriter::unfinishedFor(folder.path() + "/" + side), path);
    }
    const bool committed = opened && file.commit();

    QCOMPARE(committed, written);
    QCOMPARE(FolderFiles::read(path), written ? content : replacing ? old : QByteArray());
    if (written)
    {
        QCOMPARE(beside.size(), named ? 1 : 0);
        QCOMPARE(entriesOf(folder.path()), QStringList{name});
    }
    else
    {
        QCOMPARE(file.reason(), QStringLiteral("File name too long."));
        QCOMPARE(entriesOf(folder.path()), before);
    }
}

QTEST_MAIN(tst_SafeFileWriter)
#include "tst_SafeFileWriter.moc"
