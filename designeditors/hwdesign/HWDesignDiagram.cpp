/*
 * Builds the hardware design scene from a Design and turns user actions on it into undoable
 * commands. Loading runs in a fixed order: columns, top-level bus interfaces, instances, then
 * connections and ad hoc items, with the column layout held still during the last stage. Edits
 * mostly follow one pattern: build a command, hand it to the edit provider and call redo here.
 * Drafts, clipboard, loading, connection records and drag and drop are delegated to helper objects
 * that the diagram owns and that work back on it through the pointer they are given. Display data
 * such as interface positions and ad hoc visibilities lives in the design's vendor extensions,
 * looked up by name.
 */
#include "HWDesignDiagram.h"

#include "AdHocConnectionItem.h"
#include "AdHocInterfaceItem.h"
#include "AdHocPortItem.h"
#include "AdHocTieOffResolver.h"
#include "BusInterfaceItem.h"
#include "BusPortItem.h"
#include "DraftInterfaceCompletion.h"
#include "HWColumn.h"
#include "HWComponentAddCommand.h"
#include "HWComponentItem.h"
#include "HWConnection.h"
#include "HWConnectionRecords.h"
#include "HWDesignClipboard.h"
#include "HWDesignLoader.h"
#include "HWDropHandler.h"
#include "OffPageConnectorItem.h"
#include "PortAddCommand.h"
#include "PortMoveCommand.h"
#include "ReplaceComponentCommand.h"
#include "UniqueName.h"

#include <common/UserDialogs.h>
#include <designeditors/docks/ColumnEditDialog.h>
#include <designeditors/docks/SelectItemTypeDialog.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsColumnAddCommand.h>
#include <designeditors/framework/GraphicsColumnChangeCommand.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/ItemAddCommand.h>
#include <designeditors/framework/ItemMoveCommand.h>
#include <designeditors/framework/StickyNote.h>

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <common/IEditProvider.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QUndoCommand>

#include <algorithm>

namespace
{
// The group name and the member name below must match what a stored design uses: showing a port
// writes them, and hiding it finds the members again by the same type and attribute.
const QString AD_HOC_VISIBILITIES = QStringLiteral("corvena:adHocVisibilities");
const QString AD_HOC_VISIBLE = QStringLiteral("corvena:adHocVisible");
const QString PORT_NAME = QStringLiteral("portName");
// Default widths, used for the columns of a design that has none and when an edit changes a
// column's content type.
const unsigned int IO_WIDTH = 119;
const unsigned int WIDE_COLUMN_WIDTH = 319;

// Matches the exact type number, so an item of a subclass with its own TYPE gives null. The static
// cast relies on each class having a distinct TYPE. A null item gives null, which lets callers
// pass lookup results straight in.
template <typename T>
T* itemAs(QGraphicsItem* item)
{
    return item && item->type() == T::TYPE ? static_cast<T*>(item) : nullptr;
}

// The scene sends out the command's signals as its own, so listeners connect to the diagram once
// and need not know the single commands. The command must be connected before its first redo, or
// the signal of that first run is lost.
void connectInstanceSignals(QObject* command, HWDesignDiagram* diagram)
{
    // A unique connection keeps a second call for the same command from delivering each signal
    // twice.
    QObject::connect(command, SIGNAL(componentInstantiated(ComponentItem*)),
        diagram, SIGNAL(componentInstantiated(ComponentItem*)), Qt::UniqueConnection);
    QObject::connect(command, SIGNAL(componentInstanceRemoved(ComponentItem*)),
        diagram, SIGNAL(componentInstanceRemoved(ComponentItem*)), Qt::UniqueConnection);
}
}

// The parent becomes null for the base class when it is not a DesignWidget. The helpers get the
// diagram while it is still being constructed.
HWDesignDiagram::HWDesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
    QWidget* parent)
    : ComponentDesignDiagram(library, editProvider, qobject_cast<DesignWidget*>(parent)),
      tieOffResolver_(new AdHocTieOffResolver()),
      draftCompletion_(new DraftInterfaceCompletion(this)),
      clipboard_(new HWDesignClipboard(this)),
      loader_(new HWDesignLoader(this)),
      connectionRecords_(new HWConnectionRecords(this)),
      dropHandler_(new HWDropHandler(this))
{
}

// The helpers go in the reverse order of their creation, and the tie-off resolver is released
// last, so a pointer from getTieOffResolver must not outlive the diagram.
HWDesignDiagram::~HWDesignDiagram()
{
    delete dropHandler_;
    delete connectionRecords_;
    delete loader_;
    delete clipboard_;
    delete draftCompletion_;
    tieOffResolver_.clear();
}

// Writes the drawn interfaces back to the edited component. With [A, B, C] in the component and D,
// C, A drawn from bottom to top, B is dropped, A and C keep their order and D follows, giving [A,
// C, D]. Without an edited component nothing happens.
void HWDesignDiagram::updateTopComponentInterfaces()
{
    QSharedPointer<Component> top = getEditedComponent();
    if (!top)
    {
        return;
    }
    // In stacking order from the bottom: interfaces drawn later stand above those drawn earlier.
    QList<QSharedPointer<BusInterface>> shown;
    for (QGraphicsItem* item : items(Qt::AscendingOrder))
    {
        auto* topInterface = itemAs<BusInterfaceItem>(item);
        // Interfaces marked invalid are left out, so the component loses them here even though
        // their items are still drawn.
        if (topInterface && topInterface->getBusInterface() && !topInterface->isInvalid())
        {
            shown.append(topInterface->getBusInterface());
        }
    }

    // The component keeps the order of the interfaces it had; those drawn since come after them.
    QList<QSharedPointer<BusInterface>> interfaces;
    for (const QSharedPointer<BusInterface>& existing : *top->getBusInterfaces())
    {
        // Compares the shared pointers, not the names: two interfaces with the same name count as
        // two. The second test drops an interface listed twice.
        if (shown.contains(existing) && !interfaces.contains(existing))
        {
            interfaces.append(existing);
        }
    }
    for (const QSharedPointer<BusInterface>& drawn : shown)
    {
        if (!interfaces.contains(drawn))
        {
            interfaces.append(drawn);
        }
    }
    // The list is emptied only now because the loop above still reads the old order from it.
    top->getBusInterfaces()->clear();
    top->getBusInterfaces()->append(interfaces);
}

void HWDesignDiagram::addColumn(QSharedPointer<ColumnDesc> desc)
{
    auto* column = new HWColumn(desc, getLayout().data());
    QSharedPointer<QUndoCommand> command(new GraphicsColumnAddCommand(getLayout().data(), column, getDesign()));
    getEditProvider()->addCommand(command);
    command->redo();
}

// Returns the first record with the name. A miss changes the design: a new record at the origin is
// added to the vendor extensions, directly and not through an undo command.
QSharedPointer<InterfaceGraphicsData> HWDesignDiagram::findOrCreateInterfaceGraphicsData(
    QSharedPointer<Design> design, const QString& interfaceName)
{
    for (const QSharedPointer<InterfaceGraphicsData>& record : design->getInterfaceGraphicsData())
    {
        if (record->getName() == interfaceName)
        {
            return record;
        }
    }
    auto record = QSharedPointer<InterfaceGraphicsData>::create(interfaceName, QPointF(), QVector2D());
    design->getVendorExtensions()->append(record);
    return record;
}

// Searches from the top of the stacking order and reports a miss to the user through errorMessage,
// so it suits names that are expected to exist. Callers must still handle null.
HWComponentItem* HWDesignDiagram::getComponentItem(const QString& instanceName)
{
    for (QGraphicsItem* item : items(Qt::DescendingOrder))
    {
        auto* instance = itemAs<HWComponentItem>(item);
        if (instance && instance->name() == instanceName)
        {
            return instance;
        }
    }
    emit errorMessage(tr("Component %1 was not found within design").arg(instanceName));
    return nullptr;
}

HWComponentItem* HWDesignDiagram::findInstanceItem(const QString& instanceName)
{
    return getComponentItem(instanceName);
}

// The stages depend on each other: columns must exist before items can be placed in them, and the
// interfaces and instances must be there before lines are drawn between them.
void HWDesignDiagram::loadDesign(QSharedPointer<Design> design)
{
    loadColumns(design);
    // Adding the columns went through the edit provider. Clearing it here keeps the user from
    // undoing the columns of a freshly loaded design.
    getEditProvider()->clear();
    loadTopBusInterfaces(design);
    loader_->beginInstances(design);
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        loadComponentInstance(instance, design);
    }
    loader_->endInstances();
    // The ports the connections show grow their boxes. Each re-lay would move the boxes below and
    // the lines on them, only for the next re-lay to move them again: a stored route would follow
    // its ends to places they leave before the load ends. The columns re-lay once all are shown.
    for (GraphicsColumn* column : getLayout()->getColumns())
    {
        column->holdItemPositions(true);
    }
    loader_->beginConnections(design);
    for (const QSharedPointer<Interconnection>& interconnection : *design->getInterconnections())
    {
        loadInterconnection(interconnection, design);
    }
    setAdHocData(getEditedComponent(), design->getPortAdHocVisibilities());
    loadTopAdHocInterfaces(design);
    for (const QSharedPointer<AdHocConnection>& connection : *design->getAdHocConnections())
    {
        loadAdHocConnection(connection);
    }
    loader_->endConnections();
    // Each hold set above must be released again, or the columns would stop laying out their
    // items. This comes after endConnections, when the ports shown by connections are in place.
    for (GraphicsColumn* column : getLayout()->getColumns())
    {
        column->holdItemPositions(false);
    }
    // Runs last because overlaps can be judged only once the boxes have moved to their final
    // places.
    loader_->fixOverlapsOfNewRoutes();
}

void HWDesignDiagram::loadColumns(QSharedPointer<Design> design)
{
    QList<QSharedPointer<ColumnDesc>> columns = design->getColumns();
    // A design without columns gets four default ones. They skip the sorting below and so keep the
    // order in which they are appended, from IO to IO.
    if (columns.isEmpty())
    {
        columns.append(QSharedPointer<ColumnDesc>::create(QStringLiteral("IO"), ColumnTypes::IO, 0, IO_WIDTH));
        columns.append(QSharedPointer<ColumnDesc>::create(QStringLiteral("Buses"), ColumnTypes::BUSES, 0,
            WIDE_COLUMN_WIDTH));
        columns.append(QSharedPointer<ColumnDesc>::create(QStringLiteral("Components"), ColumnTypes::COMPONENTS, 0,
            WIDE_COLUMN_WIDTH));
        columns.append(QSharedPointer<ColumnDesc>::create(QStringLiteral("IO"), ColumnTypes::IO, 0, IO_WIDTH));
    }
    else
    {
        // Among equal positions the column listed later comes first.
        std::reverse(columns.begin(), columns.end());
        // The sort must be stable, or the reversal above would have no reliable effect. Columns A,
        // B, C at positions 0, 1, 0 are reversed to C, B, A and then sorted to C, A, B.
        std::stable_sort(columns.begin(), columns.end(),
            [](const QSharedPointer<ColumnDesc>& first, const QSharedPointer<ColumnDesc>& second) {
                return first->getPosition() < second->getPosition();
            });
    }
    for (const QSharedPointer<ColumnDesc>& column : columns)
    {
        addColumn(column);
    }
}

void HWDesignDiagram::loadTopBusInterfaces(QSharedPointer<Design> design)
{
    QSharedPointer<Component> top = getEditedComponent();
    if (!top)
    {
        return;
    }
    // Each into the column at its place when that column takes it, else into the first that does;
    // those of a column in one go: added one at a time, each without a stored place goes on top
    // and moves every interface below.
    QHash<GraphicsColumn*, QList<QGraphicsItem*>> byColumn;
    for (const QSharedPointer<BusInterface>& busInterface : *top->getBusInterfaces())
    {
        auto* item = new BusInterfaceItem(top, busInterface,
            findOrCreateInterfaceGraphicsData(design, busInterface->name()));
        // The item is not in a column yet, so its scene position is the stored place. An interface
        // whose record was just created has no such place and is looked up like the others.
        GraphicsColumn* column = getLayout()->findColumnAt(item->scenePos());
        if (!column || !column->isItemAllowed(item))
        {
            column = getLayout()->firstColumnTaking(item);
        }
        if (column)
        {
            byColumn[column].append(item);
        }
        else
        {
            // With no column willing to take it, the interface goes into the scene directly.
            // Otherwise updateTopComponentInterfaces would not find it among the items and would
            // remove it from the component.
            addItem(item);
        }
    }
    // Goes through the layout's columns and not the hash, whose order of keys is not fixed, so
    // that the interfaces are added in the same order on each load.
    for (GraphicsColumn* column : getLayout()->getColumns())
    {
        if (byColumn.contains(column))
        {
            column->addItems(byColumn.value(column));
        }
    }
}

void HWDesignDiagram::loadComponentInstance(QSharedPointer<ComponentInstance> instance,
    QSharedPointer<Design> design)
{
    loader_->loadComponentInstance(instance, design);
}

void HWDesignDiagram::loadInterconnection(QSharedPointer<Interconnection> interconnection,
    QSharedPointer<Design> design)
{
    loader_->loadInterconnection(interconnection, design);
}

void HWDesignDiagram::loadTopAdHocInterfaces(QSharedPointer<Design> design)
{
    loader_->loadTopAdHocInterfaces(design);
}

void HWDesignDiagram::loadAdHocConnection(QSharedPointer<AdHocConnection> connection)
{
    loader_->loadAdHocConnection(connection);
}

// Gives the group holding the visible ad hoc ports, adding an empty one when the design has none.
// The design must be set. removeAdHocPlaceholders takes the group out again once its last visible
// port is gone.
QSharedPointer<CorvenaGroup> HWDesignDiagram::findOrCreateAdHocGroup()
{
    QSharedPointer<Design> design = getDesign();
    auto group = design->getAdHocPortPositions().dynamicCast<CorvenaGroup>();
    if (!group)
    {
        group = QSharedPointer<CorvenaGroup>::create(AD_HOC_VISIBILITIES);
        design->getVendorExtensions()->append(group);
    }
    return group;
}

AdHocInterfaceItem* HWDesignDiagram::createTopAdHocItem(const QString& portName,
    QSharedPointer<CorvenaPlaceholder> placeholder)
{
    QSharedPointer<Component> top = getEditedComponent();
    // A missing top component is treated like a missing port, so the code below makes a substitute
    // port in both cases. That port is given to the item and is not added to the component.
    QSharedPointer<Port> port = top ? top->getPort(portName) : QSharedPointer<Port>();
    if (!port)
    {
        // A stored visibility may name a port the component has lost: shown, drawn as missing.
        port = QSharedPointer<Port>::create(portName);
        port->setDirection(DirectionTypes::IN);
    }
    return new AdHocInterfaceItem(top, port, placeholder);
}

// Keeps the scene and the stored placeholders in step for one port of the edited component.
void HWDesignDiagram::onAdHocVisibilityChanged(const QString& portName, bool visible)
{
    if (visible)
    {
        // Showing a port that is already shown must not add a second placeholder or item, and it
        // leaves without announcing a change.
        if (getDiagramAdHocPort(portName))
        {
            return;
        }
        auto placeholder = QSharedPointer<CorvenaPlaceholder>::create(AD_HOC_VISIBLE);
        placeholder->setAttribute(PORT_NAME, portName);
        findOrCreateAdHocGroup()->addToGroup(placeholder);
        AdHocInterfaceItem* item = createTopAdHocItem(portName, placeholder);
        addItem(item);
        // The item is put in the scene first. The layout picks a column for it only when the
        // loader does not take note of it.
        if (!loader_->noteShownTopAdHocPort(item))
        {
            getLayout()->addItem(item);
        }
    }
    else
    {
        // Only out of its column: a visibility command may still hold the item for its undo.
        if (HWConnectionEndpoint* item = getDiagramAdHocPort(portName))
        {
            if (auto* stack = dynamic_cast<IGraphicsItemStack*>(item->parentItem()))
            {
                stack->removeItem(item);
            }
            // Leaving the column does not take the item out of the scene, so it has to be hidden
            // as well.
            item->setVisible(false);
        }
        // Runs even if no item was found, so a placeholder left without an item is cleaned up too.
        removeAdHocPlaceholders(portName);
    }
    emit contentChanged();
}

HWConnectionEndpoint* HWDesignDiagram::getDiagramAdHocPort(const QString& portName)
{
    return loader_->topAdHocPort(portName);
}

// Returns null while no design is set; otherwise the loader makes the item.
HWConnectionEndpoint* HWDesignDiagram::createAdhocItem(const QString& portName)
{
    return getDesign() ? loader_->createAdHocPortItem(portName, getDesign()) : nullptr;
}

void HWDesignDiagram::onShowAdHocPort(AdHocItem* port)
{
    loader_->showAdHocPort(port, getDesign());
    emit contentChanged();
}

void HWDesignDiagram::onHideAdHocPort(AdHocItem* port)
{
    loader_->hideAdHocPort(port, getDesign());
    emit contentChanged();
}

void HWDesignDiagram::removeAdHocPlaceholders(const QString& portName)
{
    QSharedPointer<Design> design = getDesign();
    auto group = design->getAdHocPortPositions().dynamicCast<CorvenaGroup>();
    if (!group)
    {
        return;
    }
    // Goes on after a match, so several placeholders for the same port are removed together.
    // Members that are not placeholders are skipped.
    for (const QSharedPointer<VendorExtension>& member : group->getByType(AD_HOC_VISIBLE))
    {
        auto placeholder = member.dynamicCast<CorvenaPlaceholder>();
        if (placeholder && placeholder->getAttributeValue(PORT_NAME) == portName)
        {
            group->removeFromGroup(member);
        }
    }
    // An empty group is not left in the design. findOrCreateAdHocGroup makes a new one when a port
    // is shown again.
    if (group->getByType(AD_HOC_VISIBLE).isEmpty())
    {
        design->getVendorExtensions()->removeAll(group);
    }
}

QString HWDesignDiagram::createUniqueName(const QString& name, const QStringList& usedNames)
{
    return UniqueName::among(name, usedNames);
}

// Reads the names from the drawn items and not from the component, because a new interface reaches
// the component only when updateTopComponentInterfaces runs. Taking them from the component could
// hand out a name already on screen.
QStringList HWDesignDiagram::getTopInterfaceNames() const
{
    QStringList names;
    for (QGraphicsItem* item : items(Qt::DescendingOrder))
    {
        if (auto* topInterface = itemAs<BusInterfaceItem>(item))
        {
            names.append(topInterface->name());
        }
    }
    return names;
}

bool HWDesignDiagram::completeDraftInterface(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
    GraphicsConnection* connection, QUndoCommand* parentCommand)
{
    return draftCompletion_->completeDraftInterface(source, draft, connection, parentCommand);
}

void HWDesignDiagram::adoptInterfaceMode(HWConnectionEndpoint* source, HWConnectionEndpoint* target,
    QUndoCommand* parentCommand)
{
    draftCompletion_->adoptInterfaceMode(source, target, parentCommand);
}

void HWDesignDiagram::adoptBusAndAbstractionType(HWConnectionEndpoint* source, HWConnectionEndpoint* target,
    QUndoCommand* parentCommand)
{
    draftCompletion_->adoptBusAndAbstractionType(source, target, parentCommand);
}

void HWDesignDiagram::copyPortMaps(QSharedPointer<Component> sourceComponent,
    QSharedPointer<BusInterface> sourceInterface, HWConnectionEndpoint* target, QUndoCommand* parentCommand)
{
    draftCompletion_->copyPortMaps(sourceComponent, sourceInterface, target, parentCommand);
}

// Makes a line from an endpoint to a free point, with a zero direction at the open end. It creates
// no design record; the overload for two endpoints goes through the connection records.
GraphicsConnection* HWDesignDiagram::createConnection(ConnectionEndpoint* start, const QPointF& end)
{
    auto* connection = new GraphicsConnection(start->scenePos(), start->getDirection(), end, QVector2D(), this);
    if (start->isAdHoc())
    {
        // A pen is returned by value, so the changed copy has to be set back. Ad hoc lines are one
        // unit wide.
        QPen linePen = connection->pen();
        linePen.setWidth(1);
        connection->setPen(linePen);
    }
    return connection;
}

GraphicsConnection* HWDesignDiagram::createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end)
{
    return connectionRecords_->createConnection(start, end);
}

QSharedPointer<QUndoCommand> HWDesignDiagram::createAddCommandForConnection(GraphicsConnection* connection)
{
    return connectionRecords_->createAddCommand(connection);
}

// Adds a new interface at the snapped position, with a name not yet used by a drawn interface. In
// an IO column the new item may push others aside, and those shifts become part of the same undo
// step.
void HWDesignDiagram::addTopLevelInterface(GraphicsColumn* column, const QPointF& position)
{
    const QString name = createUniqueName(QStringLiteral("bus"), getTopInterfaceNames());
    auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(name);
    const QPointF roundedPosition = snapPointToGrid(position);

    // The record carries the interface's name because loading finds it by that name. Record and
    // item get the same rounded position.
    auto record = QSharedPointer<InterfaceGraphicsData>::create(name, roundedPosition, QVector2D());
    getDesign()->getVendorExtensions()->append(record);

    auto* item = new BusInterfaceItem(getEditedComponent(), busInterface, record);
    item->setPos(roundedPosition);

    const bool ioColumn = column->getContentType() == ColumnTypes::IO;
    QMap<QGraphicsItem*, QPointF> oldPositions;
    if (ioColumn)
    {
        // The positions must be taken before the command runs, since afterwards the column may
        // have moved its interfaces.
        for (QGraphicsItem* stacked : column->getItems())
        {
            if (stacked->type() == BusInterfaceItem::TYPE)
            {
                oldPositions.insert(stacked, stacked->scenePos());
            }
        }
    }

    QSharedPointer<QUndoCommand> command(new ItemAddCommand(column, item));
    // Run before the move commands are attached: the shifts have already happened by then, and the
    // children only record them.
    command->redo();
    for (auto old = oldPositions.cbegin(); old != oldPositions.cend(); ++old)
    {
        if (old.key()->scenePos() != old.value())
        {
            // The command is the parent, so it owns the move and undoes it together with the
            // addition. An interface moved from y 80 to y 120 gets a child that knows 80; one that
            // stayed gets none.
            new ItemMoveCommand(old.key(), old.value(), column, command.data());
        }
    }
    getEditProvider()->addCommand(command);
}

void HWDesignDiagram::addDraftItemAt(const QPointF& position)
{
    const QList<QGraphicsItem*> underPoint = items(position);
    if (!underPoint.isEmpty())
    {
        auto* instance = itemAs<HWComponentItem>(underPoint.last());
        if (instance && !instance->getComponentModel()->getVlnv().isValid())
        {
            addDraftBusPort(instance, position);
        }
        return;
    }
    GraphicsColumn* column = getLayout()->findColumnAt(position);
    if (!column)
    {
        return;
    }
    // NONE means the user cancelled the choice, and nothing is added. Any value other than
    // INTERFACE and NONE leads to a draft instance.
    const unsigned int itemType = askDraftItemType(column);
    if (itemType == ColumnTypes::INTERFACE)
    {
        addTopLevelInterface(column, position);
    }
    else if (itemType != ColumnTypes::NONE)
    {
        createDraftInstance(column, position);
    }
}

// The allowed items are a set of bits. A column that takes only interfaces, or none at all, needs
// no question, and its whole mask is returned; the dialog appears only when INTERFACE is allowed
// along with something else.
unsigned int HWDesignDiagram::askDraftItemType(GraphicsColumn* column)
{
    const unsigned int allowed = column->getColumnDesc()->getAllowedItems();
    if (allowed == ColumnTypes::INTERFACE || !(allowed & ColumnTypes::INTERFACE))
    {
        return allowed;
    }
    SelectItemTypeDialog dialog(allowed, getParentTab());
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return ColumnTypes::NONE;
    }
    return dialog.getSelectedItemType();
}

// Creates an instance with an empty component. The empty identifier in both the component and the
// instance's reference is what marks it as unfinished: addDraftBusPort accepts only components
// whose identifier is not valid.
void HWDesignDiagram::createDraftInstance(GraphicsColumn* column, const QPointF& position)
{
    const QString instanceName = createInstanceName(QStringLiteral("instance"));
    auto component = QSharedPointer<Component>::create(VLNV());
    // The draft takes the implementation of the edited component and falls back to hardware when
    // there is none.
    component->setImplementation(getEditedComponent() ? getEditedComponent()->getImplementation()
                                                      : CorvenaAttribute::HW);
    auto instance = QSharedPointer<ComponentInstance>::create(instanceName,
        QSharedPointer<ConfigurableVLNVReference>::create(VLNV()));
    instance->setDraft(true);

    auto* item = new HWComponentItem(getLibraryInterface(), instance, component);
    item->setDraft();
    item->setPos(snapPointToGrid(position));

    auto* command = new HWComponentAddCommand(getDesign(), column, item);
    // Connected before redo below, so that listeners hear of the first instantiation.
    connectInstanceSignals(command, this);
    getEditProvider()->addCommand(QSharedPointer<QUndoCommand>(command));
    command->redo();
}

// Adds a port to a draft instance; a component with a valid identifier is left unchanged.
void HWDesignDiagram::addDraftBusPort(HWComponentItem* item, const QPointF& position)
{
    if (item->getComponentModel()->getVlnv().isValid())
    {
        return;
    }
    QMap<ConnectionEndpoint*, QPointF> oldPositions;
    for (ConnectionEndpoint* port : item->getEndpoints())
    {
        // Positions relative to the instance, taken before the new port makes the others move.
        // Moving the whole instance does not alter them.
        oldPositions.insert(port, port->pos());
    }
    auto* command = new PortAddCommand(item, position);
    command->redo();
    for (auto old = oldPositions.cbegin(); old != oldPositions.cend(); ++old)
    {
        if (old.key()->pos() != old.value())
        {
            // Records a shift that has already happened as a child of the add command, so that one
            // undo removes the port and puts the others back.
            new PortMoveCommand(old.key(), old.value(), command);
        }
    }
    getEditProvider()->addCommand(QSharedPointer<QUndoCommand>(command));
}

// Places an instance of an existing component and returns its item, or null when the snapped
// position lies in no column. The command runs here but is not given to the edit provider: it
// belongs to parentCommand, which the caller has to register.
HWComponentItem* HWDesignDiagram::createInstanceAt(QSharedPointer<Component> component,
    const QString& instanceName, const QPointF& position, QUndoCommand* parentCommand)
{
    const QPointF roundedPosition = snapPointToGrid(position);
    // Uses the snapped point, because snapping near an edge can move it into the neighbouring
    // column.
    GraphicsColumn* column = getLayout()->findColumnAt(roundedPosition);
    if (!column)
    {
        return nullptr;
    }
    auto instance = QSharedPointer<ComponentInstance>::create(instanceName,
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    auto* item = new HWComponentItem(getLibraryInterface(), instance, component);
    item->setPos(roundedPosition);
    auto* command = new HWComponentAddCommand(getDesign(), column, item, parentCommand);
    connectInstanceSignals(command, this);
    command->redo();
    return item;
}

// Finds the endpoint whose bounding rectangle is closest to the point, or null when none lies
// within the distance. It is measured to the rectangle's edge and is zero inside it.
HWConnectionEndpoint* HWDesignDiagram::findNearestEndpoint(const QPointF& point, qreal distance) const
{
    HWConnectionEndpoint* nearest = nullptr;
    qreal nearestDistance = distance * distance;
    for (QGraphicsItem* item : items(Qt::DescendingOrder))
    {
        // A dynamic cast and not itemAs, because endpoints come in several item types.
        auto* endpoint = dynamic_cast<HWConnectionEndpoint*>(item);
        if (!endpoint)
        {
            continue;
        }
        const QRectF bounds = endpoint->sceneBoundingRect();
        // For a rectangle from (10, 10) to (20, 20) and the point (7, 6), dx is 3 and dy is 4, so
        // squared is 25. Comparing squares avoids the root.
        const qreal dx = point.x() < bounds.left() ? bounds.left() - point.x()
            : (point.x() > bounds.right() ? point.x() - bounds.right() : 0);
        const qreal dy = point.y() < bounds.top() ? bounds.top() - point.y()
            : (point.y() > bounds.bottom() ? point.y() - bounds.bottom() : 0);
        const qreal squared = dx * dx + dy * dy;
        // The limit itself counts: with distance 5, the first endpoint at exactly 25 is accepted.
        // After that only a strictly closer one wins, so among equals the topmost stays, since
        // items come from the top down.
        if (squared < nearestDistance || (!nearest && squared <= nearestDistance))
        {
            nearest = endpoint;
            nearestDistance = squared;
        }
    }
    return nearest;
}

// Does nothing unless both items are hardware component items; null is covered by the same test.
void HWDesignDiagram::replaceComponentItem(ComponentItem* oldItem, ComponentItem* newItem)
{
    if (!itemAs<HWComponentItem>(oldItem) || !itemAs<HWComponentItem>(newItem))
    {
        return;
    }
    auto* command = new ReplaceComponentCommand(oldItem, newItem, getDesign());
    connectInstanceSignals(command, this);
    getEditProvider()->addCommand(QSharedPointer<QUndoCommand>(command));
    command->redo();
}

// Tells the editors and the help what is selected. Null, a column or another item without its own
// case clears the item selection and shows the general page.
void HWDesignDiagram::onSelected(QGraphicsItem* newSelection)
{
    QString page = QStringLiteral("hwdesign/hwdesign.html");
    QGraphicsItem* item = newSelection;
    if (auto* instance = itemAs<HWComponentItem>(item))
    {
        emit componentSelected(instance);
        page = QStringLiteral("hwdesign/hwinstance.html");
    }
    else if (item && (item->type() == BusPortItem::TYPE || item->type() == BusInterfaceItem::TYPE))
    {
        // The cast is allowed because the type was checked above: bus ports and top-level
        // interfaces share this base class.
        emit interfaceSelected(static_cast<BusEndpointItem*>(item));
        page = QStringLiteral("hwdesign/busport.html");
    }
    else if (item && (item->type() == AdHocPortItem::TYPE || item->type() == AdHocInterfaceItem::TYPE))
    {
        emit interfaceSelected(static_cast<AdHocItem*>(item));
        page = QStringLiteral("hwdesign/adhocport.html");
    }
    else if (auto* connection = itemAs<HWConnection>(item))
    {
        emit connectionSelected(connection);
        page = QStringLiteral("hwdesign/connection.html");
    }
    else if (auto* adHoc = itemAs<AdHocConnectionItem>(item))
    {
        emit connectionSelected(adHoc);
        page = QStringLiteral("hwdesign/adhocconnection.html");
    }
    else
    {
        emit clearItemSelection();
    }
    emit helpUrlRequested(page);
}

void HWDesignDiagram::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (getMode() != MODE_SELECT)
    {
        return;
    }
    // The click usually hits a part such as a label or a port, so the search goes on to the item
    // it belongs to.
    QGraphicsItem* item = getBaseItemOf(itemAt(snapPointToGrid(event->scenePos()), QTransform()));
    if (auto* instance = itemAs<HWComponentItem>(item))
    {
        clearSelection();
        instance->setSelected(true);
        // A component known to the library is opened, even in a protected design. An unknown one
        // can only be added to the library, which counts as an edit and is blocked by protection.
        if (getLibraryInterface() && getLibraryInterface()->contains(instance->getComponentModel()->getVlnv()))
        {
            openInstanceDesign(instance);
        }
        else if (!isProtected())
        {
            onAddToLibraryAction();
        }
    }
    else if (auto* column = itemAs<HWColumn>(item))
    {
        if (!isProtected())
        {
            clearSelection();
            column->setSelected(true);
            editColumn(column);
        }
    }
}

void HWDesignDiagram::editColumn(GraphicsColumn* column)
{
    ColumnEditDialog dialog(getParentTab(), false, column);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }
    const ColumnTypes::ColumnContentType contentType = dialog.getContentType();
    unsigned int width = contentType == ColumnTypes::IO ? IO_WIDTH : WIDE_COLUMN_WIDTH;
    // Keeps the width while the content type stays the same. Renaming a components column 500 wide
    // leaves it at 500; turning an IO column of 119 into a components column gives it 319.
    if (contentType == column->getContentType())
    {
        width = column->getColumnDesc()->getWidth();
    }
    // The dialog's values go into a new description. The column's present one is left alone here,
    // and the change itself is up to the command.
    auto desc = QSharedPointer<ColumnDesc>::create(dialog.getName(), contentType, dialog.getAllowedItems(), width);
    QSharedPointer<QUndoCommand> command(new GraphicsColumnChangeCommand(column, desc, getDesign()));
    getEditProvider()->addCommand(command);
    command->redo();
}

// True only for a single selected component that is not a draft. The size is tested first, so
// first() is not called on an empty selection.
bool HWDesignDiagram::canOpenComponent() const
{
    const QList<QGraphicsItem*> selection = selectedItems();
    return selection.size() == 1 && selection.first()->type() == componentItemType() && !draftSelected();
}

bool HWDesignDiagram::isHierarchicalComponent(QGraphicsItem* item) const
{
    auto* instance = itemAs<HWComponentItem>(item);
    return instance && instance->getComponentModel()->isHierarchical();
}

QStringList HWDesignDiagram::getHierarchicalViewNames(ComponentItem* item) const
{
    return item && item->getComponentModel() ? item->getComponentModel()->getHierViews() : QStringList();
}

// Asks for the design only when the component really has the view; an unknown view name or a null
// item is ignored.
void HWDesignDiagram::openDesignForComponent(ComponentItem* item, const QString& viewName)
{
    QSharedPointer<Component> component = item ? item->getComponentModel() : QSharedPointer<Component>();
    if (component && component->getViewNames().contains(viewName))
    {
        emit openDesign(component->getVlnv(), viewName);
    }
}

// Opens the design of the active view if that view is hierarchical, else the component itself. The
// item must not be null and must have a component model.
void HWDesignDiagram::openActiveDesign(ComponentItem* item)
{
    const QString activeView = getActiveViewOf(item);
    if (!activeView.isEmpty() && getHierarchicalViewNames(item).contains(activeView))
    {
        openDesignForComponent(item, activeView);
    }
    else
    {
        emit openComponent(item->getComponentModel()->getVlnv());
    }
}

int HWDesignDiagram::componentItemType() const
{
    return HWComponentItem::TYPE;
}

int HWDesignDiagram::offPageConnectorItemType() const
{
    return OffPageConnectorItem::TYPE;
}

int HWDesignDiagram::connectionItemType() const
{
    return HWConnection::TYPE;
}

// The diagram stays the owner; callers must not delete the resolver.
AdHocTieOffResolver* HWDesignDiagram::getTieOffResolver() const
{
    return tieOffResolver_.data();
}

void HWDesignDiagram::copyInterfaces(const QList<QGraphicsItem*>& items, BusInterfaceCollectionCopyData& collection)
{
    HWDesignClipboard::copyInterfaces(items, collection);
}

void HWDesignDiagram::copyComponents(const QList<QGraphicsItem*>& items, ComponentCollectionCopyData& collection)
{
    HWDesignClipboard::copyComponents(items, collection);
}

void HWDesignDiagram::pasteBusPorts(const BusInterfaceCollectionCopyData& records, HWComponentItem* target,
    QUndoCommand* parentCommand)
{
    clipboard_->pasteBusPorts(records, target, parentCommand);
}

void HWDesignDiagram::pasteTopLevelInterfaces(const BusInterfaceCollectionCopyData& records, GraphicsColumn* column,
    QUndoCommand* parentCommand, bool useCursorPosition)
{
    clipboard_->pasteTopLevelInterfaces(records, column, parentCommand, useCursorPosition);
}

void HWDesignDiagram::pasteInstances(const ComponentCollectionCopyData& records, GraphicsColumn* column,
    QUndoCommand* parentCommand, bool useCursorPosition)
{
    clipboard_->pasteInstances(records, column, parentCommand, useCursorPosition);
}

QMimeData* HWDesignDiagram::createCopyData() const
{
    return clipboard_->createCopyData();
}

bool HWDesignDiagram::canCopy() const
{
    return clipboard_->canCopy();
}

bool HWDesignDiagram::canPaste() const
{
    return clipboard_->canPaste();
}

void HWDesignDiagram::onCopyAction()
{
    clipboard_->copy();
    // Refreshed after the copy because new clipboard content can change what canPaste answers.
    prepareContextMenuActions();
}

void HWDesignDiagram::onPasteAction()
{
    clipboard_->paste();
}

void HWDesignDiagram::pasteInterfacesToDraftComponent(HWComponentItem* target)
{
    clipboard_->pasteInterfacesToDraftComponent(target);
}

void HWDesignDiagram::pasteComponentsToColumn(const QMimeData* mimeData)
{
    clipboard_->pasteComponentsToColumn(mimeData);
}

void HWDesignDiagram::pasteColumns(const QMimeData* mimeData)
{
    clipboard_->pasteColumns(mimeData);
}

void HWDesignDiagram::pasteHierarchicalInterfaces(const QMimeData* mimeData)
{
    clipboard_->pasteHierarchicalInterfaces(mimeData);
}

void HWDesignDiagram::onAddToLibraryAction()
{
    dropHandler_->addToLibrary();
}

unsigned int HWDesignDiagram::getDroppedItemKind() const
{
    return dropHandler_->droppedItemKind();
}

bool HWDesignDiagram::isBusDragActive() const
{
    return dropHandler_->isBusDragActive();
}

HWConnectionEndpoint* HWDesignDiagram::getDropTargetEndpoint() const
{
    return dropHandler_->dropTargetEndpoint();
}

void HWDesignDiagram::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    dropHandler_->dragEnter(event);
}

void HWDesignDiagram::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event);
    dropHandler_->dragLeave();
}

void HWDesignDiagram::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    dropHandler_->drop(event);
}

void HWDesignDiagram::updateDropAction(QGraphicsSceneDragDropEvent* event)
{
    dropHandler_->updateDropAction(event);
}
