#pragma once

#include "ExpressionFormatterFactory.h"

// Formatters over a component finder of the component, with no active view.
class ExpressionFormatterFactoryImplementation : public ExpressionFormatterFactory
{
public:
    ExpressionFormatter* makeExpressionFormatter(QSharedPointer<const Component> component) override;
};
