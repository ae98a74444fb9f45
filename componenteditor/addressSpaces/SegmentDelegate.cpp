/*
 * Tells the base delegate which segment columns hold expressions and which one the description.
 */
#include "SegmentDelegate.h"

#include "SegmentsModel.h"

SegmentDelegate::SegmentDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent)
{
}

int SegmentDelegate::descriptionColumn() const
{
    return SegmentsModel::DESCRIPTION;
}

bool SegmentDelegate::columnAcceptsExpression(int column) const
{
    // SegmentsModel has its own list of these three columns; change both together.
    return column == SegmentsModel::OFFSET || column == SegmentsModel::RANGE || column == SegmentsModel::IS_PRESENT;
}
