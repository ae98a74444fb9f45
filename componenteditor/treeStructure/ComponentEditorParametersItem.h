/*
 * Declares the parameters' row, which replaces the base rule for validity because the parameters
 * have no rows of their own.
 */
#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class ParameterValidator2014;

// The "Parameters" row: the component's own parameters.
class ComponentEditorParametersItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorParametersItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ExpressionFormatter> expressionFormatter, ComponentEditorItem* parent);
    ~ComponentEditorParametersItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    // Kept beyond construction because the page, made later, needs it as well as the validator.
    QSharedPointer<ExpressionParser> expressionParser_;
    // One validator serves both isValid() and the page, so the row and the page apply the same
    // rules to a parameter.
    QSharedPointer<ParameterValidator2014> validator_;
};
