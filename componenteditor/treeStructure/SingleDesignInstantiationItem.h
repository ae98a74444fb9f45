#pragma once

#include "ComponentEditorItem.h"

class DesignInstantiation;
class InstantiationsValidator;

// One design instantiation.
class SingleDesignInstantiationItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    SingleDesignInstantiationItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<DesignInstantiation> instantiation,
        QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent);
    ~SingleDesignInstantiationItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<DesignInstantiation> instantiation_;
    QSharedPointer<InstantiationsValidator> validator_;
};
