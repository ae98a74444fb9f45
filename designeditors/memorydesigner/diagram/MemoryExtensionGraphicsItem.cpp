/*
 * Draws a dashed box without address labels in a given rectangle, stacked behind its parent. The
 * base class supplies the labels, so they are hidden both at construction and when the label
 * positions are set.
 */
#include "MemoryExtensionGraphicsItem.h"

#include "AddressSpaceGraphicsItem.h"
#include "MemoryMapGraphicsItem.h"

#include <common/UiColors.h>

#include <QBrush>
#include <QGraphicsTextItem>
#include <QPen>

MemoryExtensionGraphicsItem::MemoryExtensionGraphicsItem(qreal positionX, qreal positionY, qreal extensionWidth,
    qreal extensionHeight, QSharedPointer<ConnectivityInstance> containingInstance, QGraphicsItem* parent) :
    MemoryDesignerGraphicsItem(QString(), QString(), QVector<QString>(), containingInstance, parent)
{
    setRect(positionX, positionY, extensionWidth, extensionHeight);

    QPen dashed = pen();
    dashed.setStyle(Qt::DashLine);
    setPen(dashed);
    setBrush(QBrush(UiColors::NOT_APPLICABLE_FIELD, Qt::SolidPattern));

    firstAddressLabel()->hide();
    lastAddressLabel()->hide();
    // The flag paints the extension under its parent, and the low z value puts it under siblings
    // that are stacked the same way.
    setFlag(QGraphicsItem::ItemStacksBehindParent);
    setZValue(-10);
}

void MemoryExtensionGraphicsItem::setLabelPositions()
{
    firstAddressLabel()->hide();
    lastAddressLabel()->hide();
}

int MemoryExtensionGraphicsItem::type() const
{
    // Without a parent both casts give null, and the item's own type is returned.
    QGraphicsItem* parent = parentItem();
    if (dynamic_cast<AddressSpaceGraphicsItem*>(parent) || dynamic_cast<MemoryMapGraphicsItem*>(parent))
    {
        return parent->type();
    }
    return QGraphicsItem::UserType + 30;
}
