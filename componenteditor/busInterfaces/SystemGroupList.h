#pragma once

#include <QString>
#include <QStringList>

class LibraryInterface;
class VLNV;

// The system groups that a bus definition of the library offers, for the system and monitor
// pages.
namespace SystemGroupList
{
struct Groups
{
    // False when the bus type is unset, missing from the library or no bus definition.
    bool read = false;
    QStringList names;
    // Why the groups could not be read; empty for an unset bus type.
    QString message;
};

Groups read(LibraryInterface* library, const VLNV& busType);
}
