/*
 * Draws one memory map as a box whose height follows the address range of its blocks and whose
 * contents depend on three filter flags. The constructor works out range, size and labels, then
 * has the sub-items built through createNewSubItem and createEmptySubItem, which choose between
 * blocks and registers from the same flags. Later calls condense or widen the finished box, and
 * they pass width changes and field queries on to whichever kind of sub-item is shown.
 */
#include "MemoryMapGraphicsItem.h"

#include "AddressBlockGraphicsItem.h"
#include "MemoryExtensionGraphicsItem.h"
#include "RegisterGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QBrush>
#include <QGraphicsTextItem>

namespace
{
// The type is compared without regard to case, so "AddressBlock" counts as well.
bool isAddressBlock(const QSharedPointer<MemoryItem>& item)
{
    return item->getType().compare(QLatin1String("addressBlock"), Qt::CaseInsensitive) == 0;
}

// The range that the map's address blocks cover; 0 to 0 without blocks.
QPair<quint64, quint64> blockRange(const QSharedPointer<MemoryItem>& mapItem)
{
    // Without this flag the starting 0 would win every qMin, and a map whose blocks begin at 4096
    // would be drawn from address 0.
    bool found = false;
    quint64 first = 0;
    quint64 last = 0;
    for (const QSharedPointer<MemoryItem>& child : mapItem->getChildItems())
    {
        if (!isAddressBlock(child))
        {
            continue;
        }
        // The text is read as decimal, and text that is not a number gives 0. Blocks at 256 with
        // range 16 and at 512 with range 32 give the range 256 to 543.
        const quint64 address = child->getAddress().toULongLong();
        // A block of range 0 takes one row instead of ending below its own address.
        const quint64 blockLast = address + (MemoryDiagram::rowCount(child->getRange().toULongLong()) - 1);
        first = found ? qMin(first, address) : address;
        last = found ? qMax(last, blockLast) : blockLast;
        found = true;
    }
    return qMakePair(first, last);
}

// Picks the box width for what is left to show. Filtered registers take their fields with them, so
// the field flag no longer matters in that case.
qreal mapWidth(bool filterAddressBlocks, bool filterRegisters, bool filterFields)
{
    if (filterRegisters || (filterAddressBlocks && filterFields))
    {
        return 250;
    }
    if (filterFields)
    {
        return 6 * MemoryDiagram::SUB_ITEM_INDENT;
    }
    // Only registers with their fields get here. They sit directly in the map, so the width of one
    // label strip is saved against the full view.
    if (filterAddressBlocks)
    {
        return qreal(MemoryDiagram::wholeNumber(1280 - (MemoryDiagram::LABEL_STRIP + 1)));
    }
    return 1280;
}
}

MemoryMapGraphicsItem::MemoryMapGraphicsItem(QSharedPointer<MemoryItem> memoryItem,
    const QVector<QString>& identifierChain, bool filterAddressBlocks, bool filterRegisters, bool filterFields,
    QSharedPointer<ConnectivityInstance> containingInstance, QGraphicsItem* parent) :
    MainMemoryGraphicsItem(memoryItem, containingInstance, QStringLiteral("addressBlock"), filterAddressBlocks,
        identifierChain, parent),
    addressUnitBits_(memoryItem->getAddressUnitBits()),
    filterAddressBlocks_(filterAddressBlocks),
    filterRegisters_(filterRegisters),
    filterFields_(filterFields)
{
    // The order below matters: the labels and sub-items need the rectangle, and the sub-items need
    // subItemWidth_.
    const QPair<quint64, quint64> range = blockRange(memoryItem);
    setBrush(QBrush(UiColors::MEMORY_MAP, Qt::SolidPattern));

    const qreal width = mapWidth(filterAddressBlocks, filterRegisters, filterFields);
    // The last address is inclusive, hence the added 1: 256 to 543 gives 288 rows, and a map
    // without blocks still gets one. Converting to qreal before adding keeps a full 64-bit range
    // from wrapping to 0.
    setRect(-width / 2, 0, width, (qreal(range.second - range.first) + 1) * MemoryDiagram::ADDRESS_HEIGHT);

    setupLabels(range.first, range.second);
    firstAddress_ = range.first;
    lastAddress_ = range.second;
    setupToolTip(QStringLiteral("Memory Map"));

    subItemWidth_ = qreal(MemoryDiagram::wholeNumber(boundingRect().width() - MemoryDiagram::LABEL_STRIP + 1));
    setupMapSubItems(MemoryDiagram::SUB_ITEM_INDENT, memoryItem);
    // Must follow setupMapSubItems, which in the register view switches the sub-item filter off.
    // Placed earlier, the name would be laid out across the full width and run over the registers.
    setLabelPositions();
}

void MemoryMapGraphicsItem::setLabelPositions()
{
    const QRectF bounds = boundingRect();
    // With no sub-items the name may use the whole box; otherwise it must stay inside the strip to
    // their left.
    const qreal rightEdge = subItemsAreFiltered() ? bounds.left() + bounds.width() :
        bounds.left() + MemoryDiagram::LABEL_STRIP;
    placeNameLabels(rightEdge, true, getNameLabel()->boundingRect().height() / 2 + 1);

    QGraphicsTextItem* firstLabel = firstAddressLabel();
    QGraphicsTextItem* lastLabel = lastAddressLabel();
    firstLabel->setPos(bounds.left(), bounds.top());
    lastLabel->setPos(bounds.left(), bounds.top() + bounds.height() - lastLabel->boundingRect().height());
    hideCrowdedLastAddressLabel();
}

void MemoryMapGraphicsItem::condenseItemAndChildItems(ItemList)
{
    // A map with connections is condensed through them by the address space at their other end.
    if (isCompressed() || !getMemoryConnections().isEmpty())
    {
        return;
    }

    // A height of 0 leaves the box as it is and not marked as compressed, so a later call tries
    // again.
    const quint64 newHeight = setCondensedSubItemPositions(getMinimumSubItemHeight());
    if (newHeight != 0)
    {
        changeHeight(qreal(newHeight));
        setCompressed(true);
    }
}

int MemoryMapGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 30;
}

// The rectangle stays centred on the item's own origin, so the item moves right by half the change
// to hold its left edge. Widening 250 by 100 turns -125..125 into -175..175 and shifts x by 50,
// and the left edge is still at the old x - 125.
void MemoryMapGraphicsItem::changeWidth(qreal widthChange)
{
    const QRectF bounds = boundingRect();
    // The bounding rectangle is taken as one unit larger than the rectangle itself. Without the
    // subtraction the box would grow by one at every call.
    const qreal width = bounds.width() + widthChange - 1;
    setRect(-width / 2, 0, width, bounds.height() - 1);
    setLabelPositions();
    setX(x() + widthChange / 2);

    if (MemoryExtensionGraphicsItem* extension = getExtensionItem())
    {
        // Uses the bounding rectangle after the resize above, so the extension stays attached to
        // the bottom edge with the same width as the map.
        extension->setRect(-width / 2, boundingRect().bottom() - 1, width, extension->boundingRect().height() - 1);
    }

    if (subItemsAreFiltered())
    {
        return;
    }
    const SubItemMap subItems = getSubMemoryItems();
    for (MemoryDesignerChildGraphicsItem* subItem : subItems)
    {
        // The map's origin has moved right by half the change, so the children go back by the same
        // amount to stay where they were in the scene.
        subItem->moveBy(-widthChange / 2, 0);
        if (!filterAddressBlocks_)
        {
            if (auto* block = dynamic_cast<AddressBlockGraphicsItem*>(subItem))
            {
                block->changeWidth(widthChange);
            }
        }
        else if (!filterRegisters_)
        {
            if (auto* registerItem = dynamic_cast<RegisterGraphicsItem*>(subItem))
            {
                registerItem->changeWidth(widthChange);
            }
        }
    }
}

// Takes the largest need among the sub-items. The result starts at 0, so it never asks for a
// narrower box.
qreal MemoryMapGraphicsItem::getMaximumNeededChangeInFieldWidth() const
{
    qreal needed = 0;
    if (filterFields_ || subItemsAreFiltered())
    {
        return needed;
    }
    const SubItemMap subItems = getSubMemoryItems();
    for (MemoryDesignerChildGraphicsItem* subItem : subItems)
    {
        if (auto* block = dynamic_cast<AddressBlockGraphicsItem*>(subItem))
        {
            needed = qMax(needed, block->getMaximumNeededChangeInFieldWidth());
        }
        else if (auto* registerItem = dynamic_cast<RegisterGraphicsItem*>(subItem))
        {
            needed = qMax(needed, registerItem->getMaximumNeededChangeInFieldWidth());
        }
    }
    return needed;
}

void MemoryMapGraphicsItem::createFieldOverlapItems()
{
    if (subItemsAreFiltered())
    {
        return;
    }
    const SubItemMap subItems = getSubMemoryItems();
    for (MemoryDesignerChildGraphicsItem* subItem : subItems)
    {
        if (auto* block = dynamic_cast<AddressBlockGraphicsItem*>(subItem))
        {
            block->createFieldOverlapItems();
        }
        else if (auto* registerItem = dynamic_cast<RegisterGraphicsItem*>(subItem))
        {
            registerItem->createFieldOverlapItems();
        }
    }
}

// The minimum is half as large again when the map holds a single sub-item that itself holds a
// single one. Condensing uses this as the least height of a sub-item.
int MemoryMapGraphicsItem::getMinimumSubItemHeight() const
{
    const SubItemMap subItems = getSubMemoryItems();
    if (subItems.size() == 1)
    {
        auto* onlyLayout = dynamic_cast<SubMemoryLayout*>(subItems.first());
        if (onlyLayout && onlyLayout->getSubMemoryItems().size() == 1)
        {
            return int(MemoryDiagram::MINIMUM_SUB_ITEM_HEIGHT * 1.5);
        }
    }
    return int(MemoryDiagram::MINIMUM_SUB_ITEM_HEIGHT);
}

// Returns null when both blocks and registers are filtered, so callers must allow for that.
MemoryDesignerChildGraphicsItem* MemoryMapGraphicsItem::createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
    bool isEmpty)
{
    QVector<QString> chain = getIdentifierChain();
    chain.append(QStringLiteral("Default"));

    MemoryDesignerChildGraphicsItem* created = nullptr;
    if (!filterAddressBlocks_)
    {
        created = new AddressBlockGraphicsItem(subMemoryItem, chain, isEmpty, filterRegisters_, filterFields_,
            subItemWidth_, getContainingInstance(), this);
    }
    else if (!filterRegisters_)
    {
        created = new RegisterGraphicsItem(subMemoryItem, isEmpty, subItemWidth_, chain, filterFields_,
            getContainingInstance(), this);
        // The block can be looked up only now, because the shown addresses are read from the
        // created register. The chain then becomes the map's chain, "Default", block name,
        // register name; a register outside every block keeps the shorter one.
        const QString blockName =
            getContainingBlockName(created->getShownFirstAddress(), created->getShownLastAddress());
        if (!blockName.isEmpty())
        {
            created->setIdentifierChain(chain << blockName << subMemoryItem->getName());
        }
    }

    if (created)
    {
        // Forwards the child's request as the map's own signal, so listeners need to connect only
        // to the map.
        connect(created, &MemoryDesignerGraphicsItem::openComponentDocument, this,
            &MemoryDesignerGraphicsItem::openComponentDocument, Qt::UniqueConnection);
    }
    return created;
}

// Fills a gap between sub-items with a placeholder of the kind the view shows. Both ends are
// inclusive: 272 to 511 gives a range of 240.
MemoryDesignerChildGraphicsItem* MemoryMapGraphicsItem::createEmptySubItem(quint64 beginAddress, quint64 rangeEnd)
{
    if (isRegisterView())
    {
        return createNewSubItem(RegisterGraphicsItem::createFillerItem(beginAddress, rangeEnd, addressUnitBits_), true);
    }
    QSharedPointer<MemoryItem> emptyItem(new MemoryItem(QStringLiteral("Reserved"), QStringLiteral("addressBlock")));
    emptyItem->setRange(QString::number(rangeEnd - beginAddress + 1));
    emptyItem->setAddress(QString::number(beginAddress));
    emptyItem->setAddressUnitBits(addressUnitBits_);
    return createNewSubItem(emptyItem, true);
}

void MemoryMapGraphicsItem::setupMapSubItems(qreal positionX, QSharedPointer<MemoryItem> mapItem)
{
    if (!isRegisterView())
    {
        setupSubItems(positionX, QStringLiteral("addressBlock"), mapItem);
        return;
    }

    // The base class was told to filter sub-items because the blocks are hidden, but here the
    // registers take their place.
    setFilterSubItems(false);
    // A temporary item stands in for the map with the registers of all blocks as direct children.
    // It shares the register items instead of copying them.
    QSharedPointer<MemoryItem> registers(new MemoryItem(mapItem->getName(), mapItem->getType()));
    registers->setAddressUnitBits(mapItem->getAddressUnitBits());
    for (const QSharedPointer<MemoryItem>& block : mapItem->getChildItems())
    {
        if (!isAddressBlock(block))
        {
            continue;
        }
        const quint64 address = block->getAddress().toULongLong();
        // The ranges must be complete before setupSubItems runs, since createNewSubItem searches
        // them for each register's block name.
        blockRanges_.append({block->getName(), address,
            address + (MemoryDiagram::rowCount(block->getRange().toULongLong()) - 1)});
        for (const QSharedPointer<MemoryItem>& registerItem : block->getChildItems())
        {
            registers->addChildItem(registerItem);
        }
    }
    setupSubItems(positionX, QStringLiteral("register"), registers);
}

// Both ends must lie in the same block: with a block at 256 to 271, a register at 268 to 275 gets
// no name. Where blocks overlap, the first in the map's order wins.
QString MemoryMapGraphicsItem::getContainingBlockName(quint64 firstAddress, quint64 lastAddress) const
{
    for (const BlockRange& range : blockRanges_)
    {
        if (range.firstAddress <= firstAddress && firstAddress <= range.lastAddress &&
            range.firstAddress <= lastAddress && lastAddress <= range.lastAddress)
        {
            return range.name;
        }
    }
    return QString();
}

bool MemoryMapGraphicsItem::isRegisterView() const
{
    return filterAddressBlocks_ && !filterRegisters_;
}
