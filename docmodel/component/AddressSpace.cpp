/*
 * Implements the address space as a value that owns its contents: copying and assigning duplicate
 * the segments, the parameters and the local memory map. The getters, by contrast, hand out the
 * shared pointers themselves, so a change made through them changes this space. Both lists are
 * kept non-null by the constructors and setters, which lets callers loop or append without a
 * check.
 */
#include "AddressSpace.h"

#include "ListCopy.h"

AddressSpace::AddressSpace(const QString& name, const QString& range, const QString& width)
    : NameGroup(name, QString(), QString()),
      Extendable(),
      range_(range),
      width_(width),
      segments_(new QList<QSharedPointer<Segment> >()),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
}

// New lists are created here and filled below; copying the list pointers instead would let an edit
// in one space show up in the other.
AddressSpace::AddressSpace(const AddressSpace& other)
    : NameGroup(other),
      Extendable(other),
      isPresent_(other.isPresent_),
      range_(other.range_),
      width_(other.width_),
      segments_(new QList<QSharedPointer<Segment> >()),
      addressUnitBits_(other.addressUnitBits_),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
    ListCopy::copyInto(other.segments_, segments_);
    ListCopy::copyInto(other.parameters_, parameters_);
    copyLocalMemoryMap(other);
}

AddressSpace& AddressSpace::operator=(const AddressSpace& other)
{
    // Without this guard a self-assignment would lose the local memory map, since
    // copyLocalMemoryMap clears its own pointer before it looks at the other one.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        range_ = other.range_;
        width_ = other.width_;
        addressUnitBits_ = other.addressUnitBits_;
        copyLocalMemoryMap(other);
        ListCopy::replaceWithCopies(other.segments_, segments_);
        ListCopy::replaceWithCopies(other.parameters_, parameters_);
    }
    return *this;
}

AddressSpace::~AddressSpace() = default;

void AddressSpace::copyLocalMemoryMap(const AddressSpace& other)
{
    // Clearing first means that copying from a space without a map removes the present one. The
    // copy is made as a plain MemoryMapBase, so anything a derived class adds would not come
    // along.
    localMemoryMap_.clear();
    if (other.localMemoryMap_)
        localMemoryMap_ = QSharedPointer<MemoryMapBase>(new MemoryMapBase(*other.localMemoryMap_));
}

QString AddressSpace::getIsPresent() const
{
    return isPresent_;
}

void AddressSpace::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QString AddressSpace::getRange() const
{
    return range_;
}

void AddressSpace::setRange(const QString& range)
{
    range_ = range;
}

QString AddressSpace::getWidth() const
{
    return width_;
}

void AddressSpace::setWidth(const QString& width)
{
    width_ = width;
}

QSharedPointer<QList<QSharedPointer<Segment> > > AddressSpace::getSegments() const
{
    return segments_;
}

void AddressSpace::setSegments(QSharedPointer<QList<QSharedPointer<Segment> > > segments)
{
    // The given list is adopted, not copied, so the caller still shares it. Null becomes a new
    // empty list to keep the pointer usable.
    segments_ = segments ? segments
                         : QSharedPointer<QList<QSharedPointer<Segment> > >(
                               new QList<QSharedPointer<Segment> >());
}

QString AddressSpace::getAddressUnitBits() const
{
    return addressUnitBits_;
}

void AddressSpace::setAddressUnitBits(const QString& addressUnitBits)
{
    addressUnitBits_ = addressUnitBits;
}

bool AddressSpace::hasLocalMemoryMap() const
{
    return !localMemoryMap_.isNull();
}

QSharedPointer<MemoryMapBase> AddressSpace::getLocalMemoryMap() const
{
    return localMemoryMap_;
}

void AddressSpace::setLocalMemoryMap(QSharedPointer<MemoryMapBase> localMemoryMap)
{
    // Null is accepted and removes the map, after which hasLocalMemoryMap returns false.
    localMemoryMap_ = localMemoryMap;
}

QSharedPointer<QList<QSharedPointer<Parameter> > > AddressSpace::getParameters() const
{
    return parameters_;
}

void AddressSpace::setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters)
{
    parameters_ = parameters ? parameters
                             : QSharedPointer<QList<QSharedPointer<Parameter> > >(
                                   new QList<QSharedPointer<Parameter> >());
}

