#pragma once

#include "ComponentEditorItem.h"

class ApiInterface;

// One API interface; red also when its API definition is missing from the library.
class ComponentEditorAPIInterfaceItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorAPIInterfaceItem(QSharedPointer<ApiInterface> apiInterface, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorAPIInterfaceItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<ApiInterface> apiInterface_;
};
