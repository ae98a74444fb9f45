/*
 * Holds a name and a list of enumerations that callers edit through a shared pointer. Each choice
 * has a list of its own, and copying duplicates every enumeration, so changes to a copy do not
 * reach its source.
 */
#include "Choice.h"

Choice::Choice() : enumerations_(new QList<QSharedPointer<Enumeration>>())
{
}

Choice::Choice(const Choice& other) :
    name_(other.name_), enumerations_(new QList<QSharedPointer<Enumeration>>()), retained_(other.retained_)
{
    copyEnumerationsFrom(other);
}

Choice& Choice::operator=(const Choice& other)
{
    // Self-assignment must be skipped, as clearing the list below would also empty the source.
    if (this != &other)
    {
        name_ = other.name_;
        retained_ = other.retained_;
        enumerations_->clear();
        copyEnumerationsFrom(other);
    }
    return *this;
}

QString Choice::name() const
{
    return name_;
}

void Choice::setName(const QString& name)
{
    name_ = name;
}

QSharedPointer<QList<QSharedPointer<Enumeration>>> Choice::enumerations() const
{
    return enumerations_;
}

bool Choice::hasEnumeration(const QString& value) const
{
    for (const QSharedPointer<Enumeration>& enumeration : *enumerations_)
    {
        if (enumeration->getValue() == value)
        {
            return true;
        }
    }
    return false;
}

QStringList Choice::getEnumerationValues() const
{
    QStringList values;
    for (const QSharedPointer<Enumeration>& enumeration : *enumerations_)
    {
        // Value "1" with text "one" gives "one"; without a text it gives "1".
        values.append(enumeration->getText().isEmpty() ? enumeration->getValue() :
                                                         enumeration->getText());
    }
    return values;
}

// Only appends, so the caller must start from an empty list. Entries are dereferenced and must not
// be null.
void Choice::copyEnumerationsFrom(const Choice& other)
{
    for (const QSharedPointer<Enumeration>& enumeration : *other.enumerations_)
    {
        enumerations_->append(QSharedPointer<Enumeration>(new Enumeration(*enumeration)));
    }
}

RetainedElements& Choice::getRetainedElements() { return retained_; }

const RetainedElements& Choice::getRetainedElements() const { return retained_; }
