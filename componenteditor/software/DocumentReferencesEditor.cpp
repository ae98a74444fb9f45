/*
 * Lays out a summary page around a table model supplied by a subclass and wires the table to it.
 * Rows travel from the model through a proxy to the view, while the view's add and remove requests
 * go straight to the model's slots. The model's change signal is passed on as the editor's own.
 * setUp() has to run before the page is shown, because the view has no model and the help request
 * no file name until then.
 */
#include "DocumentReferencesEditor.h"

#include "DocumentReferenceTableModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>

#include <QSortFilterProxyModel>

DocumentReferencesEditor::DocumentReferencesEditor(QSharedPointer<Component> component, LibraryInterface* handler) :
    ItemEditor(component, handler),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this))
{
}

void DocumentReferencesEditor::setUp(const QString& title, const QString& csvFileName, const QString& helpFile,
    DocumentReferenceTableModel* model, QAbstractItemDelegate* delegate)
{
    helpFile_ = helpFile;
    SummaryPageFrame::setCsvFile(view_, handler(), component(), csvFileName);
    view_->setItemsDraggable(false);
    view_->viewport()->setAcceptDrops(true);
    view_->setDropIndicatorShown(true);
    view_->setDragDropMode(QAbstractItemView::DropOnly);
    // The view does not take ownership of a delegate, so the caller must give it a parent or
    // delete it.
    if (delegate)
    {
        view_->setItemDelegate(delegate);
    }
    // No sorting or filter is set on the proxy, so rows appear in the model's own order.
    proxy_->setSourceModel(model);
    view_->setModel(proxy_);
    SummaryPageFrame::arrange(this, title, view_);

    const auto unique = Qt::UniqueConnection;
    connect(model, &DocumentReferenceTableModel::contentChanged, this, &DocumentReferencesEditor::contentChanged,
        unique);
    connect(view_, &EditableTableView::addItem, model, &DocumentReferenceTableModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model, &DocumentReferenceTableModel::onRemoveItem, unique);
}

void DocumentReferencesEditor::refresh()
{
    // This only repaints, so cells are read from the model again; the model itself is neither
    // reset nor reloaded.
    view_->viewport()->update();
}

void DocumentReferencesEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    // With "apiinterfaces.html" as the help file, the request is
    // "componenteditor/apiinterfaces.html".
    emit helpUrlRequested(QStringLiteral("componenteditor/") + helpFile_);
}
