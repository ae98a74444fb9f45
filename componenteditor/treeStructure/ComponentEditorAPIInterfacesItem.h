#pragma once

#include "ComponentEditorItem.h"

#include <QList>

class ApiInterface;

// The "API interfaces" row of a SW component; the interface rows and pages come in a later version.
class ComponentEditorAPIInterfacesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorAPIInterfacesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorAPIInterfacesItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    QList<QSharedPointer<ApiInterface>> apiInterfaces_;
};
