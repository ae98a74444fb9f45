#include "HtmlIdRegistry.h"

namespace
{
bool isAsciiLetter(QChar character)
{
    return (character >= QLatin1Char('a') && character <= QLatin1Char('z'))
        || (character >= QLatin1Char('A') && character <= QLatin1Char('Z'));
}

bool isNameCharacter(QChar character)
{
    return isAsciiLetter(character) || (character >= QLatin1Char('0') && character <= QLatin1Char('9'))
        || character == QLatin1Char('-') || character == QLatin1Char('_') || character == QLatin1Char(':')
        || character == QLatin1Char('.');
}

QString fold(const QString& text)
{
    return text.toLower();
}
}

QString HtmlIdRegistry::defineId(const QString& wanted)
{
    const QString key = fold(wanted);
    if (defined_.contains(key))
    {
        return makeUniqueId(wanted);
    }

    defined_.insert(key);
    return linkId(wanted);
}

QString HtmlIdRegistry::linkId(const QString& wanted)
{
    const QString key = fold(wanted);
    const auto reserved = reserved_.constFind(key);
    if (reserved != reserved_.constEnd())
    {
        return reserved.value();
    }

    const QString id = makeUniqueId(wanted);
    reserved_.insert(key, id);
    return id;
}

void HtmlIdRegistry::clear()
{
    reserved_.clear();
    defined_.clear();
    used_.clear();
}

QString HtmlIdRegistry::legalize(const QString& wanted)
{
    QString id;
    id.reserve(wanted.size() + 1);
    for (const QChar character : wanted)
    {
        id.append(isNameCharacter(character) ? character : QLatin1Char('_'));
    }
    if (id.isEmpty() || !isAsciiLetter(id.at(0)))
    {
        id.prepend(QLatin1Char('x'));
    }
    return id;
}

QString HtmlIdRegistry::makeUniqueId(const QString& wanted)
{
    const QString base = legalize(wanted);
    QString id = base;
    for (int counter = 2; used_.contains(fold(id)); ++counter)
    {
        id = base + QLatin1Char('-') + QString::number(counter);
    }
    used_.insert(fold(id));
    return id;
}
