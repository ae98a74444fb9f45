/*
 * Builds the memory diagram in a fixed order and adjusts the width of its memory map columns
 * afterwards. A build clears the old items, sets the column width from the filters, creates the
 * two columns, and then has the item handler and the link builder fill them. Widening and
 * narrowing go through the arranger, are followed by a redraw of the bands, and are summed in one
 * running extra width that each build resets.
 */
#include "MemoryDesignConstructor.h"

#include "MemoryColumn.h"
#include "MemoryColumnArranger.h"
#include "MemoryGraphicsItemHandler.h"
#include "MemoryLinkBuilder.h"

#include <algorithm>

// The link builder is handed the same arranger, so arranger_ has to be declared before
// linkBuilder_ in the class: members are initialised in declaration order.
MemoryDesignConstructor::MemoryDesignConstructor(QSharedPointer<GraphicsColumnLayout> layout)
    : QObject()
    , arranger_(new MemoryColumnArranger(ADDRESS_SPACE_COLUMN_WIDTH, FULL_MEMORY_MAP_COLUMN_WIDTH, layout))
    , itemHandler_(new MemoryGraphicsItemHandler())
    , linkBuilder_(new MemoryLinkBuilder(arranger_))
{
    connect(itemHandler_.data(), &MemoryGraphicsItemHandler::openComponentDocument, this,
        &MemoryDesignConstructor::openComponentDocument, Qt::UniqueConnection);
}

void MemoryDesignConstructor::setNewLayout(QSharedPointer<GraphicsColumnLayout> layout)
{
    // The arranger is updated in place, since replacing it would leave the link builder with the
    // old one.
    arranger_->setColumnLayout(layout);
}

int MemoryDesignConstructor::memoryMapColumnWidth() const
{
    const bool blocks = itemHandler_->addressBlocksAreFiltered();
    const bool registers = itemHandler_->addressBlockRegistersAreFiltered();
    const bool fields = itemHandler_->fieldsAreFiltered();
    // Hidden registers give 519 whatever the other filters say; otherwise fields alone give 649,
    // blocks alone 1439, and no filter 1569.
    if (registers || (blocks && fields))
    {
        return ADDRESS_SPACE_COLUMN_WIDTH;
    }
    if (fields)
    {
        return ADDRESS_SPACE_COLUMN_WIDTH + SUB_ITEM_LEVEL_WIDTH;
    }
    if (blocks)
    {
        return FULL_MEMORY_MAP_COLUMN_WIDTH - SUB_ITEM_LEVEL_WIDTH;
    }
    return FULL_MEMORY_MAP_COLUMN_WIDTH;
}

bool MemoryDesignConstructor::createMemoryDesign(QSharedPointer<MemoryGraph> graph)
{
    // Runs before the null check, so a failed build also leaves no old items listed.
    forgetItems();
    if (!graph)
    {
        return false;
    }

    arranger_->setMemoryMapColumnWidth(memoryMapColumnWidth());
    arranger_->createAddressSpaceColumn();
    arranger_->createMemoryMapColumn();

    MemoryColumn* spaceColumn = arranger_->findColumnByName(QStringLiteral("Address Space"));
    MemoryColumn* mapColumn = arranger_->findColumnByName(QStringLiteral("Memory Maps"));
    if (spaceColumn == nullptr || mapColumn == nullptr)
    {
        return false;
    }

    itemHandler_->createMemoryItems(graph, spaceColumn, mapColumn);
    // A band is constructed from its start and end boxes, so the boxes have to be created first.
    linkBuilder_->createConnections(graph, spaceColumn, mapColumn);
    itemHandler_->createFieldOverlapItems();
    return true;
}

void MemoryDesignConstructor::forgetItems()
{
    linkBuilder_->forgetItems();
    itemHandler_->forgetItems();
    // The next build sets the width from the filters alone; a leftover value would make
    // condenseFieldItems() take off width that was never added.
    extraWidth_ = 0;
}

void MemoryDesignConstructor::extendFieldItems()
{
    if (!fieldItemsShow())
    {
        return;
    }

    qreal needed = 0;
    const QVector<MemoryColumn*> columns = arranger_->getMemoryMapColumns();
    for (MemoryColumn* column : columns)
    {
        needed = std::max(needed, column->getMaximumNeededChangeInFieldWidth());
    }
    if (needed <= extraWidth_)
    {
        return;
    }

    needed = roundedWidening(arranger_->getMemoryMapColumnWidth(), needed);
    arranger_->changeMemoryMapColumnWidth(needed);
    linkBuilder_->redrawConnections();
    extraWidth_ += needed;
}

qreal MemoryDesignConstructor::roundedWidening(int columnWidth, qreal needed)
{
    // With width 1569, needed 20 gives 1589 and stays 20, while needed 23 gives 1592, remainder 2,
    // and grows to 30 for 1599.
    const int remainder = int(columnWidth + needed) % 10;
    return remainder == 9 ? needed : needed + 9 - remainder;
}

void MemoryDesignConstructor::condenseFieldItems()
{
    if (fieldItemsShow() && extraWidth_ > 0)
    {
        arranger_->changeMemoryMapColumnWidth(-extraWidth_);
        linkBuilder_->redrawConnections();
        extraWidth_ = 0;
    }
}

void MemoryDesignConstructor::changeFieldWidthByWheel(int delta)
{
    if (!fieldItemsShow())
    {
        return;
    }
    const int extra = int(extraWidth_);
    int newWidth = int(extra - delta);
    int change = -delta;
    if (newWidth < 0)
    {
        newWidth = 0;
        // Narrowing stops at the unwidened column: with extra 30 and delta 120 the change is -30,
        // and with extra 0 it is 0, so nothing is redrawn.
        change = -extra;
    }
    if (change != 0)
    {
        extraWidth_ = newWidth;
        arranger_->changeMemoryMapColumnWidth(change);
        linkBuilder_->redrawConnections();
    }
}

qreal MemoryDesignConstructor::getExtraWidth() const
{
    return extraWidth_;
}

bool MemoryDesignConstructor::fieldItemsShow() const
{
    return !itemHandler_->addressBlockRegistersAreFiltered() && !itemHandler_->fieldsAreFiltered();
}

QSharedPointer<MemoryColumnArranger> MemoryDesignConstructor::getColumnArranger() const
{
    return arranger_;
}

QSharedPointer<MemoryGraphicsItemHandler> MemoryDesignConstructor::getItemHandler() const
{
    return itemHandler_;
}

QSharedPointer<MemoryLinkBuilder> MemoryDesignConstructor::getLinkBuilder() const
{
    return linkBuilder_;
}
