#include "RegisterFile.h"

#include "ListCopy.h"

RegisterFile::RegisterFile(const QString& name, const QString& addressOffset, const QString& range)
    : RegisterBase(name),
      addressOffset_(addressOffset),
      range_(range),
      registerData_(new QList<QSharedPointer<RegisterBase> >())
{
}

RegisterFile::RegisterFile(const RegisterFile& other)
    : RegisterBase(other),
      dimension_(other.dimension_),
      addressOffset_(other.addressOffset_),
      range_(other.range_),
      registerData_(new QList<QSharedPointer<RegisterBase> >())
{
    ListCopy::cloneInto(other.registerData_, registerData_);
}

RegisterFile& RegisterFile::operator=(const RegisterFile& other)
{
    if (this != &other)
    {
        RegisterBase::operator=(other);
        dimension_ = other.dimension_;
        addressOffset_ = other.addressOffset_;
        range_ = other.range_;
        ListCopy::replaceWithClones(other.registerData_, registerData_);
    }
    return *this;
}

RegisterFile::~RegisterFile() = default;

QSharedPointer<RegisterBase> RegisterFile::clone()
{
    return QSharedPointer<RegisterBase>(new RegisterFile(*this));
}

QString RegisterFile::getDimension() const
{
    return dimension_;
}

void RegisterFile::setDimension(const QString& dimension)
{
    dimension_ = dimension;
}

QString RegisterFile::getAddressOffset() const
{
    return addressOffset_;
}

void RegisterFile::setAddressOffset(const QString& addressOffset)
{
    addressOffset_ = addressOffset;
}

QString RegisterFile::getRange() const
{
    return range_;
}

void RegisterFile::setRange(const QString& range)
{
    range_ = range;
}

QSharedPointer<QList<QSharedPointer<RegisterBase> > > RegisterFile::getRegisterData() const
{
    return registerData_;
}

void RegisterFile::setRegisterData(QSharedPointer<QList<QSharedPointer<RegisterBase> > > registerData)
{
    registerData_ = registerData ? registerData
                                 : QSharedPointer<QList<QSharedPointer<RegisterBase> > >(
                                       new QList<QSharedPointer<RegisterBase> >());
}

