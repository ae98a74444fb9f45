#include "FieldOverlapItem.h"

#include "FieldGraphicsItem.h"
#include "MemoryDiagram.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>

FieldOverlapItem::FieldOverlapItem(FieldGraphicsItem* field, QGraphicsScene* scene, QBrush brush, QFont font) :
    QGraphicsRectItem(),
    nameLabel_(new QGraphicsTextItem(this)),
    bitRangeLabel_(new QGraphicsTextItem(this)),
    shownName_(field->getDisplayName().isEmpty() ? field->getName() : field->getDisplayName())
{
    nameLabel_->setFont(font);
    bitRangeLabel_->setFont(font);
    nameLabel_->setPlainText(shownName_);
    bitRangeLabel_->setPlainText(field->getBitRangeText());

    const QRectF fieldBounds = field->boundingRect();
    const qreal penWidth = field->pen().widthF();
    const qreal width = fieldBounds.width() - penWidth;
    // The bounding rectangle includes the pen, which is taken off so that the marker does not come
    // out larger than its field. The item has no parent, hence the scene position.
    setRect(-width / 2, 0, width, fieldBounds.height() - penWidth);
    setPos(field->scenePos());
    setBrush(brush);

    if (scene)
    {
        scene->addItem(this);
    }
    setLabelPositions();
    hide();
}

void FieldOverlapItem::setLabelPositions()
{
    MemoryDiagram::placeNameAndBitRange(nameLabel_, bitRangeLabel_, shownName_, boundingRect());
}

int FieldOverlapItem::type() const
{
    return QGraphicsItem::UserType + 30;
}

QGraphicsTextItem* FieldOverlapItem::getNameLabel() const
{
    return nameLabel_;
}

QGraphicsTextItem* FieldOverlapItem::getBitRangeLabel() const
{
    return bitRangeLabel_;
}
