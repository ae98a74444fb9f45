#pragma once

// File names of a given length in bytes, as the file system counts them: of one-byte characters,
// or mostly of characters of two, three or four bytes, where a count of characters falls short.

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

namespace LongFileNames
{
// A document's name of the bytes given: as many of the character as fit, filled up with "n"
// before the suffix ".xml". Empty where the file names of this system do not hold the character
// in its own bytes.
inline QString ofBytes(int bytes, const QString& character)
{
    const QByteArray encoded = QFile::encodeName(character);
    if (QFile::decodeName(encoded) != character)
    {
        return QString();
    }
    const int room = bytes - 4;
    const QString name = QString(room % encoded.size(), QLatin1Char('n')) + character.repeated(room / encoded.size())
        + QStringLiteral(".xml");
    return QFile::encodeName(name).size() == bytes ? name : QString();
}

// Hands the step each name from 230 to 255 bytes, near the 255 that a file name may take, of
// characters of each width in bytes from one to four, that this system's file names hold.
inline void forEach(const std::function<void(int bytes, int width, const QString& name)>& step)
{
    const QStringList characters{QStringLiteral("n"), QStringLiteral("\u00e4"), QStringLiteral("\u20ac"),
        QStringLiteral("\U0001F600")};
    for (int bytes = 230; bytes <= 255; ++bytes)
    {
        for (int width = 1; width <= characters.size(); ++width)
        {
            const QString name = ofBytes(bytes, characters.at(width - 1));
            if (!name.isEmpty())
            {
                step(bytes, width, name);
            }
        }
    }
}
}
