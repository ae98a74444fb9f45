#include "AddressSpaceGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QBrush>
#include <QGraphicsTextItem>

AddressSpaceGraphicsItem::AddressSpaceGraphicsItem(QSharedPointer<MemoryItem> memoryItem,
    const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> containingInstance,
    bool filterSegments, QGraphicsItem* parent) :
    MainMemoryGraphicsItem(memoryItem, containingInstance, QStringLiteral("segment"), filterSegments,
        identifierChain, parent)
{
    setBrush(QBrush(UiColors::ADDRESS_SEGMENT, Qt::SolidPattern));

    const quint64 rows = MemoryDiagram::rowCount(memoryItem->getRange().toULongLong());
    setRect(-125.5, 0, 251, qreal(rows) * MemoryDiagram::ADDRESS_HEIGHT);

    setupLabels(0, rows - 1);
    firstAddress_ = 0;
    lastAddress_ = rows - 1;
    setupToolTip(QStringLiteral("Address Space"));
    setLabelPositions();
}

void AddressSpaceGraphicsItem::setLabelPositions()
{
    const QRectF bounds = boundingRect();
    QGraphicsTextItem* nameLabel = getNameLabel();
    const qreal nameHeight = nameLabel->boundingRect().height();
    const qreal y = bounds.height() / 2 - 0.75 * nameHeight;
    const qreal x = subItemsAreFiltered() ? bounds.left() : 0;

    nameLabel->setPos(x, y);
    getInstanceNameLabel()->setPos(x, y + nameHeight / 2);
    fitLabel(nameLabel);
    fitLabel(getInstanceNameLabel());

    QGraphicsTextItem* firstLabel = getFirstAddressLabel();
    QGraphicsTextItem* lastLabel = getLastAddressLabel();
    firstLabel->setPos(bounds.left() + bounds.width() - firstLabel->boundingRect().width(), bounds.top());
    lastLabel->setPos(bounds.left() + bounds.width() - lastLabel->boundingRect().width(),
        bounds.top() + bounds.height() - lastLabel->boundingRect().height());
}

void AddressSpaceGraphicsItem::condenseItemAndChildItems(ItemList)
{
}

int AddressSpaceGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 31;
}

MemoryDesignerChildGraphicsItem* AddressSpaceGraphicsItem::createNewSubItem(QSharedPointer<MemoryItem>,
    bool)
{
    return nullptr;
}

MemoryDesignerChildGraphicsItem* AddressSpaceGraphicsItem::createEmptySubItem(quint64,
    quint64)
{
    return nullptr;
}
