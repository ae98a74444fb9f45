#include "ConfigurableElementValue.h"

namespace
{
const QString REFERENCE_ID = QStringLiteral("referenceId");
}

ConfigurableElementValue::ConfigurableElementValue() = default;

ConfigurableElementValue::ConfigurableElementValue(const QString& value, const QString& referenceId) :
    value_(value)
{
    attributes_.insert(REFERENCE_ID, referenceId);
}

QString ConfigurableElementValue::getConfigurableValue() const { return value_; }
void ConfigurableElementValue::setConfigurableValue(const QString& value) { value_ = value; }

QString ConfigurableElementValue::getReferenceId() const { return attributes_.value(REFERENCE_ID); }
void ConfigurableElementValue::setReferenceId(const QString& referenceId)
{
    attributes_.insert(REFERENCE_ID, referenceId);
}

QMap<QString, QString> ConfigurableElementValue::getAttributes() const { return attributes_; }

void ConfigurableElementValue::insertAttribute(const QString& name, const QString& value)
{
    attributes_.insert(name, value);
}

RetainedElements& ConfigurableElementValue::getRetainedElements() { return retained_; }

const RetainedElements& ConfigurableElementValue::getRetainedElements() const { return retained_; }
