/*
 * Answers whether a port's ad hoc visibility may change, from two kinds of evidence. Connections
 * are looked up on the diagram through the source, while tie-offs are searched in the design's
 * list of ad hoc connections. Both depend on the source and list last given to setDataSource();
 * without a source neither finds anything, and only the port's own flag still counts.
 */
#include "AdHocVisibilityRule.h"

#include <designeditors/framework/AdHocEnabled.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/hwdesign/HWConnectionEndpoint.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/PortReference.h>

namespace
{
// A null instanceName accepts a reference by its port name alone; otherwise the component
// reference has to match too.
bool namesPort(const QSharedPointer<AdHocConnection::PortReferenceList>& references, const QString& portName,
    const QString* instanceName)
{
    if (!references)
    {
        return false;
    }
    for (const QSharedPointer<PortReference>& reference : *references)
    {
        if (reference->getPortRef() == portName && (!instanceName || reference->getComponentRef() == *instanceName))
        {
            return true;
        }
    }
    return false;
}
}

void AdHocVisibilityRule::setDataSource(AdHocEnabled* source, QSharedPointer<AdHocConnectionList> adHocConnections)
{
    source_ = source;
    // A null list is replaced by an empty one, so the other methods can dereference
    // adHocConnections_ without a check.
    adHocConnections_ = adHocConnections ? adHocConnections : QSharedPointer<AdHocConnectionList>(new AdHocConnectionList());
}

void AdHocVisibilityRule::clear()
{
    setDataSource(nullptr, QSharedPointer<AdHocConnectionList>());
}

AdHocEnabled* AdHocVisibilityRule::getDataSource() const
{
    return source_;
}

bool AdHocVisibilityRule::canChangeVisibility(QSharedPointer<Port> port) const
{
    return port && !portHasConnections(port) && !portHasTieOff(port) && !port->isAdHocVisible();
}

bool AdHocVisibilityRule::portHasConnections(QSharedPointer<Port> port) const
{
    if (!source_ || !port)
    {
        return false;
    }
    const HWConnectionEndpoint* item = source_->getDiagramAdHocPort(port->name());
    if (!item)
    {
        return false;
    }
    // A wire may end at the port's off-page connector instead of the port itself, so both are
    // examined.
    const ConnectionEndpoint* connector = item->getOffPageConnector();
    return !item->getConnections().isEmpty() || (connector && !connector->getConnections().isEmpty());
}

bool AdHocVisibilityRule::portHasTieOff(QSharedPointer<Port> port) const
{
    return !adHocConnections_->isEmpty() && findTieOffConnection(port);
}

QSharedPointer<AdHocConnection> AdHocVisibilityRule::findTieOffConnection(QSharedPointer<Port> port) const
{
    if (!source_ || !port)
    {
        return QSharedPointer<AdHocConnection>();
    }
    // The design diagram stands for the top component; an instance may be named like its label.
    const bool topComponent = dynamic_cast<DesignDiagram*>(source_) != nullptr;
    const QString instanceName = source_->adHocIdentifier();
    for (const QSharedPointer<AdHocConnection>& connection : *adHocConnections_)
    {
        // Connections without a tied value do not count as tie-offs.
        if (connection->getTiedValue().isEmpty())
        {
            continue;
        }
        // For an instance "uart_0", port "irq" matches only an internal reference naming both. For
        // the top component, an external reference to "irq" is enough.
        const bool found = topComponent
            ? namesPort(connection->getExternalPortReferences(), port->name(), nullptr)
            : namesPort(connection->getInternalPortReferences(), port->name(), &instanceName);
        if (found)
        {
            return connection;
        }
    }
    return QSharedPointer<AdHocConnection>();
}
