#include "OffPageConnectorItem.h"

#include <designeditors/framework/OffPageConnections.h>

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

#include <QPen>

OffPageConnectorItem::OffPageConnectorItem(HWConnectionEndpoint* parent)
    : HWConnectionEndpoint(parent, QVector2D(0.0f, -1.0f)), parentEndpoint_(parent)
{
    setType(parent->getType());

    setPolygon(QPolygonF({QPointF(-5, 5), QPointF(-5, -5), QPointF(5, -5), QPointF(5, 5)}));
    auto* stub = new QGraphicsLineItem(0, 0, 0, 30, this);
    QPen stubPen = stub->pen();
    stubPen.setWidth(3);
    stub->setPen(stubPen);
    stub->setFlag(ItemStacksBehindParent);

    setFlag(ItemIsSelectable);
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemSendsScenePositionChanges);
    setBrush(parent->brush());
}

int OffPageConnectorItem::type() const
{
    return TYPE;
}

void OffPageConnectorItem::addConnection(GraphicsConnection* connection)
{
    ConnectionEndpoint::addConnection(connection);
    OffPageConnections::attached(this, connection);
}

void OffPageConnectorItem::removeConnection(GraphicsConnection* connection)
{
    ConnectionEndpoint::removeConnection(connection);
    OffPageConnections::detached(this, connection);
}

bool OffPageConnectorItem::onConnect(const ConnectionEndpoint* other)
{
    return parentEndpoint_->onConnect(other);
}

void OffPageConnectorItem::onDisconnect(const ConnectionEndpoint* other)
{
    parentEndpoint_->onDisconnect(other);
}

bool OffPageConnectorItem::canConnect(const ConnectionEndpoint* other) const
{
    return parentEndpoint_->canConnect(other);
}

bool OffPageConnectorItem::isExclusive() const
{
    return parentEndpoint_->isExclusive();
}

void OffPageConnectorItem::setDirection(const QVector2D& direction)
{
    parentEndpoint_->setDirection(direction.x() < 0 ? QVector2D(-1.0f, 0.0f) : QVector2D(1.0f, 0.0f));
}

QVector2D OffPageConnectorItem::getDirection() const
{
    return parentEndpoint_->getDirection();
}

bool OffPageConnectorItem::isDirectionFixed() const
{
    return !getConnections().isEmpty() || parentEndpoint_->isDirectionFixed();
}

QString OffPageConnectorItem::name() const
{
    return parentEndpoint_->name();
}

void OffPageConnectorItem::setName(const QString& name)
{
    parentEndpoint_->setName(name);
}

QString OffPageConnectorItem::description() const
{
    return parentEndpoint_->description();
}

void OffPageConnectorItem::setDescription(const QString& description)
{
    parentEndpoint_->setDescription(description);
}

void OffPageConnectorItem::updateInterface()
{
    setBrush(parentEndpoint_->brush());
}

ComponentItem* OffPageConnectorItem::getOwnerItem() const
{
    return parentEndpoint_->getOwnerItem();
}

QSharedPointer<Component> OffPageConnectorItem::getOwnerComponent() const
{
    return parentEndpoint_->getOwnerComponent();
}

QSharedPointer<BusInterface> OffPageConnectorItem::getBusInterface() const
{
    return parentEndpoint_->getBusInterface();
}

QSharedPointer<Port> OffPageConnectorItem::getPort() const
{
    return parentEndpoint_->getPort();
}

ConnectionEndpoint* OffPageConnectorItem::getOffPageConnector() const
{
    return nullptr;
}

bool OffPageConnectorItem::isHierarchical() const
{
    return parentEndpoint_->isHierarchical();
}

void OffPageConnectorItem::setInterfaceMode(General::InterfaceMode mode)
{
    parentEndpoint_->setInterfaceMode(mode);
}

General::InterfaceMode OffPageConnectorItem::getInterfaceMode() const
{
    return parentEndpoint_->getInterfaceMode();
}

void OffPageConnectorItem::shortenNameLabel(qreal /*width*/)
{
}

OffPageConnectorItem* OffPageConnectorItem::createFor(HWConnectionEndpoint* owner)
{
    auto* connector = new OffPageConnectorItem(owner);
    connector->setPos(0, -30);
    connector->setFlag(ItemStacksBehindParent);
    connector->setVisible(false);
    return connector;
}

QVariant OffPageConnectorItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemScenePositionHasChanged)
    {
        OffPageConnections::reroute(this);
    }
    return QGraphicsItem::itemChange(change, value);
}
