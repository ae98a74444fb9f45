/*
 * Plugs design instantiations into the generic group: the constructor triggers the base's
 * createRows(), which counts through instantiationCount() and gets each row from makeRow(), both
 * asking the component for its list at every call.
 */
#include "DesignInstantiationsItem.h"

#include "SingleDesignInstantiationItem.h"

#include <componenteditor/instantiations/DesignInstantiationsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>

DesignInstantiationsItem::DesignInstantiationsItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent) :
    InstantiationGroupItem(model, libHandler, component, validator, parent)
{
    // Has to run here and not in the base constructor, where the virtual count and row hooks would
    // not yet dispatch to this class.
    createRows();
}

QString DesignInstantiationsItem::getTooltip() const
{
    return tr("Contains the design instantiations of the component");
}

QString DesignInstantiationsItem::text() const
{
    return tr("Design instantiations");
}

int DesignInstantiationsItem::instantiationCount() const
{
    return component_->getDesignInstantiations()->size();
}

QSharedPointer<ComponentEditorItem> DesignInstantiationsItem::makeRow(int index)
{
    // at() needs an index inside the list; makeChild() has checked it.
    return QSharedPointer<ComponentEditorItem>(new SingleDesignInstantiationItem(model_, libHandler_, component_,
        component_->getDesignInstantiations()->at(index), validator_, this));
}

ItemEditor* DesignInstantiationsItem::createPage()
{
    return new DesignInstantiationsEditor(component_, libHandler_, validator_);
}
