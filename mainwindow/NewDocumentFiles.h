#pragma once

#include <docmodel/common/VLNV.h>

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Document;
class FileRestorePoint;
class LibraryHandler;

// The files of one New document, written in one save batch of the library: all of them, or none.
// Where a write fails, every file the others replaced is put back byte for byte, the files made
// where none stood and the folders made for them are removed, and the library forgets the new
// documents. The library's messages name the file that failed and why.
class NewDocumentFiles
{
public:
    // Opens the save batch.
    explicit NewDocumentFiles(LibraryHandler* library);
    // Ends the batch, where finish did not.
    ~NewDocumentFiles();
    NewDocumentFiles(const NewDocumentFiles&) = delete;
    NewDocumentFiles& operator=(const NewDocumentFiles&) = delete;

    // Writes the document to a new file in the folder.
    void writeNew(const QString& directory, QSharedPointer<Document> document);
    // Writes the document again to its registered file.
    void rewrite(QSharedPointer<Document> document);

    // Ends the batch; true when every file was written. Otherwise puts back what the writes
    // changed, and failures() tells what else went wrong.
    bool finish();
    QStringList failures() const;

private:
    struct Write
    {
        std::unique_ptr<FileRestorePoint> earlier;
        // The document of a new file that was written, which the library forgets again.
        VLNV created;
    };

    // Keeps what stands at the path, or says why it cannot; false then, and nothing is written.
    bool keep(const QString& path, Write& write);
    void undo();

    LibraryHandler* library_;
    std::vector<Write> writes_;
    // The folders that the writes into new folders may make, the deepest first.
    QStringList newFolders_;
    QStringList failures_;
    bool failed_ = false;
    bool open_ = true;
};
