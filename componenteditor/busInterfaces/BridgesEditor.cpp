/*
 * Builds the table of bridges by chaining model, sort proxy and view. Requests to add or remove a
 * row go from the view to the model, and the model's change signal is passed on to the owner of
 * the group box.
 */
#include "BridgesEditor.h"

#include "BridgesDelegate.h"
#include "BridgesModel.h"

#include <common/EditableTableView.h>

#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace
{
const int MASTER_COLUMN_WIDTH = 200;
}

BridgesEditor::BridgesEditor(QSharedPointer<SlaveInterface> slave, QSharedPointer<Component> component,
    QWidget* parent) :
    QGroupBox(tr("Transparent bridges"), parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new BridgesModel(slave, this))
{
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    view_->setItemsDraggable(false);
    // A view does not take ownership of its delegate, so the group box is made the parent.
    view_->setItemDelegate(new BridgesDelegate(component, this));
    // The width has to follow setModel(), since a header without sections ignores it.
    view_->setColumnWidth(0, MASTER_COLUMN_WIDTH);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    connect(view_, &EditableTableView::addItem, model_, &BridgesModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &BridgesModel::onRemoveItem, Qt::UniqueConnection);
    connect(model_, &BridgesModel::contentChanged, this, &BridgesEditor::contentChanged, Qt::UniqueConnection);
}

void BridgesEditor::refresh(QSharedPointer<SlaveInterface> slave)
{
    // Only the list behind the model is exchanged; proxy, delegate and connections stay in place.
    model_->refresh(slave);
}
