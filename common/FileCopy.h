#pragma once

#include <QString>

// Copies a file through a safe file writer, so that a failed copy leaves the target as it was and
// says why in the file system's own words ("No space left on device."), which Qt's file copy
// leaves out. The copy keeps the source's permissions, as Qt's does. A source that is no regular
// file (a named pipe, a device) is refused before it is opened, since reading one may wait for good.
class FileCopy
{
public:
    // Copies source onto target, replacing a target there is. On failure, reason receives why,
    // as a sentence.
    static bool copy(const QString& source, const QString& target, QString* reason = nullptr);

    // As copy, but a symbolic link in the target's place is replaced by the copy itself, where copy
    // writes through it: the copy is written whole beside the link and then renamed over it, so
    // that a failed copy leaves the link as it was.
    static bool copyOverLink(const QString& source, const QString& target, QString* reason = nullptr);

    // As copy, making the target's folder and the folders above it first where they are missing.
    static bool copyMakingFolders(const QString& source, const QString& target, QString* reason = nullptr);
};
