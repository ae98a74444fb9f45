#pragma once

#include <designeditors/framework/IGraphicsItemStack.h>

#include <QGraphicsRectItem>
#include <QSharedPointer>

class ColumnDesc;

// A column of the memory diagram that holds address space or memory map boxes.
class MemoryColumn : public QGraphicsRectItem, public IGraphicsItemStack
{
public:
    explicit MemoryColumn(QSharedPointer<ColumnDesc> description, QGraphicsItem* parent = nullptr);
    ~MemoryColumn() override = default;

    int type() const override;

    QSharedPointer<ColumnDesc> getColumnDesc() const;

    void addItem(QGraphicsItem* item, bool load) override;
    void removeItem(QGraphicsItem* item) override;
    void onMoveItem(QGraphicsItem* item) override;
    void onReleaseItem(QGraphicsItem* item) override;
    void updateItemPositions() override;
    QPointF mapStackToScene(const QPointF& pos) const override;
    QPointF mapStackFromScene(const QPointF& pos) const override;
    bool isItemAllowed(QGraphicsItem* item) const override;
    ColumnTypes::ColumnContentType getContentType() const override;

private:
    QSharedPointer<ColumnDesc> description_;
};
