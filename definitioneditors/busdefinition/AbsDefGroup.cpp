/*
 * Joins the parts of the signal table: a view on a sorting proxy on the model, with a delegate for
 * the cell editors. Edits pass from the delegate through the proxy into the model, whose changes,
 * messages, renames and removals the group passes on as its own signals. Requests to add or remove
 * rows go from the view to the model.
 */
#include "AbsDefGroup.h"

#include "BusPortsDelegate.h"
#include "BusPortsModel.h"
#include "BusPortsView.h"

#include <QSortFilterProxyModel>
#include <QVBoxLayout>

AbsDefGroup::AbsDefGroup(QWidget* parent)
    : QGroupBox(tr("Signals (Abstraction Definition)"), parent),
      portView_(new BusPortsView(this)),
      portProxy_(new QSortFilterProxyModel(this)),
      portModel_(new BusPortsModel(this)),
      portDelegate_(new BusPortsDelegate(this))
{
    portProxy_->setSourceModel(portModel_);
    portView_->setModel(portProxy_);
    portView_->setSortingEnabled(true);
    portView_->setItemDelegate(portDelegate_);
    portView_->setImportExportEnabled(true);
    portView_->setItemsDraggable(false);
    portView_->sortByColumn(0, Qt::AscendingOrder);

    connect(portView_, &BusPortsView::addSignalOptions, this, &AbsDefGroup::onAddSignalOptions);
    // Cell edits arrive as dataChanged, added and removed rows as the model's contentChanged; the
    // group reports both as one signal.
    connect(portModel_, &BusPortsModel::dataChanged, this, &AbsDefGroup::contentChanged);
    connect(portModel_, &BusPortsModel::contentChanged, this, &AbsDefGroup::contentChanged);
    connect(portModel_, &BusPortsModel::noticeMessage, this, &AbsDefGroup::noticeMessage);
    connect(portModel_, &BusPortsModel::errorMessage, this, &AbsDefGroup::errorMessage);
    connect(portModel_, &BusPortsModel::portRenamed, this, &AbsDefGroup::portRenamed);
    connect(portModel_, &BusPortsModel::portRemoved, this, &AbsDefGroup::portRemoved);
    // New rows always go to the end: the position is not needed.
    connect(portView_, &BusPortsView::addItem, portModel_, &BusPortsModel::addSignal);
    connect(portView_, &BusPortsView::removeItem, portModel_, &BusPortsModel::onRemoveItem);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portView_, 1);
}

void AbsDefGroup::setAbsDef(QSharedPointer<AbstractionDefinition> absDef)
{
    portModel_->setAbsDef(absDef);
}

void AbsDefGroup::setBusDef(QSharedPointer<BusDefinition> busDef)
{
    // The delegate offers the bus's system groups and the model marks groups the bus does not
    // have, so both must get the same definition.
    portDelegate_->setBusDef(busDef);
    portModel_->setBusDef(busDef);
}

BusPortsModel* AbsDefGroup::model() const
{
    return portModel_;
}

BusPortsView* AbsDefGroup::view() const
{
    return portView_;
}

void AbsDefGroup::onAddSignalOptions()
{
    QModelIndexList sources;
    // The selection has one index for each cell, so a row can come several times; the model sorts
    // out the repeats.
    for (const QModelIndex& index : portView_->selectionModel()->selectedIndexes())
    {
        // The model reads row numbers as its own, while the selection has those of the sorted
        // proxy: the top row on screen may be row 5 of the model.
        sources.append(portProxy_->mapToSource(index));
    }
    portModel_->addSignalOptions(sources);
}
