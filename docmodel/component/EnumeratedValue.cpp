/*
 * Holds a value's text and usage, and translates the usage to and from its XML spelling. The text
 * is stored unparsed, so an expression is kept as written. The two translations mirror each other
 * for the three real usages.
 */
#include "EnumeratedValue.h"

EnumeratedValue::EnumeratedValue(const QString& name, const QString& value)
    : NameGroup(name, QString(), QString()),
      Extendable(),
      value_(value)
{
}

EnumeratedValue::EnumeratedValue(const EnumeratedValue& other) = default;

EnumeratedValue& EnumeratedValue::operator=(const EnumeratedValue& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        usage_ = other.usage_;
        value_ = other.value_;
    }
    return *this;
}

EnumeratedValue::~EnumeratedValue() = default;

EnumeratedValue::EnumeratedUsage EnumeratedValue::getUsage() const
{
    return usage_;
}

void EnumeratedValue::setUsage(EnumeratedUsage usage)
{
    usage_ = usage;
}

QString EnumeratedValue::getValue() const
{
    return value_;
}

void EnumeratedValue::setValue(const QString& value)
{
    value_ = value;
}

// The match is exact and case-sensitive: "read-write" gives READ_WRITE, while "Read" or an empty
// text gives the caller's default.
EnumeratedValue::EnumeratedUsage EnumeratedValue::str2Usage(const QString& text,
                                                            EnumeratedUsage defaultUsage)
{
    if (text == QLatin1String("read"))
        return READ;
    if (text == QLatin1String("write"))
        return WRITE;
    if (text == QLatin1String("read-write"))
        return READ_WRITE;
    return defaultUsage;
}

QString EnumeratedValue::usage2Str(EnumeratedUsage usage)
{
    switch (usage)
    {
    case READ:
        return QStringLiteral("read");
    case WRITE:
        return QStringLiteral("write");
    case READ_WRITE:
        return QStringLiteral("read-write");
    // USAGE_UNSET has no spelling and gives an empty string, so a caller has to test for it before
    // writing the attribute.
    default:
        return QString();
    }
}
