#include "WriteValueConstraint.h"

WriteValueConstraint::~WriteValueConstraint() = default;

WriteValueConstraint::Type WriteValueConstraint::getType() const
{
    return type_;
}

void WriteValueConstraint::setType(Type type)
{
    type_ = type;
    minimum_.clear();
    maximum_.clear();
    flagWord_.clear();
}

QString WriteValueConstraint::getFlagWord() const
{
    return hasFlag() ? flagWord_ : QString();
}

void WriteValueConstraint::setFlagWord(const QString& word)
{
    const bool isBooleanWord = word == QLatin1String("true") || word == QLatin1String("1") ||
        word == QLatin1String("false") || word == QLatin1String("0");
    flagWord_ = isBooleanWord ? word : QString();
}

bool WriteValueConstraint::isInForce() const
{
    const QString word = getFlagWord();
    return word != QLatin1String("false") && word != QLatin1String("0");
}

bool WriteValueConstraint::hasFlag() const
{
    return type_ == WRITE_AS_READ || type_ == USE_ENUMERATED_VALUES;
}

QString WriteValueConstraint::getMinimum() const
{
    return type_ == MINIMUM_MAXIMUM ? minimum_ : QString();
}

QString WriteValueConstraint::getMaximum() const
{
    return type_ == MINIMUM_MAXIMUM ? maximum_ : QString();
}

void WriteValueConstraint::setMinimum(const QString& minimum)
{
    minimum_ = minimum;
    type_ = MINIMUM_MAXIMUM;
    flagWord_.clear();
}

void WriteValueConstraint::setMaximum(const QString& maximum)
{
    maximum_ = maximum;
    type_ = MINIMUM_MAXIMUM;
    flagWord_.clear();
}
