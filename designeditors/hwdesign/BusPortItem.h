#pragma once

#include "BusEndpointItem.h"
#include "InstancePortDrag.h"

#include <QList>
#include <QSharedPointer>

class BusInterface;
class LibraryInterface;
class OffPageConnectorItem;
class QGraphicsTextItem;

// One bus interface of a component instance, on the left or right side of the instance's box:
// shaped by the interface's signal direction, coloured by its mode.
class BusPortItem : public BusEndpointItem
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 3;

    BusPortItem(QSharedPointer<BusInterface> busInterface, LibraryInterface* library, ComponentItem* parent);

    int type() const override;

    bool onConnect(const ConnectionEndpoint* other) override;
    void onDisconnect(const ConnectionEndpoint* other) override;
    bool canConnect(const ConnectionEndpoint* other) const override;
    bool isExclusive() const override;
    bool isDirectionFixed() const override;
    // Moves the stored place of the interface in the instance along with a changed name.
    void setName(const QString& name) override;
    void updateInterface() override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    bool isHierarchical() const override;
    // A port that exists only in the design may change its type.
    void setTemporary(bool temporary) override;
    void setInterfaceMode(General::InterfaceMode mode) override;
    qreal getNameLength() override;
    void shortenNameLabel(qreal width) override;

    // Inside the box, upright, 10 units from the port.
    void positionNameLabel();
    // The modes of partner instance ports this port accepts, before system is added.
    QList<General::InterfaceMode> getCompatibleModes() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool allowsDirectConnection() const;

    // Not owned.
    ComponentItem* parentItem_;
    LibraryInterface* library_;
    QGraphicsTextItem* nameLabel_;
    InstancePortDrag drag_;
    OffPageConnectorItem* offPageConnector_;
};
