#pragma once

#include "DocmodelExport.h"
#include "RetainedElements.h"

#include <QMap>
#include <QString>

// A value given to one configurable element, addressed by the attribute "referenceId".
class DOCMODEL_EXPORT ConfigurableElementValue
{
public:
    ConfigurableElementValue();
    ConfigurableElementValue(const QString& value, const QString& referenceId);

    QString getConfigurableValue() const;
    void setConfigurableValue(const QString& value);

    QString getReferenceId() const;
    void setReferenceId(const QString& referenceId);

    // Every attribute of the value's element, "referenceId" among them.
    QMap<QString, QString> getAttributes() const;
    void insertAttribute(const QString& name, const QString& value);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString value_;
    QMap<QString, QString> attributes_;
    RetainedElements retained_;
};
