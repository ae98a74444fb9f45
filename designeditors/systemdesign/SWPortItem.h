#pragma once

#include "SWInterfaceEndpoint.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QMap>
#include <QPen>
#include <QPointF>

class SystemComponentItem;

// An API or COM port on the edge of a system component box, or an untyped one that exists only in
// the design and takes its kind from the first endpoint it is connected to.
class SWPortItem : public SWInterfaceEndpoint
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 25;

    // An untyped, temporary port of the design.
    SWPortItem(const QString& name, QGraphicsItem* parent);
    SWPortItem(QSharedPointer<ApiInterface> apiInterface, QGraphicsItem* parent);
    SWPortItem(QSharedPointer<ComInterface> comInterface, QGraphicsItem* parent);
    ~SWPortItem() override;

    int type() const override;

    void setSelectionHighlight(bool on) override;
    void addConnection(GraphicsConnection* connection) override;
    void removeConnection(GraphicsConnection* connection) override;
    // Derives an interface from the partner when untyped; always accepts.
    bool onConnect(const ConnectionEndpoint* other) override;
    bool canConnect(const ConnectionEndpoint* other) const override;
    bool isExclusive() const override;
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

    bool hasInvalidConnections() const;
    void positionNameLabel();
    qreal getNameLength() const;
    void shortenNameLabel(qreal width);

    const QGraphicsTextItem& nameLabel() const;
    const QGraphicsLineItem& connectionStub() const;

    // The name label's HTML around the text.
    static QString labelHtml(const QString& text);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void initialize();
    SystemComponentItem* ownerBox() const;
    QColor normalStubColor() const;
    void refreshStubPen();
    qreal stubLength() const;
    void dropInterfaces();

    QGraphicsTextItem nameLabel_;
    QPointF positionAtPress_;
    QMap<SWPortItem*, QPointF> otherPositionsAtPress_;
    QGraphicsLineItem stub_;
    QPen stubPen_;
};
