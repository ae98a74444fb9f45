#pragma once

#include <QString>

// Where a file of a file set lies: its name is a path relative to the component's XML file, an
// absolute path, or a URL.
class FileLocation
{
public:
    static bool isUrl(const QString& name);
    // Resolves a relative name against the folder of the XML file; false for an empty name or
    // a component without a path.
    static bool exists(const QString& xmlPath, const QString& name);
    // Neither found on disk nor a URL.
    static bool isBroken(const QString& xmlPath, const QString& name);
};
