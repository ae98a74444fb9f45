/*
 * Paints the sections as QHeaderView does, then draws a grey line at the right edge of the value,
 * maximum and right array bound columns, the same columns after which ParameterDelegate draws its
 * line in the cells.
 */
#include "ParameterEditorHeaderView.h"

#include "ParametersModel.h"

#include <QPainter>

ParameterEditorHeaderView::ParameterEditorHeaderView(Qt::Orientation orientation, QWidget* parent) :
    QHeaderView(orientation, parent)
{
}

void ParameterEditorHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Undoes painter changes made by the base class, so the line below starts from the caller's
    // state.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();

    if (logicalIndex == maximumColumn() || logicalIndex == valueColumn() || logicalIndex == arrayRightColumn())
    {
        const QPen oldPen = painter->pen();
        painter->setPen(QPen(Qt::lightGray, 2));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->setPen(oldPen);
    }
}

int ParameterEditorHeaderView::valueColumn() const
{
    return ParametersModel::VALUE;
}

int ParameterEditorHeaderView::maximumColumn() const
{
    return ParametersModel::MAXIMUM;
}

int ParameterEditorHeaderView::arrayRightColumn() const
{
    return ParametersModel::ARRAY_RIGHT;
}
