#include "TopLevelLabel.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPointF>
#include <QVector2D>
#include <QtMath>

void positionTopLevelLabel(QGraphicsTextItem* label, const QVector2D& direction)
{
    const qreal width = label->boundingRect().width();
    label->setPos(0, direction.x() < 0 ? 7.5 - width / 2 : 7.5 + width / 2);

    // Centred on an item near the scene's left edge, such as one in a left IO column, a long name
    // would reach past the edge, where no view shows it; it starts at the edge instead.
    const QGraphicsItem* item = label->parentItem();
    if (!item || !label->scene())
    {
        return;
    }
    const qreal overhang = label->scene()->sceneRect().left() - label->sceneBoundingRect().left();
    if (overhang > 0)
    {
        label->setPos(label->pos() + item->mapFromScene(QPointF(overhang, 0)) - item->mapFromScene(QPointF(0, 0)));
    }
}

QPointF roundTopLevelPosition(const QPointF& position)
{
    return QPointF(qRound(position.x() / 10.0) * 10.0, qRound(position.y() / 10.0) * 10.0);
}
