/*
 * Supplies the hooks that InstantiationGroupItem calls to count the instantiations, build their
 * rows and create a page; the base keeps the rows in childItems_ and the page in editor_.
 */
#pragma once

#include "InstantiationGroupItem.h"

// The "Design configuration instantiations" group, one row per design configuration instantiation.
class DesignConfigurationInstantiationsItem : public InstantiationGroupItem
{
    Q_OBJECT

public:
    DesignConfigurationInstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
        ComponentEditorItem* parent);
    ~DesignConfigurationInstantiationsItem() override = default;

    QString getTooltip() const override;
    QString text() const override;

protected:
    int instantiationCount() const override;
    // The base's makeChild() has checked index against instantiationCount() before this is called.
    QSharedPointer<ComponentEditorItem> makeRow(int index) override;
    ItemEditor* createPage() override;
};
