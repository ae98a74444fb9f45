#pragma once

#include "MainMemoryGraphicsItem.h"

// The box of a memory map: its rectangle over the range its blocks cover, labels and tooltip.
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

protected:
    MemoryDesignerChildGraphicsItem* createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
        bool isEmpty) override;
    MemoryDesignerChildGraphicsItem* createEmptySubItem(quint64 beginAddress, quint64 rangeEnd) override;
};
