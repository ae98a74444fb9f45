#include "RegisterDefinition.h"

#include "ListCopy.h"

RegisterDefinition::RegisterDefinition(const QString& name)
    : RegisterBase(name),
      access_(AccessTypes::ACCESS_COUNT),
      fields_(new QList<QSharedPointer<Field> >())
{
}

RegisterDefinition::RegisterDefinition(const RegisterDefinition& other)
    : RegisterBase(other),
      volatile_(other.volatile_),
      access_(other.access_),
      fields_(new QList<QSharedPointer<Field> >())
{
    ListCopy::copyInto(other.fields_, fields_);
}

RegisterDefinition& RegisterDefinition::operator=(const RegisterDefinition& other)
{
    if (this != &other)
    {
        RegisterBase::operator=(other);
        volatile_ = other.volatile_;
        access_ = other.access_;
        ListCopy::replaceWithCopies(other.fields_, fields_);
    }
    return *this;
}

RegisterDefinition::~RegisterDefinition() = default;

QString RegisterDefinition::getVolatile() const
{
    return volatile_.toString();
}

void RegisterDefinition::setVolatile(bool isVolatile)
{
    volatile_.setValue(isVolatile);
}

void RegisterDefinition::clearVolatile()
{
    volatile_.setUnspecified();
}

AccessTypes::Access RegisterDefinition::getAccess() const
{
    return access_;
}

void RegisterDefinition::setAccess(AccessTypes::Access access)
{
    access_ = access;
}

QSharedPointer<QList<QSharedPointer<Field> > > RegisterDefinition::getFields() const
{
    return fields_;
}

void RegisterDefinition::setFields(QSharedPointer<QList<QSharedPointer<Field> > > fields)
{
    ListCopy::emptyAndReplace(fields_, fields);
}
