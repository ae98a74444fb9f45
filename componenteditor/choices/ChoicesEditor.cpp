/*
 * Shows the choices of a component in a sortable table and reports edits through contentChanged().
 * The table sees ChoicesModel through a sorting proxy, while its add and remove requests go
 * directly to the model. Model and delegate share the component's own list, so isValid() can check
 * that list without asking either of them.
 */
#include "ChoicesEditor.h"

#include "ChoicesDelegate.h"
#include "ChoicesModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceValidator.h>
#include <docmodel/component/Component.h>

#include <QSet>
#include <QSortFilterProxyModel>

ChoicesEditor::ChoicesEditor(QSharedPointer<Component> component, QSharedPointer<ChoiceValidator> validator) :
    ItemEditor(component, nullptr),
    validator_(validator),
    view_(new EditableTableView(this)),
    model_(new ChoicesModel(component->getChoices(), validator, this))
{
    auto* proxy = new QSortFilterProxyModel(this);
    auto* delegate = new ChoicesDelegate(component->getChoices(), view_);

    view_->setItemDelegate(delegate);
    view_->setItemsDraggable(false);
    view_->setSortingEnabled(true);
    proxy->setSourceModel(model_);
    view_->setModel(proxy);
    SummaryPageFrame::arrange(this, tr("Choices"), view_);

    connect(model_, &ChoicesModel::contentChanged, this, &ChoicesEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &ChoicesModel::dataChanged, this, &ChoicesEditor::contentChanged, Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &ChoicesModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &ChoicesModel::onRemoveItem, Qt::UniqueConnection);
    // The nested table changes a choice's enumerations without passing through ChoicesModel, so
    // the delegate needs its own connection for those edits to be reported.
    connect(delegate, &ChoicesDelegate::contentChanged, this, &ChoicesEditor::contentChanged, Qt::UniqueConnection);
}

bool ChoicesEditor::isValid() const
{
    QSet<QString> names;
    for (const QSharedPointer<Choice>& choice : *component()->getChoices())
    {
        // Names are compared exactly, so "mode" and "Mode" may coexist while a second "mode"
        // fails. Two unnamed choices also clash, as both have the empty name. Without a validator
        // only this duplicate check remains.
        if (names.contains(choice->name()) || (validator_ && !validator_->validate(choice)))
        {
            return false;
        }
        names.insert(choice->name());
    }
    return true;
}

void ChoicesEditor::refresh()
{
}

void ChoicesEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/choices.html"));
}
