#include "SystemDesignLoader.h"

#include "ApiGraphicsConnection.h"
#include "ComGraphicsConnection.h"
#include "HWMappingItem.h"
#include "SWComponentItem.h"
#include "SWInterfaceItem.h"
#include "SWPortItem.h"
#include "SystemColumn.h"
#include "SystemDesignDiagram.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QSet>

#include <algorithm>

namespace
{
QString kindText(int endpointType)
{
    return endpointType == ConnectionEndpoint::ENDPOINT_TYPE_COM ? QStringLiteral("COM") : QStringLiteral("API");
}

QSharedPointer<Component> standInComponent(const QSharedPointer<ConfigurableVLNVReference>& reference,
    CorvenaAttribute::Implementation implementation)
{
    auto component = QSharedPointer<Component>::create(reference ? VLNV(*reference) : VLNV());
    component->setImplementation(implementation);
    return component;
}
}

SystemDesignLoader::SystemDesignLoader(SystemDesignDiagram* diagram) : diagram_(diagram), onlySW_(diagram->isOnlySW())
{
}

void SystemDesignLoader::load(QSharedPointer<Design> design)
{
    if (design->getColumns().isEmpty())
    {
        addDefaultColumns(design);
    }
    loadColumns(design);

    placementCounter_ = 0;
    if (!onlySW_)
    {
        loadHWInstances(design);
    }
    // While the software and the connections load, no box is added that a search could find
    // but the SW boxes, which the mapping search skips: the scene is ordered once per step.
    diagram_->rememberBoxOrder();
    loadSWInstances(design);
    if (onlySW_)
    {
        loadTopLevelInterfaces(design);
    }
    diagram_->rememberBoxOrder();
    loadApiConnections(design);
    loadComConnections(design);
    diagram_->forgetBoxOrder();

    if (!onlySW_)
    {
        for (QGraphicsItem* item : diagram_->items())
        {
            if (item->type() == HWMappingItem::TYPE)
            {
                static_cast<HWMappingItem*>(item)->updateItemPositions();
            }
        }
    }
    diagram_->getLayout()->updateItemPositions();
}

void SystemDesignLoader::addDefaultColumns(QSharedPointer<Design> design) const
{
    QList<QSharedPointer<ColumnDesc>> columns;
    if (onlySW_)
    {
        columns = {QSharedPointer<ColumnDesc>::create(QStringLiteral("Low-level"), ColumnTypes::COMPONENTS, 0, 319),
            QSharedPointer<ColumnDesc>::create(QStringLiteral("Middle-level"), ColumnTypes::COMPONENTS, 0, 319),
            QSharedPointer<ColumnDesc>::create(QStringLiteral("High-level"), ColumnTypes::COMPONENTS, 0, 319),
            QSharedPointer<ColumnDesc>::create(QStringLiteral("Out"), ColumnTypes::IO, 0, 119)};
    }
    else
    {
        columns = {QSharedPointer<ColumnDesc>::create(QStringLiteral("SW Components"), ColumnTypes::COMPONENTS, 0, 379),
            QSharedPointer<ColumnDesc>::create(QStringLiteral("SW Components"), ColumnTypes::COMPONENTS, 0, 379)};
    }
    // Numbered in order: of equal positions the later column would stand left, and the software
    // dealt to the first column would land in "Out".
    for (int i = 0; i < columns.size(); ++i)
    {
        columns.at(i)->setPosition(i);
        design->addColumn(columns.at(i));
    }
}

void SystemDesignLoader::loadColumns(QSharedPointer<Design> design)
{
    QList<QSharedPointer<ColumnDesc>> columns = design->getColumns();
    // Of equal positions the description later in the design's list stands to the left.
    std::reverse(columns.begin(), columns.end());
    std::stable_sort(columns.begin(), columns.end(),
        [](const QSharedPointer<ColumnDesc>& first, const QSharedPointer<ColumnDesc>& second) {
            return first->getPosition() < second->getPosition();
        });
    for (const QSharedPointer<ColumnDesc>& desc : columns)
    {
        diagram_->getLayout()->addColumn(new SystemColumn(desc, diagram_->getLayout().data()), true);
    }
}

void SystemDesignLoader::loadHWInstances(QSharedPointer<Design> design)
{
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
        QSharedPointer<Component> component = reference
            ? diagram_->getLibraryInterface()->getModel(*reference).dynamicCast<Component>() : QSharedPointer<Component>();
        if (!component)
        {
            emit diagram_->errorMessage(tr("The component '%1' instantiated in the design '%2' was not found in the library")
                                  .arg(reference ? reference->getName() : QString(), design->getVlnv().getName()));
            component = standInComponent(reference, CorvenaAttribute::HW);
        }

        auto* item = new HWMappingItem(diagram_->getLibraryInterface(), component, instance);
        item->setImported(instance->isImported());
        item->updateComponent();
        item->setImportRef(instance->getImportRef());
        item->setPropertyValues(instance->getPropertyValues());
        QObject::connect(item, &ComponentItem::errorMessage, diagram_, &DesignDiagram::errorMessage, Qt::UniqueConnection);

        if (instance->getPosition().isNull())
        {
            placeInNextColumn(item);
        }
        else
        {
            placeAtStoredPosition(item, instance->getPosition());
        }
        diagram_->onComponentInstanceAdded(item);
    }
}

void SystemDesignLoader::loadSWInstances(QSharedPointer<Design> design)
{
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
        QSharedPointer<Component> component;
        if (reference && !VLNV(*reference).isEmpty())
        {
            component = diagram_->getLibraryInterface()->getModel(*reference).dynamicCast<Component>();
            if (!component && reference->isValid())
            {
                emit diagram_->errorMessage(tr("The SW component '%1' instantiated in the design '%2' was not found in the library")
                                      .arg(reference->getName(), design->getVlnv().getName()));
            }
        }
        if (!component)
        {
            component = standInComponent(reference, CorvenaAttribute::SW);
        }

        auto* item = new SWComponentItem(diagram_->getLibraryInterface(), component, instance);
        QObject::connect(item, qOverload<ComponentItem*>(&SWComponentItem::openCSource), diagram_, &DesignDiagram::openCSource,
            Qt::UniqueConnection);
        QObject::connect(item, &ComponentItem::errorMessage, diagram_, &DesignDiagram::errorMessage, Qt::UniqueConnection);
        item->setImported(instance->isImported());
        item->updateComponent();
        item->setImportRef(instance->getImportRef());
        item->setPos(instance->getPosition());
        item->setPropertyValues(instance->getPropertyValues());
        item->setFileSetRef(instance->getFileSetRef());
        if (instance->isDraft())
        {
            item->setDraft();
        }

        if (!instance->getMapping().isEmpty())
        {
            if (HWMappingItem* mapping = findMappingItemByUuid(instance->getMapping()))
            {
                mapping->addItem(item, true);
            }
            else
            {
                placeInNextColumn(item);
            }
        }
        else if (instance->getPosition().isNull())
        {
            placeInNextColumn(item);
        }
        else
        {
            placeAtStoredPosition(item, instance->getPosition());
        }
        diagram_->onComponentInstanceAdded(item);
    }
}

void SystemDesignLoader::placeAtStoredPosition(QGraphicsItem* item, const QPointF& position)
{
    item->setPos(position);
    GraphicsColumn* column = diagram_->getLayout()->findColumnAt(position);
    if (column && column->isItemAllowed(item))
    {
        column->addItem(item, true);
    }
    else
    {
        placeInNextColumn(item);
    }
}

void SystemDesignLoader::placeInNextColumn(QGraphicsItem* item)
{
    const QList<GraphicsColumn*> columns = diagram_->getLayout()->getColumns();
    if (columns.isEmpty())
    {
        diagram_->addItem(item);
        return;
    }
    columns.at(placementCounter_)->addItem(item, false);
    placementCounter_ = (placementCounter_ + 1) % columns.size();
}

void SystemDesignLoader::loadTopLevelInterfaces(QSharedPointer<Design> design)
{
    const QSharedPointer<Component> top = diagram_->getEditedComponent();
    QSet<QString> defined;
    for (const QSharedPointer<ApiInterface>& apiInterface : top->getApiInterfaces())
    {
        auto* item = new SWInterfaceItem(top, apiInterface,
            HWDesignDiagram::findOrCreateInterfaceGraphicsData(design, apiInterface->name()));
        placeTopLevelInterface(item);
        defined.insert(apiInterface->name());
    }
    for (const QSharedPointer<ComInterface>& comInterface : top->getComInterfaces())
    {
        auto* item = new SWInterfaceItem(top, comInterface,
            HWDesignDiagram::findOrCreateInterfaceGraphicsData(design, comInterface->name()));
        placeTopLevelInterface(item);
        defined.insert(comInterface->name());
    }
    for (const QSharedPointer<InterfaceGraphicsData>& record : design->getInterfaceGraphicsData())
    {
        if (!defined.contains(record->getName()))
        {
            placeTopLevelInterface(new SWInterfaceItem(top, record->getName(), record));
        }
    }
}

void SystemDesignLoader::placeTopLevelInterface(SWInterfaceItem* item)
{
    GraphicsColumn* column = diagram_->getLayout()->findColumnAt(item->scenePos());
    if (column && column->isItemAllowed(item))
    {
        column->addItem(item, false);
    }
    else
    {
        diagram_->getLayout()->addItem(item);
    }
    // With no column for interfaces it stands where its record puts it, still in the scene.
    if (!item->scene())
    {
        diagram_->addItem(item);
    }
}

void SystemDesignLoader::loadApiConnections(QSharedPointer<Design> design)
{
    for (const QSharedPointer<ApiInterconnection>& connection : design->getApiConnections())
    {
        ConnectionEndpoint* start = nullptr;
        ConnectionEndpoint* end = nullptr;
        if (!resolveEnds(*connection, connection->getEndInterface(), ConnectionEndpoint::ENDPOINT_TYPE_API, design,
                start, end))
        {
            continue;
        }
        const QSharedPointer<ConnectionRoute> route = findOrCreateRoute(connection->name());
        auto* item = new ApiGraphicsConnection(start, end, connection, route, true, diagram_);
        item->setImported(connection->isImported());
        addLoadedConnection(item, route->isOffpage());
    }
}

void SystemDesignLoader::loadComConnections(QSharedPointer<Design> design)
{
    for (const QSharedPointer<ComInterconnection>& connection : design->getComConnections())
    {
        ConnectionEndpoint* start = nullptr;
        ConnectionEndpoint* end = nullptr;
        if (!resolveEnds(*connection, connection->getEndInterface(), ConnectionEndpoint::ENDPOINT_TYPE_COM, design,
                start, end))
        {
            continue;
        }
        const QSharedPointer<ConnectionRoute> route = findOrCreateRoute(connection->name());
        addLoadedConnection(new ComGraphicsConnection(start, end, connection, route, true, diagram_), route->isOffpage());
    }
}

bool SystemDesignLoader::resolveEnds(const Interconnection& connection, QSharedPointer<HierInterface> endInterface,
    int endpointType, QSharedPointer<Design> design, ConnectionEndpoint*& start, ConnectionEndpoint*& end)
{
    start = resolveConnectionEnd(connection.getStartInterface(), endpointType, connection.name(), design);
    end = resolveConnectionEnd(endInterface, endpointType, connection.name(), design);
    if (!start || !end)
    {
        return false;
    }
    if (connection.isOffPage())
    {
        start = start->getOffPageConnector();
        end = end->getOffPageConnector();
    }
    return start && end;
}

void SystemDesignLoader::addLoadedConnection(GraphicsConnection* connection, bool routeOffPage)
{
    if (routeOffPage)
    {
        connection->hide();
    }
    QObject::connect(connection, &GraphicsConnection::errorMessage, diagram_, &DesignDiagram::errorMessage, Qt::UniqueConnection);
    diagram_->addItem(connection);
    connection->updatePosition();
}

ConnectionEndpoint* SystemDesignLoader::resolveConnectionEnd(QSharedPointer<HierInterface> end, int endpointType,
    const QString& connectionName, QSharedPointer<Design> design)
{
    if (!end)
    {
        return nullptr;
    }
    const QString interfaceName = end->getBusReference();
    if (const QSharedPointer<ActiveInterface> active = end.dynamicCast<ActiveInterface>())
    {
        SystemComponentItem* item = diagram_->findComponentItemByName(active->getComponentReference());
        if (!item)
        {
            emit diagram_->errorMessage(tr("Component '%1' containing interface '%2' in connection '%3' was not found in the "
                                 "design.").arg(active->getComponentReference(), interfaceName, connectionName));
            return nullptr;
        }
        return findOrCreatePort(item, interfaceName, endpointType, design);
    }
    return resolveTopLevelEnd(interfaceName, endpointType, connectionName);
}

ConnectionEndpoint* SystemDesignLoader::resolveTopLevelEnd(const QString& interfaceName, int endpointType,
    const QString& connectionName)
{
    ConnectionEndpoint* item = findTopLevelInterfaceItem(interfaceName);
    if (!item)
    {
        // A system design shows no top-level interfaces; a SW design draws the missing one.
        if (!onlySW_)
        {
            emit diagram_->errorMessage(tr("Connection '%1' names the top-level interface '%2', which a system design cannot "
                                 "show; the connection was not loaded.").arg(connectionName, interfaceName));
            return nullptr;
        }
        return createMissingTopLevelInterface(kindText(endpointType), interfaceName);
    }

    const QSharedPointer<Component> top = diagram_->getEditedComponent();
    if (item->getType() == ConnectionEndpoint::ENDPOINT_TYPE_COM && !top->getComInterface(interfaceName))
    {
        return createMissingTopLevelInterface(QStringLiteral("COM"), interfaceName);
    }
    if (item->getType() == ConnectionEndpoint::ENDPOINT_TYPE_API && !top->getApiInterface(interfaceName))
    {
        return createMissingTopLevelInterface(QStringLiteral("API"), interfaceName);
    }
    return item;
}

ConnectionEndpoint* SystemDesignLoader::findTopLevelInterfaceItem(const QString& name) const
{
    return static_cast<SWInterfaceItem*>(diagram_->topmostItem([&name](QGraphicsItem* item) {
        return item->type() == SWInterfaceItem::TYPE && static_cast<SWInterfaceItem*>(item)->name() == name;
    }));
}

ConnectionEndpoint* SystemDesignLoader::createMissingTopLevelInterface(const QString& kind, const QString& name)
{
    emit diagram_->errorMessage(tr("%1 interface '%2' was not found within the top component").arg(kind, name));

    auto record = QSharedPointer<InterfaceGraphicsData>::create(name, QPointF(), QVector2D());
    diagram_->getDesign()->getVendorExtensions()->append(record);
    auto* item = new SWInterfaceItem(diagram_->getEditedComponent(), name, record);
    item->setTemporary(true);
    item->updateInterface();
    placeTopLevelInterface(item);
    return item;
}

ConnectionEndpoint* SystemDesignLoader::findOrCreatePort(SystemComponentItem* item, const QString& name,
    int endpointType, QSharedPointer<Design> design)
{
    if (SWPortItem* port = item->getSWPort(name, endpointType))
    {
        return port;
    }
    emit diagram_->errorMessage(
        tr("%1 interface '%2' was not found in the component '%3'").arg(kindText(endpointType), name, item->name()));
    return diagram_->createMissingPort(name, ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED, item, design);
}

QSharedPointer<ConnectionRoute> SystemDesignLoader::findOrCreateRoute(const QString& connectionName)
{
    for (const QSharedPointer<ConnectionRoute>& route : diagram_->getDesign()->getRoutes())
    {
        if (route->name() == connectionName)
        {
            return route;
        }
    }
    // Stored with the design, or the route the user draws for the connection would never be saved.
    auto route = QSharedPointer<ConnectionRoute>::create(connectionName);
    diagram_->getDesign()->addRoute(route);
    return route;
}

HWMappingItem* SystemDesignLoader::findMappingItemByUuid(const QString& uuid)
{
    QGraphicsItem* found = diagram_->topmostBox([&uuid](QGraphicsItem* item) {
        return item->type() == HWMappingItem::TYPE && static_cast<HWMappingItem*>(item)->getUuid() == uuid;
    });
    if (!found)
    {
        emit diagram_->errorMessage(tr("Component with UUID %1 was not found in the design").arg(uuid));
    }
    return static_cast<HWMappingItem*>(found);
}
