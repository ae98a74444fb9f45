#pragma once

#include "ComponentEditorItem.h"

class InstantiationsValidator;

// A group of instantiations of one kind, one row per instantiation. The group's page adds and
// removes the instantiations, and the rows follow.
class InstantiationGroupItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ~InstantiationGroupItem() override = default;

    ItemEditor* editor() override;
    void createChildItem(int index) override;

    // The "Instantiations" page reaches the rows of this group as well.
    using ComponentEditorItem::onAddChild;
    using ComponentEditorItem::onRemoveChild;

protected:
    InstantiationGroupItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
        ComponentEditorItem* parent);

    // A row for each instantiation; called by the kind's constructor once its members are set.
    void createRows();

    virtual int instantiationCount() const = 0;
    // The row of an instantiation that exists.
    virtual QSharedPointer<ComponentEditorItem> makeRow(int index) = 0;
    virtual ItemEditor* createPage() = 0;

    QSharedPointer<InstantiationsValidator> validator_;

private:
    QSharedPointer<ComponentEditorItem> makeChild(int index);
};
