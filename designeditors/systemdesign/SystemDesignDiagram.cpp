#include "SystemDesignDiagram.h"

#include "ApiGraphicsConnection.h"
#include "ComGraphicsConnection.h"
#include "HWMappingItem.h"
#include "SWComponentItem.h"
#include "SWInterfaceItem.h"
#include "SWPortItem.h"
#include "SystemColumn.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/GraphicsColumnAddCommand.h>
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

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QSet>
#include <QUndoCommand>

#include <algorithm>

namespace
{
// The item type of the off-page connectors of both design editors.
constexpr int OFF_PAGE_CONNECTOR_TYPE = QGraphicsItem::UserType + 9;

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

SystemDesignDiagram::SystemDesignDiagram(bool onlySW, LibraryInterface* library,
    QSharedPointer<IEditProvider> editProvider, DesignWidget* parent)
    : ComponentDesignDiagram(library, editProvider, parent),
      onlySW_(onlySW)
{
}

SystemDesignDiagram::~SystemDesignDiagram() = default;

void SystemDesignDiagram::updateTopComponentInterfaces()
{
    // The top-level interface items edit the top component's API and COM lists as they change.
}

void SystemDesignDiagram::addColumn(QSharedPointer<ColumnDesc> desc)
{
    auto* column = new SystemColumn(desc, getLayout().data());
    QSharedPointer<QUndoCommand> command(
        new GraphicsColumnAddCommand(getLayout().data(), column, getDesign(), nullptr));
    getEditProvider()->addCommand(command);
    command->redo();
}

QStringList SystemDesignDiagram::getUsedInstanceNames() const
{
    QStringList names;
    const QSharedPointer<Design> design = getDesign();
    if (!design)
    {
        return names;
    }
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        names.append(instance->getInstanceName());
    }
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        names.append(instance->getInstanceName());
    }
    return names;
}

void SystemDesignDiagram::onSelected(QGraphicsItem* /*newSelection*/)
{
}

void SystemDesignDiagram::onCopyAction()
{
}

void SystemDesignDiagram::onPasteAction()
{
}

void SystemDesignDiagram::onAddToLibraryAction()
{
}

void SystemDesignDiagram::loadDesign(QSharedPointer<Design> design)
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
    rememberBoxOrder();
    loadSWInstances(design);
    if (onlySW_)
    {
        loadTopLevelInterfaces(design);
    }
    rememberBoxOrder();
    loadApiConnections(design);
    loadComConnections(design);
    boxesInStackingOrder_.clear();
    boxOrderRemembered_ = false;

    if (!onlySW_)
    {
        for (QGraphicsItem* item : items())
        {
            if (item->type() == HWMappingItem::TYPE)
            {
                static_cast<HWMappingItem*>(item)->updateItemPositions();
            }
        }
    }
    getLayout()->updateItemPositions();
}

void SystemDesignDiagram::addDefaultColumns(QSharedPointer<Design> design) const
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

void SystemDesignDiagram::loadColumns(QSharedPointer<Design> design)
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
        getLayout()->addColumn(new SystemColumn(desc, getLayout().data()), true);
    }
}

void SystemDesignDiagram::loadHWInstances(QSharedPointer<Design> design)
{
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
        QSharedPointer<Component> component = reference
            ? getLibraryInterface()->getModel(*reference).dynamicCast<Component>() : QSharedPointer<Component>();
        if (!component)
        {
            emit errorMessage(tr("The component '%1' instantiated in the design '%2' was not found in the library")
                                  .arg(reference ? reference->getName() : QString(), design->getVlnv().getName()));
            component = standInComponent(reference, CorvenaAttribute::HW);
        }

        auto* item = new HWMappingItem(getLibraryInterface(), component, instance);
        item->setImported(instance->isImported());
        item->updateComponent();
        item->setImportRef(instance->getImportRef());
        item->setPropertyValues(instance->getPropertyValues());
        connect(item, &ComponentItem::errorMessage, this, &DesignDiagram::errorMessage, Qt::UniqueConnection);

        if (instance->getPosition().isNull())
        {
            placeInNextColumn(item);
        }
        else
        {
            placeAtStoredPosition(item, instance->getPosition());
        }
        onComponentInstanceAdded(item);
    }
}

void SystemDesignDiagram::loadSWInstances(QSharedPointer<Design> design)
{
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
        QSharedPointer<Component> component;
        if (reference && !VLNV(*reference).isEmpty())
        {
            component = getLibraryInterface()->getModel(*reference).dynamicCast<Component>();
            if (!component && reference->isValid())
            {
                emit errorMessage(tr("The SW component '%1' instantiated in the design '%2' was not found in the library")
                                      .arg(reference->getName(), design->getVlnv().getName()));
            }
        }
        if (!component)
        {
            component = standInComponent(reference, CorvenaAttribute::SW);
        }

        auto* item = new SWComponentItem(getLibraryInterface(), component, instance);
        connect(item, qOverload<ComponentItem*>(&SWComponentItem::openCSource), this, &DesignDiagram::openCSource,
            Qt::UniqueConnection);
        connect(item, &ComponentItem::errorMessage, this, &DesignDiagram::errorMessage, Qt::UniqueConnection);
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
        onComponentInstanceAdded(item);
    }
}

void SystemDesignDiagram::placeAtStoredPosition(QGraphicsItem* item, const QPointF& position)
{
    item->setPos(position);
    GraphicsColumn* column = getLayout()->findColumnAt(position);
    if (column && column->isItemAllowed(item))
    {
        column->addItem(item, true);
    }
    else
    {
        placeInNextColumn(item);
    }
}

void SystemDesignDiagram::placeInNextColumn(QGraphicsItem* item)
{
    const QList<GraphicsColumn*> columns = getLayout()->getColumns();
    if (columns.isEmpty())
    {
        addItem(item);
        return;
    }
    columns.at(placementCounter_)->addItem(item, false);
    placementCounter_ = (placementCounter_ + 1) % columns.size();
}

void SystemDesignDiagram::loadTopLevelInterfaces(QSharedPointer<Design> design)
{
    const QSharedPointer<Component> top = getEditedComponent();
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

void SystemDesignDiagram::placeTopLevelInterface(SWInterfaceItem* item)
{
    GraphicsColumn* column = getLayout()->findColumnAt(item->scenePos());
    if (column && column->isItemAllowed(item))
    {
        column->addItem(item, false);
    }
    else
    {
        getLayout()->addItem(item);
    }
    // With no column for interfaces it stands where its record puts it, still in the scene.
    if (!item->scene())
    {
        addItem(item);
    }
}

void SystemDesignDiagram::loadApiConnections(QSharedPointer<Design> design)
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
        auto* item = new ApiGraphicsConnection(start, end, connection, route, true, this);
        item->setImported(connection->isImported());
        addLoadedConnection(item, route->isOffpage());
    }
}

void SystemDesignDiagram::loadComConnections(QSharedPointer<Design> design)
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
        addLoadedConnection(new ComGraphicsConnection(start, end, connection, route, true, this), route->isOffpage());
    }
}

bool SystemDesignDiagram::resolveEnds(const Interconnection& connection, QSharedPointer<HierInterface> endInterface,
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

void SystemDesignDiagram::addLoadedConnection(GraphicsConnection* connection, bool routeOffPage)
{
    if (routeOffPage)
    {
        connection->hide();
    }
    connect(connection, &GraphicsConnection::errorMessage, this, &DesignDiagram::errorMessage, Qt::UniqueConnection);
    addItem(connection);
    connection->updatePosition();
}

ConnectionEndpoint* SystemDesignDiagram::resolveConnectionEnd(QSharedPointer<HierInterface> end, int endpointType,
    const QString& connectionName, QSharedPointer<Design> design)
{
    if (!end)
    {
        return nullptr;
    }
    const QString interfaceName = end->getBusReference();
    if (const QSharedPointer<ActiveInterface> active = end.dynamicCast<ActiveInterface>())
    {
        SystemComponentItem* item = findComponentItemByName(active->getComponentReference());
        if (!item)
        {
            emit errorMessage(tr("Component '%1' containing interface '%2' in connection '%3' was not found in the "
                                 "design.").arg(active->getComponentReference(), interfaceName, connectionName));
            return nullptr;
        }
        return findOrCreatePort(item, interfaceName, endpointType, design);
    }
    return resolveTopLevelEnd(interfaceName, endpointType, connectionName);
}

ConnectionEndpoint* SystemDesignDiagram::resolveTopLevelEnd(const QString& interfaceName, int endpointType,
    const QString& connectionName)
{
    ConnectionEndpoint* item = findTopLevelInterfaceItem(interfaceName);
    if (!item)
    {
        // A system design shows no top-level interfaces; a SW design draws the missing one.
        if (!onlySW_)
        {
            emit errorMessage(tr("Connection '%1' names the top-level interface '%2', which a system design cannot "
                                 "show; the connection was not loaded.").arg(connectionName, interfaceName));
            return nullptr;
        }
        return createMissingTopLevelInterface(kindText(endpointType), interfaceName);
    }

    const QSharedPointer<Component> top = getEditedComponent();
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

ConnectionEndpoint* SystemDesignDiagram::findTopLevelInterfaceItem(const QString& name) const
{
    return static_cast<SWInterfaceItem*>(topmostItem([&name](QGraphicsItem* item) {
        return item->type() == SWInterfaceItem::TYPE && static_cast<SWInterfaceItem*>(item)->name() == name;
    }));
}

ConnectionEndpoint* SystemDesignDiagram::createMissingTopLevelInterface(const QString& kind, const QString& name)
{
    emit errorMessage(tr("%1 interface '%2' was not found within the top component").arg(kind, name));

    auto record = QSharedPointer<InterfaceGraphicsData>::create(name, QPointF(), QVector2D());
    getDesign()->getVendorExtensions()->append(record);
    auto* item = new SWInterfaceItem(getEditedComponent(), name, record);
    item->setTemporary(true);
    item->updateInterface();
    placeTopLevelInterface(item);
    return item;
}

ConnectionEndpoint* SystemDesignDiagram::findOrCreatePort(SystemComponentItem* item, const QString& name,
    int endpointType, QSharedPointer<Design> design)
{
    if (SWPortItem* port = item->getSWPort(name, endpointType))
    {
        return port;
    }
    emit errorMessage(
        tr("%1 interface '%2' was not found in the component '%3'").arg(kindText(endpointType), name, item->name()));
    return createMissingPort(name, ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED, item, design);
}

ConnectionEndpoint* SystemDesignDiagram::createMissingPort(const QString& name, int endpointType,
    SystemComponentItem* item, QSharedPointer<Design> design)
{
    auto* port = new SWPortItem(name, item);
    item->addPort(port);

    QList<QSharedPointer<ComponentInstance>> instances = *design->getComponentInstances();
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        instances.append(instance);
    }
    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        if (instance->getInstanceName() == item->name())
        {
            if (endpointType == ConnectionEndpoint::ENDPOINT_TYPE_API)
            {
                port->setPos(instance->getApiInterfacePositions().value(name));
            }
            item->onMovePort(port);
            break;
        }
    }
    return port;
}

QSharedPointer<ConnectionRoute> SystemDesignDiagram::findOrCreateRoute(const QString& connectionName)
{
    for (const QSharedPointer<ConnectionRoute>& route : getDesign()->getRoutes())
    {
        if (route->name() == connectionName)
        {
            return route;
        }
    }
    // Stored with the design, or the route the user draws for the connection would never be saved.
    auto route = QSharedPointer<ConnectionRoute>::create(connectionName);
    getDesign()->addRoute(route);
    return route;
}

void SystemDesignDiagram::rememberBoxOrder()
{
    boxesInStackingOrder_.clear();
    for (QGraphicsItem* item : items())
    {
        if (dynamic_cast<SystemComponentItem*>(item))
        {
            boxesInStackingOrder_.append(item);
        }
    }
    boxOrderRemembered_ = true;
}

HWMappingItem* SystemDesignDiagram::findMappingItemByUuid(const QString& uuid)
{
    QGraphicsItem* found = topmostBox([&uuid](QGraphicsItem* item) {
        return item->type() == HWMappingItem::TYPE && static_cast<HWMappingItem*>(item)->getUuid() == uuid;
    });
    if (!found)
    {
        emit errorMessage(tr("Component with UUID %1 was not found in the design").arg(uuid));
    }
    return static_cast<HWMappingItem*>(found);
}

SystemComponentItem* SystemDesignDiagram::findComponentItemByName(const QString& instanceName)
{
    QGraphicsItem* found = topmostBox([&instanceName](QGraphicsItem* item) {
        auto* box = dynamic_cast<SystemComponentItem*>(item);
        return box && box->name() == instanceName;
    });
    if (!found)
    {
        emit errorMessage(tr("Component %1 was not found in the design").arg(instanceName));
    }
    return dynamic_cast<SystemComponentItem*>(found);
}

QGraphicsItem* SystemDesignDiagram::topmostItem(const std::function<bool(QGraphicsItem*)>& matches) const
{
    for (QGraphicsItem* item : items())
    {
        if (matches(item))
        {
            return item;
        }
    }
    return nullptr;
}

QGraphicsItem* SystemDesignDiagram::topmostBox(const std::function<bool(QGraphicsItem*)>& matches) const
{
    if (!boxOrderRemembered_)
    {
        return topmostItem(matches);
    }
    for (QGraphicsItem* item : boxesInStackingOrder_)
    {
        if (matches(item))
        {
            return item;
        }
    }
    return nullptr;
}

void SystemDesignDiagram::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    ComponentDesignDiagram::dragEnterEvent(event);
}

void SystemDesignDiagram::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    ComponentDesignDiagram::dragLeaveEvent(event);
}

void SystemDesignDiagram::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    ComponentDesignDiagram::dropEvent(event);
}

void SystemDesignDiagram::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    ComponentDesignDiagram::mouseDoubleClickEvent(event);
}

void SystemDesignDiagram::openDesignForComponent(ComponentItem* /*item*/, const QString& /*viewName*/)
{
}

void SystemDesignDiagram::updateDropAction(QGraphicsSceneDragDropEvent* event)
{
    event->setDropAction(Qt::IgnoreAction);
}

bool SystemDesignDiagram::canOpenComponent() const
{
    return false;
}

bool SystemDesignDiagram::isHierarchicalComponent(QGraphicsItem* /*item*/) const
{
    return false;
}

bool SystemDesignDiagram::canCopy() const
{
    return false;
}

bool SystemDesignDiagram::canPaste() const
{
    return false;
}

void SystemDesignDiagram::openActiveDesign(ComponentItem* /*item*/)
{
}

QStringList SystemDesignDiagram::getHierarchicalViewNames(ComponentItem* item) const
{
    return item && item->getComponentModel() ? item->getComponentModel()->getHierViews() : QStringList();
}

int SystemDesignDiagram::componentItemType() const
{
    return SWComponentItem::TYPE;
}

int SystemDesignDiagram::offPageConnectorItemType() const
{
    return OFF_PAGE_CONNECTOR_TYPE;
}

int SystemDesignDiagram::connectionItemType() const
{
    return QGraphicsPathItem::Type;
}

GraphicsConnection* SystemDesignDiagram::createConnection(ConnectionEndpoint* /*start*/, const QPointF& /*end*/)
{
    return nullptr;
}

GraphicsConnection* SystemDesignDiagram::createConnection(ConnectionEndpoint* /*start*/, ConnectionEndpoint* /*end*/)
{
    return nullptr;
}

QSharedPointer<QUndoCommand> SystemDesignDiagram::createAddCommandForConnection(GraphicsConnection* /*connection*/)
{
    return QSharedPointer<QUndoCommand>();
}

void SystemDesignDiagram::addTopLevelInterface(GraphicsColumn* /*column*/, const QPointF& /*position*/)
{
}

void SystemDesignDiagram::addDraftItemAt(const QPointF& /*position*/)
{
}

void SystemDesignDiagram::replaceComponentItem(ComponentItem* /*oldItem*/, ComponentItem* /*newItem*/)
{
}
