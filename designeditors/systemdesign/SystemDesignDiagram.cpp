/*
 * Turns clicks, drops and menu actions on the design scene into changes of the edited design. Copy
 * and paste, selection, opening, dragging, loading and importing go to helper objects that work on
 * this diagram, while drafts, replacements and connections are built here. An edit made here first
 * builds its graphics item, then wraps it in an undo command that is run with redo() and handed to
 * the edit provider. New names are checked against the design and, for interfaces, also against
 * the top component. Lookups of instance boxes can use a remembered stacking order instead of
 * asking the scene again, and that order has to be forgotten once boxes come, go or change their
 * stacking.
 */
#include "SystemDesignDiagram.h"
#include "SystemDesignClipboard.h"
#include "SystemDesignLoader.h"
#include "SystemDiagramActions.h"
#include "SystemDropHandler.h"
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
#include <QUndoCommand>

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
    // The floor of the value plus one half treats both sides of the origin alike: -15 becomes
    // -1.5, then -1.0, then -10. std::round would take halves away from zero and give -20.
    return QPointF(std::floor(position.x() / 10.0 + 0.5) * 10.0, std::floor(position.y() / 10.0 + 0.5) * 10.0);
}

}

// The helpers receive a pointer to a diagram that is still being constructed, so their
// constructors may store it but must not rely on members initialized after them.
SystemDesignDiagram::SystemDesignDiagram(bool onlySW, LibraryInterface* library,
    QSharedPointer<IEditProvider> editProvider, DesignWidget* parent)
    : ComponentDesignDiagram(library, editProvider, parent),
      onlySW_(onlySW),
      clipboard_(new SystemDesignClipboard(this)),
      actions_(new SystemDiagramActions(this)),
      dropHandler_(new SystemDropHandler(this))
{
}

// The clipboard and the drop handler are plain pointers and are deleted by hand. The actions
// object belongs to a QScopedPointer and goes after this body has run, so its destructor must not
// reach for the other two. The destructor has to stay in this source file, because QScopedPointer
// needs the complete type of the actions class to delete it.
SystemDesignDiagram::~SystemDesignDiagram()
{
    delete clipboard_;
    delete dropHandler_;
}

// Without a design no name counts as used, so the base name comes back unchanged.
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
    // The list of used names is finite and each number gives a different name, so the loop ends.
    // With columns "SW" and "SW_0" present, the base name "SW" is taken, number 0 is taken too,
    // and "SW_1" is returned.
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


// The importer exists for this one call only, so nothing is carried over from one import to the
// next.
void SystemDesignDiagram::importSWDesign(QSharedPointer<Design> design, IGraphicsItemStack* stack,
    const QPointF& position)
{
    SWDesignImport(this).importDesign(design, stack, position);
}

QSharedPointer<SWInstance> SystemDesignDiagram::createSWInstance(QSharedPointer<Component> component) const
{
    return dropHandler_->createSWInstance(component);
}

int SystemDesignDiagram::getDragKind() const
{
    return dropHandler_->dragKind();
}

void SystemDesignDiagram::updateTopComponentInterfaces()
{
    // The top-level interface items edit the top component's API and COM lists as they change.
}

// The shared pointer keeps the command alive for both calls. The column shows up through the
// explicit redo(), so leaving that call out would store a command that has not been run here.
void SystemDesignDiagram::addColumn(QSharedPointer<ColumnDesc> desc)
{
    auto* column = new SystemColumn(desc, getLayout().data());
    QSharedPointer<QUndoCommand> command(
        new GraphicsColumnAddCommand(getLayout().data(), column, getDesign(), nullptr));
    getEditProvider()->addCommand(command);
    command->redo();
}

// Both kinds of instance go into one list, so a caller that checks a new name against it keeps
// software and hardware names apart from each other as well. Without a design the list is empty.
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

void SystemDesignDiagram::onSelected(QGraphicsItem* newSelection)
{
    actions_->showSelection(newSelection);
}

// The menu actions are prepared after the copy, so that they are judged by the new clipboard
// content and not by the previous one.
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
    actions_->addSelectedToLibrary();
}

void SystemDesignDiagram::loadDesign(QSharedPointer<Design> design)
{
    SystemDesignLoader(this).load(design);
}

// Gives a stored connection an end to attach to when the instance item has no such port. The port
// is returned even if no instance of the design bears the item's name; it then stays where
// addPort() left it. The design must not be null.
ConnectionEndpoint* SystemDesignDiagram::createMissingPort(const QString& name, int endpointType,
    SystemComponentItem* item, QSharedPointer<Design> design)
{
    auto* port = new SWPortItem(name, item);
    item->addPort(port);

    // This is a copy of the design's list, so appending the software instances below leaves the
    // design itself unchanged.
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
                // value() yields (0, 0) for a name without a stored position. The call to
                // onMovePort() follows the placing, so the item reacts to the position just set.
                port->setPos(instance->getApiInterfacePositions().value(name));
            }
            item->onMovePort(port);
            break;
        }
    }
    return port;
}

// The flag is cleared along with the list. Clearing the list alone would make topmostBox() search
// an empty list and find nothing, instead of falling back to the scene.
void SystemDesignDiagram::forgetBoxOrder()
{
    boxesInStackingOrder_.clear();
    boxOrderRemembered_ = false;
}

// Saves a scan of the whole scene for each lookup while many boxes are searched by name. The list
// holds plain pointers and does not follow the scene: a box added later is not found, and a box
// deleted later leaves a dangling pointer. Call forgetBoxOrder() before either matters.
void SystemDesignDiagram::rememberBoxOrder()
{
    boxesInStackingOrder_.clear();
    // items() lists the scene in descending stacking order, so appending in this order keeps the
    // topmost box first.
    for (QGraphicsItem* item : items())
    {
        if (dynamic_cast<SystemComponentItem*>(item))
        {
            boxesInStackingOrder_.append(item);
        }
    }
    boxOrderRemembered_ = true;
}

// If several boxes share the name, the topmost one wins. A failed search reports an error to the
// user and returns null, so callers must check the result and should not use this as a silent test
// for existence.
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

// The predicate sees every kind of scene item until one matches, child items such as ports
// included, so it has to test the type itself before casting.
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

// A remembered but empty order is a valid answer meaning that there are no boxes; only the flag
// decides whether the scene is asked.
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
    dropHandler_->dragEnter(event);
}

void SystemDesignDiagram::dragLeaveEvent(QGraphicsSceneDragDropEvent* /*event*/)
{
    dropHandler_->dragLeave();
}

void SystemDesignDiagram::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    dropHandler_->drop(event);
}

void SystemDesignDiagram::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    actions_->doubleClick(event);
}

void SystemDesignDiagram::openDesignForComponent(ComponentItem* item, const QString& viewName)
{
    actions_->openDesignForComponent(item, viewName);
}

void SystemDesignDiagram::updateDropAction(QGraphicsSceneDragDropEvent* event)
{
    dropHandler_->updateDropAction(event);
}

bool SystemDesignDiagram::canOpenComponent() const
{
    return actions_->canOpenComponent();
}

bool SystemDesignDiagram::isHierarchicalComponent(QGraphicsItem* item) const
{
    return actions_->isHierarchicalComponent(item);
}

bool SystemDesignDiagram::canCopy() const
{
    return clipboard_->canCopy();
}

bool SystemDesignDiagram::canPaste() const
{
    return clipboard_->canPaste();
}

void SystemDesignDiagram::openActiveDesign(ComponentItem* item)
{
    actions_->openActiveDesign(item);
}

// A missing item or an item without a component model has no views, so the list is empty.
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

// Builds the loose line shown while the user draws. Its far end has a null direction, since it is
// not attached to an endpoint yet. A start of any type other than COM gives an API line.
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

// Builds the finished connection between two endpoints together with its model records. Putting it
// into the design is left to the command from createAddCommandForConnection().
GraphicsConnection* SystemDesignDiagram::createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end)
{
    auto route = QSharedPointer<ConnectionRoute>::create(QString());
    GraphicsConnection* connection = nullptr;
    QSharedPointer<Interconnection> interconnection;
    // One COM end is enough to make a COM connection, so the order in which the user joins the two
    // ends does not change the kind.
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
    // The default name is asked from the connection item, so it can be set only after the item
    // exists. The interconnection and its route start unnamed and must receive the same name.
    const QString name = connection->createDefaultName();
    interconnection->setName(name);
    route->setName(name);
    return connection;
}

// The type() test is what makes each static_cast valid. Any other connection gets a plain
// QUndoCommand that does nothing, so the caller never receives null.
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

    // Inserting an interface can push its neighbours aside. Their scene positions are noted before
    // the command runs; the new item is not a child of the column yet and so stays out of the map.
    QMap<QGraphicsItem*, QPointF> positionsBefore;
    for (QGraphicsItem* child : column->childItems())
    {
        if (child->type() == SWInterfaceItem::TYPE)
        {
            positionsBefore.insert(child, child->scenePos());
        }
    }

    // The command has to run first, because only then is it known which neighbours moved. It is
    // handed to the edit provider last, when the moves have been attached and it is complete.
    QSharedPointer<QUndoCommand> command(new SWInterfaceAddCommand(column, item, getDesign()));
    command->redo();
    for (auto it = positionsBefore.cbegin(); it != positionsBefore.cend(); ++it)
    {
        if (positionsDiffer(it.key()->scenePos(), it.value()))
        {
            // The parent command owns this child, so the bare new does not leak. As a child, the
            // neighbour's move belongs to the same undo step as the new interface. Neighbours that
            // kept their place get no command.
            new ItemMoveCommand(it.key(), it.value(), column, command.data());
        }
    }
    getEditProvider()->addCommand(command);
}

// Decides by what lies under the click: a draft instance gets a port, a mapping box or a column
// gets an instance or an interface, and other items are left alone.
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
        // A click often hits a part of a box, such as a port. Climbing the parents finds the box
        // itself and stops at the innermost one, so software inside a mapping box is chosen before
        // the hardware around it.
        while (item->parentItem() && !dynamic_cast<SystemComponentItem*>(item))
        {
            item = item->parentItem();
        }
        if (item->type() == SWComponentItem::TYPE)
        {
            auto* instance = static_cast<SWComponentItem*>(item);
            // An invalid VLNV marks a component that is not from the library, and only such a
            // component takes a draft port. The return applies to both cases, so a click on an
            // instance never adds another instance below it.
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
    // There may be no column at the clicked position.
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
        // A top-level interface needs a real column, so a stack of another class is passed over
        // even if its content type is IO.
        if (auto* column = dynamic_cast<GraphicsColumn*>(target))
        {
            addTopLevelInterface(column, position);
        }
    }
}

// Both items must be system component items; a null pointer fails the cast as well, and the call
// then does nothing.
void SystemDesignDiagram::replaceComponentItem(ComponentItem* oldItem, ComponentItem* newItem)
{
    if (!dynamic_cast<SystemComponentItem*>(oldItem) || !dynamic_cast<SystemComponentItem*>(newItem))
    {
        return;
    }
    auto* command = new ReplaceSystemComponentCommand(oldItem, newItem, true, true, getDesign());
    // The signals are connected before redo(), so that listeners hear of the removal and the
    // addition made by the first run too.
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
        // A port "uart" on the instance "cpu_0" gives a reference to "cpu_0" and "uart". A port
        // without an owner item gives an empty instance name.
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

// API names, COM names and layout records share one pool, so a new name is unique across both
// kinds of interface. Gaps are filled from below: with "interface" and "interface_1" in use, the
// result is "interface_0".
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
            // A record may describe an interface already listed from the top component, and such a
            // name is not added twice.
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

// Works like addTopLevelInterface(), but compares positions relative to the instance, which do not
// change if the whole instance moves. Each displaced port gets a child command with its old and
// new place, so one undo step covers the port and the shifts it caused.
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

// Creates an instance that has no library component behind it yet. Its component carries an empty
// VLNV, and addDraftItemAt() tests that VLNV before it adds ports.
void SystemDesignDiagram::addDraftInstance(IGraphicsItemStack* stack, const QPointF& position)
{
    const QString instanceName = createInstanceName(QStringLiteral("instance"));
    auto component = QSharedPointer<Component>::create(VLNV());
    component->setImplementation(CorvenaAttribute::SW);
    auto instance = QSharedPointer<SWInstance>::create();
    instance->setInstanceName(instanceName);
    instance->setDraft(true);

    auto* item = new SWComponentItem(getLibraryInterface(), component, instance);
    // The draft state is set on the model instance and on the graphics item separately; setting
    // one here does not replace the other.
    item->setDraft();
    item->setPos(snapToGrid(position));
    // The signal is overloaded, so QOverload picks the variant that passes the component item.
    connect(item, QOverload<ComponentItem*>::of(&SWComponentItem::openCSource), this, &DesignDiagram::openCSource,
        Qt::UniqueConnection);
    connect(item, &ComponentItem::errorMessage, this, &DesignDiagram::errorMessage, Qt::UniqueConnection);

    auto* command = new SystemComponentAddCommand(stack, item, getDesign());
    connectInstanceSignals(command);
    QSharedPointer<QUndoCommand> stored(command);
    getEditProvider()->addCommand(stored);
    command->redo();
}

// Accepts any command class that has both signals. The template is defined in this source file, so
// a call from another one would not link. The connections last as long as the command, so later
// undo and redo runs reach the listeners as well.
template <typename Command> void SystemDesignDiagram::connectInstanceSignals(Command* command)
{
    connect(command, &Command::componentInstantiated, this, &DesignDiagram::componentInstantiated,
        Qt::UniqueConnection);
    connect(command, &Command::componentInstanceRemoved, this, &DesignDiagram::componentInstanceRemoved,
        Qt::UniqueConnection);
}
