#pragma once

#include "AdHocItem.h"
#include "TopLevelDrag.h"

class CorvenaPlaceholder;

// An ad-hoc port of the design's own component, standing in a column; its place is kept in the
// design's visibility entry of the port.
class AdHocInterfaceItem : public AdHocItem
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 7;

    AdHocInterfaceItem(QSharedPointer<Component> component, QSharedPointer<Port> port,
        QSharedPointer<CorvenaPlaceholder> dataGroup, QGraphicsItem* parent = nullptr);
    ~AdHocInterfaceItem() override;

    int type() const override;

    bool canConnect(const ConnectionEndpoint* other) const override;
    bool isDirectionFixed() const override;
    void setDirection(const QVector2D& direction) override;
    // Also renames the port in its visibility entry.
    void setName(const QString& name) override;
    void updateInterface() override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    bool isHierarchical() const override;

    QPolygonF getInPortShape(int size) const override;
    QPolygonF getOutPortShape(int size) const override;
    bool labelShouldBeDrawnLeft() const override;
    bool portExistsInComponent() const override;
    // The design's visibility entry of the port.
    QSharedPointer<CorvenaPlaceholder> getDataGroup() const;

    void positionNameLabel() override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QSharedPointer<Component> component_;
    QSharedPointer<CorvenaPlaceholder> dataGroup_;
    TopLevelDrag drag_;
};
