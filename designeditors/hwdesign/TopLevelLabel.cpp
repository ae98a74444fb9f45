#include "TopLevelLabel.h"

#include <QGraphicsTextItem>
#include <QPointF>
#include <QVector2D>
#include <QtMath>

void positionTopLevelLabel(QGraphicsTextItem* label, const QVector2D& direction)
{
    const qreal width = label->boundingRect().width();
    label->setPos(0, direction.x() < 0 ? 7.5 - width / 2 : 7.5 + width / 2);
}

QPointF roundTopLevelPosition(const QPointF& position)
{
    return QPointF(qRound(position.x() / 10.0) * 10.0, qRound(position.y() / 10.0) * 10.0);
}
