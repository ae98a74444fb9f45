#pragma once

#include "MemoryVisualizationItem.h"

class Register;

// One element of a register under its address block; its fields stand side by side below it,
// the most significant bit on the left.
class RegisterGraphItem : public MemoryVisualizationItem
{
    Q_OBJECT

public:
    RegisterGraphItem(QSharedPointer<Register> reg, QSharedPointer<ExpressionParser> expressionParser,
        QGraphicsItem* parent = nullptr);
    ~RegisterGraphItem() override = default;

    void refresh() override;
    void updateDisplay() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    qint64 getBitWidth() const override;
    unsigned int getAddressUnitSize() const override;
    bool isPresent() const override;
    void setWidth(qreal width) override;
    void removeChild(MemoryVisualizationItem* child) override;
    void updateChildMap() override;

    virtual qreal getChildWidth(const MemoryVisualizationItem* child) const;

    // Written by the owning tree item: the element of the register's dimension drawn here.
    void setDimensionIndex(int index);
    // Written by the owning tree item for an array too long to draw element by element: the item
    // stands for that many elements from its own on.
    void setElementCount(quint64 count);

protected slots:
    void repositionChildren() override;

protected:
    quint64 childKey(const MemoryVisualizationItem* child) const override;

private:
    QPointF getChildPosition(const MemoryVisualizationItem* child) const;
    quint64 sizeInAddressUnits() const;
    quint64 bitCount() const;
    quint64 highestBit() const;
    void createFieldGap(quint64 first, quint64 last);

    QSharedPointer<Register> register_;
    int dimensionIndex_ = 0;
    quint64 elementCount_ = 1;
    qreal width_ = 200;
};
