/*
 * Draws a top-level bus interface and keeps its graphics record in step with the item. The
 * constructor first takes name, place and direction from the interface and the record; from then
 * on moves, turns and renames are written back to the record. Changes to the interface end in
 * updateInterface(), which derives shape and label anew and passes the refresh on to the off-page
 * connector. The record and the interface may each be null, so both are tested before use. Mouse
 * events go to the base class first and then to the drag helper.
 */
#include "BusInterfaceItem.h"

#include "BusTypeMatch.h"
#include "HWDragSupport.h"
#include "InterfaceDirection.h"
#include "OffPageConnectorItem.h"
#include "TopLevelLabel.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>

namespace
{
// Outlines before rotation, with y growing downwards: IN has its tip at the top (0, -10) and a
// flat end at 10, OUT has its tip at the bottom (0, 10) and a flat end at -10. Other directions
// get a tip at both ends.
QPolygonF interfaceShape(DirectionTypes::Direction direction)
{
    if (direction == DirectionTypes::IN)
    {
        return QPolygonF({QPointF(-5, 10), QPointF(-5, -5), QPointF(0, -10), QPointF(5, -5), QPointF(5, 10)});
    }
    if (direction == DirectionTypes::OUT)
    {
        return QPolygonF({QPointF(-5, 5), QPointF(-5, -10), QPointF(5, -10), QPointF(5, 5), QPointF(0, 10)});
    }
    return QPolygonF(
        {QPointF(-5, 5), QPointF(-5, -5), QPointF(0, -10), QPointF(5, -5), QPointF(5, 5), QPointF(0, 10)});
}
}

BusInterfaceItem::BusInterfaceItem(QSharedPointer<Component> component, QSharedPointer<BusInterface> busInterface,
    QSharedPointer<InterfaceGraphicsData> graphicsData, QGraphicsItem* parent)
    : BusEndpointItem(busInterface, parent, QVector2D(1.0f, 0.0f)),
      nameLabel_(createLabel(this, true)),
      component_(component),
      graphicsData_(graphicsData),
      offPageConnector_(nullptr)
{
    setTemporary(!getBusInterface());
    // The type is locked only if the interface already has a mode. One without a mode stays open,
    // which onDisconnect() relies on to refresh it after its last connection goes.
    setTypeLocked(getBusInterface() && getBusInterface()->getInterfaceMode() != General::INTERFACE_MODE_COUNT);
    setType(ENDPOINT_TYPE_BUS);
    setPolygon(interfaceShape(DirectionTypes::OUT));

    if (graphicsData_)
    {
        // Without an interface the record keeps the name it has.
        if (getBusInterface())
        {
            graphicsData_->setName(getBusInterface()->name());
        }
        if (graphicsData_->hasPosition())
        {
            setPos(graphicsData_->getPosition());
        }
        if (graphicsData_->hasDirection())
        {
            ConnectionEndpoint::setDirection(graphicsData_->getDirection());
            // Written back from getDirection(), so the record holds the direction the endpoint
            // really took.
            graphicsData_->setDirection(getDirection());
            positionNameLabel();
        }
        else
        {
            graphicsData_->setDirection(getDirection());
        }
    }

    // Cancels the item's rotation to keep the text upright. Done by hand here because the flag
    // that makes Qt report turns to itemChange() is set just below.
    nameLabel_->setRotation(-rotation());
    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemSendsScenePositionChanges);
    // Created before the closing updateInterface(), which refreshes the connector too.
    offPageConnector_ = OffPageConnectorItem::createFor(this);
    updateInterface();
}

int BusInterfaceItem::type() const
{
    return TYPE;
}

bool BusInterfaceItem::onConnect(const ConnectionEndpoint* other)
{
    DesignDiagram* diagram = HWDragSupport::designDiagramOf(this);
    if (diagram && diagram->isLoading())
    {
        // While a design loads, the connection is accepted without a refresh and without looking
        // at the other end.
        return true;
    }
    updateInterface();
    return other != nullptr;
}

void BusInterfaceItem::onDisconnect(const ConnectionEndpoint* /*other*/)
{
    if (getConnections().isEmpty() && getInterfaceMode() != General::INTERFACE_MODE_COUNT && !isTypeLocked())
    {
        updateInterface();
    }
}

bool BusInterfaceItem::canConnect(const ConnectionEndpoint* other) const
{
    if (!other || isInvalid() || (isHierarchical() && other->isHierarchical()) || !other->isBus())
    {
        return false;
    }
    QSharedPointer<BusInterface> otherInterface = other->getBusInterface();
    if (!otherInterface)
    {
        return false;
    }
    // Tested before the types: an item with no interface or no mode yet takes a bus endpoint of
    // whatever type. Past this point both bus type and first abstraction reference must agree,
    // unless the other side has no valid bus type. Modes are not compared here;
    // BusPortItem::canConnect() does that when the port is the one asked.
    if (getInterfaceMode() == General::INTERFACE_MODE_COUNT)
    {
        return true;
    }
    const VLNV otherType = BusTypeMatch::busType(*otherInterface);
    if (!otherType.isValid())
    {
        return true;
    }
    if (!getBusInterface() || BusTypeMatch::busType(*getBusInterface()) != otherType)
    {
        return false;
    }
    return BusTypeMatch::firstAbstractionRef(*getBusInterface()) == BusTypeMatch::firstAbstractionRef(*otherInterface);
}

bool BusInterfaceItem::isExclusive() const
{
    return false;
}

bool BusInterfaceItem::isDirectionFixed() const
{
    return false;
}

void BusInterfaceItem::setDirection(const QVector2D& direction)
{
    ConnectionEndpoint::setDirection(direction);
    if (graphicsData_)
    {
        graphicsData_->setDirection(direction);
    }
    positionNameLabel();
}

void BusInterfaceItem::setName(const QString& name)
{
    // Has to come before the name changes; its counterpart updateConnectionNames() runs last, when
    // interface, record and label all carry the new name.
    beginUpdateConnectionNames();
    if (getBusInterface())
    {
        getBusInterface()->setName(name);
    }
    if (graphicsData_)
    {
        graphicsData_->setName(name);
    }
    updateInterface();
    emit contentChanged();
    updateConnectionNames();
}


void BusInterfaceItem::updateInterface()
{
    BusEndpointItem::updateInterface();
    setPolygon(interfaceShape(getInterfaceDirection(getBusInterface(), component_)));
    // The text is set before the label is placed, since a new name changes the label's size.
    setLabelHtml(nameLabel_, labelHtml(name()));
    positionNameLabel();
    if (offPageConnector_)
    {
        offPageConnector_->updateInterface();
    }
}

ComponentItem* BusInterfaceItem::getOwnerItem() const
{
    return nullptr;
}

QSharedPointer<Component> BusInterfaceItem::getOwnerComponent() const
{
    return component_;
}

ConnectionEndpoint* BusInterfaceItem::getOffPageConnector() const
{
    return offPageConnector_;
}

bool BusInterfaceItem::isHierarchical() const
{
    return true;
}

void BusInterfaceItem::setInterfaceMode(General::InterfaceMode mode)
{
    if (getBusInterface())
    {
        getBusInterface()->setInterfaceMode(mode);
    }
    emit contentChanged();
    updateInterface();
}

void BusInterfaceItem::setBusInterface(QSharedPointer<BusInterface> busInterface)
{
    if (component_ && busInterface)
    {
        // Appended without looking for a duplicate, so the interface must not be in the component
        // yet. A null interface leaves the component alone and merely empties the item.
        component_->getBusInterfaces()->append(busInterface);
    }
    replaceBusInterface(busInterface);
    updateInterface();
}

QList<QSharedPointer<Port>> BusInterfaceItem::getPhysicalPorts() const
{
    QList<QSharedPointer<Port>> ports;
    if (!getBusInterface() || !component_ || !getBusInterface()->getPortMaps())
    {
        return ports;
    }
    // Maps without a physical port, or naming a port the component lacks, are skipped. Repeats are
    // kept: maps naming clk, data and clk, in a component that has only clk, give clk twice.
    for (const QSharedPointer<PortMap>& portMap : *getBusInterface()->getPortMaps())
    {
        if (!portMap || !portMap->getPhysicalPort())
        {
            continue;
        }
        if (QSharedPointer<Port> port = component_->getPort(portMap->getPhysicalPort()->name))
        {
            ports.append(port);
        }
    }
    return ports;
}

QSharedPointer<InterfaceGraphicsData> BusInterfaceItem::getInterfaceGraphicsData() const
{
    return graphicsData_;
}

void BusInterfaceItem::positionNameLabel()
{
    positionTopLevelLabel(nameLabel_, getDirection());
}

QVariant BusInterfaceItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        // Qt moves the item to the value returned here, so the rounding applies to drags and to
        // setPos() alike.
        return roundTopLevelPosition(value.toPointF());
    }
    if (change == ItemRotationHasChanged)
    {
        nameLabel_->setRotation(-rotation());
        if (graphicsData_)
        {
            graphicsData_->setDirection(getDirection());
        }
    }
    else if (change == ItemScenePositionHasChanged)
    {
        if (graphicsData_)
        {
            // Stored in scene coordinates. Qt also sends this change when a parent moves, so
            // shifting the column updates the record and the connection lines as well.
            graphicsData_->setPosition(scenePos());
        }
        for (GraphicsConnection* connection : getConnections())
        {
            connection->updatePosition();
        }
        positionNameLabel();
        notifySceneMoveToConnector();
    }
    return QGraphicsItem::itemChange(change, value);
}

void BusInterfaceItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    BusEndpointItem::mousePressEvent(event);
    drag_.press(this);
}

void BusInterfaceItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Only the move is held back when locked; press and release still reach the base class, so the
    // item can be selected.
    if (HWDragSupport::isLocked(this))
    {
        return;
    }
    BusEndpointItem::mouseMoveEvent(event);
    // Called after the base class has moved the item, so pos() is already the new place.
    drag_.move(this, pos());
}

void BusInterfaceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    BusEndpointItem::mouseReleaseEvent(event);
    drag_.release(this);
}
