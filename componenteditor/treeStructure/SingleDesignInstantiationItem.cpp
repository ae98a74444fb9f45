#include "SingleDesignInstantiationItem.h"

#include <componenteditor/instantiations/DesignInstantiationEditor.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/InstantiationsValidator.h>

SingleDesignInstantiationItem::SingleDesignInstantiationItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, QSharedPointer<DesignInstantiation> instantiation,
    QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    instantiation_(instantiation),
    validator_(validator)
{
}

QString SingleDesignInstantiationItem::getTooltip() const
{
    // The three kinds of single instantiation rows share the component instantiations' tip.
    return tr("Contains the component instantiations of the component");
}

QString SingleDesignInstantiationItem::text() const
{
    return instantiation_->name();
}

bool SingleDesignInstantiationItem::isValid() const
{
    return validator_->validateDesignInstantiation(instantiation_);
}

ItemEditor* SingleDesignInstantiationItem::editor()
{
    if (!editor_)
    {
        auto* page = new DesignInstantiationEditor(component_, instantiation_, libHandler_);
        editor_ = page;
        connectPage(page);
    }
    return editor_;
}
