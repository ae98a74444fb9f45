/*
 * Builds the boxes for the address spaces and memory maps of a connectivity graph and puts them
 * into their columns. createMemoryItems walks the instances and their memories and passes a memory
 * to the method for its type; an address space can lead on to a map of its own. The filter
 * settings are handed to a box when it is made, so a changed filter takes effect with the next
 * boxes. The map boxes are also kept in a list for the later step that marks overlapping fields.
 */
#include "MemoryGraphicsItemHandler.h"

#include "AddressSpaceGraphicsItem.h"
#include "MemoryColumn.h"
#include "MemoryMapGraphicsItem.h"

#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/MemoryGraph.h>
#include <designeditors/memorydesigner/MemoryItem.h>

namespace
{
const QString ADDRESS_SPACE_TYPE = QStringLiteral("addressSpace");
const QString MEMORY_MAP_TYPE = QStringLiteral("memoryMap");

// The type is compared without regard to case, so "MemoryMap" and "memoryMap" are the same. The
// item must not be null.
bool isType(QSharedPointer<MemoryItem> item, const QString& type)
{
    return item->getType().compare(type, Qt::CaseInsensitive) == 0;
}
}

void MemoryGraphicsItemHandler::setFilterAddressSpaceSegments(bool filter)
{
    filterSegments_ = filter;
}

bool MemoryGraphicsItemHandler::addressSpaceSegmentsAreFiltered() const
{
    return filterSegments_;
}

void MemoryGraphicsItemHandler::setFilterAddressBlocks(bool filter)
{
    filterAddressBlocks_ = filter;
}

bool MemoryGraphicsItemHandler::addressBlocksAreFiltered() const
{
    return filterAddressBlocks_;
}

void MemoryGraphicsItemHandler::setFilterAddressBlockRegisters(bool filter)
{
    filterRegisters_ = filter;
}

bool MemoryGraphicsItemHandler::addressBlockRegistersAreFiltered() const
{
    return filterRegisters_;
}

void MemoryGraphicsItemHandler::setFilterFields(bool filter)
{
    filterFields_ = filter;
}

bool MemoryGraphicsItemHandler::fieldsAreFiltered() const
{
    return filterFields_;
}

void MemoryGraphicsItemHandler::createMemoryItems(QSharedPointer<MemoryGraph> graph, MemoryColumn* spaceColumn,
    MemoryColumn* mapColumn)
{
    // Cleared before the graph is tested, so a null graph also leaves no boxes of an earlier run
    // in the list.
    memoryMapItems_.clear();
    if (!graph)
    {
        return;
    }

    const QVector<QString> spaceChain({QStringLiteral("Address spaces")});
    const QVector<QString> mapChain({QStringLiteral("Memory maps")});

    const QVector<QSharedPointer<ConnectivityInstance>> instances = graph->getInstances();
    for (const QSharedPointer<ConnectivityInstance>& instance : instances)
    {
        const QVector<QSharedPointer<MemoryItem>> memories = instance->getMemories();
        for (const QSharedPointer<MemoryItem>& memory : memories)
        {
            if (isType(memory, ADDRESS_SPACE_TYPE))
            {
                createAddressSpaceItem(memory, spaceChain, instance, spaceColumn, mapColumn);
            }
            else if (isType(memory, MEMORY_MAP_TYPE))
            {
                createMemoryMapItem(memory, mapChain, instance, mapColumn);
            }
        }
    }
}

// Makes the box of the space first, because a map inside the space takes its identifier chain from
// that box. A null space column ends the call before the children are looked at, so the map inside
// is left out too.
void MemoryGraphicsItemHandler::createAddressSpaceItem(QSharedPointer<MemoryItem> spaceItem,
    const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> instance,
    MemoryColumn* spaceColumn, MemoryColumn* mapColumn)
{
    if (spaceColumn == nullptr)
    {
        return;
    }

    auto* item = new AddressSpaceGraphicsItem(spaceItem, identifierChain, instance, filterSegments_, spaceColumn);
    spaceColumn->addItem(item);
    connect(item, &MemoryDesignerGraphicsItem::openComponentDocument, this,
        &MemoryGraphicsItemHandler::openComponentDocument, Qt::UniqueConnection);

    // The last child alone is tested for being a memory map, and last() needs a list that is not
    // empty.
    const QVector<QSharedPointer<MemoryItem>> children = spaceItem->getChildItems();
    if (!children.isEmpty() && isType(children.last(), MEMORY_MAP_TYPE))
    {
        createMemoryMapItem(children.last(), item->getIdentifierChain(), instance, mapColumn);
    }
}

// A null column makes no box and adds nothing to the list. This also covers an address space whose
// inner map is to be left out while the space itself is shown.
void MemoryGraphicsItemHandler::createMemoryMapItem(QSharedPointer<MemoryItem> mapItem,
    const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> instance, MemoryColumn* mapColumn)
{
    if (mapColumn == nullptr)
    {
        return;
    }

    auto* item = new MemoryMapGraphicsItem(mapItem, identifierChain, filterAddressBlocks_, filterRegisters_,
        filterFields_, instance, mapColumn);
    mapColumn->addItem(item);
    // The list holds plain pointers to boxes it does not delete, so forgetItems has to run when
    // the scene deletes them.
    memoryMapItems_.append(item);
    connect(item, &MemoryDesignerGraphicsItem::openComponentDocument, this,
        &MemoryGraphicsItemHandler::openComponentDocument, Qt::UniqueConnection);
}

void MemoryGraphicsItemHandler::createFieldOverlapItems()
{
    for (MemoryMapGraphicsItem* item : memoryMapItems_)
    {
        item->createFieldOverlapItems();
    }
}

QVector<MemoryMapGraphicsItem*> MemoryGraphicsItemHandler::getMemoryMapItems() const
{
    return memoryMapItems_;
}

void MemoryGraphicsItemHandler::forgetItems()
{
    memoryMapItems_.clear();
}
