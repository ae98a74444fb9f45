/*
 * Wires the COM interface table together: the model feeds a sort proxy, the proxy feeds the view,
 * and a delegate supplies the cell editors. The view's add and remove requests go straight to the
 * model's slots, and the model's signals leave the page as contentChanged, childAdded and
 * childRemoved. A dropped definition takes the same road through the proxy to
 * ComInterfacesModel::dropMimeData().
 */
#include "ComInterfacesEditor.h"

#include "ComInterfacesDelegate.h"
#include "ComInterfacesModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>

#include <QSortFilterProxyModel>

ComInterfacesEditor::ComInterfacesEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QWidget* parent) :
    ItemEditor(component, libHandler, parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new ComInterfacesModel(libHandler, component, this))
{
    SummaryPageFrame::arrange(this, tr("COM interfaces"), view_);
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    SummaryPageFrame::setCsvFile(view_, libHandler, component, QStringLiteral("comIfListing.csv"));
    view_->setItemsDraggable(false);
    view_->viewport()->setAcceptDrops(true);
    view_->setDropIndicatorShown(true);
    // The table receives drops but starts no drags of its own; ComInterfacesModel::flags() decides
    // which cells take one.
    view_->setDragDropMode(QAbstractItemView::DropOnly);
    view_->setItemDelegate(new ComInterfacesDelegate(this));

    connect(model_, &ComInterfacesModel::contentChanged, this, &ComInterfacesEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &ComInterfacesModel::comIfAdded, this, &ComInterfacesEditor::childAdded, Qt::UniqueConnection);
    connect(model_, &ComInterfacesModel::comIfRemoved, this, &ComInterfacesEditor::childRemoved,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &ComInterfacesModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &ComInterfacesModel::onRemoveItem, Qt::UniqueConnection);
}

void ComInterfacesEditor::refresh()
{
    // A repaint is enough, because the model asks the interfaces for their values again whenever
    // cells are painted.
    view_->viewport()->update();
}

void ComInterfacesEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/cominterfaces.html"));
}
