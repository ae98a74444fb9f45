#include "LibraryFileName.h"

QString LibraryFileName::problem(const QString& text)
{
    // Covers "." and "..", which name folders that exist already.
    if (text.startsWith(QLatin1Char('.')))
    {
        return tr("begins with a dot, which hides it from the library");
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
        return tr("holds a null character, which no file name can hold");
    }
    return QString();
}

QString LibraryFileName::of(const VLNV& vlnv)
{
    return vlnv.getName() + QLatin1Char('.') + vlnv.getVersion() + QStringLiteral(".xml");
}
