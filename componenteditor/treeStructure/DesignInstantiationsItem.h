/*
 * Lets the generic group work on design instantiations by overriding its count, row and page
 * hooks, so that row insertion and page wiring stay in InstantiationGroupItem.
 */
#pragma once

#include "InstantiationGroupItem.h"

// The "Design instantiations" group, one row per design instantiation.
class DesignInstantiationsItem : public InstantiationGroupItem
{
    Q_OBJECT

public:
    // The validator is handed on to the rows and to the page.
    DesignInstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
        ComponentEditorItem* parent);
    ~DesignInstantiationsItem() override = default;

    QString getTooltip() const override;
    QString text() const override;

protected:
    int instantiationCount() const override;
    QSharedPointer<ComponentEditorItem> makeRow(int index) override;
    ItemEditor* createPage() override;
};
