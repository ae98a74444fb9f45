#include "UniqueName.h"

#include <QRegularExpression>

QString UniqueName::among(const QString& name, const QStringList& taken)
{
    if (!taken.contains(name))
    {
        return name;
    }
    QString base = name;
    base.remove(QRegularExpression(QStringLiteral("_\\d+$")));
    QString candidate;
    int counter = 1;
    do
    {
        candidate = base + QLatin1Char('_') + QString::number(counter++);
    } while (taken.contains(candidate));
    return candidate;
}
