#include "RegisterBase.h"

#include "ListCopy.h"

RegisterBase::RegisterBase(const QString& name)
    : NameGroup(name, QString(), QString()),
      Extendable(),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
}

RegisterBase::RegisterBase(const RegisterBase& other)
    : NameGroup(other),
      Extendable(other),
      isPresent_(other.isPresent_),
      typeIdentifier_(other.typeIdentifier_),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
    ListCopy::copyInto(other.parameters_, parameters_);
}

RegisterBase& RegisterBase::operator=(const RegisterBase& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        typeIdentifier_ = other.typeIdentifier_;
        ListCopy::replaceWithCopies(other.parameters_, parameters_);
    }
    return *this;
}

RegisterBase::~RegisterBase() = default;

QString RegisterBase::getIsPresent() const
{
    return isPresent_;
}

void RegisterBase::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QString RegisterBase::getTypeIdentifier() const
{
    return typeIdentifier_;
}

void RegisterBase::setTypeIdentifier(const QString& typeIdentifier)
{
    typeIdentifier_ = typeIdentifier;
}

QSharedPointer<QList<QSharedPointer<Parameter> > > RegisterBase::getParameters() const
{
    return parameters_;
}

void RegisterBase::setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters)
{
    ListCopy::emptyAndReplace(parameters_, parameters);
}
