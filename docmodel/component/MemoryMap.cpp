/*
 * Adds remaps, the address unit size and the three-state sharing flag to the common memory map
 * content. Copy construction and assignment first let the base classes copy their part, then give
 * the map new remap objects of its own. The setter for remaps, in contrast, shares the list it is
 * given.
 */
#include "MemoryMap.h"

#include "ListCopy.h"

MemoryMap::MemoryMap(const QString& name)
    : MemoryMapBase(name),
      Extendable(),
      memoryRemaps_(new QList<QSharedPointer<MemoryRemap> >())
{
}

MemoryMap::MemoryMap(const MemoryMap& other)
    : MemoryMapBase(other),
      Extendable(other),
      memoryRemaps_(new QList<QSharedPointer<MemoryRemap> >()),
      addressUnitBits_(other.addressUnitBits_),
      shared_(other.shared_)
{
    ListCopy::copyInto(other.memoryRemaps_, memoryRemaps_);
}

MemoryMap& MemoryMap::operator=(const MemoryMap& other)
{
    if (this != &other)
    {
        MemoryMapBase::operator=(other);
        Extendable::operator=(other);
        addressUnitBits_ = other.addressUnitBits_;
        shared_ = other.shared_;
        // Entries are copied as MemoryRemap, unlike the blocks in the base class, which are cloned
        // by their actual kind.
        ListCopy::replaceWithCopies(other.memoryRemaps_, memoryRemaps_);
    }
    return *this;
}

MemoryMap::~MemoryMap() = default;

QSharedPointer<QList<QSharedPointer<MemoryRemap> > > MemoryMap::getMemoryRemaps() const
{
    return memoryRemaps_;
}

void MemoryMap::setMemoryRemaps(QSharedPointer<QList<QSharedPointer<MemoryRemap> > > remaps)
{
    // The previous list is only released, not emptied, which differs from setMemoryBlocks().
    memoryRemaps_ = remaps ? remaps
                           : QSharedPointer<QList<QSharedPointer<MemoryRemap> > >(
                                 new QList<QSharedPointer<MemoryRemap> >());
}

QString MemoryMap::getAddressUnitBits() const
{
    return addressUnitBits_;
}

void MemoryMap::setAddressUnitBits(const QString& addressUnitBits)
{
    addressUnitBits_ = addressUnitBits;
}

QString MemoryMap::getShared() const
{
    return shared_.toString();
}

void MemoryMap::setShared(bool shared)
{
    shared_.setValue(shared);
}

void MemoryMap::clearShared()
{
    // Not the same as setShared(false): after this call getShared() gives an empty text, not
    // "false".
    shared_.setUnspecified();
}
