#pragma once

#include "ComponentEditorItem.h"

// The "General" row: always bold, always valid; its page is made when the tree is built.
class ComponentEditorGeneralItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorGeneralItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorGeneralItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;
};
