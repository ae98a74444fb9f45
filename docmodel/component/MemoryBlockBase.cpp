/*
 * Keeps the name, presence, base address and parameters common to memory blocks, and gives each
 * copied block parameters of its own. Copying goes through ListCopy, which makes new Parameter
 * objects, so a later change to a parameter of the copy does not reach the source. The parameter
 * list pointer is never null, and the assignment relies on that when it empties the list.
 */
#include "MemoryBlockBase.h"

#include "ListCopy.h"

MemoryBlockBase::MemoryBlockBase(const QString& name, const QString& baseAddress)
    : NameGroup(name, QString(), QString()),
      Extendable(),
      baseAddress_(baseAddress),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
}

MemoryBlockBase::MemoryBlockBase(const MemoryBlockBase& other)
    : NameGroup(other),
      Extendable(other),
      isPresent_(other.isPresent_),
      baseAddress_(other.baseAddress_),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
    ListCopy::copyInto(other.parameters_, parameters_);
}

MemoryBlockBase& MemoryBlockBase::operator=(const MemoryBlockBase& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        baseAddress_ = other.baseAddress_;
        // Refills the existing list object, so anyone who holds it from getParameters() sees the
        // new parameters.
        ListCopy::replaceWithCopies(other.parameters_, parameters_);
    }
    return *this;
}

MemoryBlockBase::~MemoryBlockBase() = default;

QString MemoryBlockBase::getIsPresent() const
{
    return isPresent_;
}

void MemoryBlockBase::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QString MemoryBlockBase::getBaseAddress() const
{
    return baseAddress_;
}

void MemoryBlockBase::setBaseAddress(const QString& baseAddress)
{
    baseAddress_ = baseAddress;
}

QSharedPointer<QList<QSharedPointer<Parameter> > > MemoryBlockBase::getParameters() const
{
    return parameters_;
}

void MemoryBlockBase::setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters)
{
    // The given list is shared, not copied, and the list held before keeps its entries. A null
    // argument becomes a new empty list.
    parameters_ = parameters ? parameters
                             : QSharedPointer<QList<QSharedPointer<Parameter> > >(
                                   new QList<QSharedPointer<Parameter> >());
}
