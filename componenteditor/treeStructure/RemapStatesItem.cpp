/*
 * Builds child rows from the component's remap states, keeps them in step with the page and hands
 * one validator to every row. The constructor makes the initial rows; later the page's childAdded
 * and childRemoved signals reach onAddChild and onRemoveChild, and createChildItem() inserts the
 * row for a given index. Both ways of making rows go through makeChild(), so each row gets the
 * same shared helpers.
 */
#include "RemapStatesItem.h"

#include "SingleRemapStateItem.h"

#include <componenteditor/remapStates/RemapStatesEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/RemapStateValidator.h>

RemapStatesItem::RemapStatesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    remapStates_(component->getRemapStates()),
    validator_(new RemapStateValidator(expressionParser, component->getPorts()))
{
    // Set before the loop below, because makeChild() passes these members on to each row.
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;

    for (const QSharedPointer<RemapState>& remapState : *remapStates_)
    {
        childItems_.append(makeChild(remapState));
    }
}

QFont RemapStatesItem::getFont() const
{
    return fontBoldWhen(!childItems_.isEmpty());
}

void RemapStatesItem::createChildItem(int index)
{
    // The state must already stand in remapStates_ at index, as the row is built from it; any
    // other index adds nothing.
    if (index < 0 || index >= remapStates_->size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> child = makeChild(remapStates_->at(index));
    child->setLocked(locked_);
    // qBound caps the position at the end of the rows: with four states but two rows, index 3
    // inserts at 2.
    childItems_.insert(qBound(0, index, childItems_.size()), child);
}

QString RemapStatesItem::getTooltip() const
{
    return tr("Contains the remap states of the component");
}

QString RemapStatesItem::text() const
{
    return tr("Remap states");
}

ItemEditor* RemapStatesItem::editor()
{
    if (!editor_)
    {
        editor_ = new RemapStatesEditor(component_, libHandler_, parameterFinder_);
        // The page is created late, so it takes over the lock state the row has by now.
        editor_->setProtection(locked_);
        connect(editor_, &ItemEditor::contentChanged, this, &RemapStatesItem::onEditorChanged, Qt::UniqueConnection);
        connect(editor_, &ItemEditor::childAdded, this, &RemapStatesItem::onAddChild, Qt::UniqueConnection);
        connect(editor_, &ItemEditor::childRemoved, this, &RemapStatesItem::onRemoveChild, Qt::UniqueConnection);
        connect(editor_, &ItemEditor::helpUrlRequested, this, &RemapStatesItem::helpUrlRequested,
            Qt::UniqueConnection);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

QSharedPointer<ComponentEditorItem> RemapStatesItem::makeChild(QSharedPointer<RemapState> remapState)
{
    return QSharedPointer<SingleRemapStateItem>::create(remapState, model_, libHandler_, component_,
        referenceCounter_, parameterFinder_, expressionFormatter_, validator_, this);
}
