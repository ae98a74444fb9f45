/*
 * Stores the assert expression as plain text; nothing is evaluated here, and an empty text is
 * accepted.
 */
#include "Assertion.h"

Assertion::~Assertion() = default;

QString Assertion::getAssert() const { return assert_; }
void Assertion::setAssert(const QString& assert) { assert_ = assert; }

RetainedElements& Assertion::getRetainedElements() { return retained_; }

const RetainedElements& Assertion::getRetainedElements() const { return retained_; }
