#pragma once

#include "FileStamp.h"

#include <docmodel/common/VLNV.h>

#include <QHash>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

class Document;

// Which state of its file each document of the program stands for: the file as it was when the
// library read the model that an editing copy was taken of, or as the library last wrote the
// document. A save compares the file on disk with it, so that a file changed since, in another
// editor or by a rescan that read it anew, is not replaced unasked.
class DocumentOrigins
{
public:
    // The cached model of the VLNV was read from the file in the stamp's state.
    void modelRead(const VLNV& vlnv, const FileStamp& stamp);
    void modelDropped(const VLNV& vlnv);
    void modelsDropped();
    // The copy was taken of the cached model of the VLNV.
    void copyHandedOut(const VLNV& vlnv, const QSharedPointer<Document>& copy);
    // The document was written to the file at the path, which the stamp took afterwards.
    void written(const QSharedPointer<Document>& document, const QString& path, const FileStamp& stamp);

    // The state of the file at the path that the document stands for: its own where the library
    // handed it out or wrote it, else the file's as the library last read or wrote it; null when
    // nothing is known.
    FileStamp stampOf(const QSharedPointer<Document>& document, const QString& path) const;

private:
    struct Origin
    {
        QWeakPointer<Document> document;
        QString file;
        FileStamp stamp;
    };

    void remember(const QSharedPointer<Document>& document, const QString& file, const FileStamp& stamp);
    static QString fileKey(const QString& path);

    QMap<VLNV, FileStamp> models_;
    QHash<QString, FileStamp> files_;
    // By the document's address; an entry counts only while its document lives.
    QHash<const Document*, Origin> origins_;
    int pruneAt_ = 256;
};
