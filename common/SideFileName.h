#pragma once

#include <QLatin1String>
#include <QString>

// The hidden names of the files that a step makes beside the file it works on: a dot, the file's
// name, the step's mark and a unique part of lower-case hexadecimal digits. Hidden and without the
// suffix of a document, no scan of the folder takes them for one; the mark and the unique part
// tell them from the user's own files.
class SideFileName
{
public:
    // A new name beside the file at the path, in its folder.
    static QString beside(const QString& path, QLatin1String mark);

    // The path of the file that the side file at the given path was made beside; empty when the
    // path names no side file with the mark.
    static QString fileOf(const QString& path, QLatin1String mark);
};
