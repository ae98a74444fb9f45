#pragma once

#include <docmodel/common/VLNV.h>

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class Document;
class FileStamp;
class LibraryData;

// Writes documents to files of the library. A file is replaced only through a temporary file and
// only with content that reads back as the document, and never when it holds another document,
// is unknown to the library or is a link leading out of it, unless the user says so. Files
// written during a batch save are remembered until the batch ends, so that two documents of one
// batch cannot take one file.
class LibraryFileWriter : public QObject
{
    Q_OBJECT

public:
    LibraryFileWriter(LibraryData* data, QObject* parent);

    // Every document written to a new file passes here before its folder is made, and then
    // through mayWriteNewFile before the file is written.
    bool mayNameNewFile(const VLNV& vlnv, const QString& directory);
    // Makes the folder of a new file; false, with the message, when it cannot.
    bool makeFolder(const QString& directory);
    bool mayWriteNewFile(const VLNV& vlnv, const QString& path);
    // The stamp, when given, takes the file as written.
    bool saveFile(const QSharedPointer<Document>& model, const QString& path, FileStamp* written = nullptr);
    // Every document written to its registered file passes here first, with the state of the
    // file that it stands for.
    bool mayReplaceFile(const VLNV& vlnv, const QString& path, const FileStamp& known);

    // Why the last write failed in the system's words ("Operation not permitted."); empty when
    // it did not fail on the file system. Each write starts anew at mayNameNewFile or
    // mayReplaceFile.
    QString failure() const;

    void rememberBatchFile(const VLNV& vlnv, const QString& path);
    QMap<VLNV, QString> takeBatchFiles();

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);

private:
    bool pathTakenByOther(const VLNV& vlnv, const QString& path);
    bool userReplaces(const QString& question, const VLNV& vlnv, const QString& path);
    static QString writtenPath(const QString& path);
    static bool insideLibrary(const QString& path);
    static QString locationHolding(const QString& path);
    bool holdsFileOf(const VLNV& vlnv, const QString& path) const;
    static QString readBackFailure(const QByteArray& content, const VLNV& vlnv);

    LibraryData* data_;
    QMap<VLNV, QString> batchFiles_;
    QString failure_;
};
