#pragma once

#include "ComponentEditorItem.h"

// The "System views" row, with one row per system view in the component's order.
class ComponentEditorSystemViewsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorSystemViewsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorSystemViewsItem() override = default;

    QFont getFont() const override;
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;
};
