/*
 * Binds one design instantiation to the check and the page of its kind, leaving the naming and
 * page handling to the base row.
 */
#include "SingleDesignInstantiationItem.h"

#include <componenteditor/instantiations/DesignInstantiationEditor.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/InstantiationsValidator.h>

// The instantiation goes to the base as a NameGroup and is kept here with its own type; both
// pointers share one object.
SingleDesignInstantiationItem::SingleDesignInstantiationItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<DesignInstantiation> instantiation, QSharedPointer<InstantiationsValidator> validator,
    ComponentEditorItem* parent) :
    InstantiationRowItem(model, libHandler, component, instantiation, validator, parent),
    instantiation_(instantiation)
{
}

bool SingleDesignInstantiationItem::isValid() const
{
    return validator_->validateDesignInstantiation(instantiation_);
}

ItemEditor* SingleDesignInstantiationItem::createPage()
{
    return new DesignInstantiationEditor(component_, instantiation_, libHandler_);
}
