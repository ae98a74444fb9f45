#include "DesignInstantiationsItem.h"

#include "SingleDesignInstantiationItem.h"

#include <componenteditor/instantiations/DesignInstantiationsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>

DesignInstantiationsItem::DesignInstantiationsItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    validator_(validator)
{
    for (int i = 0; i < component->getDesignInstantiations()->size(); ++i)
    {
        childItems_.append(makeChild(i));
    }
}

QString DesignInstantiationsItem::getTooltip() const
{
    return tr("Contains the design instantiations of the component");
}

QString DesignInstantiationsItem::text() const
{
    return tr("Design instantiations");
}

ItemEditor* DesignInstantiationsItem::editor()
{
    if (!editor_)
    {
        auto* page = new DesignInstantiationsEditor(component_, libHandler_, validator_);
        editor_ = page;
        connectPage(page);
        connect(page, &ItemEditor::childAdded, this, &DesignInstantiationsItem::onAddChild, Qt::UniqueConnection);
        connect(page, &ItemEditor::childRemoved, this, &DesignInstantiationsItem::onRemoveChild,
            Qt::UniqueConnection);
    }
    return editor_;
}

void DesignInstantiationsItem::createChildItem(int index)
{
    insertLockedChild(index, makeChild(index));
}

QSharedPointer<ComponentEditorItem> DesignInstantiationsItem::makeChild(int index)
{
    const auto instantiations = component_->getDesignInstantiations();
    if (index < 0 || index >= instantiations->size())
    {
        return QSharedPointer<ComponentEditorItem>();
    }
    return QSharedPointer<ComponentEditorItem>(new SingleDesignInstantiationItem(model_, libHandler_, component_,
        instantiations->at(index), validator_, this));
}
