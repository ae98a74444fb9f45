#pragma once

#include "HWConnectionEndpoint.h"

// The small square that hangs above an endpoint and takes its connections while they are drawn
// off page. It stands in for its parent endpoint and forwards nearly every question to it.
class OffPageConnectorItem : public HWConnectionEndpoint
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 9;

    explicit OffPageConnectorItem(HWConnectionEndpoint* parent);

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
    void updateInterface() override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    QSharedPointer<BusInterface> getBusInterface() const override;
    QSharedPointer<Port> getPort() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    bool isHierarchical() const override;
    void setInterfaceMode(General::InterfaceMode mode) override;
    General::InterfaceMode getInterfaceMode() const override;
    void shortenNameLabel(qreal width) override;

    // Every owner makes its connector the same way: above it, behind it, hidden.
    static OffPageConnectorItem* createFor(HWConnectionEndpoint* owner);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Not owned: the connector is a child item of it.
    HWConnectionEndpoint* parentEndpoint_;
};
