#pragma once

#include "Parameter.h"

// A parameter of a component instantiation, with a data type, a usage type and a presence.
class DOCMODEL_EXPORT ModuleParameter : public Parameter
{
public:
    ModuleParameter();
    ModuleParameter(const ModuleParameter& other) = default;
    ModuleParameter& operator=(const ModuleParameter& other);
    ~ModuleParameter() override;

    QString getDataType() const;
    void setDataType(const QString& dataType);
    QString getUsageType() const;
    void setUsageType(const QString& usageType);

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

private:
    QString isPresent_;
};
