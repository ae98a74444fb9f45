#include "SWOffPageConnectorItem.h"

#include <designeditors/framework/OffPageConnections.h>

#include <QGraphicsLineItem>
#include <QPen>

SWOffPageConnectorItem::SWOffPageConnectorItem(SWConnectionEndpoint* parent)
    : SWConnectionEndpoint(parent), parentEndpoint_(parent)
{
    ConnectionEndpoint::setDirection(QVector2D(0.0f, -1.0f));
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
    SWConnectionEndpoint::updateInterface();
}

int SWOffPageConnectorItem::type() const
{
    return TYPE;
}

void SWOffPageConnectorItem::addConnection(GraphicsConnection* connection)
{
    ConnectionEndpoint::addConnection(connection);
    OffPageConnections::attached(this, connection);
}

void SWOffPageConnectorItem::removeConnection(GraphicsConnection* connection)
{
    ConnectionEndpoint::removeConnection(connection);
    OffPageConnections::detached(this, connection);
}

bool SWOffPageConnectorItem::onConnect(const ConnectionEndpoint* other)
{
    return parentEndpoint_->onConnect(other);
}

void SWOffPageConnectorItem::onDisconnect(const ConnectionEndpoint* other)
{
    parentEndpoint_->onDisconnect(other);
}

bool SWOffPageConnectorItem::canConnect(const ConnectionEndpoint* other) const
{
    return parentEndpoint_->canConnect(other);
}

bool SWOffPageConnectorItem::isExclusive() const
{
    return parentEndpoint_->isExclusive();
}

void SWOffPageConnectorItem::setDirection(const QVector2D& direction)
{
    parentEndpoint_->setDirection(direction.x() < 0 ? QVector2D(-1.0f, 0.0f) : QVector2D(1.0f, 0.0f));
}

QVector2D SWOffPageConnectorItem::getDirection() const
{
    return parentEndpoint_->getDirection();
}

bool SWOffPageConnectorItem::isDirectionFixed() const
{
    return !getConnections().isEmpty() || parentEndpoint_->isDirectionFixed();
}

QString SWOffPageConnectorItem::name() const
{
    return parentEndpoint_->name();
}

void SWOffPageConnectorItem::setName(const QString& name)
{
    parentEndpoint_->setName(name);
}

QString SWOffPageConnectorItem::description() const
{
    return parentEndpoint_->description();
}

void SWOffPageConnectorItem::setDescription(const QString& description)
{
    parentEndpoint_->setDescription(description);
}

ComponentItem* SWOffPageConnectorItem::getOwnerItem() const
{
    return parentEndpoint_->getOwnerItem();
}

QSharedPointer<Component> SWOffPageConnectorItem::getOwnerComponent() const
{
    return parentEndpoint_->getOwnerComponent();
}

QSharedPointer<BusInterface> SWOffPageConnectorItem::getBusInterface() const
{
    return QSharedPointer<BusInterface>();
}

QSharedPointer<Port> SWOffPageConnectorItem::getPort() const
{
    return QSharedPointer<Port>();
}

QSharedPointer<ComInterface> SWOffPageConnectorItem::getComInterface() const
{
    return parentEndpoint_->getComInterface();
}

QSharedPointer<ApiInterface> SWOffPageConnectorItem::getApiInterface() const
{
    return parentEndpoint_->getApiInterface();
}

ConnectionEndpoint* SWOffPageConnectorItem::getOffPageConnector() const
{
    return nullptr;
}

bool SWOffPageConnectorItem::isHierarchical() const
{
    return parentEndpoint_->isHierarchical();
}

int SWOffPageConnectorItem::getType() const
{
    return parentEndpoint_->getType();
}

void SWOffPageConnectorItem::setTypeDefinition(const VLNV& type)
{
    parentEndpoint_->setTypeDefinition(type);
}

VLNV SWOffPageConnectorItem::getTypeDefinition() const
{
    return parentEndpoint_->getTypeDefinition();
}

void SWOffPageConnectorItem::showConnectionStub()
{
    parentEndpoint_->showConnectionStub();
}

void SWOffPageConnectorItem::hideConnectionStub()
{
    parentEndpoint_->hideConnectionStub();
}

SWOffPageConnectorItem* SWOffPageConnectorItem::createFor(SWConnectionEndpoint* owner)
{
    auto* connector = new SWOffPageConnectorItem(owner);
    connector->setPos(0, -30);
    connector->setFlag(ItemStacksBehindParent);
    connector->setVisible(false);
    return connector;
}

QVariant SWOffPageConnectorItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemScenePositionHasChanged)
    {
        OffPageConnections::reroute(this);
    }
    return QGraphicsItem::itemChange(change, value);
}

void SWOffPageConnectorItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
}
