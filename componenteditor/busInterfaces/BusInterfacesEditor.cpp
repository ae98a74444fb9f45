#include "BusInterfacesEditor.h"

#include "BusInterfacesDelegate.h"
#include "BusInterfacesModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>

#include <QSortFilterProxyModel>

BusInterfacesEditor::BusInterfacesEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<BusInterfaceValidator> validator, QSharedPointer<ParameterFinder> parameterFinder) :
    ItemEditor(component, libHandler, nullptr),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new BusInterfacesModel(libHandler, component, validator, parameterFinder, this))
{
    SummaryPageFrame::arrange(this, tr("Bus interfaces"), view_);
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    SummaryPageFrame::setCsvFile(view_, libHandler, component, QStringLiteral("busIfListing.csv"));
    view_->setItemsDraggable(true);
    view_->viewport()->setAcceptDrops(true);
    view_->setDropIndicatorShown(true);
    view_->setDragDropMode(QAbstractItemView::DropOnly);
    view_->setItemDelegate(new BusInterfacesDelegate(this));

    connect(model_, &BusInterfacesModel::contentChanged, this, &BusInterfacesEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &BusInterfacesModel::busifAdded, this, &BusInterfacesEditor::childAdded, Qt::UniqueConnection);
    connect(model_, &BusInterfacesModel::busifRemoved, this, &BusInterfacesEditor::childRemoved,
        Qt::UniqueConnection);
    connect(model_, &BusInterfacesModel::busIfMoved, this, &BusInterfacesEditor::childMoved, Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &BusInterfacesModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &BusInterfacesModel::onRemoveItem,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::moveItem, model_, &BusInterfacesModel::onMoveItem, Qt::UniqueConnection);
    connect(model_, &BusInterfacesModel::increaseReferences, this, &BusInterfacesEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(model_, &BusInterfacesModel::decreaseReferences, this, &BusInterfacesEditor::decreaseReferences,
        Qt::UniqueConnection);
}

void BusInterfacesEditor::refresh()
{
    view_->setModel(model_);
}

void BusInterfacesEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/businterfaces.html"));
}
