#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;

// The "Instantiations" row; its groups and pages come in a later version.
class InstantiationsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    InstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~InstantiationsItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<ExpressionParser> expressionParser_;
};
