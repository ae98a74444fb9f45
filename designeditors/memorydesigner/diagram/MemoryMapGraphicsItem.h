#pragma once

#include "MainMemoryGraphicsItem.h"

// The box of a memory map over the range its address blocks cover, with the blocks, or in the
// register view (blocks filtered, registers shown) the registers of all its blocks.
class MemoryMapGraphicsItem : public MainMemoryGraphicsItem
{
    Q_OBJECT

public:
    MemoryMapGraphicsItem(QSharedPointer<MemoryItem> memoryItem, const QVector<QString>& identifierChain,
        bool filterAddressBlocks, bool filterRegisters, bool filterFields,
        QSharedPointer<ConnectivityInstance> containingInstance, QGraphicsItem* parent = nullptr);
    ~MemoryMapGraphicsItem() override = default;

    void setLabelPositions() override;
    void condenseItemAndChildItems(ItemList movedItems) override;
    int type() const override;

    // Widens the box and everything in it, keeping its left edge; a negative change narrows.
    void changeWidth(qreal widthChange);
    // How much wider the box must be for every field name to show in full.
    qreal getMaximumNeededChangeInFieldWidth() const;
    void createFieldOverlapItems();
    int getMinimumSubItemHeight() const;

protected:
    MemoryDesignerChildGraphicsItem* createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
        bool isEmpty) override;
    MemoryDesignerChildGraphicsItem* createEmptySubItem(quint64 beginAddress, quint64 rangeEnd) override;

private:
    struct BlockRange
    {
        QString name;
        quint64 firstAddress = 0;
        quint64 lastAddress = 0;
    };

    void setupMapSubItems(qreal positionX, QSharedPointer<MemoryItem> mapItem);
    QString getContainingBlockName(quint64 firstAddress, quint64 lastAddress) const;
    bool isRegisterView() const;

    QString addressUnitBits_;
    bool filterAddressBlocks_;
    bool filterRegisters_;
    bool filterFields_;
    qreal subItemWidth_ = 0;
    QVector<BlockRange> blockRanges_;
};
