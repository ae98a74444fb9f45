#pragma once

#include "ComponentEditorItem.h"

#include <componenteditor/memoryMaps/ArrayDrawingBudget.h>

class ComponentEditorBusInterfacesItem;

// The invisible root of the navigation tree; its children are the top-level rows.
class ComponentEditorRootItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorRootItem(LibraryInterface* libHandler, QSharedPointer<Component> component, QObject* parent);
    ~ComponentEditorRootItem() override = default;

    QString text() const override;
    QString getTooltip() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

    void addChildItem(QSharedPointer<ComponentEditorItem> child);

    // The row of the bus interface of that name; null without one.
    QSharedPointer<ComponentEditorItem> getBusInterfaceItem(const QString& interfaceName) const;

    // What the register arrays of every drawing of the tree share: a new tree starts with all of
    // it.
    ArrayDrawingBudget& arrayDrawingBudget() { return arrayDrawingBudget_; }

public slots:
    // The ports page has appended a bus interface: it gets a row, drawn highlighted.
    void onInterfaceAdded();

private:
    ComponentEditorBusInterfacesItem* busInterfacesItem() const;

    ArrayDrawingBudget arrayDrawingBudget_;
};
