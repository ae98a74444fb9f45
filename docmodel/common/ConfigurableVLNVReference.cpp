#include "ConfigurableVLNVReference.h"

#include "ConfigurableElementValue.h"

ConfigurableVLNVReference::ConfigurableVLNVReference() :
    values_(new QList<QSharedPointer<ConfigurableElementValue>>())
{
}

ConfigurableVLNVReference::ConfigurableVLNVReference(const VLNV& vlnv) :
    VLNV(vlnv),
    values_(new QList<QSharedPointer<ConfigurableElementValue>>())
{
}

ConfigurableVLNVReference::ConfigurableVLNVReference(const IPXactType& type, const QString& vendor,
    const QString& library, const QString& name, const QString& version) :
    VLNV(type, vendor, library, name, version),
    values_(new QList<QSharedPointer<ConfigurableElementValue>>())
{
}

ConfigurableVLNVReference::ConfigurableVLNVReference(const ConfigurableVLNVReference& other) :
    VLNV(other),
    values_(new QList<QSharedPointer<ConfigurableElementValue>>()),
    retained_(other.retained_)
{
    copyValues(other);
}

ConfigurableVLNVReference& ConfigurableVLNVReference::operator=(const ConfigurableVLNVReference& other)
{
    if (this != &other)
    {
        VLNV::operator=(other);
        retained_ = other.retained_;
        const ConfigurableVLNVReference source(other);
        values_->clear();
        copyValues(source);
    }
    return *this;
}

void ConfigurableVLNVReference::setVLNV(const VLNV& vlnv) { VLNV::operator=(vlnv); }

QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>
ConfigurableVLNVReference::getConfigurableElementValues() const
{
    return values_;
}

void ConfigurableVLNVReference::setConfigurableElementValues(
    QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values)
{
    // The list is never null.
    values_ = values ? values : QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>(
        new QList<QSharedPointer<ConfigurableElementValue>>());
}

bool ConfigurableVLNVReference::hasConfigurableElementValue(const QString& referenceId) const
{
    return !find(referenceId).isNull();
}

QString ConfigurableVLNVReference::getSingleConfigurableElementValue(const QString& referenceId) const
{
    const auto value = find(referenceId);
    return value ? value->getConfigurableValue() : QString();
}

QSharedPointer<ConfigurableElementValue> ConfigurableVLNVReference::find(const QString& referenceId) const
{
    for (const QSharedPointer<ConfigurableElementValue>& value : *values_)
    {
        if (value && value->getReferenceId().compare(referenceId, Qt::CaseInsensitive) == 0)
        {
            return value;
        }
    }
    return {};
}

void ConfigurableVLNVReference::copyValues(const ConfigurableVLNVReference& other)
{
    for (const QSharedPointer<ConfigurableElementValue>& value : *other.values_)
    {
        if (value)
        {
            values_->append(QSharedPointer<ConfigurableElementValue>(new ConfigurableElementValue(*value)));
        }
    }
}

RetainedElements& ConfigurableVLNVReference::getRetainedElements() { return retained_; }

const RetainedElements& ConfigurableVLNVReference::getRetainedElements() const { return retained_; }
