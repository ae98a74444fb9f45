/*
 * Gives a design instantiation its tree row by overriding the two things that differ between the
 * kinds, validity and page.
 */
#pragma once

#include "InstantiationRowItem.h"

class DesignInstantiation;

// One design instantiation.
class SingleDesignInstantiationItem : public InstantiationRowItem
{
    Q_OBJECT

public:
    SingleDesignInstantiationItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<DesignInstantiation> instantiation,
        QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent);
    ~SingleDesignInstantiationItem() override = default;

    bool isValid() const override;

protected:
    ItemEditor* createPage() override;

private:
    // Passed to the validator and the page, which take the concrete type.
    QSharedPointer<DesignInstantiation> instantiation_;
};
