#pragma once

#include "HWConnectionEndpoint.h"

#include <QSharedPointer>

class OffPageConnectorItem;
class QGraphicsPathItem;
class QGraphicsTextItem;

// A single port shown as an endpoint: shaped by the port's direction, optionally carrying a
// label of the value an unconnected port is tied to.
class AdHocItem : public HWConnectionEndpoint
{
    Q_OBJECT

public:
    // A port on an instance box is told of its scene moves by the box (see ConnectionEndpoint); a
    // top-level one asks Qt.
    AdHocItem(QSharedPointer<Port> port, QGraphicsItem* parent, const QVector2D& direction, bool onBox);

    bool onConnect(const ConnectionEndpoint* other) override;
    void onDisconnect(const ConnectionEndpoint* other) override;
    bool isExclusive() const override;
    bool isBus() const override;
    QString name() const override;
    void setName(const QString& name) override;
    QString description() const override;
    void setDescription(const QString& description) override;
    QSharedPointer<Port> getPort() const override;
    ConnectionEndpoint* getOffPageConnector() const override;
    void setInterfaceMode(General::InterfaceMode mode) override;
    // Undefined: the base paints red before the ad-hoc items repaint themselves.
    General::InterfaceMode getInterfaceMode() const override;

    virtual QPolygonF getInPortShape(int size) const = 0;
    virtual QPolygonF getOutPortShape(int size) const = 0;
    virtual bool labelShouldBeDrawnLeft() const = 0;
    virtual bool portExistsInComponent() const = 0;

    QPolygonF getPortShape() const;
    // Shows the value, or "n/a" in red when it is not valid and the port is not left open.
    void changeTieOffLabel(const QString& expression, const QString& value, bool valid);
    void createTieOffLabel();
    void createTieOffPath();
    void positionTieOffLabel();
    void removeTieOffLabel();
    QGraphicsTextItem* getTieOffLabel() const;

    // The pentagons and the hexagon of the ports, of the given size.
    static QPolygonF pointingDown(int size);
    static QPolygonF pointingUp(int size);
    static QPolygonF bothWays(int size);

protected:
    // Outline, fill by presence in the component, labels and the connector's fill.
    void refreshAdHocInterface();
    virtual void positionNameLabel() = 0;
    QGraphicsTextItem* nameLabel() const;
    // Both labels stay upright.
    void counterRotateLabels();
    void rerouteConnections();

private:
    QGraphicsTextItem* nameLabel_;
    QSharedPointer<Port> port_;
    OffPageConnectorItem* offPageConnector_;
    QGraphicsTextItem* tieOffLabel_ = nullptr;
    QGraphicsPathItem* tieOffPath_ = nullptr;
};
