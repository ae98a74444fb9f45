#pragma once

#include "ComponentEditorItem.h"

class ComInterface;

// One COM interface; it opens its COM definition.
class ComponentEditorComInterfaceItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorComInterfaceItem(QSharedPointer<ComInterface> comInterface, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorComInterfaceItem() override = default;

    QString text() const override;
    QString getTooltip() const override;
    // A reference to a definition missing from the library is invalid; no reference is judged by
    // the interface alone.
    bool isValid() const override;
    ItemEditor* editor() override;
    bool canBeOpened() const override;
    QList<QAction*> getActions() const override;

public slots:
    void openItem() override;

private:
    QSharedPointer<ComInterface> comInterface_;
    QAction* editAction_;
};
