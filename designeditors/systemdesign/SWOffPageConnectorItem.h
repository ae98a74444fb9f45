#pragma once

#include "SWConnectionEndpoint.h"

// The small square above an API or COM endpoint that takes its connections while they are drawn
// off page. It stands in for its parent endpoint and forwards nearly every question to it, its
// type included, so that it follows the parent when the parent is typed later.
class SWOffPageConnectorItem : public SWConnectionEndpoint
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 9;

    explicit SWOffPageConnectorItem(SWConnectionEndpoint* parent);

    int type() const override;

    void addConnection(GraphicsConnection* connection) override;
    void removeConnection(GraphicsConnection* connection) override;
    bool onConnect(const ConnectionEndpoint* other) override;
    void onDisconnect(const ConnectionEndpoint* other) override;
    bool canConnect(const ConnectionEndpoint* other) const override;
    bool isExclusive() const override;
    // Turns the parent horizontally; the connector itself keeps its direction.
    void setDirection(const QVector2D& direction) override;
    QVector2D getDirection() const override;
    bool isDirectionFixed() const override;
    QString name() const override;
    void setName(const QString& name) override;
    QString description() const override;
    void setDescription(const QString& description) override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    QSharedPointer<BusInterface> getBusInterface() const override;
    QSharedPointer<Port> getPort() const override;
    QSharedPointer<ComInterface> getComInterface() const override;
    QSharedPointer<ApiInterface> getApiInterface() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    bool isHierarchical() const override;
    int getType() const override;

    void setTypeDefinition(const VLNV& type) override;
    VLNV getTypeDefinition() const override;
    void showConnectionStub() override;
    void hideConnectionStub() override;

    // Every owner makes its connector the same way: above it, behind it, hidden.
    static SWOffPageConnectorItem* createFor(SWConnectionEndpoint* owner);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Not owned: the connector is a child item of it.
    SWConnectionEndpoint* parentEndpoint_;
};
