/*
 * Declares the endpoint that answers, for a port on an instance's box, the questions AdHocItem
 * leaves open: outline, label side and presence in the component. Its side follows from its x
 * position relative to the box, so moving it also turns it.
 */
#pragma once

#include "AdHocItem.h"
#include "InstancePortDrag.h"

// An ad-hoc port of a component instance, on a side of the instance's box.
class AdHocPortItem : public AdHocItem
{
    Q_OBJECT

public:
    // Must differ from the TYPE of the other items, as type() is what tells them apart.
    static constexpr int TYPE = UserType + 6;

    AdHocPortItem(QSharedPointer<Port> port, ComponentItem* parent);

    int type() const override;

    bool canConnect(const ConnectionEndpoint* other) const override;
    bool isDirectionFixed() const override;
    void updateInterface() override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    bool isHierarchical() const override;
    // The full name's width; shortenNameLabel() then cuts the label to a given width without
    // renaming the port.
    qreal getNameLength() override;
    void shortenNameLabel(qreal width) override;

    QPolygonF getInPortShape(int size) const override;
    QPolygonF getOutPortShape(int size) const override;
    bool labelShouldBeDrawnLeft() const override;
    bool portExistsInComponent() const override;

    // Inside the box, 5 units from the port.
    void positionNameLabel() override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Not owned.
    ComponentItem* parentItem_;
    // Started on press and asked on release whether the port really moved.
    InstancePortDrag drag_;
};
