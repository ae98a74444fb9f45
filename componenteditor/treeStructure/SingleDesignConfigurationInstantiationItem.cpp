/*
 * Connects a design configuration instantiation to its check and its page; the name, the keeping
 * of the page and the signal wiring come from InstantiationRowItem.
 */
#include "SingleDesignConfigurationInstantiationItem.h"

#include <componenteditor/instantiations/DesignConfigurationInstantiationEditor.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/InstantiationsValidator.h>

SingleDesignConfigurationInstantiationItem::SingleDesignConfigurationInstantiationItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<DesignConfigurationInstantiation> instantiation, QSharedPointer<InstantiationsValidator> validator,
    ComponentEditorItem* parent) :
    InstantiationRowItem(model, libHandler, component, instantiation, validator, parent),
    instantiation_(instantiation)
{
}

bool SingleDesignConfigurationInstantiationItem::isValid() const
{
    // No result is kept in the row: each call asks the validator again about the instantiation as
    // it stands.
    return validator_->validateDesignConfigurationInstantiation(instantiation_);
}

ItemEditor* SingleDesignConfigurationInstantiationItem::createPage()
{
    // The base's editor() stores and wires the returned page.
    return new DesignConfigurationInstantiationEditor(component_, instantiation_, libHandler_);
}
