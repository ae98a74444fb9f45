#include "InterfacePortMapModel.h"

#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/hwdesign/BusTypeMatch.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/design/ActiveInterface.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QColor>

#include <cstdlib>

namespace
{
int toNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
}

InterfacePortMapModel::InterfacePortMapModel(LibraryInterface* library, QObject* parent)
    : QAbstractTableModel(parent),
      library_(library),
      componentFinder_(new ComponentParameterFinder(nullptr)),
      parser_(new IPXactSystemVerilogParser(componentFinder_))
{
}

InterfacePortMapModel::~InterfacePortMapModel() = default;

void InterfacePortMapModel::setInterface(ConnectionEndpoint* endpoint,
    QList<QSharedPointer<ActiveInterface>> activeInterfaces)
{
    beginResetModel();
    if (endpoint_)
    {
        disconnect(endpoint_, &ConnectionEndpoint::destroyed, this, &InterfacePortMapModel::onEndpointDestroyed);
    }
    endpoint_ = endpoint;
    rows_.clear();
    activeInterfaces_.clear();
    hierarchical_ = false;

    if (endpoint_)
    {
        connect(endpoint_, &ConnectionEndpoint::destroyed, this, &InterfacePortMapModel::onEndpointDestroyed,
            Qt::UniqueConnection);
        hierarchical_ = endpoint_->isHierarchical();
        if (endpoint_->isBus() && !hierarchical_)
        {
            activeInterfaces_ = activeInterfaces;
        }
        buildRows();
    }
    endResetModel();
}

void InterfacePortMapModel::setLocked(bool locked)
{
    locked_ = locked;
}

void InterfacePortMapModel::onEndpointDestroyed()
{
    beginResetModel();
    endpoint_ = nullptr;
    rows_.clear();
    activeInterfaces_.clear();
    hierarchical_ = false;
    endResetModel();
}

void InterfacePortMapModel::buildRows()
{
    const QSharedPointer<Component> component = endpoint_->getOwnerComponent();
    const QSharedPointer<BusInterface> busInterface = endpoint_->getBusInterface();
    if (!endpoint_->isBus() || !component || !busInterface || !busInterface->getPortMaps())
    {
        return;
    }

    QSharedPointer<AbstractionDefinition> definition;
    const VLNV abstraction = BusTypeMatch::firstAbstractionRef(*busInterface);
    if (library_ && abstraction.isValid() &&
        library_->getDocumentType(abstraction) == VLNV::ABSTRACTIONDEFINITION)
    {
        definition = library_->getModel(abstraction).dynamicCast<AbstractionDefinition>();
    }
    componentFinder_->setComponent(component);
    const General::InterfaceMode mode = busInterface->getInterfaceMode();

    for (const QSharedPointer<PortMap>& portMap : *busInterface->getPortMaps())
    {
        if (!portMap || !portMap->getLogicalPort() || !portMap->getPhysicalPort())
        {
            continue;
        }
        const PortMap::LogicalPort& logical = *portMap->getLogicalPort();
        const PortMap::PhysicalPort& physical = *portMap->getPhysicalPort();

        PortMapRow row;
        row.logicalName = logical.name;
        row.logicalValid = definition && definition->hasPort(logical.name, mode);
        int logicalWidth = 1;
        if (logical.range)
        {
            const QString left = parser_->parseExpression(logical.range->getLeft());
            const QString right = parser_->parseExpression(logical.range->getRight());
            row.logicalName += QLatin1Char('[') + left + QLatin1String("..") + right + QLatin1Char(']');
            logicalWidth = std::abs(toNumber(left) - toNumber(right)) + 1;
        }

        row.physicalName = physical.name;
        row.physicalValid = component->hasPort(physical.name);
        int left = 0;
        int right = 0;
        if (physical.partSelect)
        {
            left = toNumber(parser_->parseExpression(physical.partSelect->getLeftRange()));
            right = toNumber(parser_->parseExpression(physical.partSelect->getRightRange()));
        }
        else if (row.physicalValid)
        {
            const QSharedPointer<Port> port = component->getPort(physical.name);
            left = toNumber(parser_->parseExpression(port->getLeftBound()));
            right = toNumber(parser_->parseExpression(port->getRightBound()));
        }
        row.physicalText = QStringLiteral("%1[%2..%3]").arg(physical.name).arg(left).arg(right);

        if (logicalWidth != std::abs(left - right) + 1)
        {
            row.logicalValid = false;
            row.physicalValid = false;
        }
        row.excluded = isExcluded(physical.name);
        rows_.append(row);
    }
}

int InterfacePortMapModel::rowCount(const QModelIndex& /*parent*/) const
{
    return rows_.size();
}

int InterfacePortMapModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

bool InterfacePortMapModel::offersExclusions() const
{
    return endpoint_ && !hierarchical_ && !activeInterfaces_.isEmpty();
}

QVariant InterfacePortMapModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rows_.size())
    {
        return {};
    }
    const PortMapRow& row = rows_.at(index.row());
    const int column = index.column();

    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    {
        if (column == 0)
        {
            return row.logicalName;
        }
        if (column == 1)
        {
            return row.physicalText;
        }
        return role == Qt::ToolTipRole ? QVariant(QString()) : QVariant();
    }
    if (role == Qt::BackgroundRole)
    {
        if (column == 2 && !offersExclusions())
        {
            return QColor(QStringLiteral("whiteSmoke"));
        }
        return QColor(Qt::white);
    }
    if (role == Qt::ForegroundRole)
    {
        if ((column == 0 && !row.logicalValid) || (column == 1 && !row.physicalValid))
        {
            return QColor(Qt::red);
        }
        return {};
    }
    if (role == Qt::CheckStateRole && column == 2)
    {
        return row.excluded ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

QVariant InterfacePortMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return {};
    }
    switch (section)
    {
    case 0:
        return tr("Logical name");
    case 1:
        return tr("Physical name");
    case 2:
        return tr("Exclude");
    default:
        return {};
    }
}

Qt::ItemFlags InterfacePortMapModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() != 2 || !offersExclusions())
    {
        return Qt::NoItemFlags;
    }
    if (locked_)
    {
        return Qt::ItemIsUserCheckable;
    }
    return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

bool InterfacePortMapModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (locked_ || !index.isValid() || role != Qt::CheckStateRole || index.row() >= rows_.size())
    {
        return false;
    }
    PortMapRow& row = rows_[index.row()];
    row.excluded = value.toInt() == Qt::Checked;

    for (const QSharedPointer<ActiveInterface>& activeInterface : activeInterfaces_)
    {
        const QSharedPointer<QStringList> excluded = activeInterface ? activeInterface->getExcludePorts() : nullptr;
        if (!excluded)
        {
            continue;
        }
        excluded->removeAll(row.physicalName);
        if (row.excluded)
        {
            excluded->append(row.physicalName);
        }
    }

    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

bool InterfacePortMapModel::isExcluded(const QString& portName) const
{
    for (const QSharedPointer<ActiveInterface>& activeInterface : activeInterfaces_)
    {
        const QSharedPointer<QStringList> excluded = activeInterface ? activeInterface->getExcludePorts() : nullptr;
        if (excluded && excluded->contains(portName))
        {
            return true;
        }
    }
    return false;
}
