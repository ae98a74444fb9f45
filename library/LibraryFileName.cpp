/*
 * Builds the file name and path of a new document and tells why a text cannot serve as a name; the
 * builders do not run that test themselves.
 */
#include "LibraryFileName.h"

QString LibraryFileName::problem(const QString& text)
{
    // Covers "." and "..", which name folders that exist already.
    if (text.startsWith(QLatin1Char('.')))
    {
        return tr("begins with a dot, so the library skips it");
    }
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\')})
    {
        if (text.contains(separator))
        {
            return tr("holds \"%1\", which separates folders").arg(separator);
        }
    }
    if (text.contains(QChar(0)))
    {
        return tr("holds a null character, unfit for a file name");
    }
    return QString();
}

QString LibraryFileName::of(const VLNV& vlnv)
{
    // Name "uart" and version "1.0" give "uart.1.0.xml"; the other VLNV parts are left out, so
    // documents differing only in those need separate folders.
    return vlnv.getName() + QLatin1Char('.') + vlnv.getVersion() + QStringLiteral(".xml");
}

QString LibraryFileName::pathIn(const QString& directory, const VLNV& vlnv)
{
    return directory + QLatin1Char('/') + of(vlnv);
}
