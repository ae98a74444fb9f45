#include "NewDocumentFiles.h"

#include <common/FileRestorePoint.h>
#include <common/FolderMaker.h>
#include <docmodel/common/Document.h>
#include <library/LibraryFileName.h>
#include <library/LibraryHandler.h>

#include <QDir>

#include <algorithm>

NewDocumentFiles::NewDocumentFiles(LibraryHandler* library):
    library_(library)
{
    library_->beginSave();
}

NewDocumentFiles::~NewDocumentFiles()
{
    if (open_)
    {
        library_->endSave();
    }
}

void NewDocumentFiles::writeNew(const QString& directory, QSharedPointer<Document> document)
{
    for (const QString& folder : FolderMaker::missing(directory))
    {
        if (!newFolders_.contains(folder))
        {
            newFolders_.append(folder);
        }
    }
    Write write;
    if (keep(LibraryFileName::pathIn(directory, document->getVlnv()), write)
        && library_->writeModelToFile(directory, document))
    {
        write.created = document->getVlnv();
    }
    else
    {
        failed_ = true;
    }
    writes_.push_back(std::move(write));
}

void NewDocumentFiles::rewrite(QSharedPointer<Document> document)
{
    Write write;
    failed_ |= !keep(library_->getPath(document->getVlnv()), write) || !library_->writeModelToFile(document);
    writes_.push_back(std::move(write));
}

bool NewDocumentFiles::keep(const QString& path, Write& write)
{
    write.earlier.reset(new FileRestorePoint(path));
    if (write.earlier->isValid())
    {
        return true;
    }
    failures_.append(write.earlier->reason());
    write.earlier.reset();
    return false;
}

bool NewDocumentFiles::finish()
{
    open_ = false;
    library_->endSave();
    if (failed_)
    {
        undo();
    }
    // What was kept of the files replaced goes now, or was put back.
    writes_.clear();
    return !failed_;
}

QStringList NewDocumentFiles::failures() const
{
    return failures_;
}

// The last write first, so that each file comes back as the one before it left it.
void NewDocumentFiles::undo()
{
    for (auto write = writes_.rbegin(); write != writes_.rend(); ++write)
    {
        if (write->earlier && !write->earlier->restore())
        {
            failures_.append(write->earlier->reason());
        }
        library_->forgetDocument(write->created);
    }
    // Deeper folders first, whichever write would have made them.
    QStringList folders = newFolders_;
    std::sort(folders.begin(), folders.end(), [](const QString& one, const QString& other) {
        return one.size() > other.size();
    });
    for (const QString& folder : folders)
    {
        QDir().rmdir(folder);
    }
}
