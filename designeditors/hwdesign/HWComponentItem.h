#pragma once

#include <designeditors/framework/AdHocEnabled.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/VCollisionLayout.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>

class BusPortItem;
class HWColumn;
class HWConnectionEndpoint;
class Port;
class QGraphicsPixmapItem;

// The box of a HW component instance: its bus interfaces and shown ad-hoc ports stacked on its
// left and right edges, their places kept in the instance so that a saved design reopens alike,
// and a fill telling draft, bus, library or missing components apart.
class HWComponentItem : public ComponentItem, public AdHocEnabled
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 1;

    HWComponentItem(LibraryInterface* library, QSharedPointer<ComponentInstance> instance,
        QSharedPointer<Component> component, QGraphicsItem* parent = nullptr);
    // Takes the connections of the bus ports along; those of ad-hoc ports belong to the diagram.
    ~HWComponentItem() override;

    int type() const override;

    void updateComponent() override;
    qreal getHeight() const override;
    void setPackaged() override;
    void setDraft() override;
    bool isDraft() const;

    // A new bus interface named "bus", "bus_1", ... and its port at the scene position.
    BusPortItem* addPort(const QPointF& scenePosition);
    // Takes a port item back, a bus port with its bus interface.
    void addPort(HWConnectionEndpoint* port);
    // Takes the port out of the stacks and a bus port's interface out of the component; the item
    // itself stays with the caller.
    void removePort(HWConnectionEndpoint* port);
    void onMovePort(ConnectionEndpoint* port) override;
    // Puts a port at the place an undo command recorded for it: onto the grid and into its side's
    // order, without moving the other ports out of its way. The command records every port that
    // moved, so that each of them takes its own place and none ends where a passing one pushed it.
    void placePort(ConnectionEndpoint* port);

    BusPortItem* getBusPort(const QString& name) const;
    HWConnectionEndpoint* getAdHocPort(const QString& name) const;
    QMap<QString, QPointF> getBusInterfacePositions() const;

    // The box's fill for the instance and its component.
    static QColor fillFor(LibraryInterface* library, const ComponentInstance& instance, const Component& component);

    void onAdHocVisibilityChanged(const QString& portName, bool visible) override;
    void attach(QObject* editor) override;
    void detach(QObject* editor) override;
    QString adHocIdentifier() const override;
    HWConnectionEndpoint* getDiagramAdHocPort(const QString& portName) override;
    HWConnectionEndpoint* createAdhocItem(const QString& portName) override;
    void onShowAdHocPort(AdHocItem* port) override;
    void onHideAdHocPort(AdHocItem* port) override;

signals:
    void adHocVisibilitiesChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void createBusPortItems();
    void createAdHocPortItems();
    // The component's port of the name, or one made for the occasion that the component lacks.
    QSharedPointer<Port> portOrStandIn(const QString& name) const;
    HWConnectionEndpoint* newAdHocPortItem(const QString& name);
    void addBySide(HWConnectionEndpoint* port);
    void placeNewPort(HWConnectionEndpoint* port);
    void addPortToLeft(HWConnectionEndpoint* port);
    void addPortToRight(HWConnectionEndpoint* port);
    void addPortToStack(HWConnectionEndpoint* port, bool right);
    void fitPortLabels(HWConnectionEndpoint* port, const QList<HWConnectionEndpoint*>& others);
    // The y of the first row of ports: below the whole name, however many lines it takes.
    qreal firstPortRow() const;
    // The highest top of the port's bounding rectangle, for the port layout.
    qreal highestPortTop(const HWConnectionEndpoint* port) const;
    void storePosition(HWConnectionEndpoint* port);
    QMap<HWConnectionEndpoint*, QPointF> portPlaces() const;
    // Stores the place of every port of the stacks that stands elsewhere than before.
    void storeMovedPorts(const QMap<HWConnectionEndpoint*, QPointF>& before);
    // The port's y on the grid and no higher than the first row of ports.
    qreal settledY(const HWConnectionEndpoint* port) const;

    QGraphicsPixmapItem* hierarchyIcon_;
    // Not owned; null when no drag is under way.
    HWColumn* oldColumn_;
    QSharedPointer<VCollisionLayout<HWConnectionEndpoint>> portLayout_;
    QList<HWConnectionEndpoint*> leftPorts_;
    QList<HWConnectionEndpoint*> rightPorts_;
    QPointF oldPosition_;
};
