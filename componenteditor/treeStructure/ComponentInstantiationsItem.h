#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class InstantiationsValidator;

// The "Component instantiations" group, one row per component instantiation.
class ComponentInstantiationsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentInstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~ComponentInstantiationsItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;
    void createChildItem(int index) override;

    // The "Instantiations" page reaches the rows of this group as well.
    using ComponentEditorItem::onAddChild;
    using ComponentEditorItem::onRemoveChild;

private:
    QSharedPointer<ComponentEditorItem> makeChild(int index);

    QSharedPointer<InstantiationsValidator> validator_;
    QSharedPointer<ExpressionParser> expressionParser_;
};
