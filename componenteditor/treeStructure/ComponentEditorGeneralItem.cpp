#include "ComponentEditorGeneralItem.h"

#include <componenteditor/general/GeneralEditor.h>

ComponentEditorGeneralItem::ComponentEditorGeneralItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent)
{
}

QFont ComponentEditorGeneralItem::getFont() const
{
    return fontBoldWhen(true);
}

QString ComponentEditorGeneralItem::getTooltip() const
{
    return tr("Contains the general settings of a component");
}

QString ComponentEditorGeneralItem::text() const
{
    return tr("General");
}

bool ComponentEditorGeneralItem::isValid() const
{
    return true;
}

ItemEditor* ComponentEditorGeneralItem::editor()
{
    if (!editor_)
    {
        editor_ = new GeneralEditor(libHandler_, component_);
        connectPage(editor_);
    }
    return editor_;
}
