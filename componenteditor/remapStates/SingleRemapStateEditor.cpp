/*
 * Joins two editors for one remap state on a single page: one for its names and description, one
 * for its condition. Both work on the state handed to the constructor, the condition editor
 * through the state's list of remap ports. Changes in either come out as this page's
 * contentChanged, and the condition editor's parameter reference signals are passed on as well.
 */
#include "SingleRemapStateEditor.h"

#include "RemapConditionEditor.h"

#include <common/NameGroupEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <docmodel/component/RemapState.h>

#include <QVBoxLayout>

SingleRemapStateEditor::SingleRemapStateEditor(QSharedPointer<Component> component,
    QSharedPointer<RemapState> remapState, LibraryInterface* handler, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter) :
    ItemEditor(component, handler),
    remapState_(remapState),
    nameEditor_(new NameGroupEditor(remapState, this, tr("Remap state name and description"))),
    conditionEditor_(new RemapConditionEditor(remapState->getRemapPorts(), component, parameterFinder,
        expressionFormatter, this))
{
    connect(conditionEditor_, &RemapConditionEditor::contentChanged, this, &SingleRemapStateEditor::contentChanged,
        Qt::UniqueConnection);
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &SingleRemapStateEditor::contentChanged,
        Qt::UniqueConnection);
    // Only the condition holds expressions that can refer to parameters, so only its editor has
    // reference signals to forward.
    connect(conditionEditor_, &RemapConditionEditor::increaseReferences, this,
        &SingleRemapStateEditor::increaseReferences, Qt::UniqueConnection);
    connect(conditionEditor_, &RemapConditionEditor::decreaseReferences, this,
        &SingleRemapStateEditor::decreaseReferences, Qt::UniqueConnection);

    QWidget* content = SinglePageFrame::expandingScrolledContent(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* nameLayout = new QVBoxLayout();
    // Without stretch and aligned to the top, the name group keeps its own height instead of
    // spreading over the space it is given.
    nameLayout->addWidget(nameEditor_, 0, Qt::AlignTop);
    auto* conditionLayout = new QVBoxLayout();
    conditionLayout->addWidget(conditionEditor_);
    contentLayout->addLayout(nameLayout);
    contentLayout->addLayout(conditionLayout);
}

void SingleRemapStateEditor::refresh()
{
    // Both parts are reloaded, since each shows its own share of the same remap state.
    nameEditor_->refresh();
    conditionEditor_->refresh();
}

void SingleRemapStateEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    // Sent each time the page is shown, so the help follows the page in view.
    emit helpUrlRequested(QStringLiteral("componenteditor/singleRemapState.html"));
}
