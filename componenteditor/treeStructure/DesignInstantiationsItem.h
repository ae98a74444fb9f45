#pragma once

#include "ComponentEditorItem.h"

class InstantiationsValidator;

// The "Design instantiations" group, one row per design instantiation.
class DesignInstantiationsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    DesignInstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
        ComponentEditorItem* parent);
    ~DesignInstantiationsItem() override = default;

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
};
