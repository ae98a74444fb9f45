/*
 * Sizes, labels and colours a box whose origin is the middle of its top edge. The constructor
 * fixes the height and the shown address range, setColors() fills the box, and
 * placeNameAndRangeLabels() measures the label texts, so it needs them set beforehand.
 */
#include "MemoryDesignerChildGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QBrush>
#include <QGraphicsTextItem>

MemoryDesignerChildGraphicsItem::MemoryDesignerChildGraphicsItem(QSharedPointer<MemoryItem> subMemoryItem,
    const QString& identifier, quint64 baseAddress, quint64 range, qreal width,
    const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> containingInstance,
    QGraphicsItem* parent, const QFont* nameFont) :
    MemoryDesignerGraphicsItem(subMemoryItem->getName(), subMemoryItem->getDisplayName(), identifierChain,
        containingInstance, parent, nameFont)
{
    const quint64 rows = MemoryDiagram::rowCount(range);
    if (rows == 1)
    {
        // Hidden before setupLabels() runs, which then holds the text back instead of laying it
        // out.
        firstAddressLabel()->hide();
    }

    setRect(-width / 2, 0, width, qreal(rows) * MemoryDiagram::ADDRESS_HEIGHT);

    // A field gets no range texts or tooltip here, and its first and last address stay 0.
    if (identifier != QLatin1String("Field"))
    {
        // Both ends count: base 0x100 with range 0x10 has 16 rows and ends at 0x10F.
        const quint64 last = MemoryDiagram::addClamped(baseAddress, rows - 1);
        setupLabels(baseAddress, last);
        firstAddress_ = baseAddress;
        lastAddress_ = last;
        setupToolTip(identifier);
    }
}

void MemoryDesignerChildGraphicsItem::setRangeLabelColor(QColor color)
{
    setRangeLabelTextColor(color);
}

void MemoryDesignerChildGraphicsItem::setColors(QColor itemColor, bool itemIsEmpty)
{
    QBrush brush(itemColor, Qt::SolidPattern);
    // The given colour is ignored for an empty item.
    if (itemIsEmpty)
    {
        brush.setColor(UiColors::NOT_APPLICABLE_FIELD);
        getNameLabel()->setDefaultTextColor(UiColors::EMPTY_MEMORY_TEXT);
        setRangeLabelColor(UiColors::EMPTY_MEMORY_TEXT);
    }
    setBrush(brush);
}

void MemoryDesignerChildGraphicsItem::placeNameAndRangeLabels(qreal rightEdge)
{
    const QRectF bounds = boundingRect();
    QGraphicsTextItem* nameLabel = getNameLabel();
    const QRectF nameBounds = nameLabel->boundingRect();
    nameLabel->setPos(rightEdge - nameBounds.width(), bounds.height() / 2 - nameBounds.height() / 2);

    QGraphicsTextItem* firstLabel = firstAddressLabel();
    QGraphicsTextItem* lastLabel = lastAddressLabel();
    firstLabel->setPos(bounds.left(), bounds.top());
    qreal lastY = bounds.top() + bounds.height() - lastLabel->boundingRect().height();
    if (!firstLabel->isVisibleTo(this))
    {
        lastY += 2;
    }
    lastLabel->setPos(bounds.left(), lastY);
    // Comes last because it compares the positions set above.
    hideCrowdedLastAddressLabel();
}
