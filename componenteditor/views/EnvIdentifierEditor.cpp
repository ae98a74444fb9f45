/*
 * Shows a view's environment identifiers in a sortable table. Cell edits go from the table through
 * the proxy to the model, which writes them into the view; the model's change and message signals
 * come out as the editor's own.
 */
#include "EnvIdentifierEditor.h"

#include "EnvIdentifiersModel.h"

#include <common/EditableTableView.h>

#include <QSortFilterProxyModel>
#include <QVBoxLayout>

EnvIdentifierEditor::EnvIdentifierEditor(QSharedPointer<View> view, QWidget* parent) :
    QGroupBox(tr("Environment identifiers"), parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new EnvIdentifiersModel(view, this))
{
    const auto unique = Qt::UniqueConnection;
    connect(model_, &EnvIdentifiersModel::contentChanged, this, &EnvIdentifierEditor::contentChanged, unique);
    connect(model_, &EnvIdentifiersModel::dataChanged, this, &EnvIdentifierEditor::contentChanged, unique);
    connect(model_, &EnvIdentifiersModel::errorMessage, this, &EnvIdentifierEditor::errorMessage, unique);
    connect(model_, &EnvIdentifiersModel::noticeMessage, this, &EnvIdentifierEditor::noticeMessage, unique);
    connect(view_, &EditableTableView::addItem, model_, &EnvIdentifiersModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &EnvIdentifiersModel::onRemoveItem, unique);

    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    // Done after setModel(), since sorting acts on the model the table has at that moment. The
    // proxy sorts only what is shown; the order of the identifiers in the view's list stays as it
    // is.
    view_->sortByColumn(EnvIdentifiersModel::LANGUAGE, Qt::AscendingOrder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
}

void EnvIdentifierEditor::refresh()
{
    // Repaints only: the visible cells are read again, but the model is not reset.
    view_->viewport()->update();
}

EditableTableView* EnvIdentifierEditor::view() const
{
    return view_;
}
