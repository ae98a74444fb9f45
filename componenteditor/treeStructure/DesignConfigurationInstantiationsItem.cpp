/*
 * Supplies the row count, the rows and the editor page for the group of design configuration
 * instantiations, reading the component's list on each call so that row and list positions match.
 */
#include "DesignConfigurationInstantiationsItem.h"

#include "SingleDesignConfigurationInstantiationItem.h"

#include <componenteditor/instantiations/DesignConfigurationInstantiationsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>

DesignConfigurationInstantiationsItem::DesignConfigurationInstantiationsItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent) :
    InstantiationGroupItem(model, libHandler, component, validator, parent)
{
    // Called in this constructor because the overrides it depends on are not yet in effect while
    // the base class is being constructed.
    createRows();
}

QString DesignConfigurationInstantiationsItem::getTooltip() const
{
    return tr("Contains the design configuration instantiations of the component");
}

QString DesignConfigurationInstantiationsItem::text() const
{
    return tr("Design configuration instantiations");
}

int DesignConfigurationInstantiationsItem::instantiationCount() const
{
    return component_->getDesignConfigurationInstantiations()->size();
}

QSharedPointer<ComponentEditorItem> DesignConfigurationInstantiationsItem::makeRow(int index)
{
    // The index must be within the list. The row gets the group's own validator, the same one the
    // page uses, and this group as its parent item.
    return QSharedPointer<ComponentEditorItem>(new SingleDesignConfigurationInstantiationItem(model_, libHandler_, component_,
        component_->getDesignConfigurationInstantiations()->at(index), validator_, this));
}

ItemEditor* DesignConfigurationInstantiationsItem::createPage()
{
    return new DesignConfigurationInstantiationsEditor(component_, libHandler_, validator_);
}
