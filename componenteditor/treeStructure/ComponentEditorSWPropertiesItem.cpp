/*
 * Shows the component's software properties as one row, with a page made at the first request and
 * reused afterwards. Font and validity are read from the component at each call.
 */
#include "ComponentEditorSWPropertiesItem.h"

#include "ElementListCheck.h"
#include <componenteditor/software/SWPropertiesEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ComProperty.h>

ComponentEditorSWPropertiesItem::ComponentEditorSWPropertiesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent)
{
}

QFont ComponentEditorSWPropertiesItem::getFont() const
{
    return fontBoldWhen(!component_->getSWProperties()->isEmpty());
}

QString ComponentEditorSWPropertiesItem::getTooltip() const
{
    return tr("Contains the software properties of the component");
}

QString ComponentEditorSWPropertiesItem::text() const
{
    return tr("Software properties");
}

bool ComponentEditorSWPropertiesItem::isValid() const
{
    // Each property validates itself, so the row needs no validator object. No name is handed over
    // as a key, unlike for ports and parameters, so equal names are not compared here.
    return ElementListCheck::allValid(*component_->getSWProperties(),
        [](const auto& element) { return element->validate(); });
}

ItemEditor* ComponentEditorSWPropertiesItem::editor()
{
    if (!editor_)
    {
        editor_ = new SWPropertiesEditor(component_, libHandler_);
        connectPage(editor_);
    }
    return editor_;
}
