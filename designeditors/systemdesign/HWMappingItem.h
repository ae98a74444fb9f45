#pragma once

#include "SystemComponentItem.h"

#include <designeditors/framework/IGraphicsItemStack.h>
#include <designeditors/framework/VStackedLayout.h>

// A hardware instance of a system design, into which the boxes of the software instances that run
// on it are placed: it stacks them from the top, its own ports standing below the stack. Only a
// CPU takes software boxes.
class HWMappingItem : public SystemComponentItem, public IGraphicsItemStack
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 23;

    HWMappingItem(LibraryInterface* library, QSharedPointer<Component> component,
        QSharedPointer<ComponentInstance> instance);
    ~HWMappingItem() override;

    int type() const override;

    void updateComponent() override;
    qreal getHeight() const override;
    qreal getWidth() const override;
    HWMappingItem* getMappingItem() override;

    void addItem(QGraphicsItem* item, bool load) override;
    void removeItem(QGraphicsItem* item) override;
    void onMoveItem(QGraphicsItem* item) override;
    void onReleaseItem(QGraphicsItem* item) override;
    void updateItemPositions() override;
    QPointF mapStackToScene(const QPointF& pos) const override;
    QPointF mapStackFromScene(const QPointF& pos) const override;
    bool isItemAllowed(QGraphicsItem* item) const override;
    ColumnTypes::ColumnContentType getContentType() const override;

    // 60 empty; otherwise 60, the held boxes' heights and 10 between two of them.
    qreal getComponentStackHeight() const;
    QList<ComponentItem*> heldItems() const;

    // The fill by the component's VLNV and whether the library holds it.
    static QColor fillColor(bool validVlnv, bool inLibrary);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void shiftPortsBelowStack();

    IGraphicsItemStack* stackAtPress_ = nullptr;
    QSharedPointer<VStackedLayout<ComponentItem>> layout_;
    QList<ComponentItem*> swComponents_;
    QPointF scenePositionAtPress_;
};
