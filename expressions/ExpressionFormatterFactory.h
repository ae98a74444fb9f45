#pragma once

#include <QSharedPointer>

class Component;
class ExpressionFormatter;

// Makes one expression formatter per component, for parts that meet many components.
class ExpressionFormatterFactory
{
public:
    virtual ~ExpressionFormatterFactory();

    // A new formatter over the component's parameters; the caller owns it.
    virtual ExpressionFormatter* makeExpressionFormatter(QSharedPointer<const Component> component) = 0;
};
