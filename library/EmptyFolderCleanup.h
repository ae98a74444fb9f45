#pragma once

#include <QString>
#include <QStringList>

// Removes library folders left empty by a removal, upwards, never a library location itself.
class EmptyFolderCleanup
{
public:
    explicit EmptyFolderCleanup(const QStringList& locations);

    void clean(const QString& folder) const;

    // Whether the folder lies below one of the locations (the location itself does not).
    bool isInsideLibrary(const QString& folder) const;

private:
    QStringList locations_;
};
