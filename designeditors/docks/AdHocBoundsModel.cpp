/*
 * Shows the port references of one ad-hoc connection as a table, internal ones first and external
 * ones after them. The model keeps no rows of its own: each read goes back to the connection,
 * where referenceAt turns a row into a reference and portNamedBy finds the port whose bounds stand
 * in when the reference has no part select. An edited bound becomes an undo command that is handed
 * to the edit provider and then run. Until setConnection has supplied a connection, the table is
 * empty.
 */
#include "AdHocBoundsModel.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/hwdesign/AdHocBoundsChangeCommand.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/PortReference.h>

AdHocBoundsModel::AdHocBoundsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Both pointers change inside one model reset, so a view drops its indexes into the old connection
// before it asks for rows of the new one. A null connection is accepted and empties the table.
void AdHocBoundsModel::setConnection(AdHocConnectionItem* connection, QSharedPointer<IEditProvider> editProvider)
{
    beginResetModel();
    connection_ = connection;
    editProvider_ = editProvider;
    endResetModel();
}

// The result is also the row of the first external reference, so it marks the border between the
// two lists. A missing list counts as zero.
int AdHocBoundsModel::internalCount() const
{
    if (!connection_ || !connection_->getInterconnection())
    {
        return 0;
    }
    const auto internal = connection_->getInterconnection()->getInternalPortReferences();
    return internal ? internal->size() : 0;
}

int AdHocBoundsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !connection_ || !connection_->getInterconnection())
    {
        return 0;
    }
    const auto external = connection_->getInterconnection()->getExternalPortReferences();
    return internalCount() + (external ? external->size() : 0);
}

int AdHocBoundsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

// Rows run through both lists as one: with 2 internal and 3 external references, row 1 is internal
// entry 1 and row 4 is external entry 4 - 2 = 2. A row outside 0 to 4 gives null, and so does any
// row without a connection, because rowCount is then 0.
QSharedPointer<PortReference> AdHocBoundsModel::referenceAt(int row) const
{
    if (row < 0 || row >= rowCount())
    {
        return {};
    }
    const auto connection = connection_->getInterconnection();
    const int internal = internalCount();
    if (row < internal)
    {
        return connection->getInternalPortReferences()->at(row);
    }
    return connection->getExternalPortReferences()->at(row - internal);
}

// The port of the connection's endpoint that the reference names: an internal reference names
// an instance and its port, an external one a top-level port.
QSharedPointer<Port> AdHocBoundsModel::portNamedBy(const QSharedPointer<PortReference>& reference,
    bool internal) const
{
    // The port name alone can fit both ends, as when two instances each have a port clk, so the
    // owner's name or the hierarchical flag decides. The connection and the reference must not be
    // null here; data ensures that through referenceAt.
    for (ConnectionEndpoint* endpoint : {connection_->endpoint1(), connection_->endpoint2()})
    {
        if (!endpoint || !endpoint->getPort() || endpoint->name() != reference->getPortRef())
        {
            continue;
        }
        ComponentItem* owner = endpoint->getOwnerItem();
        const bool matches = internal
            ? (owner && !endpoint->isHierarchical() && owner->name() == reference->getComponentRef())
            : endpoint->isHierarchical();
        if (matches)
        {
            return endpoint->getPort();
        }
    }
    return {};
}

QVariant AdHocBoundsModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<PortReference> reference = index.isValid() ? referenceAt(index.row()) : nullptr;
    if (!reference || (role != Qt::DisplayRole && role != Qt::EditRole))
    {
        return {};
    }

    if (index.column() == 0)
    {
        QString text = reference->getPortRef();
        // The suffix depends on the empty component reference, not on which list the row came
        // from.
        if (reference->getComponentRef().isEmpty())
        {
            text += tr(" (external)");
        }
        return text;
    }
    if (index.column() != 1 && index.column() != 2)
    {
        return {};
    }

    const bool left = index.column() == 1;
    // A part select wins over the port's own bounds: for a port of 31 to 0 with a part select of
    // 15 to 8, the cells show 15 and 8.
    if (const auto partSelect = reference->getPartSelect())
    {
        return left ? partSelect->getLeftRange() : partSelect->getRightRange();
    }
    const auto port = portNamedBy(reference, index.row() < internalCount());
    if (!port)
    {
        return {};
    }
    return left ? port->getLeftBound() : port->getRightBound();
}

bool AdHocBoundsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!connection_ || !index.isValid() || role != Qt::EditRole || (index.column() != 1 && index.column() != 2))
    {
        return false;
    }
    const QSharedPointer<PortReference> reference = referenceAt(index.row());
    if (!reference || !editProvider_)
    {
        return false;
    }
    // The bound the cell shows, the port's own where no part select narrows it, is no edit: it
    // would give the reference a part select of the whole port.
    if (value.toString() == data(index, Qt::EditRole).toString())
    {
        return true;
    }

    QSharedPointer<QUndoCommand> command(new AdHocBoundsChangeCommand(reference, index.column() == 2,
        value.toString()));
    editProvider_->addCommand(command);
    // This call changes the reference, so it has to come before dataChanged, on which a view reads
    // the cell again.
    command->redo();

    emit dataChanged(index, index);
    return true;
}

QVariant AdHocBoundsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
    {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    // The tool tip holds the whole header where its column is too narrow for it.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
    {
        return {};
    }
    switch (section)
    {
    case 0:
        return tr("Port name");
    case 1:
        return tr("Left Bound");
    case 2:
        return tr("Right Bound");
    default:
        return {};
    }
}

Qt::ItemFlags AdHocBoundsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    // Names are read-only; setData refuses this column as well.
    if (index.column() == 0)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
