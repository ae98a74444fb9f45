/*
 * Presents one remap state as a tree row whose text and validity are worked out from the shared
 * object at each call. editor() creates the page on first use, applies the current lock state and
 * connects the page's change, error and help signals to the row. The validator is handed in from
 * outside, so several rows can share one.
 */
#include "SingleRemapStateItem.h"

#include <componenteditor/remapStates/SingleRemapStateEditor.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/RemapStateValidator.h>

SingleRemapStateItem::SingleRemapStateItem(QSharedPointer<RemapState> remapState, ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<RemapStateValidator> validator,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    remapState_(remapState),
    validator_(validator)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QString SingleRemapStateItem::getTooltip() const
{
    return tr("Specifies a remap state of the component");
}

QString SingleRemapStateItem::text() const
{
    return remapState_->name();
}

bool SingleRemapStateItem::isValid() const
{
    return validator_->validate(remapState_);
}

ItemEditor* SingleRemapStateItem::editor()
{
    // A later call finds editor_ set and skips both the creation and the wiring.
    if (!editor_)
    {
        editor_ = new SingleRemapStateEditor(component_, remapState_, libHandler_, parameterFinder_,
            expressionFormatter_);
        // locked_ may have changed since the row was made, so a page built only now has to be
        // told.
        editor_->setProtection(locked_);
        connect(editor_, &ItemEditor::contentChanged, this, &SingleRemapStateItem::onEditorChanged,
            Qt::UniqueConnection);
        connect(editor_, &ItemEditor::errorMessage, this, &SingleRemapStateItem::errorMessage, Qt::UniqueConnection);
        connect(editor_, &ItemEditor::helpUrlRequested, this, &SingleRemapStateItem::helpUrlRequested,
            Qt::UniqueConnection);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}
