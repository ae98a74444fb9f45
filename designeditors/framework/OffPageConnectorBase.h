#pragma once

#include "ConnectionEndpoint.h"
#include "OffPageConnections.h"

#include <QGraphicsLineItem>
#include <QPen>
#include <QVector2D>

#include <utility>

// What the off-page connectors of every kind of design share: the small square with its stub that
// hangs above an endpoint, takes the endpoint's connections while they are drawn off page and
// forwards nearly every question to it. Endpoint is the endpoint class of the design's own kind.
template <typename Endpoint>
class OffPageConnectorBase : public Endpoint
{
public:
    static constexpr int TYPE = QGraphicsItem::UserType + 9;

    template <typename... EndpointArguments>
    explicit OffPageConnectorBase(Endpoint* parent, EndpointArguments&&... arguments)
        : Endpoint(parent, std::forward<EndpointArguments>(arguments)...), parentEndpoint_(parent)
    {
        this->setPolygon(QPolygonF({QPointF(-5, 5), QPointF(-5, -5), QPointF(5, -5), QPointF(5, 5)}));
        auto* stub = new QGraphicsLineItem(0, 0, 0, 30, this);
        QPen stubPen = stub->pen();
        stubPen.setWidth(3);
        stub->setPen(stubPen);
        stub->setFlag(QGraphicsItem::ItemStacksBehindParent);

        this->setFlag(QGraphicsItem::ItemIsSelectable);
        this->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    }

    int type() const override { return TYPE; }

    void addConnection(GraphicsConnection* connection) override
    {
        ConnectionEndpoint::addConnection(connection);
        OffPageConnections::attached(this, connection);
    }

    void removeConnection(GraphicsConnection* connection) override
    {
        ConnectionEndpoint::removeConnection(connection);
        OffPageConnections::detached(this, connection);
    }

    bool onConnect(const ConnectionEndpoint* other) override { return parentEndpoint_->onConnect(other); }
    void onDisconnect(const ConnectionEndpoint* other) override { parentEndpoint_->onDisconnect(other); }
    bool canConnect(const ConnectionEndpoint* other) const override { return parentEndpoint_->canConnect(other); }
    bool isExclusive() const override { return parentEndpoint_->isExclusive(); }

    // Turns the parent horizontally; the connector itself keeps its direction.
    void setDirection(const QVector2D& direction) override
    {
        parentEndpoint_->setDirection(direction.x() < 0 ? QVector2D(-1.0f, 0.0f) : QVector2D(1.0f, 0.0f));
    }

    QVector2D getDirection() const override { return parentEndpoint_->getDirection(); }

    bool isDirectionFixed() const override
    {
        return !this->getConnections().isEmpty() || parentEndpoint_->isDirectionFixed();
    }

    QString name() const override { return parentEndpoint_->name(); }
    void setName(const QString& name) override { parentEndpoint_->setName(name); }
    QString description() const override { return parentEndpoint_->description(); }
    void setDescription(const QString& description) override { parentEndpoint_->setDescription(description); }
    ComponentItem* getOwnerItem() const override { return parentEndpoint_->getOwnerItem(); }
    QSharedPointer<Component> getOwnerComponent() const override { return parentEndpoint_->getOwnerComponent(); }
    ConnectionEndpoint* getOffPageConnector() const override { return nullptr; }
    bool isHierarchical() const override { return parentEndpoint_->isHierarchical(); }

protected:
    // Every owner places its connector the same way: above it, behind it, hidden.
    static void placeAboveOwner(QGraphicsItem* connector)
    {
        connector->setPos(0, -30);
        connector->setFlag(QGraphicsItem::ItemStacksBehindParent);
        connector->setVisible(false);
    }

    Endpoint* parentEndpoint() const { return parentEndpoint_; }

    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value) override
    {
        // Its endpoint passes its scene moves on (see ConnectionEndpoint), so the connector asks Qt
        // for no notices of its own: its own move is one.
        const bool ownMove = change == QGraphicsItem::ItemPositionHasChanged && this->scene();
        if (change == QGraphicsItem::ItemScenePositionHasChanged || ownMove)
        {
            OffPageConnections::reroute(this);
        }
        return QGraphicsItem::itemChange(change, value);
    }

private:
    // Not owned: the connector is a child item of it.
    Endpoint* parentEndpoint_;
};
