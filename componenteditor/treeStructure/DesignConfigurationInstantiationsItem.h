#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class InstantiationsValidator;

// The "Design configuration instantiations" group, one row per design configuration instantiation.
class DesignConfigurationInstantiationsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    DesignConfigurationInstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~DesignConfigurationInstantiationsItem() override = default;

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
