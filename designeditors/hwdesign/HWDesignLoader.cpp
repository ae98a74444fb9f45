#include "HWDesignLoader.h"

#include "AdHocConnectionItem.h"
#include "AdHocInterfaceItem.h"
#include "AdHocTieOffResolver.h"
#include "BusInterfaceItem.h"
#include "BusPortItem.h"
#include "HWComponentItem.h"
#include "HWConnection.h"
#include "HWDesignDiagram.h"

#include <designeditors/framework/GraphicsColumnLayout.h>

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QCoreApplication>

namespace
{
const QString AD_HOC_VISIBLE = QStringLiteral("corvena:adHocVisible");
const QString PORT_NAME = QStringLiteral("portName");

QString tr(const char* text)
{
    return QCoreApplication::translate("HWDesignDiagram", text);
}

template <typename T>
T* itemAs(QGraphicsItem* item)
{
    return item && item->type() == T::TYPE ? static_cast<T*>(item) : nullptr;
}
}

HWDesignLoader::HWDesignLoader(HWDesignDiagram* diagram) : diagram_(diagram)
{
}

void HWDesignLoader::loadComponentInstance(QSharedPointer<ComponentInstance> instance,
    QSharedPointer<Design> design)
{
    QSharedPointer<Component> component;
    const VLNV reference = instance->getComponentRef() ? VLNV(*instance->getComponentRef()) : VLNV();
    // A library lookup answers a private copy, which the instance's item may change freely.
    if (!instance->isDraft() && diagram_->getLibraryInterface())
    {
        component = diagram_->getLibraryInterface()->getModel(reference).dynamicCast<Component>();
    }
    if (!component && !instance->isDraft() && reference.isValid())
    {
        emit diagram_->errorMessage(tr("Component %1 instantiated within design %2 was not found in the library")
            .arg(reference.getName(), design->getVlnv().getName()));
    }
    if (!component)
    {
        component = QSharedPointer<Component>::create(reference);
        component->setImplementation(CorvenaAttribute::HW);
    }

    auto* item = new HWComponentItem(diagram_->getLibraryInterface(), instance, component);
    if (instance->getPosition().isNull())
    {
        diagram_->addItem(item);
        diagram_->getLayout()->addItem(item);
    }
    else
    {
        item->setPos(instance->getPosition());
        diagram_->placeItem(item, true);
    }
    diagram_->onComponentInstanceAdded(item);
}

QSharedPointer<ConnectionRoute> HWDesignLoader::findOrCreateRoute(const QString& name)
{
    for (const QSharedPointer<ConnectionRoute>& route : diagram_->getDesign()->getRoutes())
    {
        if (route->name() == name)
        {
            return route;
        }
    }
    auto route = QSharedPointer<ConnectionRoute>::create(name);
    diagram_->getDesign()->addRoute(route);
    return route;
}

HWConnectionEndpoint* HWDesignLoader::findOrCreateBusPort(HWComponentItem* item, const QString& busName)
{
    if (BusPortItem* port = item->getBusPort(busName))
    {
        return port;
    }
    emit diagram_->errorMessage(tr("Bus interface %1 was not found in the component %2").arg(busName, item->name()));
    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(busName);
    auto* port = new BusPortItem(busInterface, diagram_->getLibraryInterface(), item);
    port->setTemporary(true);
    item->addPort(port);
    return port;
}

void HWDesignLoader::loadInterconnection(QSharedPointer<Interconnection> interconnection,
    QSharedPointer<Design> design)
{
    Q_UNUSED(design);
    QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
    if (!start)
    {
        return;
    }
    auto startItem = [this, &start]() {
        HWComponentItem* item = diagram_->getComponentItem(start->getComponentReference());
        if (!item)
        {
            emit diagram_->errorMessage(
                tr("Component %1 was not found in the design").arg(start->getComponentReference()));
        }
        return item;
    };

    if (!interconnection->getHierInterfaces()->isEmpty())
    {
        HWComponentItem* item = startItem();
        if (item)
        {
            const QString topName = interconnection->getHierInterfaces()->first()->getBusReference();
            HWConnectionEndpoint* topEnd = nullptr;
            for (QGraphicsItem* candidate : diagram_->items(Qt::DescendingOrder))
            {
                auto* topInterface = itemAs<BusInterfaceItem>(candidate);
                if (!topEnd && topInterface && topInterface->name() == topName)
                {
                    topEnd = topInterface;
                }
            }
            if (!topEnd)
            {
                emit diagram_->errorMessage(
                    tr("Bus interface %1 was not found in the top-level component").arg(topName));
            }
            else
            {
                HWConnectionEndpoint* portEnd = findOrCreateBusPort(item, start->getBusReference());
                createLoadedConnection(portEnd, topEnd, interconnection);
            }
        }
    }
    if (!interconnection->getActiveInterfaces()->isEmpty())
    {
        HWComponentItem* first = startItem();
        QSharedPointer<ActiveInterface> other = interconnection->getActiveInterfaces()->first();
        HWComponentItem* second = first ? diagram_->getComponentItem(other->getComponentReference()) : nullptr;
        if (first && !second)
        {
            emit diagram_->errorMessage(
                tr("Component %1 was not found in the design").arg(other->getComponentReference()));
        }
        if (first && second)
        {
            createLoadedConnection(findOrCreateBusPort(first, start->getBusReference()),
                findOrCreateBusPort(second, other->getBusReference()), interconnection);
        }
    }
}

void HWDesignLoader::createLoadedConnection(ConnectionEndpoint* first, ConnectionEndpoint* second,
    QSharedPointer<Interconnection> interconnection)
{
    QSharedPointer<ConnectionRoute> route = findOrCreateRoute(interconnection->name());
    if (route->isOffpage())
    {
        first = first->getOffPageConnector();
        second = second->getOffPageConnector();
    }
    auto* connection = new HWConnection(first, second, interconnection, route, diagram_);
    diagram_->addItem(connection);
    first->onConnect(second);
    second->onConnect(first);
    connection->validate();
    first->addConnection(connection);
    second->addConnection(connection);
    connection->setVisible(!route->isOffpage());
    connection->updatePosition();
    QObject::connect(connection, &GraphicsConnection::errorMessage, diagram_, &DesignDiagram::errorMessage,
        Qt::UniqueConnection);
}

void HWDesignLoader::loadTopAdHocInterfaces(QSharedPointer<Design> design)
{
    Q_UNUSED(design);
    QSharedPointer<CorvenaGroup> group = diagram_->findOrCreateAdHocGroup();
    QStringList placed;
    for (const QSharedPointer<VendorExtension>& member : group->getByType(AD_HOC_VISIBLE))
    {
        auto placeholder = member.dynamicCast<CorvenaPlaceholder>();
        if (!placeholder)
        {
            continue;
        }
        const QString portName = placeholder->getAttributeValue(PORT_NAME);
        AdHocInterfaceItem* item = diagram_->createTopAdHocItem(portName, placeholder);
        diagram_->placeItem(item, true);
        placed.append(portName);
    }
    QSharedPointer<Component> top = diagram_->getEditedComponent();
    if (!top || !top->hasPorts())
    {
        return;
    }
    for (const QSharedPointer<Port>& port : *top->getPorts())
    {
        if (port->isAdHocVisible() && !placed.contains(port->name()))
        {
            auto placeholder = QSharedPointer<CorvenaPlaceholder>::create(AD_HOC_VISIBLE);
            placeholder->setAttribute(PORT_NAME, port->name());
            group->addToGroup(placeholder);
            auto* item = new AdHocInterfaceItem(top, port, placeholder);
            diagram_->addItem(item);
            diagram_->getLayout()->addItem(item);
        }
    }
}

HWConnectionEndpoint* HWDesignLoader::findAdHocEnd(QSharedPointer<PortReference> reference, bool internal)
{
    const QString portName = reference->getPortRef();
    if (!internal)
    {
        if (diagram_->getEditedComponent() && diagram_->getEditedComponent()->getPort(portName))
        {
            diagram_->showAdHocPort(portName);
        }
        HWConnectionEndpoint* port = diagram_->getDiagramAdHocPort(portName);
        if (!port)
        {
            emit diagram_->errorMessage(tr("Port %1 was not found in the top-level component").arg(portName));
        }
        return port;
    }
    HWComponentItem* item = diagram_->getComponentItem(reference->getComponentRef());
    if (!item)
    {
        emit diagram_->errorMessage(tr("Component %1 was not found in the design").arg(reference->getComponentRef()));
        return nullptr;
    }
    if (!item->getAdHocPort(portName) && item->getComponentModel()->getPort(portName))
    {
        item->showAdHocPort(portName);
    }
    HWConnectionEndpoint* port = item->getAdHocPort(portName);
    if (!port)
    {
        emit diagram_->errorMessage(tr("Port %1 was not found in the component %2").arg(portName, item->name()));
    }
    return port;
}

void HWDesignLoader::loadAdHocConnection(QSharedPointer<AdHocConnection> connection)
{
    QList<HWConnectionEndpoint*> internalEnds;
    for (const QSharedPointer<PortReference>& reference : *connection->getInternalPortReferences())
    {
        HWConnectionEndpoint* end = findAdHocEnd(reference, true);
        if (end)
        {
            internalEnds.append(end);
        }
    }
    QList<HWConnectionEndpoint*> externalEnds;
    for (const QSharedPointer<PortReference>& reference : *connection->getExternalPortReferences())
    {
        HWConnectionEndpoint* end = findAdHocEnd(reference, false);
        if (end)
        {
            externalEnds.append(end);
        }
    }
    if (!connection->getTiedValue().isEmpty())
    {
        for (HWConnectionEndpoint* end : internalEnds + externalEnds)
        {
            diagram_->getTieOffResolver()->applyTieOff(connection->getTiedValue(), qobject_cast<AdHocItem*>(end));
        }
    }

    QList<QPair<HWConnectionEndpoint*, HWConnectionEndpoint*>> pairs;
    if (externalEnds.isEmpty() && !internalEnds.isEmpty())
    {
        for (int i = 1; i < internalEnds.size(); ++i)
        {
            pairs.append(qMakePair(internalEnds.first(), internalEnds.at(i)));
        }
    }
    for (HWConnectionEndpoint* external : externalEnds)
    {
        for (HWConnectionEndpoint* internal : internalEnds)
        {
            pairs.append(qMakePair(external, internal));
        }
    }
    if (pairs.isEmpty())
    {
        return;
    }
    QSharedPointer<ConnectionRoute> route = findOrCreateRoute(connection->name());
    for (const auto& pair : pairs)
    {
        HWConnectionEndpoint* first = pair.first;
        HWConnectionEndpoint* second = pair.second;
        if (route->isOffpage() || connection->isOffPage())
        {
            first = static_cast<HWConnectionEndpoint*>(first->getOffPageConnector());
            second = static_cast<HWConnectionEndpoint*>(second->getOffPageConnector());
        }
        auto* item = new AdHocConnectionItem(first, second, connection, route, diagram_);
        diagram_->addItem(item);
        item->setVisible(!route->isOffpage() && !connection->isOffPage());
        item->updatePosition();
        QObject::connect(item, &GraphicsConnection::errorMessage, diagram_, &DesignDiagram::errorMessage,
            Qt::UniqueConnection);
    }
}
