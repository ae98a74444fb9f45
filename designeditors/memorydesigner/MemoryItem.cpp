/*
 * Stores the texts that describe one memory element, together with the elements below it, so that
 * items form a tree. Values are kept exactly as given, without parsing or checking one against
 * another. The name and type are fixed at construction; the other texts stay empty until their
 * setters run.
 */
#include "MemoryItem.h"

MemoryItem::MemoryItem(const QString& name, const QString& type) : name_(name), type_(type)
{
}

QString MemoryItem::getName() const
{
    return name_;
}

QString MemoryItem::getType() const
{
    return type_;
}

QString MemoryItem::getDisplayName() const
{
    return displayName_;
}

void MemoryItem::setDisplayName(const QString& displayName)
{
    displayName_ = displayName;
}

QString MemoryItem::getIdentifier() const
{
    return identifier_;
}

void MemoryItem::setIdentifier(const QString& identifier)
{
    identifier_ = identifier;
}

QString MemoryItem::getAddressUnitBits() const
{
    return addressUnitBits_;
}

void MemoryItem::setAddressUnitBits(const QString& addressUnitBits)
{
    addressUnitBits_ = addressUnitBits;
}

QString MemoryItem::getAddress() const
{
    return address_;
}

void MemoryItem::setAddress(const QString& address)
{
    address_ = address;
}

QString MemoryItem::getRange() const
{
    return range_;
}

void MemoryItem::setRange(const QString& range)
{
    range_ = range;
}

QString MemoryItem::getWidth() const
{
    return width_;
}

void MemoryItem::setWidth(const QString& width)
{
    width_ = width;
}

QString MemoryItem::getSize() const
{
    return size_;
}

void MemoryItem::setSize(const QString& size)
{
    size_ = size;
}

QString MemoryItem::getOffset() const
{
    return offset_;
}

void MemoryItem::setOffset(const QString& offset)
{
    offset_ = offset;
}

QString MemoryItem::getElementCount() const
{
    return elementCount_;
}

void MemoryItem::setElementCount(const QString& elementCount)
{
    elementCount_ = elementCount;
}

// Returns a copy of the list, so appending to the result leaves this item unchanged, but its
// pointers lead to the same child objects.
QVector<QSharedPointer<MemoryItem>> MemoryItem::getChildItems() const
{
    return childItems_;
}

// Children keep the order of the calls, and neither null nor a repeated child is turned away.
// Adding an ancestor would close a cycle of shared pointers that is never freed.
void MemoryItem::addChildItem(QSharedPointer<MemoryItem> child)
{
    childItems_.append(child);
}
