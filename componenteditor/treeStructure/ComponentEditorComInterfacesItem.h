#pragma once

#include "ComponentEditorItem.h"

// The "COM interfaces" row with one row per COM interface.
class ComponentEditorComInterfacesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorComInterfacesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorComInterfacesItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;
    void createChildItem(int index) override;
};
