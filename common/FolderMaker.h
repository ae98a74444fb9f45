#pragma once

#include <QString>
#include <QStringList>

// Makes a folder with every missing folder above it, as QDir::mkpath does, but says why it could
// not in the system's words ("Read-only file system."), which mkpath leaves out.
class FolderMaker
{
public:
    // True when the folder stands afterwards; on failure, reason receives why, as a sentence.
    static bool make(const QString& path, QString* reason = nullptr);

    // The folder and those above it that do not exist yet, the deepest first: the folders make
    // would make for the path.
    static QStringList missing(const QString& path);
};
