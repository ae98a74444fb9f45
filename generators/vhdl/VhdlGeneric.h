#pragma once

#include "VhdlTypedObject.h"

#include <QSharedPointer>

class ModuleParameter;

// A generic of an entity or component declaration, made from a module parameter.
class VhdlGeneric : public VhdlTypedObject
{
public:
    explicit VhdlGeneric(QSharedPointer<ModuleParameter> parameter);

    void write(QTextStream& stream) const override;

    // The id of the module parameter, by which expressions refer to the generic.
    QString getParameterId() const;

    // The module parameter's value as the model writes it, whatever the default became.
    QString getValueExpression() const;

private:
    QString parameterId_;
    QString valueExpression_;
};
