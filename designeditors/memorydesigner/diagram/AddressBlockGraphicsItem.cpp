/*
 * Draws one address block as a labelled box and, unless registers are filtered, works through the
 * register items laid out inside it. The constructor sets colours and labels and then starts the
 * layout, for which the two create methods build real registers and fillers. Field width changes,
 * the width fields still need and the making of overlap markers are passed down from here to the
 * registers.
 */
#include "AddressBlockGraphicsItem.h"

#include "MemoryMapGraphicsItem.h"
#include "RegisterGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

AddressBlockGraphicsItem::AddressBlockGraphicsItem(QSharedPointer<MemoryItem> blockItem,
    const QVector<QString>& identifierChain, bool isEmpty, bool filterRegisters, bool filterFields,
    qreal blockWidth, QSharedPointer<ConnectivityInstance> containingInstance, MemoryMapGraphicsItem* memoryMapItem) :
    MemoryDesignerChildGraphicsItem(blockItem, QStringLiteral("Address Block"), blockItem->getAddress().toULongLong(),
        blockItem->getRange().toULongLong(), blockWidth, identifierChain, containingInstance, memoryMapItem),
    SubMemoryLayout(blockItem, QStringLiteral("register"), filterRegisters, this),
    addressUnitBits_(blockItem->getAddressUnitBits()),
    filterFields_(filterFields)
{
    setColors(UiColors::ADDRESS_BLOCK, isEmpty);
    setLabelPositions();
    // Runs in the constructor body because by now filterFields_ and addressUnitBits_ are set and
    // virtual calls reach this class's create methods, which read both.
    setupSubItems(MemoryDiagram::SUB_ITEM_INDENT - 1, QStringLiteral("register"), blockItem);
}

void AddressBlockGraphicsItem::changeAddressRange(quint64 offset)
{
    MemoryDesignerChildGraphicsItem::changeAddressRange(offset);
    changeChildItemRanges(offset);
}

void AddressBlockGraphicsItem::setLabelPositions()
{
    // Registers leave only a strip of LABEL_STRIP free at the left, so the labels end there; with
    // registers filtered they may run to the right edge.
    const QRectF bounds = boundingRect();
    placeNameAndRangeLabels(subItemsAreFiltered() ? bounds.left() + bounds.width() :
                                                    bounds.left() + MemoryDiagram::LABEL_STRIP);
}

qreal AddressBlockGraphicsItem::getItemWidth() const
{
    const qreal width = boundingRect().width();
    const SubItemMap subItems = getSubMemoryItems();
    // The first register stands for all, as createNewSubItem gives each the same starting width.
    // An empty map has to be caught before first() is called.
    if (subItemsAreFiltered() || subItems.isEmpty())
    {
        return width;
    }
    return width - subItems.first()->boundingRect().width();
}

int AddressBlockGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 30;
}

void AddressBlockGraphicsItem::changeWidth(qreal widthChange)
{
    if (subItemsAreFiltered())
    {
        return;
    }
    const SubItemMap subItems = getSubMemoryItems();
    for (MemoryDesignerChildGraphicsItem* subItem : subItems)
    {
        if (auto* registerItem = dynamic_cast<RegisterGraphicsItem*>(subItem))
        {
            registerItem->changeWidth(widthChange);
        }
    }
}

qreal AddressBlockGraphicsItem::getMaximumNeededChangeInFieldWidth() const
{
    // Starting from 0 keeps the result from going negative: registers needing -4, 3 and 7 give 7,
    // and a block whose fields all fit gives 0.
    qreal needed = 0;
    if (filterFields_)
    {
        return needed;
    }
    const SubItemMap subItems = getSubMemoryItems();
    for (MemoryDesignerChildGraphicsItem* subItem : subItems)
    {
        if (auto* registerItem = dynamic_cast<RegisterGraphicsItem*>(subItem))
        {
            needed = qMax(needed, registerItem->getMaximumNeededChangeInFieldWidth());
        }
    }
    return needed;
}

void AddressBlockGraphicsItem::createFieldOverlapItems()
{
    if (subItemsAreFiltered())
    {
        return;
    }
    const SubItemMap subItems = getSubMemoryItems();
    for (MemoryDesignerChildGraphicsItem* subItem : subItems)
    {
        if (auto* registerItem = dynamic_cast<RegisterGraphicsItem*>(subItem))
        {
            registerItem->createFieldOverlapItems();
        }
    }
}

MemoryDesignerChildGraphicsItem* AddressBlockGraphicsItem::createNewSubItem(
    QSharedPointer<MemoryItem> subMemoryItem, bool isEmpty)
{
    const qreal registerWidth =
        qreal(MemoryDiagram::wholeNumber(boundingRect().width() - MemoryDiagram::LABEL_STRIP + 1));
    auto* created = new RegisterGraphicsItem(subMemoryItem, isEmpty, registerWidth, getIdentifierChain(),
        filterFields_, getContainingInstance(), this);
    // Relays the register's request as the block's own signal, so a listener needs to know only
    // the outer item. UniqueConnection refuses a second identical link, which would emit twice.
    connect(created, &MemoryDesignerGraphicsItem::openComponentDocument, this,
        &MemoryDesignerGraphicsItem::openComponentDocument, Qt::UniqueConnection);
    return created;
}

MemoryDesignerChildGraphicsItem* AddressBlockGraphicsItem::createEmptySubItem(quint64 beginAddress,
    quint64 rangeEnd)
{
    return createNewSubItem(RegisterGraphicsItem::createFillerItem(beginAddress, rangeEnd, addressUnitBits_), true);
}
