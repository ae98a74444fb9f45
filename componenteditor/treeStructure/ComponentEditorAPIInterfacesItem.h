#pragma once

#include "ComponentEditorItem.h"

#include <QList>

class ApiInterface;

// The "API interfaces" row of a SW component, with one row per API interface. Its font follows
// the interfaces the component had when the tree was built.
class ComponentEditorAPIInterfacesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorAPIInterfacesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorAPIInterfacesItem() override = default;

    QFont getFont() const override;
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    QList<QSharedPointer<ApiInterface>> apiInterfaces_;
};
