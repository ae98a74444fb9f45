#pragma once

#include "ComponentEditorItem.h"

class SystemView;

// One system view. Its design opens only from the saved component, so a hierarchy reference that
// was changed but not saved is not opened.
class ComponentEditorSystemViewItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorSystemViewItem(QSharedPointer<SystemView> systemView, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent);
    ~ComponentEditorSystemViewItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;
    bool canBeOpened() const override;
    QList<QAction*> getActions() const override;

public slots:
    void openItem() override;

private:
    QSharedPointer<SystemView> systemView_;
    QAction* editAction_;
};
