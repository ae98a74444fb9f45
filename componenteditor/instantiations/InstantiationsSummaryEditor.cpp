/*
 * Runs a summary page as a chain of source model, sorting proxy and table view. The constructor
 * creates just the view and the proxy; a subclass calls setUp() to supply the model and wire the
 * signals. Add and remove requests go from the view to the model, whose signals then come back out
 * as childAdded, childRemoved and contentChanged.
 */
#include "InstantiationsSummaryEditor.h"

#include "InstantiationTableModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>

#include <QSortFilterProxyModel>

InstantiationsSummaryEditor::InstantiationsSummaryEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QWidget* parent) :
    ItemEditor(component, handler, parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this))
{
}

void InstantiationsSummaryEditor::setUp(const QString& title, const QString& helpFile,
    InstantiationTableModel* model, QAbstractItemDelegate* delegate)
{
    model_ = model;
    helpFile_ = helpFile;
    // With dynamic sorting off, a row keeps its place when its name is edited; the order is
    // renewed when refresh() invalidates the proxy.
    proxy_->setDynamicSortFilter(false);
    proxy_->setSourceModel(model);
    view_->setModel(proxy_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(InstantiationTableModel::NAME, Qt::AscendingOrder);
    view_->setItemsDraggable(false);
    // Without a delegate the view keeps the one it already has.
    if (delegate)
    {
        view_->setItemDelegate(delegate);
    }
    SummaryPageFrame::arrange(this, title, view_);

    const auto unique = Qt::UniqueConnection;
    connect(model, &InstantiationTableModel::contentChanged, this, &InstantiationsSummaryEditor::contentChanged,
        unique);
    connect(view_, &EditableTableView::addItem, model, &InstantiationTableModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model, &InstantiationTableModel::onRemoveItem, unique);
    connect(model, &InstantiationTableModel::instantiationAdded, this, &InstantiationsSummaryEditor::childAdded,
        unique);
    connect(model, &InstantiationTableModel::instantiationRemoved, this, &InstantiationsSummaryEditor::childRemoved,
        unique);
}

void InstantiationsSummaryEditor::acceptDroppedReferences()
{
    view_->setDropIndicatorShown(true);
    view_->setDragDropMode(QAbstractItemView::DropOnly);
    view_->setAcceptDrops(true);
}

void InstantiationsSummaryEditor::refresh()
{
    // The model is null until setUp() has run.
    if (model_)
    {
        model_->reload();
    }
    proxy_->invalidate();
}

EditableTableView* InstantiationsSummaryEditor::view() const
{
    return view_;
}

void InstantiationsSummaryEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    refresh();
    emit helpUrlRequested(QStringLiteral("componenteditor/") + helpFile_);
}
