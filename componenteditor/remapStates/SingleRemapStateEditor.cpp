#include "SingleRemapStateEditor.h"

#include "RemapConditionEditor.h"

#include <common/NameGroupEditor.h>
#include <docmodel/component/RemapState.h>

#include <QHBoxLayout>
#include <QScrollArea>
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
    connect(conditionEditor_, &RemapConditionEditor::increaseReferences, this,
        &SingleRemapStateEditor::increaseReferences, Qt::UniqueConnection);
    connect(conditionEditor_, &RemapConditionEditor::decreaseReferences, this,
        &SingleRemapStateEditor::decreaseReferences, Qt::UniqueConnection);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollArea);

    auto* content = new QWidget(scrollArea);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* nameLayout = new QVBoxLayout();
    nameLayout->addWidget(nameEditor_, 0, Qt::AlignTop);
    auto* conditionLayout = new QVBoxLayout();
    conditionLayout->addWidget(conditionEditor_);
    contentLayout->addLayout(nameLayout);
    contentLayout->addLayout(conditionLayout);
    scrollArea->setWidget(content);
}

void SingleRemapStateEditor::refresh()
{
    nameEditor_->refresh();
    conditionEditor_->refresh();
}

void SingleRemapStateEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/singleRemapState.html"));
}
