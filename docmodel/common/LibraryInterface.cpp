/*
 * Supplies the destructor and a default for implementations that report no write failure.
 */
#include "LibraryInterface.h"

LibraryInterface::~LibraryInterface() = default;

QString LibraryInterface::lastWriteFailure() const
{
    return QString();
}
