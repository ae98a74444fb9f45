/*
 * Stores the properties of an address block on top of MemoryBlockBase, together with a shared list
 * of register entries. Copy construction, assignment and clone duplicate the entries through
 * copyRegisterData, while getRegisterData and setRegisterData share the list object itself. Both
 * constructors and the setter make sure the list exists, so the other methods use it without a
 * null check.
 */
#include "AddressBlock.h"

#include "ListCopy.h"
#include "Register.h"

// Until their setters are called, usage and access hold the count values of their enumerations.
AddressBlock::AddressBlock(const QString& name, const QString& baseAddress)
    : MemoryBlockBase(name, baseAddress),
      usage_(General::USAGE_COUNT),
      access_(AccessTypes::ACCESS_COUNT),
      registerData_(new QList<QSharedPointer<RegisterBase> >())
{
}

AddressBlock::AddressBlock(const AddressBlock& other)
    : MemoryBlockBase(other),
      typeIdentifier_(other.typeIdentifier_),
      range_(other.range_),
      rangeAttributes_(other.rangeAttributes_),
      width_(other.width_),
      widthAttributes_(other.widthAttributes_),
      usage_(other.usage_),
      volatile_(other.volatile_),
      access_(other.access_),
      registerData_(new QList<QSharedPointer<RegisterBase> >())
{
    // The new list must exist by now, since the entries are cloned into it.
    copyRegisterData(other);
}

AddressBlock& AddressBlock::operator=(const AddressBlock& other)
{
    if (this != &other)
    {
        MemoryBlockBase::operator=(other);
        typeIdentifier_ = other.typeIdentifier_;
        range_ = other.range_;
        rangeAttributes_ = other.rangeAttributes_;
        width_ = other.width_;
        widthAttributes_ = other.widthAttributes_;
        usage_ = other.usage_;
        volatile_ = other.volatile_;
        access_ = other.access_;
        // Two blocks can hold one list object after setRegisterData. Clearing it would then empty
        // the source before it is copied, so the list is left alone and both blocks go on sharing
        // it.
        if (registerData_ != other.registerData_)
        {
            registerData_->clear();
            copyRegisterData(other);
        }
    }
    return *this;
}

AddressBlock::~AddressBlock() = default;

void AddressBlock::copyRegisterData(const AddressBlock& other)
{
    ListCopy::cloneInto(other.registerData_, registerData_);
}

QSharedPointer<MemoryBlockBase> AddressBlock::clone() const
{
    // Goes through the copy constructor, so the caller gets a block with a register list of its
    // own.
    return QSharedPointer<MemoryBlockBase>(new AddressBlock(*this));
}

QString AddressBlock::getTypeIdentifier() const
{
    return typeIdentifier_;
}

void AddressBlock::setTypeIdentifier(const QString& typeIdentifier)
{
    typeIdentifier_ = typeIdentifier;
}

QString AddressBlock::getRange() const
{
    return range_;
}

// The text is kept as given, neither checked nor evaluated.
void AddressBlock::setRange(const QString& range)
{
    range_ = range;
}

// The map is returned by value: changing it has no effect on the block until it is set again.
QMap<QString, QString> AddressBlock::getRangeAttributes() const
{
    return rangeAttributes_;
}

void AddressBlock::setRangeAttributes(const QMap<QString, QString>& attributes)
{
    rangeAttributes_ = attributes;
}

QString AddressBlock::getWidth() const
{
    return width_;
}

void AddressBlock::setWidth(const QString& width)
{
    width_ = width;
}

QMap<QString, QString> AddressBlock::getWidthAttributes() const
{
    return widthAttributes_;
}

void AddressBlock::setWidthAttributes(const QMap<QString, QString>& attributes)
{
    widthAttributes_ = attributes;
}

General::Usage AddressBlock::getUsage() const
{
    return usage_;
}

void AddressBlock::setUsage(General::Usage usage)
{
    usage_ = usage;
}

QString AddressBlock::getVolatile() const
{
    return volatile_.toString();
}

void AddressBlock::setVolatile(bool isVolatile)
{
    volatile_.setValue(isVolatile);
}

// Returns to the unspecified state, which differs from setVolatile(false): that call stores an
// explicit value.
void AddressBlock::clearVolatile()
{
    volatile_.setUnspecified();
}

AccessTypes::Access AddressBlock::getAccess() const
{
    return access_;
}

void AddressBlock::setAccess(AccessTypes::Access access)
{
    access_ = access;
}

QSharedPointer<QList<QSharedPointer<RegisterBase> > > AddressBlock::getRegisterData() const
{
    return registerData_;
}

void AddressBlock::setRegisterData(QSharedPointer<QList<QSharedPointer<RegisterBase> > > registerData)
{
    // A null argument gives a new empty list. The former list is released rather than cleared, so
    // others who hold it keep its entries.
    registerData_ = registerData ? registerData
                                 : QSharedPointer<QList<QSharedPointer<RegisterBase> > >(
                                       new QList<QSharedPointer<RegisterBase> >());
}

QStringList AddressBlock::getAllRegisterOffsets() const
{
    QStringList offsets;
    for (const QSharedPointer<RegisterBase>& entry : *registerData_)
    {
        // Entries that are not a Register, null ones included, fail the cast and are skipped. The
        // offsets follow the list's order, but their indexes need not match it: with a Register at
        // 0 and 2 and another kind at 1, the result has two offsets and the second belongs to
        // entry 2.
        if (QSharedPointer<Register> reg = entry.dynamicCast<Register>())
            offsets.append(reg->getAddressOffset());
    }
    return offsets;
}
