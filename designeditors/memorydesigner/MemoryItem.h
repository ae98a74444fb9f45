#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVector>

// One memory element of the connectivity graph: an address space, segment, memory map, remap,
// address block, register or field, with its values already evaluated into texts.
class MemoryItem
{
public:
    MemoryItem(const QString& name, const QString& type);

    QString getName() const;
    QString getType() const;

    QString getDisplayName() const;
    void setDisplayName(const QString& displayName);

    QString getIdentifier() const;
    void setIdentifier(const QString& identifier);

    QString getAddressUnitBits() const;
    void setAddressUnitBits(const QString& addressUnitBits);

    QString getAddress() const;
    void setAddress(const QString& address);

    QString getRange() const;
    void setRange(const QString& range);

    QString getWidth() const;
    void setWidth(const QString& width);

    QString getSize() const;
    void setSize(const QString& size);

    QString getOffset() const;
    void setOffset(const QString& offset);

    // A register array too long to hold one item per element has one item for all of them: the
    // number of elements it stands for, in decimal; empty for an item of one element.
    QString getElementCount() const;
    void setElementCount(const QString& elementCount);

    QVector<QSharedPointer<MemoryItem>> getChildItems() const;
    void addChildItem(QSharedPointer<MemoryItem> child);

private:
    QString name_;
    QString type_;
    QString displayName_;
    QString identifier_;
    QString addressUnitBits_;
    QString address_;
    QString range_;
    QString width_;
    QString size_;
    QString offset_;
    QString elementCount_;
    QVector<QSharedPointer<MemoryItem>> childItems_;
};
