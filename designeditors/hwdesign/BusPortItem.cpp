/*
 * Draws an instance's bus interface on the edge of its box and decides what it may be connected
 * to. A position change is first snapped to a side; the side then sets the direction, and the
 * direction the place of the label. canConnect() goes from cheap refusals through bus types to
 * modes, asking the library whether master and slave may be joined directly. Name and mode changes
 * go to the shared interface and end in updateInterface(), which redraws shape, label and off-page
 * connector. The instance stores port positions by interface name, so a rename has to move that
 * entry as well.
 */
#include "BusPortItem.h"

#include "BusTypeMatch.h"
#include "HWDragSupport.h"
#include "InterfaceDirection.h"
#include "OffPageConnectorItem.h"
#include "PortSide.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/design/ComponentInstance.h>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>

namespace
{
const qreal LABEL_GAP = 10;

// Outlines before rotation: IN has its tip at the bottom (0, 5), OUT at the top (0, -5). Other
// directions have both tips and are longer, from -5 to 10.
QPolygonF portShape(DirectionTypes::Direction direction)
{
    if (direction == DirectionTypes::IN)
    {
        return QPolygonF({QPointF(-5, 0), QPointF(-5, -5), QPointF(5, -5), QPointF(5, 0), QPointF(0, 5)});
    }
    if (direction == DirectionTypes::OUT)
    {
        return QPolygonF({QPointF(-5, 5), QPointF(-5, 0), QPointF(0, -5), QPointF(5, 0), QPointF(5, 5)});
    }
    return QPolygonF(
        {QPointF(-5, 5), QPointF(-5, 0), QPointF(0, -5), QPointF(5, 0), QPointF(5, 5), QPointF(0, 10)});
}
}

BusPortItem::BusPortItem(QSharedPointer<BusInterface> busInterface, LibraryInterface* library,
    ComponentItem* parent)
    : BusEndpointItem(busInterface, parent, QVector2D(0.0f, -1.0f)),
      parentItem_(parent),
      library_(library),
      nameLabel_(createLabel(this, true)),
      offPageConnector_(nullptr)
{
    setType(ENDPOINT_TYPE_BUS);
    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    setFlag(ItemSendsGeometryChanges);
    offPageConnector_ = OffPageConnectorItem::createFor(this);
    updateInterface();
}

int BusPortItem::type() const
{
    return TYPE;
}

bool BusPortItem::onConnect(const ConnectionEndpoint* other)
{
    return other != nullptr;
}

void BusPortItem::onDisconnect(const ConnectionEndpoint* /*other*/)
{
}

bool BusPortItem::canConnect(const ConnectionEndpoint* other) const
{
    if (!other || isInvalid() || (isHierarchical() && other->isHierarchical()) || !other->isBus())
    {
        return false;
    }
    QSharedPointer<BusInterface> otherInterface = other->getBusInterface();
    if (!getBusInterface() || !otherInterface)
    {
        return false;
    }

    const VLNV ownType = BusTypeMatch::busType(*getBusInterface());
    const VLNV otherType = BusTypeMatch::busType(*otherInterface);
    // Against a top-level interface the bus types are not compared and the modes must be equal,
    // not opposite, because the interface passes the port on to the outside. A MASTER port takes a
    // MASTER interface or one without a mode, but a SLAVE one only if the port has no valid bus
    // type.
    if (other->isHierarchical())
    {
        const General::InterfaceMode otherMode = otherInterface->getInterfaceMode();
        return getInterfaceMode() == otherMode || otherMode == General::INTERFACE_MODE_COUNT ||
            !ownType.isValid();
    }
    // Without a valid bus type on both sides there is nothing to compare, so the modes are not
    // looked at either.
    if (!ownType.isValid() || !otherType.isValid())
    {
        return true;
    }
    if (ownType != otherType ||
        BusTypeMatch::firstAbstractionRef(*getBusInterface()) != BusTypeMatch::firstAbstractionRef(*otherInterface))
    {
        return false;
    }

    QList<General::InterfaceMode> accepted = getCompatibleModes();
    // SYSTEM is accepted whatever the port's own mode, except MONITOR. A port without a mode gets
    // an empty list from getCompatibleModes(), so here SYSTEM is the only partner left to it.
    accepted.append(General::SYSTEM);
    return getInterfaceMode() != General::MONITOR && accepted.contains(otherInterface->getInterfaceMode());
}

QList<General::InterfaceMode> BusPortItem::getCompatibleModes() const
{
    const General::InterfaceMode mode = getInterfaceMode();
    QList<General::InterfaceMode> modes;
    if (mode == General::INTERFACE_MODE_COUNT)
    {
        return modes;
    }
    modes.append(General::getCompatibleInterfaceMode(mode));
    // The mode is tested first, so the library is asked only for MASTER and SLAVE.
    if (mode == General::MASTER && allowsDirectConnection())
    {
        modes.append(General::SLAVE);
    }
    else if (mode == General::SLAVE && allowsDirectConnection())
    {
        modes.append(General::MASTER);
    }
    return modes;
}

bool BusPortItem::allowsDirectConnection() const
{
    if (!library_ || !getBusInterface())
    {
        return false;
    }
    // The cast gives null if the library has no such document or it is not a bus definition; both
    // count as not allowed.
    auto definition = library_->getModelReadOnly(BusTypeMatch::busType(*getBusInterface())).dynamicCast<const BusDefinition>();
    return definition && definition->getDirectConnection();
}

bool BusPortItem::isExclusive() const
{
    return false;
}

bool BusPortItem::isDirectionFixed() const
{
    return true;
}

void BusPortItem::setName(const QString& name)
{
    beginUpdateConnectionNames();
    // Read before the interface is renamed, since name() comes from it and the old name is the key
    // of the stored position. Renaming a to b removes the entry a and stores the port's current
    // place under b.
    const QString oldName = this->name();
    if (getBusInterface())
    {
        getBusInterface()->setName(name);
    }
    if (oldName != name && parentItem_)
    {
        QSharedPointer<ComponentInstance> instance = parentItem_->getComponentInstance();
        instance->removeBusInterfacePosition(oldName);
        instance->updateBusInterfacePosition(name, pos());
    }
    updateInterface();
    emit contentChanged();
    updateConnectionNames();
}


void BusPortItem::updateInterface()
{
    BusEndpointItem::updateInterface();
    setPolygon(portShape(getInterfaceDirection(getBusInterface(), getOwnerComponent())));
    // Puts the full name back, so a label cut by shortenNameLabel() has to be shortened again
    // after this.
    setLabelHtml(nameLabel_, labelHtml(name()));
    positionNameLabel();
    if (offPageConnector_)
    {
        offPageConnector_->updateInterface();
    }
}

ComponentItem* BusPortItem::getOwnerItem() const
{
    return parentItem_;
}

QSharedPointer<Component> BusPortItem::getOwnerComponent() const
{
    return parentItem_ ? parentItem_->getComponentModel() : QSharedPointer<Component>();
}

ConnectionEndpoint* BusPortItem::getOffPageConnector() const
{
    return offPageConnector_;
}

bool BusPortItem::isHierarchical() const
{
    return false;
}

void BusPortItem::setTemporary(bool temporary)
{
    ConnectionEndpoint::setTemporary(temporary);
    // The lock is the reverse of the flag: a temporary port may change its type, a settled one may
    // not.
    setTypeLocked(!temporary);
}

void BusPortItem::setInterfaceMode(General::InterfaceMode mode)
{
    if (getBusInterface())
    {
        getBusInterface()->setInterfaceMode(mode);
    }
    updateInterface();
    emit contentChanged();
}

qreal BusPortItem::getNameLength()
{
    // Measures the full name, even while the label shows a shortened one.
    return getTextWidth(name(), nameLabel_->font());
}

void BusPortItem::shortenNameLabel(qreal width)
{
    // Cuts from the full name each time, so repeated calls do not shorten further and a larger
    // width brings letters back.
    setLabelHtml(nameLabel_, labelHtml(elideName(name(), nameLabel_->font(), width)));
    positionNameLabel();
}

void BusPortItem::positionNameLabel()
{
    // Placed in the port's rotated coordinates, where y runs into the box. A label 40 wide and 20
    // high goes to (10, 10) on the left, where the text starts at the gap. On the right it goes to
    // (-10, 50), so that the text ends at the gap.
    const QRectF bounds = nameLabel_->boundingRect();
    if (pos().x() < 0)
    {
        nameLabel_->setPos(bounds.height() / 2, LABEL_GAP);
    }
    else
    {
        nameLabel_->setPos(-bounds.height() / 2, bounds.width() + LABEL_GAP);
    }
}

QVariant BusPortItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        return snapPortToSide(this, value.toPointF());
    }
    if (change == ItemPositionHasChanged && parentItem())
    {
        // The port points away from the box: left for a negative x, right otherwise, zero
        // included. Without a parent there is no side to go by.
        setDirection(pos().x() < 0 ? QVector2D(-1.0f, 0.0f) : QVector2D(1.0f, 0.0f));
        positionNameLabel();
    }
    else if (change == ItemRotationHasChanged)
    {
        nameLabel_->setRotation(-rotation());
    }
    else if (change == ItemScenePositionHasChanged)
    {
        for (GraphicsConnection* connection : getConnections())
        {
            connection->updatePosition();
        }
    }
    if (change == ItemPositionHasChanged)
    {
        // The box tells the port of its own moves; the port's own is told here.
        notifyScenePositionChanged();
    }
    return QGraphicsItem::itemChange(change, value);
}

void BusPortItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    BusEndpointItem::mousePressEvent(event);
    drag_.press(this);
}

void BusPortItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (HWDragSupport::isLocked(this))
    {
        return;
    }
    BusEndpointItem::mouseMoveEvent(event);
    if (parentItem_)
    {
        // Told after the base class has moved and snapped the port, so the box sees its new place.
        parentItem_->onMovePort(this);
    }
}

void BusPortItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    BusEndpointItem::mouseReleaseEvent(event);
    drag_.release(this);
}
