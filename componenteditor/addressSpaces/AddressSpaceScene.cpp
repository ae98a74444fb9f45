/*
 * Builds the two columns of boxes for an address space. refresh evaluates the range, creates the
 * items and runs the layout: each column is first completed on its own, with gap items for
 * uncovered addresses and conflict items for overlaps, then both are walked together to fix
 * positions and heights. The walk depends on that preparation, as it reads the shown ranges set
 * there. Items that start beyond the range take no part and are stacked underneath, below the
 * bottom the walk records.
 */
#include "AddressSpaceScene.h"

#include "AddressSpaceConflictedItem.h"
#include "AddressSpaceGapItem.h"
#include "LocalAddrBlockGraphItem.h"
#include "SegmentGraphItem.h"

#include <componenteditor/memoryMaps/VisualizedValues.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MemoryMapBase.h>
#include <docmodel/component/Segment.h>

#include <algorithm>

namespace
{
const int SEGMENT_SIDE = 1;
const int BLOCK_SIDE = 0;
const qreal BLOCK_COLUMN_X = 200;
const qreal FULL_HEIGHT = 46;
const qreal SINGLE_ADDRESS_HEIGHT = 22;
// Both stretches leave room for what follows the neighbour: 24 fits a single-address box of 22, 48
// a full box of 46.
const qreal NEXT_ADDRESS_STRETCH = 24;
const qreal STRETCH = 48;
const qreal OUT_OF_RANGE_SPACING = 10;

qreal heightOf(const AddressSpaceVisualizationItem* item)
{
    return item->getOverlappingTop() == item->getOverlappingBottom() ? SINGLE_ADDRESS_HEIGHT : FULL_HEIGHT;
}

// How far below its neighbour's bottom an item reaches that ends after the neighbour.
qreal stretchBelow(const AddressSpaceVisualizationItem* item, const AddressSpaceVisualizationItem* neighbour)
{
    return item->getOverlappingBottom() == neighbour->getOverlappingBottom() + 1 ? NEXT_ADDRESS_STRETCH : STRETCH;
}

qreal bottomOf(const AddressSpaceVisualizationItem* item)
{
    return item->y() + item->rect().bottom();
}
}

AddressSpaceScene::AddressSpaceScene(QSharedPointer<AddressSpace> addressSpace,
    QSharedPointer<ExpressionParser> expressionParser, QObject* parent)
    : QGraphicsScene(parent),
      addressSpace_(addressSpace),
      expressionParser_(expressionParser)
{
}

void AddressSpaceScene::refresh()
{
    // Deletes the items, which leaves the pointers in the four maps stale; the maps are emptied
    // before anything reads them.
    clear();
    segments_.clear();
    blocks_.clear();
    outOfRangeSegments_.clear();
    outOfRangeBlocks_.clear();

    const quint64 last = lastAddress();
    createItems(last);
    layOut(last);
}

// Zero stands both for an empty or zero range and for a range of one address; subtracting from
// zero would wrap to the largest quint64. A range of 4096 gives 4095.
quint64 AddressSpaceScene::lastAddress() const
{
    const QString rangeText = addressSpace_->getRange();
    if (rangeText.isEmpty())
        return 0;
    const quint64 range = VisualizedValues::unsignedValue(*expressionParser_, rangeText);
    return range == 0 ? 0 : range - 1;
}

void AddressSpaceScene::createItems(quint64 last)
{
    const QString width = addressSpace_->getWidth();
    if (addressSpace_->getSegments())
    {
        for (const QSharedPointer<Segment>& segment : *addressSpace_->getSegments())
        {
            if (!VisualizedValues::isPresent(*expressionParser_, segment->getIsPresent()))
                continue;
            auto* item = new SegmentGraphItem(segment, width, expressionParser_);
            addItem(item);
            // The start alone decides: an item that begins within the range but ends beyond it
            // stays in the column and is marked as conflicted later.
            const quint64 offset = item->getOffset();
            (offset > last ? outOfRangeSegments_ : segments_).insert(offset, item);
        }
    }

    const QSharedPointer<MemoryMapBase> localMap = addressSpace_->getLocalMemoryMap();
    if (!localMap || !localMap->getMemoryBlocks())
        return;
    for (const QSharedPointer<MemoryBlockBase>& block : *localMap->getMemoryBlocks())
    {
        const QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>();
        if (!addressBlock || !VisualizedValues::isPresent(*expressionParser_, addressBlock->getIsPresent()))
            continue;
        auto* item = new LocalAddrBlockGraphItem(addressBlock, width, expressionParser_);
        addItem(item);
        const quint64 offset = item->getOffset();
        (offset > last ? outOfRangeBlocks_ : blocks_).insert(offset, item);
    }
}

void AddressSpaceScene::layOut(quint64 last)
{
    prepareColumn(segments_, outOfRangeSegments_, SEGMENT_SIDE, last);
    prepareColumn(blocks_, outOfRangeBlocks_, BLOCK_SIDE, last);
    walkColumns();
    placeOutOfRange(columnsBottom_ + OUT_OF_RANGE_SPACING);
}

void AddressSpaceScene::prepareColumn(ItemMap& column, ItemMap& outOfRange, int side, quint64 last)
{
    for (AddressSpaceVisualizationItem* item : outOfRange)
    {
        item->setConflicted(true);
        item->refresh();
    }

    ItemMap ordered;
    for (AddressSpaceVisualizationItem* item : column)
    {
        if (dynamic_cast<AddressSpaceGapItem*>(item))
        {
            removeItem(item);
            delete item;
            continue;
        }
        ordered.insert(item->getOffset(), item);
        if (item->getLastAddress() > last)
            item->setConflicted(true);
        item->refresh();
    }

    quint64 highest = 0;
    AddressSpaceVisualizationItem* previous = nullptr;
    AddressSpaceVisualizationItem* previousConflict = nullptr;
    // A copy is iterated, since addGap inserts into ordered during the loop.
    const QList<AddressSpaceVisualizationItem*> snapshot = ordered.values();
    for (AddressSpaceVisualizationItem* item : snapshot)
    {
        const quint64 first = item->getOffset();
        // highest starts at 0 without meaning that address 0 is covered; previous tells the cases
        // apart. A first item at 1 gets a gap 0 to 0, but after an item covering only address 0,
        // an item at 1 gets none and one at 2 gets a gap 1 to 1.
        if (first > highest + 1 || (!previous && first == highest + 1))
            addGap(ordered, side, (highest == 0 && !previous) ? 0 : highest + 1, first - 1, false);
        handleOverlap(ordered, side, item, previous, previousConflict);
        highest = std::max(highest, item->getLastAddress());
    }

    const quint64 closingStart = (highest == 0 && !previous) ? 0 : highest + 1;
    // With a last address of 0 the first test fails for an empty column, yet the walk needs an
    // entry on both sides; the second branch gives the blocks a partner on the segment side.
    if (highest < last)
        addGap(ordered, side, closingStart, last, false);
    else if (ordered.isEmpty() && &column == &segments_ && !blocks_.isEmpty())
        addGap(ordered, side, 0, last, false);

    column = ordered;
}

AddressSpaceVisualizationItem* AddressSpaceScene::addGap(ItemMap& column, int side, quint64 first, quint64 last,
    bool conflicted)
{
    const QString width = addressSpace_->getWidth();
    AddressSpaceGapItem* gap = conflicted ? new AddressSpaceConflictedItem(side, width, expressionParser_)
                                          : new AddressSpaceGapItem(side, width, expressionParser_);
    addItem(gap);
    gap->setStartAddress(first);
    gap->refresh();
    gap->setEndAddress(last);
    gap->refresh();
    // The key of a conflict item equals the offset of the item that overlaps. QMultiMap lists the
    // latest insertion first among equal keys, so the conflict item comes out ahead of that item,
    // as the shown addresses require.
    column.insert(first, gap);
    return gap;
}

// Splits an overlap into shown parts. With previous 0 to 15 and current 8 to 31, previous shows 0
// to 7, a conflict item 8 to 15 and current 16 to 31. Items must arrive by rising offset, since
// current is compared with previous alone.
void AddressSpaceScene::handleOverlap(ItemMap& column, int side, AddressSpaceVisualizationItem* current,
    AddressSpaceVisualizationItem*& previous, AddressSpaceVisualizationItem*& previousConflict)
{
    const quint64 first = current->getOffset();
    if (previous && first <= previous->getLastAddress())
    {
        current->setOverlappingTop(previous->getLastAddress() + 1);
        current->setConflicted(true);
        previous->setConflicted(true);

        // Here current lies within previous: it is hidden, and previous stays the one to compare
        // with because it reaches at least as far.
        if (previous->getLastAddress() >= current->getLastAddress())
        {
            current->setCompleteOverlap();
            return;
        }

        // Nothing of previous is left to show when the earlier conflict reaches up to this one.
        // Continuing the example, an item 16 to 40 finds 15 + 1 >= 16, so 8 to 31 is hidden and
        // the new conflict item covers 16 to 31. An equal start hides previous too, which also
        // keeps first - 1 from wrapping at 0.
        if ((previousConflict && previousConflict->getLastAddress() + 1 >= first)
            || first == previous->getOffset())
            previous->setCompleteOverlap();
        else
            previous->setOverlappingBottom(first - 1);

        previousConflict = addGap(column, side, first, previous->getLastAddress(), true);
    }
    previous = current;
}

// Merges the two sorted columns: a round finishes the item that ends first, or both on a tie, and
// stretches the other past it. Take a segment 0 to 99 beside a block 0 to 49 and a gap 50 to 99.
// Round one gives the block height 46 and the segment a bottom of 46 + 48 = 94; round two places
// the gap at 46, reaches 92, and both end at the larger value, 94.
void AddressSpaceScene::walkColumns()
{
    const QList<AddressSpaceVisualizationItem*> segments = segments_.values();
    const QList<AddressSpaceVisualizationItem*> blocks = blocks_.values();
    int s = 0;
    int b = 0;
    qreal segmentsY = 0;
    qreal blocksY = 0;
    AddressSpaceVisualizationItem* placedSegment = nullptr;
    AddressSpaceVisualizationItem* placedBlock = nullptr;

    while (s < segments.size() && b < blocks.size())
    {
        AddressSpaceVisualizationItem* segment = segments.at(s);
        AddressSpaceVisualizationItem* block = blocks.at(b);
        if (segment->isCompletelyOverlapped())
        {
            ++s;
            continue;
        }
        if (block->isCompletelyOverlapped())
        {
            ++b;
            continue;
        }

        const quint64 segmentFirst = segment->getOverlappingTop();
        const quint64 blockFirst = block->getOverlappingTop();
        const quint64 segmentLast = segment->getOverlappingBottom();
        const quint64 blockLast = block->getOverlappingBottom();

        if (segmentFirst == blockFirst)
        {
            // A common start goes to the lower of the two column ends; the items above are
            // stretched down to it so that no hole opens.
            const qreal y = std::max(segmentsY, blocksY);
            if (placedSegment)
                placedSegment->setBottomCoordinate(y);
            if (placedBlock)
                placedBlock->setBottomCoordinate(y);
            segment->setPos(0, y);
            block->setPos(BLOCK_COLUMN_X, y);
            // Both columns stand at y once their last items reach it.
            segmentsY = y;
            blocksY = y;
        }
        else if (segmentFirst < blockFirst)
        {
            block->setPos(BLOCK_COLUMN_X, blocksY);
        }
        else
        {
            segment->setPos(0, segmentsY);
        }

        const bool startedTogether = segmentFirst == blockFirst;
        const bool segmentStartedFirst = segmentFirst < blockFirst;
        if (segmentLast < blockLast)
        {
            // A segment that started before the block keeps the bottom it already has; otherwise
            // it takes its standard height now.
            if (!segmentStartedFirst)
            {
                segment->setHeight(heightOf(segment));
                segmentsY += heightOf(segment);
            }
            blocksY = (startedTogether ? segmentsY : bottomOf(segment)) + stretchBelow(block, segment);
            // Provisional: while the block goes on beside further segments, later rounds push this
            // bottom down.
            block->setBottomCoordinate(blocksY);
            placedSegment = segment;
            ++s;
        }
        else if (blockLast < segmentLast)
        {
            if (startedTogether || segmentStartedFirst)
            {
                block->setHeight(heightOf(block));
                blocksY += heightOf(block);
                segmentsY = blocksY + stretchBelow(segment, block);
            }
            else
            {
                segmentsY = bottomOf(block) + stretchBelow(segment, block);
            }
            segment->setBottomCoordinate(segmentsY);
            placedBlock = block;
            ++b;
        }
        else
        {
            if (startedTogether)
            {
                segment->setHeight(heightOf(segment));
                block->setHeight(heightOf(segment));
                segmentsY += heightOf(segment);
                blocksY += heightOf(segment);
            }
            else
            {
                if (segmentStartedFirst)
                    blocksY += heightOf(block);
                else
                    segmentsY += heightOf(segment);
                const qreal y = std::max(segmentsY, blocksY);
                segment->setBottomCoordinate(y);
                block->setBottomCoordinate(y);
                segmentsY = y;
                blocksY = y;
            }
            placedSegment = segment;
            placedBlock = block;
            ++s;
            ++b;
        }
    }
    columnsBottom_ = std::max(segmentsY, blocksY);
}

void AddressSpaceScene::placeOutOfRange(qreal y)
{
    // Addresses are not aligned here: each column is stacked by offset at full height, from the
    // same y.
    qreal segmentY = y;
    for (AddressSpaceVisualizationItem* item : outOfRangeSegments_)
    {
        item->setHeight(FULL_HEIGHT);
        item->setPos(0, segmentY);
        segmentY += FULL_HEIGHT;
    }
    qreal blockY = y;
    for (AddressSpaceVisualizationItem* item : outOfRangeBlocks_)
    {
        item->setHeight(FULL_HEIGHT);
        item->setPos(BLOCK_COLUMN_X, blockY);
        blockY += FULL_HEIGHT;
    }
}
