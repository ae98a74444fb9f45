/*
 * Loads a table of pictures from a text resource once, in the constructor, and later identifies an
 * icon by rendering it and comparing its pixels with each table entry in file order. The first
 * match wins. If the list cannot be opened, the table stays empty and lookups return an empty
 * string.
 */
#include "IconSources.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>

#include <cstdlib>

namespace
{
// Icons painted again into a pixmap of their own size differ from their file by the rounding of
// premultiplied alpha at most.
bool samePicture(const QImage& shown, const QImage& file)
{
    if (shown.size() != file.size())
    {
        return false;
    }
    // A common 32-bit format lets the scan lines be read as QRgb, whatever formats the pictures
    // had.
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y)
    {
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
        {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            // A channel may differ by 3: 200 against 203 still matches, 200 against 204 does not.
            if (std::abs(qRed(p) - qRed(q)) > 3 || std::abs(qGreen(p) - qGreen(q)) > 3 ||
                std::abs(qBlue(p) - qBlue(q)) > 3 || std::abs(qAlpha(p) - qAlpha(q)) > 3)
            {
                return false;
            }
        }
    }
    return true;
}
}

IconSources::IconSources()
{
    QFile file(QStringLiteral(":/common/icon-sources.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return;
    }
    QTextStream in(&file);
    while (!in.atEnd())
    {
        const QString line = in.readLine();
        const int space = line.indexOf(QLatin1Char(' '));
        if (space <= 0)
        {
            continue;
        }
        const QString resource = line.left(space);
        // Splitting at the first space keeps later spaces in the source. A picture that fails to
        // load is still counted, but never matched.
        entries_.append({resource, line.mid(space + 1), QImage(QStringLiteral(":/") + resource)});
    }
}

QString IconSources::sourceOf(const QIcon& icon) const
{
    for (const Entry& entry : entries_)
    {
        if (!entry.image.isNull() && samePicture(icon.pixmap(entry.image.size()).toImage(), entry.image))
        {
            return entry.source + QStringLiteral(": ") + entry.resource;
        }
    }
    return QString();
}

int IconSources::count() const
{
    return entries_.size();
}
