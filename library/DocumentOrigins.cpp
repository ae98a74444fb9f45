/*
 * Remembers the file stamp that documents came from, by VLNV for models, by cleaned path for files
 * and by address for single documents. modelRead must come before copyHandedOut, which passes the
 * model's stamp on to the copy; written renews the stamps of file and document. stampOf prefers
 * the document's own stamp to the file's.
 */
#include "DocumentOrigins.h"

#include <docmodel/common/Document.h>

#include <QDir>
#include <QFileInfo>

void DocumentOrigins::modelRead(const VLNV& vlnv, const FileStamp& stamp)
{
    // A null stamp is stored too: it replaces an older one, and copies then get no origin.
    models_.insert(vlnv, stamp);
    if (!stamp.isNull())
    {
        files_.insert(fileKey(stamp.path()), stamp);
    }
}

void DocumentOrigins::modelDropped(const VLNV& vlnv)
{
    models_.remove(vlnv);
}

// The files keep their stamps: a copy made afterwards by other means still meets what the
// library saw of its file.
void DocumentOrigins::modelsDropped()
{
    models_.clear();
}

void DocumentOrigins::copyHandedOut(const VLNV& vlnv, const QSharedPointer<Document>& copy)
{
    const FileStamp stamp = models_.value(vlnv);
    if (copy && !stamp.isNull())
    {
        remember(copy, fileKey(stamp.path()), stamp);
    }
}

void DocumentOrigins::written(const QSharedPointer<Document>& document, const QString& path,
    const FileStamp& stamp)
{
    const QString file = fileKey(path);
    files_.insert(file, stamp);
    if (document)
    {
        remember(document, file, stamp);
    }
}

FileStamp DocumentOrigins::stampOf(const QSharedPointer<Document>& document, const QString& path) const
{
    const QString file = fileKey(path);
    const auto origin = origins_.constFind(document.data());
    // A new document can get the address of one that is gone, so an entry whose document is null
    // doesn't count.
    if (origin != origins_.constEnd() && !origin->document.isNull() && origin->file == file)
    {
        return origin->stamp;
    }
    return files_.value(file);
}

// Copies come and go by the thousand: entries of the documents gone are let go now and then.
void DocumentOrigins::remember(const QSharedPointer<Document>& document, const QString& file,
    const FileStamp& stamp)
{
    if (origins_.size() >= pruneAt_)
    {
        for (auto origin = origins_.begin(); origin != origins_.end();)
        {
            if (origin->document.isNull())
            {
                origin = origins_.erase(origin);
            }
            else
            {
                ++origin;
            }
        }
        // With 300 entries left the next sweep waits for 600, with 100 left for 256.
        pruneAt_ = qMax(256, 2 * origins_.size());
    }
    origins_.insert(document.data(), Origin{document, file, stamp});
}

QString DocumentOrigins::fileKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
