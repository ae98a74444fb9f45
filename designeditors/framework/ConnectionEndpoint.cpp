/*
 * Keeps the state that endpoints of every kind share and the default rules for connecting them.
 * Connections enter and leave through addConnection and removeConnection, and that list then
 * drives validation, renaming and the clean-up on destruction. The outline is derived from the
 * highlight kind and from isInvalid, which also makes canConnect refuse. Validation, renaming and
 * scene moves reach on to an off-page connector, so a change here can affect connections that are
 * not in the endpoint's own list.
 */
#include "ConnectionEndpoint.h"

#include "GraphicsConnection.h"

#include <docmodel/component/Component.h>

#include <QPen>

ConnectionEndpoint::ConnectionEndpoint(QGraphicsItem* parent) : QObject(), QGraphicsPolygonItem(parent)
{
}

// The subclass part is already gone when the signal goes out, so receivers must not call the pure
// virtual methods. The loop runs over a copy, which stays intact if forgetEndpoint changes the
// list.
ConnectionEndpoint::~ConnectionEndpoint()
{
    emit destroyed(this);
    const QList<GraphicsConnection*> attached = connections_;
    for (GraphicsConnection* connection : attached)
    {
        connection->forgetEndpoint(this);
    }
}

void ConnectionEndpoint::setSelectionHighlight(bool on)
{
    setHighlight(on ? HIGHLIGHT_HOVER : HIGHLIGHT_OFF);
}

void ConnectionEndpoint::addConnection(GraphicsConnection* connection)
{
    connections_.append(connection);
}

// Adding does not check for duplicates, so removal takes out every entry of the connection.
void ConnectionEndpoint::removeConnection(GraphicsConnection* connection)
{
    connections_.removeAll(connection);
}

const QList<GraphicsConnection*>& ConnectionEndpoint::getConnections() const
{
    return connections_;
}

// Adds occupancy to canConnect: an exclusive endpoint with one connection refuses a second,
// whatever the other end is.
bool ConnectionEndpoint::isConnectionAllowed(const ConnectionEndpoint* other) const
{
    if (!connections_.isEmpty() && isExclusive())
    {
        return false;
    }
    return canConnect(other);
}

bool ConnectionEndpoint::canConnect(const ConnectionEndpoint* other) const
{
    if (!other || isInvalid())
    {
        return false;
    }
    return !(isHierarchical() && other->isHierarchical());
}

// Scene y grows downwards and positive angles turn clockwise, so (1,0), pointing right, needs 90.
// A slanting direction is stored but leaves the rotation as it was.
void ConnectionEndpoint::setDirection(const QVector2D& direction)
{
    direction_ = direction;
    if (qFuzzyCompare(direction, QVector2D(0.0f, -1.0f)))
    {
        setRotation(0);
    }
    else if (qFuzzyCompare(direction, QVector2D(0.0f, 1.0f)))
    {
        setRotation(180);
    }
    else if (qFuzzyCompare(direction, QVector2D(1.0f, 0.0f)))
    {
        setRotation(90);
    }
    else if (qFuzzyCompare(direction, QVector2D(-1.0f, 0.0f)))
    {
        setRotation(-90);
    }
}

QVector2D ConnectionEndpoint::getDirection() const
{
    return direction_;
}

bool ConnectionEndpoint::isDirectionFixed() const
{
    return false;
}

QSharedPointer<BusInterface> ConnectionEndpoint::getBusInterface() const
{
    return QSharedPointer<BusInterface>();
}

QSharedPointer<ComInterface> ConnectionEndpoint::getComInterface() const
{
    return QSharedPointer<ComInterface>();
}

QSharedPointer<ApiInterface> ConnectionEndpoint::getApiInterface() const
{
    return QSharedPointer<ApiInterface>();
}

QSharedPointer<Port> ConnectionEndpoint::getPort() const
{
    return QSharedPointer<Port>();
}

ConnectionEndpoint* ConnectionEndpoint::getOffPageConnector() const
{
    return nullptr;
}

bool ConnectionEndpoint::isBus() const
{
    return type_ == ENDPOINT_TYPE_BUS;
}

bool ConnectionEndpoint::isAdHoc() const
{
    return type_ == ENDPOINT_TYPE_ADHOC;
}

int ConnectionEndpoint::getType() const
{
    return type_;
}

void ConnectionEndpoint::setTemporary(bool temporary)
{
    temporary_ = temporary;
}

void ConnectionEndpoint::setHighlight(int kind)
{
    switch (kind)
    {
    case HIGHLIGHT_OFF:
        // Width 0 gives a cosmetic pen, one pixel wide at any zoom.
        setOutline(isInvalid() ? Qt::red : Qt::black, 0);
        break;
    case HIGHLIGHT_ALLOWED:
        setOutline(Qt::magenta, 2);
        break;
    case HIGHLIGHT_HOVER:
        setOutline(Qt::blue, 2);
        break;
    default:
        break;
    }
}

void ConnectionEndpoint::updateOutline()
{
    setHighlight(HIGHLIGHT_OFF);
}

// An endpoint without an owner component counts as valid, even when temporary.
bool ConnectionEndpoint::isInvalid() const
{
    if (!temporary_)
    {
        return false;
    }
    const QSharedPointer<Component> owner = getOwnerComponent();
    return owner && owner->getVlnv().isValid();
}

bool ConnectionEndpoint::isTemporary() const
{
    return temporary_;
}

void ConnectionEndpoint::revalidateConnections()
{
    // A copy, so that appending the connector's connections leaves the endpoint's own list alone.
    QList<GraphicsConnection*> connections = connections_;
    if (ConnectionEndpoint* connector = getOffPageConnector())
    {
        connections.append(connector->getConnections());
    }
    for (GraphicsConnection* connection : connections)
    {
        connection->validate();
    }
}

// Call before the name changes, while default names can still be recognised. The list holds plain
// pointers, so its connections must live until updateConnectionNames.
void ConnectionEndpoint::beginUpdateConnectionNames()
{
    for (GraphicsConnection* connection : connections_)
    {
        if (connection->hasDefaultName())
        {
            pendingRenames_.append(connection);
        }
    }
    if (ConnectionEndpoint* connector = getOffPageConnector())
    {
        pendingRenames_.append(connector->getConnections());
    }
}

// Names are set one by one, each computed after the previous one was applied; clearing keeps the
// next rename from repeating them.
void ConnectionEndpoint::updateConnectionNames()
{
    for (GraphicsConnection* connection : pendingRenames_)
    {
        connection->setName(connection->uniqueDefaultName());
    }
    pendingRenames_.clear();
}

void ConnectionEndpoint::setType(int type)
{
    type_ = type;
}

bool ConnectionEndpoint::isTypeLocked() const
{
    return typeLocked_;
}

void ConnectionEndpoint::setTypeLocked(bool locked)
{
    typeLocked_ = locked;
}

void ConnectionEndpoint::setOutline(const QColor& color, int width)
{
    QPen outline(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    setPen(outline);
}

void ConnectionEndpoint::notifyScenePositionChanged()
{
    if (!scene())
    {
        return;
    }
    // Calls the handler directly, as Qt would, so subclasses react in one place whether or not
    // they asked for notices.
    itemChange(ItemScenePositionHasChanged, scenePos());
    // One that Qt tells passed the notice on as it handled it.
    if (!(flags() & ItemSendsScenePositionChanges))
    {
        notifySceneMoveToConnector();
    }
}

void ConnectionEndpoint::notifySceneMoveToConnector()
{
    for (QGraphicsItem* child : childItems())
    {
        if (auto* endpoint = dynamic_cast<ConnectionEndpoint*>(child))
        {
            endpoint->notifyScenePositionChanged();
        }
    }
}
