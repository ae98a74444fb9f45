#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <functional>

// The hidden names of the files that a step makes beside the file it works on: a dot, the file's
// name, the step's mark and a unique part of lower-case hexadecimal digits. Hidden and without the
// suffix of a document, no scan of the folder takes them for one; the mark and the unique part
// tell them from the user's own files.
//
// A name has a full form and a brief one, which adds no more to the file's name than the seven
// bytes that a save file's temporary name did: where the folder takes no name as long as the full
// form (a file name of more than 233 bytes, where 255 are the most), the brief one is made.
class SideFileName
{
public:
    // The marks of one kind of side file, in the full form and in the brief one.
    struct Marks
    {
        QLatin1String full;
        QLatin1String brief;
    };

    // Makes a side file beside the file at the path by the step, which is handed the new name and
    // fails where that name is taken. A taken name is tried again under another one. The name of
    // the file made, or empty where the step failed, errno then telling why.
    static QString make(const QString& path, const Marks& marks,
        const std::function<bool(const QByteArray&)>& step);

    // The path of the file that the side file at the given path was made beside; empty when the
    // path names no side file with the marks.
    static QString fileOf(const QString& path, const Marks& marks);
};
