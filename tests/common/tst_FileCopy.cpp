/*
 * Exercises a plain file copy and one that replaces a link, on real files in a temporary folder.
 * The first test sets up one obstacle per row, such as an immutable target, a missing source or a
 * source that is not a regular file, then checks the result, the reason given and what is left in
 * the target folder. The second puts a link under names of various lengths and checks that either
 * the link alone is replaced or nothing changes.
 */
#include <common/FileCopy.h>

#include <FolderFiles.h>
#include <ImmutableFlag.h>
#include <LongFileNames.h>
#include <NamedPipe.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class tst_FileCopy : public QObject
{
    Q_OBJECT

private slots:
    void copiesOrSaysWhy_data();
    void copiesOrSaysWhy();
    void linkUnderALongNameIsReplaced_data();
    void linkUnderALongNameIsReplaced();
};

namespace
{
// A socket's file, which stays after the socket is closed.
bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte is held back, so the zeroed structure supplies the terminator of the path.
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind that creates the file at the path, which the test then offers as a source.
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return bound;
}
}

// Each failure binds the superuser too, who runs the tests on the build machines.
void tst_FileCopy::copiesOrSaysWhy_data()
{
    QTest::addColumn<QString>("failure");
    // The reason also carries the expected result: the test takes an empty one to mean that the
    // copy succeeds.
    QTest::addColumn<QString>("reason");

    QTest::newRow("copied, over a file there was") << "" << "";
    QTest::newRow("onto a file no one may write") << "immutable file" << "Operation not permitted.";
    QTest::newRow("into a folder no one may write") << "immutable folder" << "Operation not permitted.";
    QTest::newRow("from a file that is not there") << "no source" << "No such file or directory.";
    // Mended: the copy opened them, which for a pipe waited for good, and copied a device.
    QTest::newRow("from a named pipe") << "named pipe" << "Is a named pipe, not a regular file.";
    QTest::newRow("from a device") << "device" << "Is a device, not a regular file.";
    QTest::newRow("from a socket") << "socket" << "Is a socket, not a regular file.";
}

void tst_FileCopy::copiesOrSaysWhy()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);

    // The immutable rows need a file system that keeps the flag. Where none is found, the ordinary
    // temporary folder still serves the other rows.
    const QString capable = ImmutableFlag::capableFolder();
    QTemporaryDir root(capable.isEmpty() ? QDir::tempPath() + "/copy-XXXXXX" : capable + "/copy-XXXXXX");
    const QString source = root.path() + "/source.sh";
    const QString folder = root.path() + "/target";
    const QString target = folder + "/copy.sh";
    // More than one block of the copy, executable.
    const QByteArray content = QByteArray(3 * 1024 * 1024 + 5, 's');
    FolderFiles::write(source, content);
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(folder));
    FolderFiles::write(target, "the old target\n");

    // Declared after the temporary folder, so it is destroyed before that folder is removed. The
    // flag is set only once the old target is written, since an immutable file or folder would
    // refuse that write.
    ImmutableFlag flag;
    if (failure.startsWith("immutable") && !flag.set(failure == "immutable file" ? target : folder))
    {
        QSKIP(qPrintable(flag.failure()));
    }
    QString from = source;
    NamedPipe pipe;
    if (failure == "no source")
    {
        QVERIFY(QFile::remove(source));
    }
    else if (failure == "named pipe")
    {
        from = root.path() + "/pipe";
        QVERIFY(pipe.make(from));
    }
    else if (failure == "device")
    {
        from = "/dev/null";
    }
    else if (failure == "socket")
    {
        from = root.path() + "/socket";
        QVERIFY(makeSocket(from));
    }

    QString why;
    const bool copied = FileCopy::copy(from, target, &why);

    QCOMPARE(copied, reason.isEmpty());
    QCOMPARE(why, reason);
    // A refused copy has to leave the old target byte for byte as it was, neither emptied nor half
    // written.
    QCOMPARE(FolderFiles::read(target), copied ? content : QByteArray("the old target\n"));
    if (copied)
    {
        QVERIFY(QFileInfo(target).permissions() & QFile::ExeOwner);
    }
    // Hidden entries are listed too, so a temporary file left beside the target would fail here.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"copy.sh"}));
    // Opening a pipe to read can block until a writer comes, so its kind has to be found out
    // without opening it.
    QVERIFY(!pipe.wasOpened());
}

void tst_FileCopy::linkUnderALongNameIsReplaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copied");

    LongFileNames::forEach([](int bytes, int width, const QString& name) {
        // Mended: the copy was written under a hidden name 22 bytes longer than the link's.
        const char* mended = bytes >= 234 && bytes <= 248 ? "mended: " : "";
        // With seven more bytes, 248 just reaches the usual limit of 255 for a name. With 22 more,
        // 233 was the last to fit, as 234 + 22 = 256.
        QTest::addRow("%s%d bytes of %d-byte characters", mended, bytes, width) << name << (bytes <= 248);
    });
}

// Replaced where a save file's temporary name, seven bytes longer, would fit beside it.
void tst_FileCopy::linkUnderALongNameIsReplaced()
{
    QFETCH(QString, name);
    QFETCH(bool, copied);
    QTemporaryDir root;
    const QString source = root.path() + "/source.xml";
    const QString outside = root.path() + "/outside.xml";
    const QString folder = root.path() + "/export";
    const QString target = folder + "/" + name;
    FolderFiles::write(source, "the copy\n");
    FolderFiles::write(outside, "the file the link leads to\n");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(outside, target));

    QString why;
    QCOMPARE(FileCopy::copyOverLink(source, target, &why), copied);

    QCOMPARE(why, copied ? QString() : QStringLiteral("File name too long."));
    QCOMPARE(QFileInfo(target).isSymLink(), !copied);
    // After a refusal the link is still there, so reading the target gives the outside file's
    // text.
    QCOMPARE(FolderFiles::read(target), copied ? QByteArray("the copy\n") : QByteArray("the file the link leads to\n"));
    // A copy that wrote through the link would change this file and leave the link in place.
    QCOMPARE(FolderFiles::read(outside), QByteArray("the file the link leads to\n"));
    QCOMPARE(FolderFiles::entriesOf(folder), QStringList{name});
}

QTEST_GUILESS_MAIN(tst_FileCopy)
#include "tst_FileCopy.moc"
