/*
 * Converts between a list of values and one semicolon-separated record. compose() and split()
 * agree on the quoting, but compose() ends each value with a semicolon, so splitting "a;b;" gives
 * "a", "b" and an empty last part.
 */
#include "CsvLine.h"

namespace CsvLine
{
QString quoted(const QString& value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('"')))
    {
        return value;
    }
    // Quotes inside are doubled: a"b becomes "a""b".
    QString text = value;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString compose(const QStringList& values)
{
    QString line;
    for (const QString& value : values)
    {
        line += quoted(value) + QLatin1Char(';');
    }
    return line;
}

QStringList split(const QString& record, bool* more)
{
    QStringList parts;
    QString part;
    bool inQuotes = false;
    bool partQuoted = false;
    for (int i = 0; i < record.size(); ++i)
    {
        const QChar c = record.at(i);
        if (inQuotes)
        {
            // Tested before the single quote, which would otherwise end the value.
            if (c == QLatin1Char('"') && i + 1 < record.size() && record.at(i + 1) == QLatin1Char('"'))
            {
                part += c;
                ++i;
            }
            else if (c == QLatin1Char('"'))
            {
                inQuotes = false;
            }
            else
            {
                part += c;
            }
        }
        else if (c == QLatin1Char('"') && part.isEmpty() && !partQuoted)
        {
            // Only a quote at the start of a part opens quoting; in a"b it is an ordinary
            // character.
            inQuotes = true;
            partQuoted = true;
        }
        else if (c == QLatin1Char(';'))
        {
            parts.append(part);
            part.clear();
            partQuoted = false;
        }
        else
        {
            part += c;
        }
    }
    parts.append(part);
    if (more)
    {
        *more = inQuotes;
    }
    return parts;
}
}
