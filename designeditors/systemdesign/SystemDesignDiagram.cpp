#include "SystemDesignDiagram.h"
#include "SystemDesignClipboard.h"
#include "SWDesignImport.h"

#include "ApiConnectionAddCommand.h"
#include "ApiGraphicsConnection.h"
#include "ComConnectionAddCommand.h"
#include "ComGraphicsConnection.h"
#include "HWMappingItem.h"
#include "SWComponentItem.h"
#include "SWInterfaceItem.h"
#include "ReplaceSystemComponentCommand.h"
#include "SWInterfaceAddCommand.h"
#include "SWPortAddCommand.h"
#include "SWPortItem.h"
#include "SWPortMoveCommand.h"
#include "SystemColumn.h"
#include "SystemComponentAddCommand.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsColumnAddCommand.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/ItemMoveCommand.h>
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
#include <cmath>

namespace
{
// The item type of the off-page connectors of both design editors.
constexpr int OFF_PAGE_CONNECTOR_TYPE = QGraphicsItem::UserType + 9;
// The line being drawn stays above everything it crosses.
constexpr qreal DRAWN_CONNECTION_Z = 1000;

// Halves go upwards: (15, 25) snaps to (20, 30), (-15, -25) to (-10, -20).
QPointF snapToGrid(const QPointF& position)
{
    return QPointF(std::floor(position.x() / 10.0 + 0.5) * 10.0, std::floor(position.y() / 10.0 + 0.5) * 10.0);
}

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
      onlySW_(onlySW),
      clipboard_(new SystemDesignClipboard(this))
{
}

SystemDesignDiagram::~SystemDesignDiagram()
{
    delete clipboard_;
}

QString SystemDesignDiagram::createColumnName(const QString& baseName) const
{
    QStringList usedNames;
    if (const QSharedPointer<Design> design = getDesign())
    {
        for (const QSharedPointer<ColumnDesc>& column : design->getColumns())
        {
            usedNames.append(column->name());
        }
    }
    if (!usedNames.contains(baseName))
    {
        return baseName;
    }
    QString name;
    for (int number = 0;; ++number)
    {
        name = QStringLiteral("$ComponentName$_$InstanceNumber$");
        name.replace(QStringLiteral("$ComponentName$"), baseName);
        name.replace(QStringLiteral("$InstanceNumber$"), QString::number(number));
        if (!usedNames.contains(name))
        {
            return name;
        }
    }
}

bool SystemDesignDiagram::isOnlySW() const
{
    return onlySW_;
}


void SystemDesignDiagram::importSWDesign(QSharedPointer<Design> design, IGraphicsItemStack* stack,
    const QPointF& position)
{
    SWDesignImport(this).importDesign(design, stack, position);
}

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
    clipboard_->copy();
    prepareContextMenuActions();
}

void SystemDesignDiagram::onPasteAction()
{
    clipboard_->paste();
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
    return clipboard_->canCopy();
}

bool SystemDesignDiagram::canPaste() const
{
    return clipboard_->canPaste();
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

GraphicsConnection* SystemDesignDiagram::createConnection(ConnectionEndpoint* start, const QPointF& end)
{
    GraphicsConnection* connection = nullptr;
    if (start->getType() == ConnectionEndpoint::ENDPOINT_TYPE_COM)
    {
        connection = new ComGraphicsConnection(start->scenePos(), start->getDirection(), end, QVector2D(), this);
    }
    else
    {
        connection = new ApiGraphicsConnection(start->scenePos(), start->getDirection(), end, QVector2D(), this);
    }
    connection->setZValue(DRAWN_CONNECTION_Z);
    return connection;
}

GraphicsConnection* SystemDesignDiagram::createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end)
{
    auto route = QSharedPointer<ConnectionRoute>::create(QString());
    GraphicsConnection* connection = nullptr;
    QSharedPointer<Interconnection> interconnection;
    if (start->getType() == ConnectionEndpoint::ENDPOINT_TYPE_COM ||
        end->getType() == ConnectionEndpoint::ENDPOINT_TYPE_COM)
    {
        auto comConnection = QSharedPointer<ComInterconnection>::create();
        comConnection->setInterface(createInterfaceReference(start));
        comConnection->setInterface(createInterfaceReference(end));
        connection = new ComGraphicsConnection(start, end, comConnection, route, false, this);
        interconnection = comConnection;
    }
    else
    {
        auto apiConnection = QSharedPointer<ApiInterconnection>::create();
        apiConnection->setInterface(createInterfaceReference(start));
        apiConnection->setInterface(createInterfaceReference(end));
        connection = new ApiGraphicsConnection(start, end, apiConnection, route, false, this);
        interconnection = apiConnection;
    }
    const QString name = connection->createDefaultName();
    interconnection->setName(name);
    route->setName(name);
    return connection;
}

QSharedPointer<QUndoCommand> SystemDesignDiagram::createAddCommandForConnection(GraphicsConnection* connection)
{
    if (connection->type() == ApiGraphicsConnection::TYPE)
    {
        return QSharedPointer<QUndoCommand>(
            new ApiConnectionAddCommand(this, static_cast<ApiGraphicsConnection*>(connection), getDesign()));
    }
    if (connection->type() == ComGraphicsConnection::TYPE)
    {
        return QSharedPointer<QUndoCommand>(
            new ComConnectionAddCommand(this, static_cast<ComGraphicsConnection*>(connection), getDesign()));
    }
    return QSharedPointer<QUndoCommand>(new QUndoCommand());
}

void SystemDesignDiagram::addTopLevelInterface(GraphicsColumn* column, const QPointF& position)
{
    const QString name = createInterfaceName(QStringLiteral("interface"));
    auto record = QSharedPointer<InterfaceGraphicsData>::create(name, QPointF(), QVector2D());
    auto* item = new SWInterfaceItem(getEditedComponent(), name, record);
    item->setPos(snapToGrid(position));

    QMap<QGraphicsItem*, QPointF> positionsBefore;
    for (QGraphicsItem* child : column->childItems())
    {
        if (child->type() == SWInterfaceItem::TYPE)
        {
            positionsBefore.insert(child, child->scenePos());
        }
    }

    QSharedPointer<QUndoCommand> command(new SWInterfaceAddCommand(column, item, getDesign()));
    command->redo();
    for (auto it = positionsBefore.cbegin(); it != positionsBefore.cend(); ++it)
    {
        if (positionsDiffer(it.key()->scenePos(), it.value()))
        {
            new ItemMoveCommand(it.key(), it.value(), column, command.data());
        }
    }
    getEditProvider()->addCommand(command);
}

void SystemDesignDiagram::addDraftItemAt(const QPointF& position)
{
    const QList<QGraphicsItem*> itemsAtPoint = items(position);
    IGraphicsItemStack* target = nullptr;
    if (itemsAtPoint.isEmpty())
    {
        target = getLayout()->findColumnAt(position);
    }
    else
    {
        QGraphicsItem* item = itemsAtPoint.first();
        while (item->parentItem() && !dynamic_cast<SystemComponentItem*>(item))
        {
            item = item->parentItem();
        }
        if (item->type() == SWComponentItem::TYPE)
        {
            auto* instance = static_cast<SWComponentItem*>(item);
            if (!instance->getComponentModel()->getVlnv().isValid())
            {
                addDraftPort(instance, position);
            }
            return;
        }
        if (item->type() != HWMappingItem::TYPE)
        {
            return;
        }
        target = static_cast<HWMappingItem*>(item);
    }
    if (!target)
    {
        return;
    }

    if (target->getContentType() == ColumnTypes::COMPONENTS)
    {
        addDraftInstance(target, position);
    }
    else if (target->getContentType() == ColumnTypes::IO)
    {
        if (auto* column = dynamic_cast<GraphicsColumn*>(target))
        {
            addTopLevelInterface(column, position);
        }
    }
}

void SystemDesignDiagram::replaceComponentItem(ComponentItem* oldItem, ComponentItem* newItem)
{
    if (!dynamic_cast<SystemComponentItem*>(oldItem) || !dynamic_cast<SystemComponentItem*>(newItem))
    {
        return;
    }
    auto* command = new ReplaceSystemComponentCommand(oldItem, newItem, true, true, getDesign());
    connectInstanceSignals(command);
    QSharedPointer<QUndoCommand> stored(command);
    getEditProvider()->addCommand(stored);
    command->redo();
}

QSharedPointer<HierInterface> SystemDesignDiagram::createInterfaceReference(ConnectionEndpoint* endpoint) const
{
    const QString interfaceName = endpoint->name();
    // The kind of endpoint decides: an instance named like the top component still gets an
    // instance reference, or the saved connection would name a top-level interface.
    if (dynamic_cast<SWPortItem*>(endpoint))
    {
        ComponentItem* owner = endpoint->getOwnerItem();
        return QSharedPointer<ActiveInterface>::create(owner ? owner->name() : QString(), interfaceName);
    }
    if (dynamic_cast<SWInterfaceItem*>(endpoint))
    {
        return QSharedPointer<HierInterface>::create(interfaceName);
    }
    // Any other endpoint names no component, which only a top component without a name matches.
    const QSharedPointer<Component> top = getEditedComponent();
    if (!top || top->getVlnv().getName().isEmpty())
    {
        return QSharedPointer<HierInterface>::create(interfaceName);
    }
    return QSharedPointer<ActiveInterface>::create(QString(), interfaceName);
}

QString SystemDesignDiagram::createInterfaceName(const QString& baseName) const
{
    QStringList used;
    if (const QSharedPointer<Component> top = getEditedComponent())
    {
        for (const QSharedPointer<ApiInterface>& apiInterface : top->getApiInterfaces())
        {
            used.append(apiInterface->name());
        }
        for (const QSharedPointer<ComInterface>& comInterface : top->getComInterfaces())
        {
            used.append(comInterface->name());
        }
    }
    if (const QSharedPointer<Design> design = getDesign())
    {
        for (const QSharedPointer<InterfaceGraphicsData>& record : design->getInterfaceGraphicsData())
        {
            if (!used.contains(record->getName()))
            {
                used.append(record->getName());
            }
        }
    }
    if (!used.contains(baseName))
    {
        return baseName;
    }
    for (int number = 0;; ++number)
    {
        QString candidate = QStringLiteral("$InterfaceName$_$InterfaceNumber$");
        candidate.replace(QStringLiteral("$InterfaceName$"), baseName);
        candidate.replace(QStringLiteral("$InterfaceNumber$"), QString::number(number));
        if (!used.contains(candidate))
        {
            return candidate;
        }
    }
}

void SystemDesignDiagram::addDraftPort(SystemComponentItem* instance, const QPointF& position)
{
    QMap<SWPortItem*, QPointF> positionsBefore;
    for (QGraphicsItem* child : instance->childItems())
    {
        if (child->type() == SWPortItem::TYPE)
        {
            positionsBefore.insert(static_cast<SWPortItem*>(child), child->pos());
        }
    }

    QSharedPointer<QUndoCommand> command(new SWPortAddCommand(instance, snapToGrid(position)));
    command->redo();
    for (auto it = positionsBefore.cbegin(); it != positionsBefore.cend(); ++it)
    {
        if (positionsDiffer(it.key()->pos(), it.value()))
        {
            new SWPortMoveCommand(it.key(), it.value(), it.key()->pos(), command.data());
        }
    }
    getEditProvider()->addCommand(command);
}

void SystemDesignDiagram::addDraftInstance(IGraphicsItemStack* stack, const QPointF& position)
{
    const QString instanceName = createInstanceName(QStringLiteral("instance"));
    auto component = QSharedPointer<Component>::create(VLNV());
    component->setImplementation(CorvenaAttribute::SW);
    auto instance = QSharedPointer<SWInstance>::create();
    instance->setInstanceName(instanceName);
    instance->setDraft(true);

    auto* item = new SWComponentItem(getLibraryInterface(), component, instance);
    item->setDraft();
    item->setPos(snapToGrid(position));
    connect(item, QOverload<ComponentItem*>::of(&SWComponentItem::openCSource), this, &DesignDiagram::openCSource,
        Qt::UniqueConnection);
    connect(item, &ComponentItem::errorMessage, this, &DesignDiagram::errorMessage, Qt::UniqueConnection);

    auto* command = new SystemComponentAddCommand(stack, item, getDesign());
    connectInstanceSignals(command);
    QSharedPointer<QUndoCommand> stored(command);
    getEditProvider()->addCommand(stored);
    command->redo();
}

template <typename Command> void SystemDesignDiagram::connectInstanceSignals(Command* command)
{
    connect(command, &Command::componentInstantiated, this, &DesignDiagram::componentInstantiated,
        Qt::UniqueConnection);
    connect(command, &Command::componentInstanceRemoved, this, &DesignDiagram::componentInstanceRemoved,
        Qt::UniqueConnection);
}
