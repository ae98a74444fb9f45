#include "ComponentEditorAPIInterfacesItem.h"

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>

ComponentEditorAPIInterfacesItem::ComponentEditorAPIInterfacesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    apiInterfaces_(component->getApiInterfaces())
{
}

QFont ComponentEditorAPIInterfacesItem::getFont() const
{
    return fontBoldWhen(!apiInterfaces_.isEmpty());
}

QString ComponentEditorAPIInterfacesItem::getTooltip() const
{
    return tr("Contains the API interfaces of the component");
}

QString ComponentEditorAPIInterfacesItem::text() const
{
    return tr("API interfaces");
}

ItemEditor* ComponentEditorAPIInterfacesItem::editor()
{
    return nullptr;
}
