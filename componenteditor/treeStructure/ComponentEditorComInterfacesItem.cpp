#include "ComponentEditorComInterfacesItem.h"

#include <componenteditor/comInterfaces/ComInterfacesEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ComInterface.h>

ComponentEditorComInterfacesItem::ComponentEditorComInterfacesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent)
{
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
    }
    return editor_;
}
