#include "ComponentEditorComInterfacesItem.h"

#include "ComponentEditorComInterfaceItem.h"

#include <componenteditor/comInterfaces/ComInterfacesEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ComInterface.h>

ComponentEditorComInterfacesItem::ComponentEditorComInterfacesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent)
{
    for (const QSharedPointer<ComInterface>& comInterface : component->getComInterfaces())
    {
        childItems_.append(QSharedPointer<ComponentEditorItem>(
            new ComponentEditorComInterfaceItem(comInterface, model, libHandler, component, this)));
    }
}

QFont ComponentEditorComInterfacesItem::getFont() const
{
    return fontBoldWhen(!component_->getComInterfaces().isEmpty());
}

QString ComponentEditorComInterfacesItem::getTooltip() const
{
    return tr("Contains the COM interfaces of a component");
}

QString ComponentEditorComInterfacesItem::text() const
{
    return tr("COM interfaces");
}

ItemEditor* ComponentEditorComInterfacesItem::editor()
{
    if (!editor_)
    {
        editor_ = new ComInterfacesEditor(libHandler_, component_);
        connectPage(editor_);
        connect(editor_, &ItemEditor::childAdded, this, &ComponentEditorComInterfacesItem::onAddChild,
            Qt::UniqueConnection);
        connect(editor_, &ItemEditor::childRemoved, this, &ComponentEditorComInterfacesItem::onRemoveChild,
            Qt::UniqueConnection);
    }
    return editor_;
}

void ComponentEditorComInterfacesItem::createChildItem(int index)
{
    const QList<QSharedPointer<ComInterface>> comInterfaces = component_->getComInterfaces();
    if (index < 0 || index >= comInterfaces.size() || index > childItems_.size())
    {
        return;
    }
    insertLockedChild(index, QSharedPointer<ComponentEditorItem>(
        new ComponentEditorComInterfaceItem(comInterfaces.at(index), model_, libHandler_, component_, this)));
}
