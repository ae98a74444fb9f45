#pragma once

#include "SWInterfaceEndpoint.h"

#include <QGraphicsTextItem>
#include <QMap>
#include <QPointF>

class IGraphicsItemStack;
class InterfaceGraphicsData;

// A top-level API or COM interface of a SW design, standing in a column: an interface of the
// design's own component, or an untyped one drawn in the design that takes its kind from the
// first endpoint connected to it. Its place, facing and name are kept in the design's layout
// record of that name.
class SWInterfaceItem : public SWInterfaceEndpoint
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 26;

    // An untyped interface drawn in the design.
    SWInterfaceItem(QSharedPointer<Component> component, const QString& name,
        QSharedPointer<InterfaceGraphicsData> layoutRecord);
    SWInterfaceItem(QSharedPointer<Component> component, QSharedPointer<ApiInterface> apiInterface,
        QSharedPointer<InterfaceGraphicsData> layoutRecord);
    SWInterfaceItem(QSharedPointer<Component> component, QSharedPointer<ComInterface> comInterface,
        QSharedPointer<InterfaceGraphicsData> layoutRecord);
    ~SWInterfaceItem() override;

    int type() const override;

    // Derives an interface of the top component from the partner when untyped; always accepts.
    bool onConnect(const ConnectionEndpoint* other) override;
    // Equal directions only: a top-level interface passes the partner's interface on unchanged.
    bool canConnect(const ConnectionEndpoint* other) const override;
    bool isExclusive() const override;
    void setDirection(const QVector2D& direction) override;
    bool isDirectionFixed() const override;
    void setName(const QString& name) override;
    void updateInterface() override;
    ComponentItem* getOwnerItem() const override;
    QSharedPointer<Component> getOwnerComponent() const override;
    bool isHierarchical() const override;

    void setTypeDefinition(const VLNV& type) override;
    VLNV getTypeDefinition() const override;
    void showConnectionStub() override;
    void hideConnectionStub() override;

    QSharedPointer<InterfaceGraphicsData> getInterfaceGraphicsData() const;
    // Makes the interface the item's and lists it with the top component.
    void define(QSharedPointer<ApiInterface> apiInterface);
    void define(QSharedPointer<ComInterface> comInterface);
    // Takes the interfaces out of the top component; the item becomes untyped.
    void undefine();

    void positionNameLabel();
    const QGraphicsTextItem& nameLabel() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void initialize(QSharedPointer<InterfaceGraphicsData> layoutRecord);
    void dropInterfaces();
    QPolygonF outline() const;

    QGraphicsTextItem nameLabel_;
    QSharedPointer<Component> component_;
    QPointF scenePositionAtPress_;
    IGraphicsItemStack* stackAtPress_ = nullptr;
    QMap<SWInterfaceItem*, QPointF> positionsAtPress_;
    QSharedPointer<InterfaceGraphicsData> layoutRecord_;
};
