#pragma once

#include "DocmodelExport.h"
#include "RetainedElements.h"

#include <QString>

// A reference to one bus interface of one component instance, with its presence expression.
class DOCMODEL_EXPORT InterfaceRef
{
public:
    InterfaceRef() = default;
    InterfaceRef(const QString& componentRef, const QString& busRef, const QString& isPresent = QString());

    // The instance name of the component instance.
    QString getComponentRef() const;
    void setComponentRef(const QString& componentRef);

    // The name of the bus interface.
    QString getBusRef() const;
    void setBusRef(const QString& busRef);

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString componentRef_;
    QString busRef_;
    QString isPresent_;
    RetainedElements retained_;
};
