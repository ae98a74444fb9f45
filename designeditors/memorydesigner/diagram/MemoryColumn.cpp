#include "MemoryColumn.h"

#include <docmodel/designconfiguration/ColumnDesc.h>

MemoryColumn::MemoryColumn(QSharedPointer<ColumnDesc> description, QGraphicsItem* parent) :
    QGraphicsRectItem(parent),
    description_(description)
{
    const qreal width = description_ ? qreal(description_->getWidth()) : 0;
    setRect(0, 0, width, 0);
}

int MemoryColumn::type() const
{
    return QGraphicsItem::UserType + 12;
}

QSharedPointer<ColumnDesc> MemoryColumn::getColumnDesc() const
{
    return description_;
}

void MemoryColumn::addItem(QGraphicsItem* item, bool)
{
    item->setParentItem(this);
}

void MemoryColumn::removeItem(QGraphicsItem* item)
{
    item->setParentItem(nullptr);
}

void MemoryColumn::onMoveItem(QGraphicsItem*)
{
}

void MemoryColumn::onReleaseItem(QGraphicsItem*)
{
}

void MemoryColumn::updateItemPositions()
{
}

QPointF MemoryColumn::mapStackToScene(const QPointF& pos) const
{
    return mapToScene(pos);
}

QPointF MemoryColumn::mapStackFromScene(const QPointF& pos) const
{
    return mapFromScene(pos);
}

bool MemoryColumn::isItemAllowed(QGraphicsItem*) const
{
    return true;
}

ColumnTypes::ColumnContentType MemoryColumn::getContentType() const
{
    return description_ ? description_->getContentType() : ColumnTypes::IO;
}
