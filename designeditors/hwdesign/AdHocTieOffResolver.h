#pragma once

#include <docmodel/common/ValueFormatter.h>

#include <QSharedPointer>
#include <QString>

class AdHocItem;
class Component;
class ComponentParameterFinder;
class ExpressionFormatter;
class ExpressionParser;

// Turns the tie-off text of a port ("default", "open" or an expression) into the value its
// tie-off label shows.
class AdHocTieOffResolver
{
public:
    AdHocTieOffResolver();

    void setComponent(QSharedPointer<Component> component);
    QString parseExpression(const QString& text) const;
    QString resolveTieOffValue(const QString& tieOff, const QString& portName,
        QSharedPointer<Component> component) const;
    void applyTieOff(const QString& tieOff, AdHocItem* port);

private:
    QSharedPointer<ComponentParameterFinder> finder_;
    QSharedPointer<ExpressionParser> parser_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    ValueFormatter valueFormatter_;
};
