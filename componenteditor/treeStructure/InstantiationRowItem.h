/*
 * Holds what single instantiation rows have in common and leaves the page to the derived class
 * through createPage(), which editor() calls while there is no page yet.
 */
#pragma once

#include "ComponentEditorItem.h"

class InstantiationsValidator;
class NameGroup;

// One instantiation's row under its group, named after the instantiation.
class InstantiationRowItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ~InstantiationRowItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

protected:
    InstantiationRowItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<NameGroup> instantiation,
        QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent);

    virtual ItemEditor* createPage() = 0;

    QSharedPointer<InstantiationsValidator> validator_;

private:
    // The same object as the derived class's instantiation_, seen as a NameGroup.
    QSharedPointer<NameGroup> names_;
};
