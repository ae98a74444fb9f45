#include "Register.h"

#include "ListCopy.h"

Register::Register(const QString& name, const QString& addressOffset, const QString& size)
    : RegisterDefinition(name),
      addressOffset_(addressOffset),
      size_(size),
      alternateRegisters_(new QList<QSharedPointer<AlternateRegister> >())
{
}

Register::Register(const Register& other)
    : RegisterDefinition(other),
      dimension_(other.dimension_),
      addressOffset_(other.addressOffset_),
      size_(other.size_),
      alternateRegisters_(new QList<QSharedPointer<AlternateRegister> >())
{
    ListCopy::copyInto(other.alternateRegisters_, alternateRegisters_);
}

Register& Register::operator=(const Register& other)
{
    if (this != &other)
    {
        RegisterDefinition::operator=(other);
        dimension_ = other.dimension_;
        addressOffset_ = other.addressOffset_;
        size_ = other.size_;
        ListCopy::replaceWithCopies(other.alternateRegisters_, alternateRegisters_);
    }
    return *this;
}

Register::~Register() = default;

QSharedPointer<RegisterBase> Register::clone()
{
    return QSharedPointer<RegisterBase>(new Register(*this));
}

QString Register::getDimension() const
{
    return dimension_;
}

void Register::setDimension(const QString& dimension)
{
    dimension_ = dimension;
}

QString Register::getAddressOffset() const
{
    return addressOffset_;
}

void Register::setAddressOffset(const QString& addressOffset)
{
    addressOffset_ = addressOffset;
}

QString Register::getSize() const
{
    return size_;
}

void Register::setSize(const QString& size)
{
    size_ = size;
}

QSharedPointer<QList<QSharedPointer<AlternateRegister> > > Register::getAlternateRegisters() const
{
    return alternateRegisters_;
}

void Register::setAlternateRegisters(
    QSharedPointer<QList<QSharedPointer<AlternateRegister> > > registers)
{
    ListCopy::emptyAndReplace(alternateRegisters_, registers);
}

