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
}

void WriteValueConstraint::setMaximum(const QString& maximum)
{
    maximum_ = maximum;
    type_ = MINIMUM_MAXIMUM;
}
