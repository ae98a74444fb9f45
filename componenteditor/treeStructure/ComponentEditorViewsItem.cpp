/*
 * Keeps one child row per view, at the position the view has in the component's list. The
 * constructor makes the rows for the views already there, and createChildItem adds a row for a
 * view that has been put into the list beforehand. The rows share one validator with the page, and
 * their requests for a reference tree are passed on through this item.
 */
#include "ComponentEditorViewsItem.h"

#include "ComponentEditorViewItem.h"

#include <componenteditor/views/ViewsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/component/ViewValidator.h>

ComponentEditorViewsItem::ComponentEditorViewsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    views_(component->getViews()),
    expressionParser_(expressionParser),
    viewValidator_(new ViewValidator(expressionParser, component->getModel()))
{
    // Set before the loop, because createViewItem hands all three to each row.
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    for (const QSharedPointer<View>& view : *views_)
    {
        childItems_.append(createViewItem(view));
    }
}

QFont ComponentEditorViewsItem::getFont() const
{
    return fontBoldWhen(!views_->isEmpty());
}

void ComponentEditorViewsItem::createChildItem(int index)
{
    // The view has to be in the list before its row is made. With 3 views and 2 rows, index 2 is
    // accepted; with 2 views and 2 rows it is refused, as no view stands there.
    if (index < 0 || index >= views_->size() || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> viewItem = createViewItem(views_->at(index));
    // A row made now has missed earlier calls of setLocked, so it takes over the current state.
    viewItem->setLocked(locked_);
    childItems_.insert(index, viewItem);
}

QString ComponentEditorViewsItem::getTooltip() const
{
    return tr("Contains the views of the component");
}

QString ComponentEditorViewsItem::text() const
{
    return tr("Views");
}

ItemEditor* ComponentEditorViewsItem::editor()
{
    if (!editor_)
    {
        auto* page = new ViewsEditor(component_, libHandler_, viewValidator_);
        editor_ = page;
        connectPage(page);
        // Changes made on the page arrive here as row numbers to add or remove.
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorViewsItem::onAddChild, Qt::UniqueConnection);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorViewsItem::onRemoveChild,
            Qt::UniqueConnection);
    }
    return editor_;
}

QSharedPointer<ComponentEditorItem> ComponentEditorViewsItem::createViewItem(QSharedPointer<View> view)
{
    QSharedPointer<ComponentEditorViewItem> viewItem(new ComponentEditorViewItem(view, model_, libHandler_,
        component_, parameterFinder_, expressionFormatter_, expressionParser_, viewValidator_, this));
    viewItem->setReferenceCounter(referenceCounter_);
    connect(viewItem.data(), &ComponentEditorItem::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
        Qt::UniqueConnection);
    return viewItem;
}
