#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>

class QFile;

// Whether a path names a regular file, which the program may open to read although the user
// did not pick it as one: opening one end of a named pipe waits until something opens the other,
// and the window froze for good; a device or a socket is no file to read either.
class RegularFile
{
    Q_DECLARE_TR_FUNCTIONS(RegularFile)

public:
    // Why the path, or the file a link there leads to, is no regular file, as a sentence ("Is a
    // directory.", "Is a named pipe, not a regular file."); empty when it is one. Nothing is opened.
    static QString refusal(const QString& path);

    // Opens the file to read in the mode when it is a regular one. Empty once it is open; else why
    // not, as a sentence: the refusal, or the reason the open failed.
    static QString openToRead(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);
};
