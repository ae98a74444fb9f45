#pragma once

#include "TestBox.h"

#include <designeditors/framework/IGraphicsItemStack.h>

#include <QList>

// A box 200 high that stacks other boxes, as a mapping box of the system design does: it takes
// every kit box and keeps them in arrival order.
class TestStackBox : public TestBox, public IGraphicsItemStack
{
    Q_OBJECT

public:
    TestStackBox(QSharedPointer<ComponentInstance> instance, QSharedPointer<Component> component);
    static TestStackBox* create(const QString& instanceName);

    void addItem(QGraphicsItem* item, bool load) override;
    void removeItem(QGraphicsItem* item) override;
    void onMoveItem(QGraphicsItem* item) override;
    void onReleaseItem(QGraphicsItem* item) override;
    void updateItemPositions() override;
    QPointF mapStackToScene(const QPointF& pos) const override;
    QPointF mapStackFromScene(const QPointF& pos) const override;
    bool isItemAllowed(QGraphicsItem* item) const override;
    ColumnTypes::ColumnContentType getContentType() const override;

    QList<QGraphicsItem*> stacked;
    int moves = 0;
};
