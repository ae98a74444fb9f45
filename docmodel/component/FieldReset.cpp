/*
 * Holds the texts of one reset as plain strings, stored and returned unchanged, beside the
 * elements retained from reading.
 */
#include "FieldReset.h"

FieldReset::~FieldReset() = default;

QString FieldReset::getResetTypeReference() const
{
    return resetTypeReference_;
}

void FieldReset::setResetTypeReference(const QString& reference)
{
    resetTypeReference_ = reference;
}

QString FieldReset::getResetValue() const
{
    return resetValue_;
}

void FieldReset::setResetValue(const QString& value)
{
    resetValue_ = value;
}

QString FieldReset::getResetMask() const
{
    return resetMask_;
}

void FieldReset::setResetMask(const QString& mask)
{
    resetMask_ = mask;
}

// Retained elements do not count here, so a reset that holds nothing else still reports itself
// empty.
bool FieldReset::isEmpty() const
{
    return resetTypeReference_.isEmpty() && resetValue_.isEmpty() && resetMask_.isEmpty();
}

RetainedElements& FieldReset::getRetainedElements() { return retained_; }

const RetainedElements& FieldReset::getRetainedElements() const { return retained_; }
