#pragma once

#include "DocmodelExport.h"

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

private:
    QString componentRef_;
    QString busRef_;
    QString isPresent_;
};
