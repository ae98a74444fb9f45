/*
 * Presents the ports of one source as a flat table of name, direction and check box, one row per
 * port. Every index is first resolved to a port by portAt(), and the rule then decides whether
 * that row can be changed, how it is coloured and which tool tip it has. A tick goes through
 * setData(), which builds an undo command, hands it to the edit provider and applies it. The rule
 * also supplies the source being read and changed, so it has to point at the same source as the
 * model.
 */
#include "AdHocVisibilityModel.h"

#include "AdHocVisibilityRule.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/AdHocEnabled.h>
#include <designeditors/hwdesign/AdHocVisibilityChangeCommand.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/Port.h>

#include <QColor>

namespace
{
// These values are the column order on screen, and COLUMN_COUNT is also the upper bound that
// portAt() checks against.
constexpr int NAME_COLUMN = 0;
constexpr int DIRECTION_COLUMN = 1;
constexpr int VISIBILITY_COLUMN = 2;
constexpr int COLUMN_COUNT = 3;
}

// The rule is dereferenced without a check throughout, so it must not be null.
AdHocVisibilityModel::AdHocVisibilityModel(QSharedPointer<AdHocVisibilityRule> rule, QObject* parent) :
    QAbstractTableModel(parent),
    rule_(rule)
{
}

void AdHocVisibilityModel::setDataSource(AdHocEnabled* source, QSharedPointer<IEditProvider> editProvider)
{
    editProvider_ = editProvider;
    beginResetModel();
    // A null source leaves ports_ null, which rowCount() and portAt() treat as an empty table.
    ports_ = source ? source->getPorts() : QSharedPointer<QList<QSharedPointer<Port>>>();
    endResetModel();
}

int AdHocVisibilityModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent gives zero rows.
    return parent.isValid() || !ports_ ? 0 : ports_->size();
}

int AdHocVisibilityModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant AdHocVisibilityModel::data(const QModelIndex& index, int role) const
{
    QSharedPointer<Port> port = portAt(index);
    if (!port)
    {
        return QVariant();
    }
    switch (role)
    {
    case Qt::DisplayRole:
        if (index.column() == NAME_COLUMN)
        {
            return port->name();
        }
        if (index.column() == DIRECTION_COLUMN)
        {
            return DirectionTypes::direction2Str(port->getDirection());
        }
        return QVariant();
    case Qt::CheckStateRole:
        if (index.column() != VISIBILITY_COLUMN)
        {
            return QVariant();
        }
        // The tick shows what the source says about the port name, which is separate from the
        // component's own port->isAdHocVisible(). Without a source the box is unticked.
        return rule_->getDataSource() && rule_->getDataSource()->isPortAdHocVisible(port->name()) ? Qt::Checked
                                                                                                  : Qt::Unchecked;
    case Qt::ForegroundRole:
        return rule_->canChangeVisibility(port) ? QColor(Qt::black) : QColor(Qt::lightGray);
    case Qt::ToolTipRole:
        return toolTipFor(port);
    default:
        return QVariant();
    }
}

QVariant AdHocVisibilityModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (orientation == Qt::Vertical)
    {
        // Sections count from 0 and the row labels from 1, so section 0 is labelled 1.
        return section + 1;
    }
    switch (section)
    {
    case NAME_COLUMN:
        return tr("Name");
    case DIRECTION_COLUMN:
        return tr("Direction");
    case VISIBILITY_COLUMN:
        return tr("Ad-hoc");
    default:
        return QVariant();
    }
}

Qt::ItemFlags AdHocVisibilityModel::flags(const QModelIndex& index) const
{
    QSharedPointer<Port> port = portAt(index);
    if (!port)
    {
        return Qt::NoItemFlags;
    }
    // Only the check box column of a changeable port can be ticked; its other cells, and all cells
    // of a fixed port, are merely enabled.
    if (index.column() == VISIBILITY_COLUMN && rule_->canChangeVisibility(port))
    {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    }
    return Qt::ItemIsEnabled;
}

bool AdHocVisibilityModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    QSharedPointer<Port> port = portAt(index);
    if (!port || role != Qt::CheckStateRole)
    {
        return false;
    }
    QSharedPointer<QUndoCommand> command(new AdHocVisibilityChangeCommand(rule_->getDataSource(), port->name(),
        static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked));
    // Without a provider the change is still applied below, but it is not recorded for undo.
    if (editProvider_)
    {
        editProvider_->addCommand(command);
    }
    command->redo();
    emit dataChanged(index, index);
    return true;
}

void AdHocVisibilityModel::updateVisibilities()
{
    // With five ports the range runs from row 0 to row 4. An empty list has no last row to name,
    // hence the check.
    if (ports_ && !ports_->isEmpty())
    {
        emit dataChanged(index(0, VISIBILITY_COLUMN), index(ports_->size() - 1, VISIBILITY_COLUMN));
    }
}

QSharedPointer<Port> AdHocVisibilityModel::portAt(const QModelIndex& index) const
{
    if (!index.isValid() || !ports_ || index.row() < 0 || index.row() >= ports_->size() ||
        index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return QSharedPointer<Port>();
    }
    return ports_->at(index.row());
}

// The tests mirror canChangeVisibility() in the same order, so an empty tip means the port can be
// changed. A port that is both connected and tied off reports the connection.
QString AdHocVisibilityModel::toolTipFor(const QSharedPointer<Port>& port) const
{
    if (rule_->portHasConnections(port))
    {
        return QObject::tr("Connected ad hoc port cannot be disabled.");
    }
    if (rule_->portHasTieOff(port))
    {
        return QObject::tr("Port with a tie off value cannot be disabled.");
    }
    if (port->isAdHocVisible())
    {
        return QObject::tr("Component determines port %1 to be visible.").arg(port->name());
    }
    return QString();
}
