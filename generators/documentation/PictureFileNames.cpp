/*
 * Hands out picture file names and remembers them, so that asking again gives the same answer. The
 * public methods build an identity key and a wanted name, and fileNameFor either finds the key or
 * turns the wanted name into a free one. names_ and used_ are filled together and must be emptied
 * together.
 */
#include "PictureFileNames.h"

namespace
{
// Compares with ASCII ranges, so an accented letter is not kept and becomes "_".
bool isKept(QChar character)
{
    return (character >= QLatin1Char('a') && character <= QLatin1Char('z'))
        || (character >= QLatin1Char('A') && character <= QLatin1Char('Z'))
        || (character >= QLatin1Char('0') && character <= QLatin1Char('9'))
        || character == QLatin1Char('_') || character == QLatin1Char('-') || character == QLatin1Char('.');
}

QString vlnvFileForm(const VLNV& vlnv)
{
    return vlnv.getVendor() + QLatin1Char('.') + vlnv.getLibrary() + QLatin1Char('.') + vlnv.getName()
        + QLatin1Char('.') + vlnv.getVersion();
}

// VLNVs are equal whatever their letter case, view names are not.
QString vlnvKey(const VLNV& vlnv)
{
    return vlnv.toString(QStringLiteral(":")).toLower();
}
}

QString PictureFileNames::componentPictureName(const VLNV& vlnv)
{
    return fileNameFor(vlnvKey(vlnv), vlnvFileForm(vlnv));
}

QString PictureFileNames::designPictureName(const VLNV& vlnv, const QString& viewName)
{
    // The view name keeps its case in the key, so views "Top" and "top" are two drawings; the
    // second one asked for gets a counter.
    return fileNameFor(vlnvKey(vlnv) + QLatin1Char('\n') + viewName, vlnvFileForm(vlnv) + QLatin1Char('.') + viewName);
}

QString PictureFileNames::fileNameFor(const QString& key, const QString& wantedName)
{
    const auto known = names_.constFind(key);
    if (known != names_.constEnd())
    {
        return known.value();
    }

    const QString base = sanitize(wantedName);
    // File systems that ignore letter case would still put two such names in one file.
    QString name = base;
    // If "v.l.n.1" is taken, "v.l.n.1_2" is tried next, then "v.l.n.1_3". Each candidate is
    // tested, since a wanted name may itself end like a counted one.
    for (int counter = 2; used_.contains(name.toLower()); ++counter)
    {
        name = base + QLatin1Char('_') + QString::number(counter);
    }
    used_.insert(name.toLower());

    const QString fileName = name + QStringLiteral(".png");
    names_.insert(key, fileName);
    return fileName;
}

void PictureFileNames::clear()
{
    names_.clear();
    used_.clear();
}

QString PictureFileNames::sanitize(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar character : text)
    {
        name.append(isKept(character) ? character : QLatin1Char('_'));
    }
    // Only the leading run of dots is replaced: "..a.b" becomes "__a.b".
    for (int i = 0; i < name.size() && name.at(i) == QLatin1Char('.'); ++i)
    {
        name[i] = QLatin1Char('_');
    }
    return name;
}
