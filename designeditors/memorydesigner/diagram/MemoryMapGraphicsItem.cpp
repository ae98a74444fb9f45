#include "MemoryMapGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QBrush>
#include <QGraphicsTextItem>

namespace
{
// The range that the map's address blocks cover; 0 to 0 without blocks.
QPair<quint64, quint64> blockRange(const QSharedPointer<MemoryItem>& mapItem)
{
    bool found = false;
    quint64 first = 0;
    quint64 last = 0;
    for (const QSharedPointer<MemoryItem>& child : mapItem->getChildItems())
    {
        if (child->getType().compare(QLatin1String("addressBlock"), Qt::CaseInsensitive) != 0)
        {
            continue;
        }
        const quint64 address = child->getAddress().toULongLong();
        const quint64 blockLast = address + (MemoryDiagram::rowCount(child->getRange().toULongLong()) - 1);
        first = found ? qMin(first, address) : address;
        last = found ? qMax(last, blockLast) : blockLast;
        found = true;
    }
    return qMakePair(first, last);
}

qreal mapWidth(bool filterAddressBlocks, bool filterRegisters, bool filterFields)
{
    if (filterRegisters || (filterAddressBlocks && filterFields))
    {
        return 250;
    }
    if (filterFields)
    {
        return 405;
    }
    if (filterAddressBlocks)
    {
        return 1144;
    }
    return 1280;
}
}

MemoryMapGraphicsItem::MemoryMapGraphicsItem(QSharedPointer<MemoryItem> memoryItem,
    const QVector<QString>& identifierChain, bool filterAddressBlocks, bool filterRegisters, bool filterFields,
    QSharedPointer<ConnectivityInstance> containingInstance, QGraphicsItem* parent) :
    MainMemoryGraphicsItem(memoryItem, containingInstance, QStringLiteral("addressBlock"), filterAddressBlocks,
        identifierChain, parent)
{
    const QPair<quint64, quint64> range = blockRange(memoryItem);
    setBrush(QBrush(UiColors::MEMORY_MAP, Qt::SolidPattern));

    const qreal width = mapWidth(filterAddressBlocks, filterRegisters, filterFields);
    setRect(-width / 2, 0, width, (qreal(range.second - range.first) + 1) * MemoryDiagram::ADDRESS_HEIGHT);

    setupLabels(range.first, range.second);
    firstAddress_ = range.first;
    lastAddress_ = range.second;
    setupToolTip(QStringLiteral("Memory Map"));
    setLabelPositions();
}

void MemoryMapGraphicsItem::setLabelPositions()
{
    const QRectF bounds = boundingRect();
    QGraphicsTextItem* nameLabel = getNameLabel();
    QGraphicsTextItem* instanceLabel = getInstanceNameLabel();
    const qreal nameHeight = nameLabel->boundingRect().height();
    const qreal y = bounds.height() / 2 - 0.75 * nameHeight;
    const qreal rightEdge = subItemsAreFiltered() ? bounds.left() + bounds.width() : bounds.left() + 135;

    nameLabel->setPos(rightEdge - nameLabel->boundingRect().width(), y);
    instanceLabel->setPos(rightEdge - instanceLabel->boundingRect().width(), y + nameHeight / 2 + 1);
    fitLabel(nameLabel);
    fitLabel(instanceLabel);

    QGraphicsTextItem* firstLabel = getFirstAddressLabel();
    QGraphicsTextItem* lastLabel = getLastAddressLabel();
    firstLabel->setPos(bounds.left(), bounds.top());
    lastLabel->setPos(bounds.left(), bounds.top() + bounds.height() - lastLabel->boundingRect().height());
}

void MemoryMapGraphicsItem::condenseItemAndChildItems(ItemList)
{
}

int MemoryMapGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 30;
}

MemoryDesignerChildGraphicsItem* MemoryMapGraphicsItem::createNewSubItem(QSharedPointer<MemoryItem>,
    bool)
{
    return nullptr;
}

MemoryDesignerChildGraphicsItem* MemoryMapGraphicsItem::createEmptySubItem(quint64,
    quint64)
{
    return nullptr;
}
