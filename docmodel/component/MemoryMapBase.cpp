/*
 * Owns the block list and the retained content that the different memory maps have in common.
 * Copies clone each block, so its actual kind survives, while the getter hands out the live list
 * that readers append to and validators walk. The list pointer is never null, because the
 * constructors create it and the setter replaces a null argument with an empty list.
 */
#include "MemoryMapBase.h"

#include "ListCopy.h"

MemoryMapBase::MemoryMapBase(const QString& name)
    : NameGroup(name, QString(), QString()),
      memoryBlocks_(new QList<QSharedPointer<MemoryBlockBase> >())
{
}

MemoryMapBase::MemoryMapBase(const MemoryMapBase& other)
    : NameGroup(other),
      isPresent_(other.isPresent_),
      memoryBlocks_(new QList<QSharedPointer<MemoryBlockBase> >()),
      retained_(other.retained_)
{
    ListCopy::cloneInto(other.memoryBlocks_, memoryBlocks_);
}

MemoryMapBase& MemoryMapBase::operator=(const MemoryMapBase& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        isPresent_ = other.isPresent_;
        retained_ = other.retained_;
        ListCopy::replaceWithClones(other.memoryBlocks_, memoryBlocks_);
    }
    return *this;
}

MemoryMapBase::~MemoryMapBase() = default;

QString MemoryMapBase::elementName() const
{
    // Derived maps can override this text, which the validator puts before the map's name in its
    // messages.
    return QStringLiteral("memory map");
}

QString MemoryMapBase::getIsPresent() const
{
    return isPresent_;
}

void MemoryMapBase::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QSharedPointer<QList<QSharedPointer<MemoryBlockBase> > > MemoryMapBase::getMemoryBlocks() const
{
    return memoryBlocks_;
}

void MemoryMapBase::setMemoryBlocks(QSharedPointer<QList<QSharedPointer<MemoryBlockBase> > > blocks)
{
    // Anyone still holding the old list sees it become empty, so entries that are needed later
    // must be copied out before this call.
    ListCopy::emptyAndReplace(memoryBlocks_, blocks);
}

bool MemoryMapBase::hasMemoryBlocks() const
{
    // Counts entries of every kind; retained banks and subspace maps are not in this list.
    return !memoryBlocks_->isEmpty();
}

RetainedElements& MemoryMapBase::getRetainedElements()
{
    return retained_;
}

const RetainedElements& MemoryMapBase::getRetainedElements() const
{
    return retained_;
}
