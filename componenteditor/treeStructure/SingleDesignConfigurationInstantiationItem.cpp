#include "SingleDesignConfigurationInstantiationItem.h"

#include <componenteditor/instantiations/DesignConfigurationInstantiationEditor.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/InstantiationsValidator.h>

SingleDesignConfigurationInstantiationItem::SingleDesignConfigurationInstantiationItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, QSharedPointer<DesignConfigurationInstantiation> instantiation,
    QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    instantiation_(instantiation),
    validator_(validator)
{
}

QString SingleDesignConfigurationInstantiationItem::getTooltip() const
{
    // The three kinds of single instantiation rows share the component instantiations' tip.
    return tr("Contains the component instantiations of the component");
}

QString SingleDesignConfigurationInstantiationItem::text() const
{
    return instantiation_->name();
}

bool SingleDesignConfigurationInstantiationItem::isValid() const
{
    return validator_->validateDesignConfigurationInstantiation(instantiation_);
}

ItemEditor* SingleDesignConfigurationInstantiationItem::editor()
{
    if (!editor_)
    {
        auto* page = new DesignConfigurationInstantiationEditor(component_, instantiation_, libHandler_);
        editor_ = page;
        connectPage(page);
    }
    return editor_;
}
