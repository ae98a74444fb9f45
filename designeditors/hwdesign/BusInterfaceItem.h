#pragma once

#include "BusEndpointItem.h"
#include "TopLevelDrag.h"

#include <QList>
#include <QSharedPointer>

class BusInterface;
class InterfaceGraphicsData;
class OffPageConnectorItem;
class QGraphicsTextItem;

// A bus interface of the design's own component, standing in a column; its place and direction
// live in the design's graphics record of the interface. Without an interface (a new one drawn
// by the user) it is temporary, has no name and answers every question on the interface empty.
class BusInterfaceItem : public BusEndpointItem
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 4;

    BusInterfaceItem(QSharedPointer<Component> component, QSharedPointer<BusInterface> busInterface,
        QSharedPointer<InterfaceGraphicsData> graphicsData, QGraphicsItem* parent = nullptr);

    int type() const override;

    bool onConnect(const ConnectionEndpoint* other) override;
    void onDisconnect(const ConnectionEndpoint* other) override;
    bool canConnect(const ConnectionEndpoint* other) const override;
    bool isExclusive() const override;
    bool isDirectionFixed() const override;
    // Also stores the direction in the graphics record.
    void setDirection(const QVector2D& direction) override;
    void setName(const QString& name) override;
    void updateInterface() override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    bool isHierarchical() const override;
    void setInterfaceMode(General::InterfaceMode mode) override;

    // Adds the interface to the top component and shows it.
    void setBusInterface(QSharedPointer<BusInterface> busInterface);
    // The top component's ports named by the interface's port maps, in port map order.
    QList<QSharedPointer<Port>> getPhysicalPorts() const;
    QSharedPointer<InterfaceGraphicsData> getInterfaceGraphicsData() const;
    // Across the item's axis, upright.
    void positionNameLabel();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsTextItem* nameLabel_;
    QSharedPointer<Component> component_;
    QSharedPointer<InterfaceGraphicsData> graphicsData_;
    TopLevelDrag drag_;
    OffPageConnectorItem* offPageConnector_;
};
