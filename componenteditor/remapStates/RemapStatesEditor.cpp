/*
 * Lists a component's remap states in a table and passes what happens there on to the surrounding
 * editor. The table view works on a sorting proxy, which in turn reads the model that edits the
 * component's own list. Requests to add or remove a row go from the view to the model. The model
 * answers with signals that this page forwards as its own, so that child pages and parameter
 * reference counts can follow.
 */
#include "RemapStatesEditor.h"

#include "RemapStatesModel.h"

#include <common/EditableTableView.h>
#include <common/LineEditDelegate.h>
#include <componenteditor/other/SummaryPageFrame.h>
#include <docmodel/component/Component.h>

#include <QSortFilterProxyModel>

RemapStatesEditor::RemapStatesEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ParameterFinder> parameterFinder) :
    ItemEditor(component, handler),
    view_(new EditableTableView(this)),
    model_(new RemapStatesModel(component->getRemapStates(), parameterFinder, this)),
    proxy_(new QSortFilterProxyModel(this))
{
    SummaryPageFrame::arrange(this, tr("Remap states summary"), view_);

    proxy_->setDynamicSortFilter(true);
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    // The view starts in ascending name order; onItemChanged later sorts the proxy by the same
    // column.
    view_->sortByColumn(RemapStatesModel::NAME, Qt::AscendingOrder);
    view_->setItemsDraggable(false);
    view_->setAlternatingRowColors(false);
    view_->setItemDelegate(new LineEditDelegate(this));

    connect(model_, &RemapStatesModel::contentChanged, this, &RemapStatesEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &RemapStatesModel::contentChanged, this, &RemapStatesEditor::onItemChanged,
        Qt::UniqueConnection);
    // The number passed along is the state's position in the component's list, not its row in the
    // sorted view.
    connect(model_, &RemapStatesModel::remapStateAdded, this, &RemapStatesEditor::childAdded, Qt::UniqueConnection);
    connect(model_, &RemapStatesModel::remapStateRemoved, this, &RemapStatesEditor::childRemoved,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &RemapStatesModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &RemapStatesModel::onRemoveItem, Qt::UniqueConnection);
    connect(model_, &RemapStatesModel::decreaseReferences, this, &RemapStatesEditor::decreaseReferences,
        Qt::UniqueConnection);
}

void RemapStatesEditor::refresh()
{
    // Sorts and repaints without emitting contentChanged, so a refresh does not count as an edit.
    onItemChanged();
    view_->viewport()->update();
}

void RemapStatesEditor::onItemChanged()
{
    // A renamed or new state may belong on another row, so the name order is applied again after
    // each content change.
    proxy_->sort(RemapStatesModel::NAME, Qt::AscendingOrder);
    view_->viewport()->update();
}

void RemapStatesEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/remapStates.html"));
}
