#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;

// The "Remap states" row; the remap state rows and pages come in a later version.
class RemapStatesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    RemapStatesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~RemapStatesItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<ExpressionParser> expressionParser_;
};
