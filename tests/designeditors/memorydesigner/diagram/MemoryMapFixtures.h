/*
 * Builds detached memory items whose numbers are stored as decimal text; nothing here nests one in
 * another, so the caller adds the children. Blocks and maps go through MemoryTestBoxes::memory,
 * which also sets an offset equal to the address, while fields and registers are filled in
 * directly.
 */
#pragma once

#include "MemoryTestBoxes.h"

// Memory items of maps, blocks, registers and fields as the graph builder makes them.
namespace MemoryMapFixtures
{
inline QSharedPointer<MemoryItem> field(const QString& name, quint64 address, quint64 offset, quint64 width)
{
    QSharedPointer<MemoryItem> item(new MemoryItem(name, QStringLiteral("field")));
    item->setAddress(QString::number(address));
    item->setOffset(QString::number(offset));
    item->setWidth(QString::number(width));
    return item;
}

// The size is stored as the text given, so it may be an expression; neither an offset nor a range
// is set.
inline QSharedPointer<MemoryItem> registerItem(const QString& name, quint64 address, const QString& size,
    const QString& addressUnitBits = QStringLiteral("8"))
{
    QSharedPointer<MemoryItem> item(new MemoryItem(name, QStringLiteral("register")));
    item->setAddress(QString::number(address));
    item->setSize(size);
    item->setAddressUnitBits(addressUnitBits);
    return item;
}

inline QSharedPointer<MemoryItem> block(const QString& name, quint64 address, quint64 range)
{
    QSharedPointer<MemoryItem> item = MemoryTestBoxes::memory(name, QStringLiteral("addressBlock"), address, range);
    item->setAddressUnitBits(QStringLiteral("8"));
    return item;
}

inline QSharedPointer<MemoryItem> map(const QString& name)
{
    QSharedPointer<MemoryItem> item = MemoryTestBoxes::memory(name, QStringLiteral("memoryMap"), 0, 0);
    item->setAddressUnitBits(QStringLiteral("8"));
    return item;
}
}
