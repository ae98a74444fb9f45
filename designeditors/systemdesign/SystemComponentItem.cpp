/*
 * Builds a component box's ports as child items and holds them in two stacks, one per edge. A port
 * needs its position before it is stacked, because the sign of its x picks the edge and the layout
 * works from where it stands. Its label is then fitted against the port at the same height on the
 * other edge. A later move comes back through onMovePort, which takes the port out of both stacks,
 * settles it again and writes its place to the component instance.
 */
#include "SystemComponentItem.h"

#include "ComponentInterfaceLists.h"
#include "SWPortItem.h"

#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr qreal PORT_SPACING = 8;
constexpr qreal PORT_MIN_Y = 30;
// The width two facing labels share. LABEL_HALF has to stay half of it, since fittedLabelWidths
// hands out both halves together.
constexpr qreal LABEL_WIDTH = 220;
constexpr qreal LABEL_HALF = 110;
constexpr qreal LABEL_GAP = 16;

qreal roundToGrid(qreal value)
{
    return std::round(value / 10.0) * 10.0;
}
}

SystemComponentItem::SystemComponentItem(const QRectF& rectangle, LibraryInterface* library,
    QSharedPointer<ComponentInstance> instance, QSharedPointer<Component> component)
    : ComponentItem(QRectF(), library, instance, component),
      portLayout_(QSharedPointer<VCollisionLayout<SWPortItem>>::create(PORT_SPACING))
{
    // The rectangle must be set before the ports are made: stacking reads rect() to find the
    // edges, and the base class was given an empty one.
    setRect(rectangle);
    createPorts();
}

SystemComponentItem::~SystemComponentItem() = default;

// The last port of each stack counts as its lowest. Last ports at 70 and 110 give 110 + 30 = 140;
// a box without ports gets 40 + 30 = 70.
qreal SystemComponentItem::getHeight() const
{
    qreal height = leftPorts_.isEmpty() ? 40 : leftPorts_.last()->y();
    if (!rightPorts_.isEmpty())
    {
        height = std::max(height, rightPorts_.last()->y());
    }
    return height + 30;
}

void SystemComponentItem::setPackaged()
{
}

void SystemComponentItem::setDraft()
{
}

void SystemComponentItem::setImported(bool imported)
{
    imported_ = imported;
}

bool SystemComponentItem::isImported() const
{
    return imported_;
}

void SystemComponentItem::setImportRef(const QString& importRef)
{
    importRef_ = importRef;
}

QString SystemComponentItem::getImportRef() const
{
    return importRef_;
}

bool SystemComponentItem::isConnectionUpdateDisabled() const
{
    return connectionUpdateDisabled_;
}

void SystemComponentItem::setConnectionUpdateDisabled(bool disabled)
{
    connectionUpdateDisabled_ = disabled;
}

SWPortItem* SystemComponentItem::addPort(const QPointF& scenePosition)
{
    QString name = QStringLiteral("interface");
    // Both types are asked for, so the name is free among API and COM ports alike. The port is
    // made only after the loop, as an untyped child would match its own name.
    for (int n = 1; getSWPort(name, ConnectionEndpoint::ENDPOINT_TYPE_COM) ||
         getSWPort(name, ConnectionEndpoint::ENDPOINT_TYPE_API);
         ++n)
    {
        name = QStringLiteral("interface_") + QString::number(n);
    }

    auto* port = new SWPortItem(name, this);
    relayMoves(port);
    port->setName(name);
    port->setPos(mapFromScene(scenePosition));
    stackPort(port);
    // Stored after stacking, because the layout may have moved the port from the place asked for.
    getComponentInstance()->updateApiInterfacePosition(name, port->pos());
    updateSize();
    return port;
}

// The port's position is read as relative to this box. A draft keeps no interface in the
// component's lists, so just the position is stored; an untyped port is stacked and nothing is
// stored for it.
void SystemComponentItem::addPort(SWPortItem* port)
{
    port->setParentItem(this);
    relayMoves(port);
    const QSharedPointer<ComponentInstance> instance = getComponentInstance();
    if (port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_API)
    {
        if (!instance->isDraft())
        {
            ComponentInterfaceLists::appendApi(getComponentModel(), port->getApiInterface());
        }
        instance->updateApiInterfacePosition(port->name(), port->pos());
    }
    else if (port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_COM)
    {
        if (!instance->isDraft())
        {
            ComponentInterfaceLists::appendCom(getComponentModel(), port->getComInterface());
        }
        instance->updateComInterfacePosition(port->name(), port->pos());
    }
    stackPort(port);
    updateSize();
}

// The stacks let go of the port before updateSize, so it no longer counts towards the height. It
// remains a child item, so getSWPort still finds it until its parent changes.
void SystemComponentItem::removePort(SWPortItem* port)
{
    leftPorts_.removeAll(port);
    rightPorts_.removeAll(port);
    updateSize();
    if (port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_API)
    {
        ComponentInterfaceLists::removeApi(getComponentModel(), port->getApiInterface());
    }
    else if (port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_COM)
    {
        ComponentInterfaceLists::removeCom(getComponentModel(), port->getComInterface());
    }
}

void SystemComponentItem::onMovePort(ConnectionEndpoint* endpoint)
{
    auto* port = dynamic_cast<SWPortItem*>(endpoint);
    if (!port)
    {
        return;
    }
    // The drag may have crossed the middle, so the new x does not tell which stack still holds the
    // port.
    leftPorts_.removeAll(port);
    rightPorts_.removeAll(port);

    // The limit applies to the port's upper edge, not its origin. With a bounding top of -10 the
    // smallest y is 40, so a port dropped at 12 lands at 40.
    const qreal y = std::max(port->y(), PORT_MIN_Y - port->boundingRect().top());
    port->setPos(roundToGrid(port->x()), roundToGrid(y));

    if (port->x() < 0)
    {
        portLayout_->updateItemMove(leftPorts_, port, PORT_MIN_Y);
        fitPortLabel(port, rightPorts_);
    }
    else
    {
        portLayout_->updateItemMove(rightPorts_, port, PORT_MIN_Y);
        fitPortLabel(port, leftPorts_);
    }
    storePortPosition(port);
    updateSize();
}

// Searches the child items, not the stacks, so a port counts as soon as this box is its parent. An
// API and a COM port may share a name, which is why callers looking for a free name ask for both
// types.
SWPortItem* SystemComponentItem::getSWPort(const QString& name, int endpointType) const
{
    for (QGraphicsItem* child : childItems())
    {
        if (child->type() != SWPortItem::TYPE)
        {
            continue;
        }
        auto* port = static_cast<SWPortItem*>(child);
        if (port->name() == name &&
            (port->getType() == endpointType || port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED ||
                endpointType == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED))
        {
            return port;
        }
    }
    return nullptr;
}

SWPortItem* SystemComponentItem::getSWPortMatchingEndpoint(ConnectionEndpoint* endpoint) const
{
    for (QGraphicsItem* child : childItems())
    {
        if (child->type() != SWPortItem::TYPE)
        {
            continue;
        }
        auto* port = static_cast<SWPortItem*>(child);
        // Types must be equal here; an untyped port does not stand in for a typed one as it does
        // in getSWPort.
        if (port->getType() != endpoint->getType())
        {
            continue;
        }
        if (port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_COM)
        {
            const QSharedPointer<ComInterface> mine = port->getComInterface();
            const QSharedPointer<ComInterface> theirs = endpoint->getComInterface();
            if (mine && theirs && mine->getComType() == theirs->getComType() &&
                mine->getDirection() == theirs->getDirection())
            {
                return port;
            }
        }
        else if (port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_API)
        {
            const QSharedPointer<ApiInterface> mine = port->getApiInterface();
            const QSharedPointer<ApiInterface> theirs = endpoint->getApiInterface();
            if (mine && theirs && mine->getApiType() == theirs->getApiType() &&
                mine->getDependencyDirection() == theirs->getDependencyDirection())
            {
                return port;
            }
        }
        else if (port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED)
        {
            return port;
        }
    }
    return nullptr;
}

// The left stack's first port sets the distance for both sides; the right one is used when the
// left is empty. With first ports at 40.6 and y = 70 the shift is 70 - 40 = 30, so a port at 60
// goes to 90.
void SystemComponentItem::shiftPortsDown(qreal y)
{
    qreal first = PORT_MIN_Y;
    if (!leftPorts_.isEmpty())
    {
        first = leftPorts_.first()->y();
    }
    else if (!rightPorts_.isEmpty())
    {
        first = rightPorts_.first()->y();
    }
    first = std::trunc(first);

    for (const QList<SWPortItem*>* side : {&leftPorts_, &rightPorts_})
    {
        for (SWPortItem* port : *side)
        {
            if (port->y() < y)
            {
                port->setY(port->y() + (y - first));
            }
        }
    }
}

void SystemComponentItem::setPropertyValues(const QMap<QString, QString>& values)
{
    propertyValues_ = values;
    if (const QSharedPointer<Component> component = getComponentModel())
    {
        const QSharedPointer<QList<QSharedPointer<ComProperty>>> properties = component->getSWProperties();
        for (const QSharedPointer<ComProperty>& property : *properties)
        {
            // A value that is present but empty counts as given and is kept.
            if (property->isRequired() && !propertyValues_.contains(property->name()))
            {
                propertyValues_.insert(property->name(), property->getDefaultValue());
            }
        }
    }
    emit propertyValuesChanged(propertyValues_);
}

QMap<QString, QString> SystemComponentItem::getPropertyValues() const
{
    return propertyValues_;
}

QList<SWPortItem*> SystemComponentItem::leftPorts() const
{
    return leftPorts_;
}

QList<SWPortItem*> SystemComponentItem::rightPorts() const
{
    return rightPorts_;
}

// A negative width leaves that label as it is. Lengths 100 and 120 both exceed 94 and get 110
// each. Lengths 120 and 40 give (220 - 40 - 16, -1) = (164, -1): the shorter label keeps its
// length and the longer one gets the rest.
QPair<qreal, qreal> SystemComponentItem::fittedLabelWidths(qreal ownLength, qreal otherLength)
{
    if (otherLength < 0)
    {
        return {LABEL_WIDTH, -1};
    }
    if (ownLength + LABEL_GAP > LABEL_HALF && otherLength + LABEL_GAP > LABEL_HALF)
    {
        return {LABEL_HALF, LABEL_HALF};
    }
    if (ownLength > otherLength)
    {
        return {LABEL_WIDTH - otherLength - LABEL_GAP, -1};
    }
    return {-1, LABEL_WIDTH - ownLength - LABEL_GAP};
}

QVariant SystemComponentItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged)
    {
        for (ConnectionEndpoint* endpoint : getEndpoints())
        {
            endpoint->revalidateConnections();
        }
    }
    return ComponentItem::itemChange(change, value);
}

void SystemComponentItem::createPorts()
{
    const QSharedPointer<ComponentInstance> instance = getComponentInstance();
    if (!instance)
    {
        return;
    }
    const QSharedPointer<Component> component = getComponentModel();

    const QMap<QString, QPointF> apiPositions = instance->getApiInterfacePositions();
    const QMap<QString, QPointF> comPositions = instance->getComInterfacePositions();
    // A draft's ports are known just by their stored names and positions, so this branch comes
    // before the component check and makes untyped ports.
    if (instance->isDraft())
    {
        for (const QMap<QString, QPointF>* positions : {&apiPositions, &comPositions})
        {
            for (auto i = positions->cbegin(); i != positions->cend(); ++i)
            {
                auto* port = new SWPortItem(i.key(), this);
                relayMoves(port);
                port->setPos(i.value());
                stackPort(port);
            }
        }
        return;
    }
    if (!component)
    {
        return;
    }
    for (const QSharedPointer<ApiInterface>& apiInterface : component->getApiInterfaces())
    {
        placeInitialPort(new SWPortItem(apiInterface, this), apiInterface->getDefaultPos(), apiPositions);
    }
    for (const QSharedPointer<ComInterface>& comInterface : component->getComInterfaces())
    {
        placeInitialPort(new SWPortItem(comInterface, this), comInterface->getDefaultPos(), comPositions);
    }
}

// The interface's own default position wins over the one stored in the instance. A default of (0,
// 0) is null and counts as not set.
void SystemComponentItem::placeInitialPort(SWPortItem* port, const QPointF& defaultPosition,
    const QMap<QString, QPointF>& stored)
{
    relayMoves(port);
    if (!defaultPosition.isNull())
    {
        port->setPos(defaultPosition);
        stackPort(port);
    }
    else if (stored.contains(port->name()))
    {
        port->setPos(stored.value(port->name()));
        stackPort(port);
    }
    else
    {
        stackPortOnShorterSide(port);
    }
}

void SystemComponentItem::stackPort(SWPortItem* port)
{
    addPortToSide(port, port->x() >= 0);
}

void SystemComponentItem::addPortToSide(SWPortItem* port, bool right)
{
    const QRectF box = rect();
    QList<SWPortItem*>& side = right ? rightPorts_ : leftPorts_;
    side.append(port);
    portLayout_->updateItemMove(side, port, PORT_MIN_Y);
    portLayout_->setItemPos(side, port, right ? box.left() + box.width() : box.left(), PORT_MIN_Y);
    // Fitted last, because the partner is found by the y the layout has just settled.
    fitPortLabel(port, right ? leftPorts_ : rightPorts_);
}

// A tie goes left, so ports without positions on an empty box go left, right, left, right. A
// side's first port is asked for 40 below the top, later ones 30 below the last.
void SystemComponentItem::stackPortOnShorterSide(SWPortItem* port)
{
    const QRectF box = rect();
    if (leftPorts_.size() > rightPorts_.size())
    {
        const qreal y = rightPorts_.isEmpty() ? box.top() + 40 : rightPorts_.last()->y() + 30 + box.top();
        port->setPos(box.left() + box.width(), y);
        addPortToSide(port, true);
    }
    else
    {
        const qreal y = leftPorts_.isEmpty() ? box.top() + 40 : leftPorts_.last()->y() + 30 + box.top();
        port->setPos(box.left(), y);
        addPortToSide(port, false);
    }
}

// Heights must be exactly equal for two ports to be partners. The partner's label may change too,
// when it is the longer one or both have to share.
void SystemComponentItem::fitPortLabel(SWPortItem* port, const QList<SWPortItem*>& otherSide)
{
    SWPortItem* partner = nullptr;
    for (SWPortItem* candidate : otherSide)
    {
        if (candidate->y() == port->y())
        {
            partner = candidate;
            break;
        }
    }

    const QPair<qreal, qreal> widths =
        fittedLabelWidths(port->getNameLength(), partner ? partner->getNameLength() : -1);
    if (widths.first >= 0)
    {
        port->shortenNameLabel(widths.first);
    }
    if (partner && widths.second >= 0)
    {
        partner->shortenNameLabel(widths.second);
    }
}

// An untyped port has no interface to tell its kind, so the map that already holds its name
// decides. That is why a port made by addPort at a scene position, first stored as API, stays
// there when moved. An untyped name in neither map is not stored.
void SystemComponentItem::storePortPosition(SWPortItem* port)
{
    const QSharedPointer<ComponentInstance> instance = getComponentInstance();
    const bool untyped = port->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED;
    if (port->getComInterface() || (untyped && instance->getComInterfacePositions().contains(port->name())))
    {
        instance->updateComInterfacePosition(port->name(), port->pos());
    }
    else if (port->getApiInterface() || (untyped && instance->getApiInterfacePositions().contains(port->name())))
    {
        instance->updateApiInterfacePosition(port->name(), port->pos());
    }
}

void SystemComponentItem::relayMoves(SWPortItem* port)
{
    // A port taken out and put back passes here again; the unique connection keeps its moves from
    // being relayed twice.
    connect(port, &ConnectionEndpoint::moved, this, &ComponentItem::endpointMoved, Qt::UniqueConnection);
}
