/*
 * Builds each formatter over a new component finder, which the formatter keeps alive through a
 * shared pointer.
 */
#include "ExpressionFormatterFactoryImplementation.h"

#include "ComponentParameterFinder.h"
#include "ExpressionFormatter.h"

ExpressionFormatter* ExpressionFormatterFactoryImplementation::makeExpressionFormatter(
    QSharedPointer<const Component> component)
{
    return new ExpressionFormatter(QSharedPointer<ParameterFinder>(new ComponentParameterFinder(component)));
}
