/*
 * Runs the parts of a group that do not depend on the kind of instantiation. Rows come from
 * makeChild(), which checks the range before calling the kind's makeRow(); the page is made by
 * createPage() on the first editor() call, and its childAdded and childRemoved signals then drive
 * the rows.
 */
#include "InstantiationGroupItem.h"

#include <componenteditor/ItemEditor.h>

InstantiationGroupItem::InstantiationGroupItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    validator_(validator)
{
}

ItemEditor* InstantiationGroupItem::editor()
{
    if (!editor_)
    {
        ItemEditor* page = createPage();
        editor_ = page;
        connectPage(page);
        connect(page, &ItemEditor::childAdded, this, &InstantiationGroupItem::onAddChild, Qt::UniqueConnection);
        connect(page, &ItemEditor::childRemoved, this, &InstantiationGroupItem::onRemoveChild, Qt::UniqueConnection);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

void InstantiationGroupItem::createChildItem(int index)
{
    insertLockedChild(index, makeChild(index));
}

void InstantiationGroupItem::createRows()
{
    for (int i = 0; i < instantiationCount(); ++i)
    {
        childItems_.append(makeChild(i));
    }
}

QSharedPointer<ComponentEditorItem> InstantiationGroupItem::makeChild(int index)
{
    // createRows() stays below the count; an index from outside, say 3 with three instantiations,
    // yields a null row.
    if (index < 0 || index >= instantiationCount())
    {
        return QSharedPointer<ComponentEditorItem>();
    }
    return makeRow(index);
}
