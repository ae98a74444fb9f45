#pragma once

#include <docmodel/common/VLNV.h>

#include <QCoreApplication>
#include <QString>

// The names a new document takes on disk: its file "name.version.xml", in folders the VLNV names.
// Each name must stay one name on the file system and come back on the next scan of the library,
// which passes over hidden files and folders.
class LibraryFileName
{
    Q_DECLARE_TR_FUNCTIONS(LibraryFileName)

public:
    // Why the text cannot name a file or folder of the library, as words that follow the text
    // ("begins with a dot, ..."); empty when it can. An empty text is left to the callers.
    static QString problem(const QString& text);

    // The file name of the document written to a new file.
    static QString of(const VLNV& vlnv);
    // The path of the new file the document takes in the folder.
    static QString pathIn(const QString& directory, const VLNV& vlnv);
};
