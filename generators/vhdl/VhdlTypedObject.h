#pragma once

#include "VhdlObject.h"

// A VHDL object with a type and a default value.
class VhdlTypedObject : public VhdlObject
{
public:
    VhdlTypedObject(const QString& name = QString(), const QString& type = QString(),
        const QString& defaultValue = QString(), const QString& description = QString());

    virtual QString getType() const;
    virtual void setType(const QString& type);
    virtual QString getDefaultValue() const;
    virtual void setDefaultValue(const QString& defaultValue);

private:
    QString type_;
    QString defaultValue_;
};
