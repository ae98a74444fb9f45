/*
 * Keeps one write constraint as a type plus the texts that belong to it, and lets the type decide
 * which of them the getters show. Because setType empties those texts, it has to be called before
 * setFlagWord and the bound setters, not after.
 */
#include "WriteValueConstraint.h"

#include <docmodel/common/XmlBoolean.h>
#include <docmodel/common/XmlUtils.h>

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
    const QString collapsed = XmlUtils::collapseWhiteSpace(word);
    flagWord_ = XmlBoolean::fromText(collapsed).isStated() ? collapsed : QString();
}

bool WriteValueConstraint::isInForce() const
{
    return !XmlBoolean::fromText(getFlagWord()).isFalse();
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
    // The other bound is left alone, so setMinimum("0") and setMaximum("15") give the range 0 to
    // 15 in either order.
    maximum_ = maximum;
    type_ = MINIMUM_MAXIMUM;
    flagWord_.clear();
}
