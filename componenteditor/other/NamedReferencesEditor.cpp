#include "NamedReferencesEditor.h"

#include "NamedReferencesModel.h"
#include "SummaryPageFrame.h"

#include <common/EditableTableView.h>

#include <QSortFilterProxyModel>

NamedReferencesEditor::NamedReferencesEditor(QSharedPointer<Component> component, LibraryInterface* handler) :
    ItemEditor(component, handler),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this))
{
}

void NamedReferencesEditor::setUp(const QString& title, const QString& csvFileName, const QString& helpFile,
    NamedReferencesModel* model, QAbstractItemDelegate* delegate)
{
    helpFile_ = helpFile;
    SummaryPageFrame::setCsvFile(view_, handler(), component(), csvFileName);
    view_->setItemsDraggable(false);
    view_->setItemDelegate(delegate);
    proxy_->setSourceModel(model);
    view_->setModel(proxy_);
    SummaryPageFrame::arrange(this, title, view_);

    connect(model, &NamedReferencesModel::contentChanged, this, &NamedReferencesEditor::contentChanged,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model, &NamedReferencesModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model, &NamedReferencesModel::onRemoveItem,
        Qt::UniqueConnection);
}

void NamedReferencesEditor::refresh()
{
    view_->viewport()->update();
}

void NamedReferencesEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/") + helpFile_);
}
