/*
 * Declares the software properties' row, which adds no state of its own to the base item.
 */
#pragma once

#include "ComponentEditorItem.h"

// The "Software properties" row.
class ComponentEditorSWPropertiesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorSWPropertiesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorSWPropertiesItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    // Replaces the base rule, which asks child rows, as the properties have none.
    bool isValid() const override;
    ItemEditor* editor() override;
};
