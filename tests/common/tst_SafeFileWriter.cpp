#include <common/SafeFileWriter.h>

#include <SmallDisk.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_SafeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteSaysWhyAndKeepsTheOldFile_data();
    void failedWriteSaysWhyAndKeepsTheOldFile();
};

namespace
{
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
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
    QCOMPARE(readFile(folder + "/kept.txt"), reason.isEmpty() ? content : old);
    if (!written)
    {
        QCOMPARE(file.reason(), reason);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

QTEST_MAIN(tst_SafeFileWriter)
#include "tst_SafeFileWriter.moc"
