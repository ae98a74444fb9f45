/*
 * Keeps one child row for each system view, at the same index as the view has in the component.
 * The constructor builds the rows for the views already there, and createChildItem() adds one for
 * a view that the component has gained since. The page, once made, reports additions and removals
 * by index to the slots of this item.
 */
#include "ComponentEditorSystemViewsItem.h"

#include "ComponentEditorSystemViewItem.h"

#include <componenteditor/software/systemView/SystemViewsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/SystemView.h>

ComponentEditorSystemViewsItem::ComponentEditorSystemViewsItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent)
{
    for (const QSharedPointer<SystemView>& systemView : component_->getSystemViews())
    {
        childItems_.append(QSharedPointer<ComponentEditorItem>(
            new ComponentEditorSystemViewItem(systemView, model_, libHandler_, component_, this)));
    }
}

QFont ComponentEditorSystemViewsItem::getFont() const
{
    return fontBoldWhen(component_->hasSystemViews());
}

void ComponentEditorSystemViewsItem::createChildItem(int index)
{
    // The component must hold the new view before this is called, as the row is built from the
    // view at that index.
    const QList<QSharedPointer<SystemView>> systemViews = component_->getSystemViews();
    // An index past the end of the rows would leave a gap: with two rows and five views, 2 appends
    // a row but 4 is refused.
    if (index < 0 || index >= systemViews.size() || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> systemViewItem(
        new ComponentEditorSystemViewItem(systemViews.at(index), model_, libHandler_, component_, this));
    // A row added later has to take over the current lock state, or it would differ from its
    // siblings.
    systemViewItem->setLocked(locked_);
    childItems_.insert(index, systemViewItem);
}

QString ComponentEditorSystemViewsItem::getTooltip() const
{
    return tr("Contains the system views of the component");
}

QString ComponentEditorSystemViewsItem::text() const
{
    return tr("System views");
}

ItemEditor* ComponentEditorSystemViewsItem::editor()
{
    if (!editor_)
    {
        editor_ = new SystemViewsEditor(component_, libHandler_);
        connectPage(editor_);
        // Connected once, when the page is made; until then no page exists that could report a
        // change.
        connect(editor_, &ItemEditor::childAdded, this, &ComponentEditorSystemViewsItem::onAddChild,
            Qt::UniqueConnection);
        connect(editor_, &ItemEditor::childRemoved, this, &ComponentEditorSystemViewsItem::onRemoveChild,
            Qt::UniqueConnection);
    }
    return editor_;
}
