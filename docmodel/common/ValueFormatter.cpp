#include "ValueFormatter.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{
// The number in the given base, converted in 64 bits: signed for a negative text, unsigned
// otherwise, so that values beyond 32 bits keep their digits. A failed conversion gives 0.
// Qt writes negative numbers of other bases than 10 in two's complement; the minus is kept here.
QString numberInBase(const QString& value, int base)
{
    bool ok = false;
    if (value.trimmed().startsWith(QLatin1Char('-')))
    {
        const qlonglong number = value.toLongLong(&ok);
        if (!ok || number == 0)
        {
            return QStringLiteral("0");
        }
        const qulonglong magnitude = 0 - static_cast<qulonglong>(number);
        return QLatin1Char('-') + QString::number(magnitude, base);
    }
    const qulonglong number = value.toULongLong(&ok);
    return QString::number(ok ? number : 0, base);
}
}

QString ValueFormatter::format(const QString& value, int base) const
{
    if (value.contains(QLatin1Char('{')) && value.contains(QLatin1Char('}')))
    {
        return formatArray(value, base);
    }

    switch (base)
    {
    case 2:
        return QStringLiteral("'b") + numberInBase(value, base);
    case 8:
        return QStringLiteral("'o") + numberInBase(value, base);
    case 16:
        return QStringLiteral("'h") + numberInBase(value, base);
    default:
        return value;
    }
}

QString ValueFormatter::formatArray(const QString& value, int& base) const
{
    QStringList parts = value.split(QLatin1Char(','));
    parts.first().remove(QRegularExpression(QStringLiteral("^'?{")));
    parts.last().chop(1);

    QStringList formatted;
    for (const QString& part : parts)
    {
        formatted.append(format(part, base));
    }
    return QLatin1Char('{') + formatted.join(QLatin1Char(',')) + QLatin1Char('}');
}
