#pragma once

#include "ComponentEditorItem.h"

class DesignConfigurationInstantiation;
class InstantiationsValidator;

// One design configuration instantiation.
class SingleDesignConfigurationInstantiationItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    SingleDesignConfigurationInstantiationItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<DesignConfigurationInstantiation> instantiation,
        QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent);
    ~SingleDesignConfigurationInstantiationItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<DesignConfigurationInstantiation> instantiation_;
    QSharedPointer<InstantiationsValidator> validator_;
};
