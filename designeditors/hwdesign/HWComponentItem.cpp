/*
 * Shows a component instance as a box whose bus and ad hoc ports stand in two stacks, one on each
 * side, ordered from top to bottom. Construction settles the name first, then the bus ports, then
 * the ad hoc ports, since each has to fit around what is already there. Moved ports are snapped to
 * a grid of 10, kept below the name and saved in the component instance, where the next
 * construction finds them. A drag of the box runs from press through move to release, which turns
 * it into a single undo command together with the changes of connection routes.
 */
#include "HWComponentItem.h"

#include "AdHocPortItem.h"
#include "BusPortItem.h"
#include "ComponentItemMoveCommand.h"
#include "HWColumn.h"

#include <common/IEditProvider.h>
#include <common/UiColors.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ComponentInstance.h>

#include <QBrush>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace
{
const qreal WIDTH = 220;
const qreal PORT_SPACING = 10;
// The first row of ports, below a name of one line; no port goes higher, or its label would
// paint over the name.
const qreal FIRST_PORT_Y = 40;
// The distance between ports placed one after another, and the unit of the box's starting height.
const qreal PORT_STEP = 30;
const qreal BOTTOM_MARGIN = 20;
// A label may run across the whole box while no port faces it; two long labels facing each other
// get half each.
const qreal FULL_LABEL = 220;
const qreal HALF_LABEL = 110;
const qreal LABEL_MARGIN = 20;
const qreal DRAG_Z = 1001;

// Rounds to the nearest multiple of 10, halves away from zero: 44 gives 40, 45 gives 50 and -45
// gives -50.
qreal snap(qreal value)
{
    return std::round(value / 10.0) * 10.0;
}

bool samePlace(const QPointF& a, const QPointF& b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}
}

HWComponentItem::HWComponentItem(LibraryInterface* library, QSharedPointer<ComponentInstance> instance,
    QSharedPointer<Component> component, QGraphicsItem* parent)
    : ComponentItem(QRectF(), library, instance, component, parent),
      hierarchyIcon_(new QGraphicsPixmapItem(QPixmap(QStringLiteral(":icons/common/graphics/hierarchy.png")), this)),
      oldColumn_(nullptr),
      portLayout_(new VCollisionLayout<HWConnectionEndpoint>(PORT_SPACING)),
      oldPosition_(0, 0)
{
    setFlag(ItemIsMovable);
    setAdHocData(component, instance->getPortAdHocVisibilities());

    hierarchyIcon_->setToolTip(tr("Hierarchical"));
    // The icon's right edge lands at x 100, 10 inside the box's right edge at 110.
    hierarchyIcon_->setPos(100 - hierarchyIcon_->pixmap().width(), 10);

    const int interfaceCount = component->getBusInterfaces()->size();
    const int perSide = (interfaceCount + 1) / 2;
    // The box is centred on x 0, so the sign of a port's x tells its side. The height is a
    // starting value: 5 interfaces make 3 per side and (2 + 2) * 30 = 120, none make 60.
    setRect(-WIDTH / 2, 0, WIDTH, (std::max(0, perSide - 1) + 2) * PORT_STEP);

    // The name first: the ports go below it, however many lines it takes.
    updateComponent();
    createBusPortItems();
    createAdHocPortItems();

    updateSize();
}

// The ports are still alive here, because QGraphicsItem deletes its children in its own
// destructor, which runs after this one.
HWComponentItem::~HWComponentItem()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children)
    {
        if (child->type() != BusPortItem::TYPE)
        {
            continue;
        }
        auto* port = static_cast<BusPortItem*>(child);
        // A connection takes itself off its ends as it dies, shrinking the list.
        while (!port->getConnections().isEmpty())
        {
            delete port->getConnections().first();
        }
    }
}

int HWComponentItem::type() const
{
    return TYPE;
}

void HWComponentItem::updateComponent()
{
    ComponentItem::updateComponent();
    // The fill depends on the draft flag, so setDraft() and setPackaged() come back here after
    // changing it.
    setBrush(QBrush(fillFor(getLibraryInterface(), *getComponentInstance(), *getComponentModel())));
    hierarchyIcon_->setVisible(getComponentModel()->isHierarchical());
}

qreal HWComponentItem::getHeight() const
{
    // The last port of a stack is taken as its lowest, so the stacks must stay sorted by y. With
    // last ports at 100 and 70 the height is 120; with no ports and a name of one line it is 40 +
    // 20 = 60.
    qreal bottom = leftPorts_.isEmpty() ? firstPortRow() : leftPorts_.last()->y();
    if (!rightPorts_.isEmpty())
    {
        bottom = std::max(bottom, rightPorts_.last()->y());
    }
    return bottom + BOTTOM_MARGIN;
}

void HWComponentItem::setPackaged()
{
    while (getComponentInstance()->isDraft())
    {
        getComponentInstance()->setDraft(false);
    }
    updateComponent();
}

void HWComponentItem::setDraft()
{
    getComponentInstance()->setDraft(true);
    updateComponent();
}

bool HWComponentItem::isDraft() const
{
    return getComponentInstance()->isDraft();
}

BusPortItem* HWComponentItem::addPort(const QPointF& scenePosition)
{
    const QStringList names = getComponentModel()->getBusInterfaceNames();
    QString name = QStringLiteral("bus");
    // Takes the first free name: with bus and bus_1 in use the result is bus_2.
    for (int counter = 1; names.contains(name); ++counter)
    {
        name = QStringLiteral("bus_") + QString::number(counter);
    }

    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(name);
    busInterface->setInterfaceMode(General::INTERFACE_MODE_COUNT);
    getComponentModel()->getBusInterfaces()->append(busInterface);

    auto* port = new BusPortItem(busInterface, getLibraryInterface(), this);
    port->setTemporary(true);
    port->setPos(mapFromScene(scenePosition));
    // This connects the port and puts it into a stack but saves nothing; onMovePort() then snaps
    // it, settles it again and stores its place in the instance.
    addBySide(port);
    onMovePort(port);
    return port;
}

void HWComponentItem::addPort(HWConnectionEndpoint* port)
{
    // Taken before addBySide(), which may already push other ports aside; the snapshot inside
    // onMovePort() would come too late to show that.
    const QMap<HWConnectionEndpoint*, QPointF> before = portPlaces();
    port->setParentItem(this);
    if (port->type() == BusPortItem::TYPE)
    {
        getComponentModel()->getBusInterfaces()->append(port->getBusInterface());
    }
    addBySide(port);
    onMovePort(port);
    storeMovedPorts(before);
}

// Takes the port out of the stacks and the model without deleting it, so the caller can still use
// it and add it back. Null is accepted, as a lookup that found no port may be passed straight in.
void HWComponentItem::removePort(HWConnectionEndpoint* port)
{
    if (!port)
    {
        return;
    }
    disconnect(port, &ConnectionEndpoint::moved, this, &ComponentItem::endpointMoved);
    leftPorts_.removeAll(port);
    rightPorts_.removeAll(port);
    updateSize();

    if (port->type() == BusPortItem::TYPE)
    {
        QSharedPointer<BusInterface> busInterface = port->getBusInterface();
        QSharedPointer<QList<QSharedPointer<BusInterface>>> interfaces = getComponentModel()->getBusInterfaces();
        const int index = interfaces->indexOf(busInterface);
        if (index >= 0)
        {
            interfaces->removeAt(index);
        }
        // Just the bus side is cleared here; for an ad hoc port the callers in this class call
        // hideAdHocPort() themselves.
        getComponentInstance()->removeBusInterfacePosition(port->name());
    }
}

void HWComponentItem::onMovePort(ConnectionEndpoint* movedPort)
{
    auto* port = dynamic_cast<HWConnectionEndpoint*>(movedPort);
    if (!port)
    {
        return;
    }
    const QMap<HWConnectionEndpoint*, QPointF> before = portPlaces();
    // The port may have crossed to the other side, so it is taken out of both stacks before its
    // new side is known.
    leftPorts_.removeAll(port);
    rightPorts_.removeAll(port);

    port->setPos(snap(port->x()), settledY(port));

    // The side is judged after snapping: an x of -4 has become 0 and goes right, an x of -6 has
    // become -10 and goes left.
    if (port->x() < 0)
    {
        portLayout_->updateItemMove(leftPorts_, port, highestPortTop(port));
        fitPortLabels(port, rightPorts_);
    }
    else
    {
        portLayout_->updateItemMove(rightPorts_, port, highestPortTop(port));
        fitPortLabels(port, leftPorts_);
    }

    // Stored in any case: a dragged port already stood at its new place when the snapshot was
    // taken, so the comparison below could miss it.
    storePosition(port);
    // The ports it pushed aside stand elsewhere now, and are saved where they stand.
    storeMovedPorts(before);
    updateSize();
}

// Settles a port at its own row without running the collision layout, so no other port is pushed
// aside and just this one needs saving.
void HWComponentItem::placePort(ConnectionEndpoint* movedPort)
{
    auto* port = dynamic_cast<HWConnectionEndpoint*>(movedPort);
    if (!port)
    {
        return;
    }
    leftPorts_.removeAll(port);
    rightPorts_.removeAll(port);

    port->setPos(snap(port->x()), settledY(port));
    const bool right = port->x() >= 0;
    QList<HWConnectionEndpoint*>& stack = right ? rightPorts_ : leftPorts_;
    // Inserting before the first lower port keeps the stack sorted: with ports at 40, 70 and 100,
    // one at 70 goes in just before the one at 100.
    const auto below = std::find_if(stack.begin(), stack.end(),
        [port](const HWConnectionEndpoint* other) { return other->y() > port->y(); });
    stack.insert(below, port);
    fitPortLabels(port, right ? leftPorts_ : rightPorts_);

    storePosition(port);
    updateSize();
}

// Searches the children rather than the stacks, so a bus port taken out by removePort() is still
// found while it remains a child.
BusPortItem* HWComponentItem::getBusPort(const QString& name) const
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children)
    {
        if (child->type() == BusPortItem::TYPE)
        {
            auto* port = static_cast<BusPortItem*>(child);
            if (port->name() == name)
            {
                return port;
            }
        }
    }
    return nullptr;
}

// Searches the stacks, not the children: a port that was hidden counts as absent here even if its
// item is still alive.
HWConnectionEndpoint* HWComponentItem::getAdHocPort(const QString& name) const
{
    for (const QList<HWConnectionEndpoint*>* stack : {&leftPorts_, &rightPorts_})
    {
        for (HWConnectionEndpoint* port : *stack)
        {
            if (port->type() == AdHocPortItem::TYPE && port->name() == name)
            {
                return port;
            }
        }
    }
    return nullptr;
}

QMap<QString, QPointF> HWComponentItem::getBusInterfacePositions() const
{
    return getComponentInstance()->getBusInterfacePositions();
}

QColor HWComponentItem::fillFor(LibraryInterface* library, const ComponentInstance& instance,
    const Component& component)
{
    // The draft test comes first, so a draft gets its own colour whether or not the library knows
    // its component. Otherwise a missing library or an unknown VLNV gives the invalid colour.
    if (instance.isDraft())
    {
        return UiColors::DRAFT_COMPONENT;
    }
    if (library && library->contains(component.getVlnv()))
    {
        return component.isBus() ? UiColors::BUS_COMPONENT : UiColors::HW_COMPONENT;
    }
    return UiColors::INVALID_ITEM;
}

void HWComponentItem::onAdHocVisibilityChanged(const QString& portName, bool visible)
{
    if (visible)
    {
        HWConnectionEndpoint* port = getAdHocPort(portName);
        if (!port)
        {
            port = newAdHocPortItem(portName);
            placeNewPort(port);
        }
        // placeNewPort() does not save the position, so it is written here.
        getComponentInstance()->updateAdHocPortPosition(portName, port->pos());
        updateSize();
    }
    else
    {
        // The item stays alive: the command that hid it brings it back on undo.
        removePort(getAdHocPort(portName));
        getComponentInstance()->hideAdHocPort(portName);
    }
    emit adHocVisibilitiesChanged();
}

void HWComponentItem::attach(QObject* editor)
{
    // The editor is known just as a QObject, hence the connection by name: it must have the slots
    // onContentChanged() and clear(). Attaching the same editor twice adds no second connection.
    connect(this, SIGNAL(adHocVisibilitiesChanged()), editor, SLOT(onContentChanged()), Qt::UniqueConnection);
    connect(this, SIGNAL(destroyed()), editor, SLOT(clear()), Qt::UniqueConnection);
}

void HWComponentItem::detach(QObject* editor)
{
    disconnect(this, nullptr, editor, nullptr);
}

QString HWComponentItem::adHocIdentifier() const
{
    return name();
}

HWConnectionEndpoint* HWComponentItem::getDiagramAdHocPort(const QString& portName)
{
    return getAdHocPort(portName);
}

// Hands back the port already shown under this name, or places a new one. The new position is not
// stored in the instance here; onShowAdHocPort() does that.
HWConnectionEndpoint* HWComponentItem::createAdhocItem(const QString& portName)
{
    if (HWConnectionEndpoint* existing = getAdHocPort(portName))
    {
        return existing;
    }
    HWConnectionEndpoint* port = newAdHocPortItem(portName);
    placeNewPort(port);
    updateSize();
    return port;
}

void HWComponentItem::onShowAdHocPort(AdHocItem* port)
{
    if (!port || port->type() != AdHocPortItem::TYPE)
    {
        return;
    }
    getComponentInstance()->updateAdHocPortPosition(port->name(), port->pos());
    updateSize();
    emit adHocVisibilitiesChanged();
}

void HWComponentItem::onHideAdHocPort(AdHocItem* port)
{
    if (!port || port->type() != AdHocPortItem::TYPE)
    {
        return;
    }
    removePort(port);
    // The name can still be read, since removePort() leaves the item alive.
    getComponentInstance()->hideAdHocPort(port->name());
    emit adHocVisibilitiesChanged();
}

void HWComponentItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    ComponentItem::mousePressEvent(event);
    setZValue(DRAG_Z);
    // Kept in scene coordinates, because the parent column may change during the drag and
    // positions inside two columns cannot be compared.
    oldPosition_ = scenePos();
    oldColumn_ = dynamic_cast<HWColumn*>(parentItem());
    // Connections of the whole scene are prepared, not just this item's, since the column may
    // shift other items too.
    for (GraphicsConnection* connection : connectionsIn(scene()))
    {
        connection->beginUpdatePosition();
    }
}

void HWComponentItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    auto* diagram = dynamic_cast<DesignDiagram*>(scene());
    if (!diagram || diagram->isProtected())
    {
        return;
    }
    ComponentItem::mouseMoveEvent(event);
    if (!oldColumn_)
    {
        return;
    }
    // A column may have taken the item over during the drag.
    if (auto* column = dynamic_cast<HWColumn*>(parentItem()))
    {
        // Reads pos() as a place in the column where the drag began and converts it to the present
        // one: with the columns at scene x 0 and 300, an x of 350 becomes 50. In an unchanged
        // column the position stays the same.
        setPos(column->mapFromScene(oldColumn_->mapToScene(pos())));
        column->onMoveItem(this);
    }
}

void HWComponentItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    ComponentItem::mouseReleaseEvent(event);
    setZValue(0);
    // A plain click ends here without an undo step.
    if (!oldColumn_ || samePlace(scenePos(), oldPosition_))
    {
        return;
    }

    auto* column = dynamic_cast<HWColumn*>(parentItem());
    if (column)
    {
        column->onReleaseItem(this);
    }
    // The column decides where the item settles: one dropped back into its own slot has not moved.
    const bool moved = !samePlace(scenePos(), oldPosition_);
    // When the item settled back, an empty command takes the move's place, so that the connections
    // still have a parent for their route changes.
    QSharedPointer<QUndoCommand> command = moved
        ? QSharedPointer<QUndoCommand>(new ComponentItemMoveCommand(this, oldPosition_, oldColumn_))
        : QSharedPointer<QUndoCommand>::create();
    for (GraphicsConnection* connection : connectionsIn(scene()))
    {
        connection->endUpdatePosition(command.data());
    }
    auto* diagram = dynamic_cast<DesignDiagram*>(scene());
    // An item that did not move still makes an undo step if some connection added a child to the
    // command.
    if (diagram && diagram->getEditProvider() && (moved || command->childCount() > 0))
    {
        diagram->getEditProvider()->addCommand(command);
    }
    oldColumn_ = nullptr;
}

void HWComponentItem::createBusPortItems()
{
    const QMap<QString, QPointF> positions = getComponentInstance()->getBusInterfacePositions();
    QSharedPointer<QList<QSharedPointer<BusInterface>>> interfaces = getComponentModel()->getBusInterfaces();
    for (const QSharedPointer<BusInterface>& busInterface : *interfaces)
    {
        auto* port = new BusPortItem(busInterface, getLibraryInterface(), this);
        // The instance's own position wins over the component's default. A default of (0, 0)
        // counts as none, and the port then goes to the side with fewer ports.
        if (positions.contains(busInterface->name()))
        {
            port->setPos(positions.value(busInterface->name()));
            addBySide(port);
        }
        else if (busInterface->getDefaultPos().isNull())
        {
            placeNewPort(port);
        }
        else
        {
            port->setPos(busInterface->getDefaultPos());
            addBySide(port);
        }
    }

    // In a draft a stored position may be the sole trace of an interface, so the loop below builds
    // interfaces from the stored names. For other instances such leftover positions make no port.
    if (!isDraft())
    {
        return;
    }
    // A pasted draft's component already carries its interfaces: only the missing ones are made.
    for (auto stored = positions.cbegin(); stored != positions.cend(); ++stored)
    {
        if (getComponentModel()->getBusInterfaceNames().contains(stored.key()))
        {
            continue;
        }
        auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(stored.key());
        interfaces->append(busInterface);
        auto* port = new BusPortItem(busInterface, getLibraryInterface(), this);
        port->setPos(stored.value());
        port->setTemporary(true);
        addBySide(port);
    }
}

void HWComponentItem::createAdHocPortItems()
{
    const QMap<QString, QPointF> positions = getComponentInstance()->getAdHocPortPositions();
    for (auto stored = positions.cbegin(); stored != positions.cend(); ++stored)
    {
        // A stored name gets an item even when the component has no port of that name.
        HWConnectionEndpoint* port = newAdHocPortItem(stored.key());
        port->setPos(stored.value());
        addBySide(port);
    }

    // The instance keeps where the ports its component shows stand, as it keeps those of the ports
    // shown for it: the next open places the kept ones first, and a port placed anew after them
    // would stand elsewhere than now.
    QSharedPointer<QList<QSharedPointer<Port>>> ports = getComponentModel()->getPorts();
    for (const QSharedPointer<Port>& port : *ports)
    {
        if (port->isAdHocVisible() && !positions.contains(port->name()))
        {
            auto* item = new AdHocPortItem(port, this);
            placeNewPort(item);
            getComponentInstance()->updateAdHocPortPosition(port->name(), item->pos());
        }
    }
}

// For a name the component does not know, an input port is made up under that name; it is not
// added to the component.
QSharedPointer<Port> HWComponentItem::portOrStandIn(const QString& name) const
{
    QSharedPointer<Port> port = getComponentModel()->getPort(name);
    return port ? port : QSharedPointer<Port>::create(name, DirectionTypes::IN);
}

HWConnectionEndpoint* HWComponentItem::newAdHocPortItem(const QString& name)
{
    return new AdHocPortItem(portOrStandIn(name), this);
}

void HWComponentItem::addBySide(HWConnectionEndpoint* port)
{
    // An x of 0 counts as right, the same split as in onMovePort() and placePort().
    if (port->x() >= 0)
    {
        addPortToRight(port);
    }
    else
    {
        addPortToLeft(port);
    }
}

void HWComponentItem::placeNewPort(HWConnectionEndpoint* port)
{
    // A tie goes right, so ports placed into an empty box alternate right, left, right. Each goes
    // 30 below the last of its stack: after one at 70 comes 100.
    const bool right = leftPorts_.size() >= rightPorts_.size();
    const QList<HWConnectionEndpoint*>& stack = right ? rightPorts_ : leftPorts_;
    const qreal x = right ? rect().right() : rect().left();
    const qreal y = stack.isEmpty() ? rect().top() + firstPortRow() : stack.last()->y() + PORT_STEP + rect().top();
    port->setPos(x, y);
    addPortToStack(port, right);
}

void HWComponentItem::addPortToLeft(HWConnectionEndpoint* port)
{
    addPortToStack(port, false);
}

void HWComponentItem::addPortToRight(HWConnectionEndpoint* port)
{
    addPortToStack(port, true);
}

void HWComponentItem::addPortToStack(HWConnectionEndpoint* port, bool right)
{
    // A port may come through here again after being removed or moved; the unique connection keeps
    // its moved signal from arriving twice.
    connect(port, &ConnectionEndpoint::moved, this, &ComponentItem::endpointMoved, Qt::UniqueConnection);
    QList<HWConnectionEndpoint*>& stack = right ? rightPorts_ : leftPorts_;
    stack.append(port);
    portLayout_->updateItemMove(stack, port, highestPortTop(port));
    // The x handed over is the box's edge, 110 on the right and -110 on the left, so the x the
    // port came with serves to choose the side.
    portLayout_->setItemPos(stack, port, right ? rect().left() + rect().width() : rect().left(),
        highestPortTop(port));
    fitPortLabels(port, right ? leftPorts_ : rightPorts_);
}

qreal HWComponentItem::firstPortRow() const
{
    // The overflow of a longer name is rounded up to the grid: 13 adds 20 and gives 60, none gives
    // 40. settledY() relies on this row being a multiple of 10.
    return FIRST_PORT_Y + std::ceil(nameOverflow() / 10.0) * 10.0;
}

qreal HWComponentItem::highestPortTop(const HWConnectionEndpoint* port) const
{
    // The layout limit is for the port's top edge, not its origin: with a bounding rectangle
    // starting at -5 and the row at 40, the limit is 35.
    return firstPortRow() + port->boundingRect().top();
}

void HWComponentItem::fitPortLabels(HWConnectionEndpoint* port, const QList<HWConnectionEndpoint*>& others)
{
    // Ports face each other only at exactly equal y, which works because settled ports lie on the
    // grid.
    const auto facing = std::find_if(others.cbegin(), others.cend(),
        [port](const HWConnectionEndpoint* other) { return other->y() == port->y(); });
    if (facing == others.cend())
    {
        port->shortenNameLabel(FULL_LABEL);
        return;
    }

    HWConnectionEndpoint* other = *facing;
    const qreal ownLength = port->getNameLength();
    const qreal otherLength = other->getNameLength();
    // With lengths 150 and 120 both labels get 110. With 150 against 60 the shorter one is left
    // alone and the longer gets 220 - 60 - 20 = 140.
    if (ownLength + LABEL_MARGIN > HALF_LABEL && otherLength + LABEL_MARGIN > HALF_LABEL)
    {
        port->shortenNameLabel(HALF_LABEL);
        other->shortenNameLabel(HALF_LABEL);
    }
    else if (ownLength > otherLength)
    {
        port->shortenNameLabel(FULL_LABEL - otherLength - LABEL_MARGIN);
    }
    else
    {
        other->shortenNameLabel(FULL_LABEL - ownLength - LABEL_MARGIN);
    }
}

QMap<HWConnectionEndpoint*, QPointF> HWComponentItem::portPlaces() const
{
    QMap<HWConnectionEndpoint*, QPointF> places;
    for (const QList<HWConnectionEndpoint*>* stack : {&leftPorts_, &rightPorts_})
    {
        for (HWConnectionEndpoint* port : *stack)
        {
            places.insert(port, port->pos());
        }
    }
    return places;
}

// Covers just the ports in the snapshot; one added since then has to be saved separately, as
// onMovePort() does with storePosition().
void HWComponentItem::storeMovedPorts(const QMap<HWConnectionEndpoint*, QPointF>& before)
{
    for (auto place = before.cbegin(); place != before.cend(); ++place)
    {
        if (place.key()->pos() != place.value())
        {
            storePosition(place.key());
        }
    }
}

// With the first row at 40, a y of 12 settles at 40 and a y of 47 at 50.
qreal HWComponentItem::settledY(const HWConnectionEndpoint* port) const
{
    // The first row lies on the grid, so rounding never lifts a port above it.
    return snap(std::max(port->y(), firstPortRow()));
}

// Positions are kept under the port's name and in this item's coordinates, the form in which
// createBusPortItems() and createAdHocPortItems() read them back.
void HWComponentItem::storePosition(HWConnectionEndpoint* port)
{
    if (port->isBus())
    {
        getComponentInstance()->updateBusInterfacePosition(port->name(), port->pos());
    }
    else
    {
        getComponentInstance()->updateAdHocPortPosition(port->name(), port->pos());
    }
}
