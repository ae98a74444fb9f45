/*
 * Decides which physical ports are shown by putting each source row through a chain of tests,
 * where one failure hides the row. The setters store a criterion and have the rows tested again.
 * The names of connected ports are kept in a list that is rebuilt from the component's bus
 * interfaces on a reset and adjusted one name at a time in between.
 */
#include "PortListSortProxyModel.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>

#include <QRegularExpression>

PortListSortProxyModel::PortListSortProxyModel(QSharedPointer<Component> component, QObject* parent) :
    QSortFilterProxyModel(parent),
    component_(component)
{
    // Fills the list before a source model is set, so the first rows are already tested against
    // it.
    onConnectionsReset();
}

QStringList PortListSortProxyModel::connectedPorts() const
{
    return connectedPorts_;
}

void PortListSortProxyModel::setFilterPortName(const QString& portName)
{
    // The base class tests the pattern against this column, which holds the name. Setting the
    // expression filters the rows again by itself, so no invalidateFilter is needed.
    setFilterKeyColumn(0);
    setFilterRegularExpression(QRegularExpression(portName, QRegularExpression::CaseInsensitiveOption));
}

void PortListSortProxyModel::setFilterPorts(const QStringList& ports)
{
    // An empty list does not hide everything: it switches this test off.
    visiblePorts_ = ports;
    invalidateFilter();
}

void PortListSortProxyModel::setFilterInDirection(bool enabled)
{
    filterIn_ = enabled;
    invalidateFilter();
}

void PortListSortProxyModel::setFilterOutDirection(bool filterOutDirection)
{
    filterOut_ = filterOutDirection;
    invalidateFilter();
}

void PortListSortProxyModel::setFilterHideConnected(bool hide)
{
    hideConnected_ = hide;
    invalidateFilter();
}

void PortListSortProxyModel::onConnectionsReset()
{
    // Starting from nothing drops names whose port maps have gone since the last reset.
    connectedPorts_.clear();
    if (component_)
    {
        for (const QSharedPointer<BusInterface>& busInterface : *component_->getBusInterfaces())
        {
            // An interface without abstraction types does not count as connecting its ports, even
            // if it has port maps.
            if (!busInterface || busInterface->getAbstractionTypes()->isEmpty() || !busInterface->getPortMaps())
            {
                continue;
            }
            for (const QSharedPointer<PortMap>& portMap : *busInterface->getPortMaps())
            {
                if (portMap && portMap->getPhysicalPort() && !connectedPorts_.contains(portMap->getPhysicalPort()->name))
                {
                    connectedPorts_.append(portMap->getPhysicalPort()->name);
                }
            }
        }
    }
    invalidateFilter();
}

void PortListSortProxyModel::onPortConnected(const QString& portName)
{
    // A name is held once, and a repeated report costs no new filtering.
    if (!connectedPorts_.contains(portName))
    {
        connectedPorts_.append(portName);
        invalidateFilter();
    }
}

// Takes the name out whoever else maps the port, so the caller has to check the other interfaces
// first.
void PortListSortProxyModel::onPortDisconnected(const QString& portName)
{
    if (connectedPorts_.contains(portName))
    {
        connectedPorts_.removeAll(portName);
        invalidateFilter();
    }
}

bool PortListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Column 0 of the source has to give the plain port name, because the lookups below compare it
    // exactly, including case.
    const QString name = sourceModel()->index(sourceRow, 0, sourceParent).data(Qt::DisplayRole).toString();
    if (filterIn_ || filterOut_)
    {
        // Both flags together ask for inout ports alone: an in port then fails, although the in
        // flag is set. With one flag set, inout ports fail.
        const DirectionTypes::Direction wanted = filterIn_ && filterOut_ ? DirectionTypes::INOUT :
            (filterIn_ ? DirectionTypes::IN : DirectionTypes::OUT);
        // A port removed since the last refresh has no direction and passes no direction filter.
        QSharedPointer<Port> port = component_ ? component_->getPort(name) : QSharedPointer<Port>();
        if (!port || port->getDirection() != wanted)
        {
            return false;
        }
    }
    if (hideConnected_ && connectedPorts_.contains(name))
    {
        return false;
    }
    if (!visiblePorts_.isEmpty() && !visiblePorts_.contains(name))
    {
        return false;
    }
    // Leaves the name pattern to the base class, for rows that passed the other tests.
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}
