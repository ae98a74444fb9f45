/*
 * Shows the component's views in a table through a sorting proxy over ViewsModel. Edits, additions
 * and removals go to the model, whose contentChanged() is relayed to the outside and also triggers
 * a new sort.
 */
#include "ViewsEditor.h"

#include "ViewsDelegate.h"
#include "ViewsModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>

#include <QSortFilterProxyModel>

ViewsEditor::ViewsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ViewValidator> viewValidator, QWidget* parent) :
    ItemEditor(component, handler, parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new ViewsModel(component, viewValidator, this))
{
    SummaryPageFrame::setCsvFile(view_, handler, component, QStringLiteral("viewListing.csv"));
    view_->setItemsDraggable(false);
    // The proxy does not re-sort by itself when data changes; onItemChanged() does it once the
    // model has reported the change.
    proxy_->setDynamicSortFilter(false);
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    view_->setItemDelegate(new ViewsDelegate(this));
    SummaryPageFrame::arrange(this, tr("Views summary"), view_);

    const auto unique = Qt::UniqueConnection;
    connect(model_, &ViewsModel::contentChanged, this, &ViewsEditor::contentChanged, unique);
    connect(model_, &ViewsModel::contentChanged, this, &ViewsEditor::onItemChanged, unique);
    // The index passed on is the row in the model, thus the place in the component's list, not the
    // sorted place in the table.
    connect(model_, &ViewsModel::viewAdded, this, &ViewsEditor::childAdded, unique);
    connect(model_, &ViewsModel::viewRemoved, this, &ViewsEditor::childRemoved, unique);
    connect(view_, &EditableTableView::addItem, model_, &ViewsModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &ViewsModel::onRemoveItem, unique);

    onItemChanged();
}

void ViewsEditor::refresh()
{
    onItemChanged();
    view_->viewport()->update();
}

EditableTableView* ViewsEditor::view() const
{
    return view_;
}

// The kind is compared by its shown text, and "hierarchical" comes before "non-hierarchical". With
// a non-hierarchical and b and c hierarchical, the first sort gives a, b, c and the second b, c,
// a.
void ViewsEditor::onItemChanged()
{
    // The proxy sorts stably, so the second sort keeps name order within each kind.
    proxy_->sort(ViewsModel::NAME, Qt::AscendingOrder);
    proxy_->sort(ViewsModel::TYPE, Qt::AscendingOrder);
    view_->viewport()->update();
}

void ViewsEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/views.html"));
}
