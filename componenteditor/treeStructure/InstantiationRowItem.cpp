/*
 * Serves one instantiation row of whichever kind: the name comes from the shared NameGroup, while
 * the derived class contributes createPage(). editor() builds the page on first use and keeps it
 * in editor_ for later calls.
 */
#include "InstantiationRowItem.h"

#include <componenteditor/ItemEditor.h>
#include <docmodel/common/NameGroup.h>

InstantiationRowItem::InstantiationRowItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<NameGroup> instantiation,
    QSharedPointer<InstantiationsValidator> validator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    validator_(validator),
    names_(instantiation)
{
}

QString InstantiationRowItem::getTooltip() const
{
    // The three kinds of single instantiation rows share the component instantiations' tip.
    return tr("Contains the component instantiations of the component");
}

QString InstantiationRowItem::text() const
{
    // Read at each call, so a rename of the shared object shows the next time the text is asked
    // for.
    return names_->name();
}

ItemEditor* InstantiationRowItem::editor()
{
    if (!editor_)
    {
        ItemEditor* page = createPage();
        editor_ = page;
        connectPage(page);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}
