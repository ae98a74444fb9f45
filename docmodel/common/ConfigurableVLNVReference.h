#pragma once

#include "RetainedElements.h"
#include "VLNV.h"

#include <QList>
#include <QSharedPointer>

class ConfigurableElementValue;

// A reference to a document together with the values it gives to that document's elements.
class DOCMODEL_EXPORT ConfigurableVLNVReference : public VLNV
{
public:
    ConfigurableVLNVReference();
    explicit ConfigurableVLNVReference(const VLNV& vlnv);
    ConfigurableVLNVReference(const IPXactType& type, const QString& vendor, const QString& library,
        const QString& name, const QString& version);
    // Copies the values into a new list.
    ConfigurableVLNVReference(const ConfigurableVLNVReference& other);
    // Keeps this reference's list, refilled with copies of the source's values, so that no
    // value is shared with the source.
    ConfigurableVLNVReference& operator=(const ConfigurableVLNVReference& other);

    void setVLNV(const VLNV& vlnv);

    // The live list itself.
    QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> getConfigurableElementValues() const;
    // Hands the given list over; this reference then holds that very list.
    void setConfigurableElementValues(QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values);

    // Identifiers are compared without regard to letter case; the first match wins.
    bool hasConfigurableElementValue(const QString& referenceId) const;
    QString getSingleConfigurableElementValue(const QString& referenceId) const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QSharedPointer<ConfigurableElementValue> find(const QString& referenceId) const;
    void copyValues(const ConfigurableVLNVReference& other);

    QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values_;
    RetainedElements retained_;
};
