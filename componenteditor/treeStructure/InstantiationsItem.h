#pragma once

#include "ComponentEditorItem.h"

class ComponentInstantiationsItem;
class DesignConfigurationInstantiationsItem;
class DesignInstantiationsItem;
class ExpressionParser;
class InstantiationsValidator;

// The "Instantiations" row with its three groups: component, design configuration and design
// instantiations. Its page edits all three lists and keeps the groups' rows in step.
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
    QSharedPointer<InstantiationsValidator> validator_;
    QSharedPointer<ComponentInstantiationsItem> componentInstantiations_;
    QSharedPointer<DesignConfigurationInstantiationsItem> designConfigurationInstantiations_;
    QSharedPointer<DesignInstantiationsItem> designInstantiations_;
};
