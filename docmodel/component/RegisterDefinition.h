#pragma once

#include "Field.h"
#include "RegisterBase.h"

#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/DocmodelExport.h>

// What a register and its alternate registers share: volatility, access and fields.
class DOCMODEL_EXPORT RegisterDefinition : public RegisterBase
{
public:
    explicit RegisterDefinition(const QString& name = QString());
    RegisterDefinition(const RegisterDefinition& other);
    RegisterDefinition& operator=(const RegisterDefinition& other);
    virtual ~RegisterDefinition();

    QSharedPointer<RegisterBase> clone() override = 0;

    // "true", "false", or empty when not given.
    QString getVolatile() const;
    void setVolatile(bool isVolatile);
    void clearVolatile();

    AccessTypes::Access getAccess() const;
    void setAccess(AccessTypes::Access access);

    QSharedPointer<QList<QSharedPointer<Field> > > getFields() const;
    // Empties the list held until now (unless it is the given one) and holds the given one.
    void setFields(QSharedPointer<QList<QSharedPointer<Field> > > fields);

private:
    BooleanValue volatile_;
    AccessTypes::Access access_;
    QSharedPointer<QList<QSharedPointer<Field> > > fields_;
};
