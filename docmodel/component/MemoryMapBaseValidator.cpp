/*
 * Checks a memory map's name, presence and address blocks in two ways: a quick yes or no, and a
 * list of messages for the user. Both ways pick the address blocks out of the map, work out the
 * first and last address of each, and then compare names, extents and widths. The blocks and their
 * extents are parallel lists, so one index must mean the same block in both. Checks within a
 * single block are left to the address block validator, and expressions are evaluated by the
 * shared parser.
 */
#include "MemoryMapBaseValidator.h"

#include "MemoryValues.h"

#include <QObject>
#include <QSet>

#include <limits>

namespace
{
// Builds the map's description for messages: a plain memory map named "regs" gives "memory map
// regs".
QString contextOf(QSharedPointer<MemoryMapBase> memoryMap)
{
    return memoryMap->elementName() + QLatin1Char(' ') + memoryMap->name();
}

// Both ends are included, so an extent of 0 to 7 contains 7 but not 8. Nothing lies in an extent
// whose last address is below its first.
bool lies(qint64 address, qint64 first, qint64 last)
{
    return first <= address && address <= last;
}
}

// Both objects are shared with the caller and are used without a null check, so neither may be
// null.
MemoryMapBaseValidator::MemoryMapBaseValidator(QSharedPointer<ExpressionParser> expressionParser,
                                               QSharedPointer<AddressBlockValidator> addressBlockValidator)
    : expressionParser_(expressionParser),
      addressBlockValidator_(addressBlockValidator)
{
}

MemoryMapBaseValidator::~MemoryMapBaseValidator() = default;

bool MemoryMapBaseValidator::validate(QSharedPointer<MemoryMapBase> memoryMap,
                                      const QString& addressUnitBits) const
{
    // Stops at the first failed check, so the costlier block comparison runs only for a map whose
    // name and presence are valid.
    return hasValidName(memoryMap) && hasValidIsPresent(memoryMap) &&
           hasValidMemoryBlocks(memoryMap, addressUnitBits);
}

// Appends to the given list without clearing it, and runs every check even after one has failed,
// so one call can report several problems.
void MemoryMapBaseValidator::findErrorsIn(QVector<QString>& errors,
                                          QSharedPointer<MemoryMapBase> memoryMap,
                                          const QString& addressUnitBits,
                                          const QString& context) const
{
    findErrorsInName(errors, memoryMap, context);
    findErrorsInIsPresent(errors, memoryMap, context);
    findErrorsInAddressBlocks(errors, memoryMap, addressUnitBits, context);
}

bool MemoryMapBaseValidator::hasValidName(QSharedPointer<MemoryMapBase> memoryMap) const
{
    return MemoryValues::isValidName(memoryMap->name());
}

bool MemoryMapBaseValidator::hasValidIsPresent(QSharedPointer<MemoryMapBase> memoryMap) const
{
    return MemoryValues::isValidIsPresent(*expressionParser_, memoryMap->getIsPresent());
}

bool MemoryMapBaseValidator::hasValidMemoryBlocks(QSharedPointer<MemoryMapBase> memoryMap,
                                                  const QString& addressUnitBits) const
{
    const QList<QSharedPointer<AddressBlock> > blocks = addressBlocksOf(memoryMap);
    const QVector<BlockExtent> extents = extentsOf(blocks);
    QSet<QString> names;
    for (int i = 0; i < blocks.size(); ++i)
    {
        const QSharedPointer<AddressBlock>& block = blocks.at(i);
        // The name test looks back at the blocks already seen, while the overlap test looks ahead
        // to the later ones. Together with the loop, each pair of blocks is covered once.
        if (names.contains(block->name()) ||
            !addressBlockValidator_->validate(block, addressUnitBits) ||
            addressBlockOverlaps(extents, i) ||
            !addressBlockWidthIsMultiplicationOfAUB(addressUnitBits, block))
        {
            return false;
        }
        // Inserted only after the test above, or every block would clash with its own name.
        names.insert(block->name());
    }
    return true;
}

QSharedPointer<AddressBlockValidator> MemoryMapBaseValidator::getAddressBlockValidator() const
{
    return addressBlockValidator_;
}

QSharedPointer<ExpressionParser> MemoryMapBaseValidator::getExpressionParser() const
{
    return expressionParser_;
}

void MemoryMapBaseValidator::findErrorsInName(QVector<QString>& errors,
                                              QSharedPointer<MemoryMapBase> memoryMap,
                                              const QString& context) const
{
    // Uses the same test as validate(), so the message and the verdict cannot disagree.
    if (!hasValidName(memoryMap))
    {
        errors.append(QObject::tr("Invalid name specified for %1 %2 within %3")
                          .arg(memoryMap->elementName())
                          .arg(memoryMap->name())
                          .arg(context));
    }
}

void MemoryMapBaseValidator::findErrorsInIsPresent(QVector<QString>& errors,
                                                   QSharedPointer<MemoryMapBase> memoryMap,
                                                   const QString& context) const
{
    if (!hasValidIsPresent(memoryMap))
    {
        errors.append(QObject::tr("Invalid isPresent set for %1 %2 within %3")
                          .arg(memoryMap->elementName())
                          .arg(memoryMap->name())
                          .arg(context));
    }
}

// The context argument is left unnamed because messages about blocks name the map itself as their
// place.
void MemoryMapBaseValidator::findErrorsInAddressBlocks(QVector<QString>& errors,
                                                       QSharedPointer<MemoryMapBase> memoryMap,
                                                       const QString& addressUnitBits,
                                                       const QString&) const
{
    const QString mapContext = contextOf(memoryMap);
    const QList<QSharedPointer<AddressBlock> > blocks = addressBlocksOf(memoryMap);
    const QVector<BlockExtent> extents = extentsOf(blocks);
    QSet<QString> names;
    for (int i = 0; i < blocks.size(); ++i)
    {
        const QSharedPointer<AddressBlock>& block = blocks.at(i);
        addressBlockValidator_->findErrorsIn(errors, block, addressUnitBits, mapContext);

        // The first block with a name is accepted and each further one is reported: three blocks
        // named "A" give two messages. Two blocks with empty names count as duplicates too.
        if (names.contains(block->name()))
        {
            errors.append(QObject::tr("Name %1 of address blocks in %2 is not unique")
                              .arg(block->name())
                              .arg(mapContext));
        }
        names.insert(block->name());

        // Reports only pairs with later blocks, so an overlap is not listed a second time from the
        // other side.
        findErrorsInOverlappingBlocks(errors, blocks, extents, i, mapContext);

        if (!addressBlockWidthIsMultiplicationOfAUB(addressUnitBits, block))
        {
            errors.append(QObject::tr("Width of address block %1 is not a multiple of the address "
                                      "unit bits of %2 %3")
                              .arg(block->name())
                              .arg(memoryMap->elementName())
                              .arg(memoryMap->name()));
        }
    }
}

// Adds one message for each overlapping pair. With three blocks that all overlap, index 0 reports
// the pairs 0-1 and 0-2, index 1 reports 1-2, and index 2 has nothing left to compare.
void MemoryMapBaseValidator::findErrorsInOverlappingBlocks(
    QVector<QString>& errors, const QList<QSharedPointer<AddressBlock> >& blocks,
    const QVector<BlockExtent>& extents, int index, const QString& context) const
{
    for (int later = index + 1; later < blocks.size(); ++later)
    {
        if (twoAddressBlocksOverlap(extents.at(index), extents.at(later)))
        {
            errors.append(QObject::tr("Address blocks %1 and %2 overlap in %3")
                              .arg(blocks.at(index)->name())
                              .arg(blocks.at(later)->name())
                              .arg(context));
        }
    }
}

QList<QSharedPointer<AddressBlock> > MemoryMapBaseValidator::addressBlocksOf(
    QSharedPointer<MemoryMapBase> memoryMap) const
{
    QList<QSharedPointer<AddressBlock> > blocks;
    for (const QSharedPointer<MemoryBlockBase>& block : *memoryMap->getMemoryBlocks())
    {
        // The cast gives null for a null entry and for any other kind of block, and both are left
        // out. Positions in the result can therefore differ from those in the map's own list.
        if (QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>())
            blocks.append(addressBlock);
    }
    return blocks;
}

// An extent beyond the signed 64-bit range is cut at its end, where it still overlaps
// everything above its base.
QVector<MemoryMapBaseValidator::BlockExtent> MemoryMapBaseValidator::extentsOf(
    const QList<QSharedPointer<AddressBlock> >& blocks) const
{
    QVector<BlockExtent> extents;
    extents.reserve(blocks.size());
    for (const QSharedPointer<AddressBlock>& block : blocks)
    {
        BlockExtent extent;
        // Base address and range are expressions, so they are evaluated once here and not again
        // for every pair.
        extent.first = MemoryValues::toSigned(*expressionParser_, block->getBaseAddress());
        const qint64 range = MemoryValues::toSigned(*expressionParser_, block->getRange());
        if (!MemoryValues::lastAddress(extent.first, range, &extent.last))
        {
            extent.last = range > 0 ? std::numeric_limits<qint64>::max()
                                    : std::numeric_limits<qint64>::min();
        }
        // Appended for every block, even when its end had to be cut, because callers use the same
        // index for blocks and extents.
        extents.append(extent);
    }
    return extents;
}

// Compares with later blocks only; an overlap with an earlier one was already found when the loop
// in hasValidMemoryBlocks() was at that block.
bool MemoryMapBaseValidator::addressBlockOverlaps(const QVector<BlockExtent>& extents, int index) const
{
    for (int later = index + 1; later < extents.size(); ++later)
    {
        if (twoAddressBlocksOverlap(extents.at(index), extents.at(later)))
            return true;
    }
    return false;
}

// Tests the ends of each block against the other, since one direction misses a block that encloses
// the other. For 0 to 15 and 4 to 7, neither 0 nor 15 lies in the second, but 4 lies in the first,
// so they overlap. Neighbours such as 0 to 7 and 8 to 15 pass all four tests as false and do not
// overlap.
bool MemoryMapBaseValidator::twoAddressBlocksOverlap(const BlockExtent& block,
                                                     const BlockExtent& otherBlock) const
{
    return lies(block.first, otherBlock.first, otherBlock.last) ||
           lies(block.last, otherBlock.first, otherBlock.last) ||
           lies(otherBlock.first, block.first, block.last) ||
           lies(otherBlock.last, block.first, block.last);
}

// True when the block's width is a whole number of address units: with 8 bits per unit, a width of
// 32 leaves 0 and fits, while 12 leaves 4 and does not. A width of 0 also leaves 0 and passes.
bool MemoryMapBaseValidator::addressBlockWidthIsMultiplicationOfAUB(
    const QString& addressUnitBits, QSharedPointer<AddressBlock> block) const
{
    bool bitsOk = false;
    const int bits =
        MemoryValues::toInt(*expressionParser_, MemoryValues::addressUnitBitsOf(addressUnitBits), &bitsOk);
    bool widthOk = false;
    const int width = MemoryValues::toInt(*expressionParser_, block->getWidth(), &widthOk);
    // A unit size of zero must be ruled out before the remainder is taken, as the division would
    // be undefined. A unit size or width that does not convert to an int counts as a mismatch. The
    // 64-bit operands keep the smallest int divided by -1 from overflowing.
    return bitsOk && widthOk && bits != 0 && qint64(width) % qint64(bits) == 0;
}
