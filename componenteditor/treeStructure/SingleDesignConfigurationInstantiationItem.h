/*
 * Narrows the generic instantiation row to design configuration instantiations by supplying the
 * validity check and the page.
 */
#pragma once

#include "InstantiationRowItem.h"

class DesignConfigurationInstantiation;

// One design configuration instantiation.
class SingleDesignConfigurationInstantiationItem : public InstantiationRowItem
{
    Q_OBJECT

public:
    SingleDesignConfigurationInstantiationItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<DesignConfigurationInstantiation> instantiation,
        QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent);
    ~SingleDesignConfigurationInstantiationItem() override = default;

    bool isValid() const override;

protected:
    // Reached through the base's editor(), and only while the row has no page.
    ItemEditor* createPage() override;

private:
    // The same object the base names the row after.
    QSharedPointer<DesignConfigurationInstantiation> instantiation_;
};
