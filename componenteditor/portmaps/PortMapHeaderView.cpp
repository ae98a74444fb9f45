/*
 * Paints each section as usual, then adds a thick right-hand line after the requirement and invert
 * sections.
 */
#include "PortMapHeaderView.h"

#include "PortMapTreeModel.h"

#include <QPainter>

PortMapHeaderView::PortMapHeaderView(Qt::Orientation orientation, QWidget* parent) :
    QHeaderView(orientation, parent)
{
}

void PortMapHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Keeps whatever the base painting changes on the painter from reaching the line below.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();

    if (logicalIndex == PortMapTreeModel::REQUIREMENT || logicalIndex == PortMapTreeModel::INVERT)
    {
        painter->save();
        painter->setPen(QPen(Qt::lightGray, 2));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->restore();
    }
}
