/*
 * Adds a value to NameGroup; the constructor leaves display name and description empty.
 */
#include "NameValuePair.h"

NameValuePair::NameValuePair(const QString& name, const QString& value) : NameGroup(name), value_(value) {}

NameValuePair::~NameValuePair() = default;

QString NameValuePair::getValue() const { return value_; }
void NameValuePair::setValue(const QString& value) { value_ = value; }
