#pragma once

#include "MainMemoryGraphicsItem.h"

// The box of an address space: its rectangle, labels and tooltip.
class AddressSpaceGraphicsItem : public MainMemoryGraphicsItem
{
    Q_OBJECT

public:
    AddressSpaceGraphicsItem(QSharedPointer<MemoryItem> memoryItem, const QVector<QString>& identifierChain,
        QSharedPointer<ConnectivityInstance> containingInstance, bool filterSegments,
        QGraphicsItem* parent = nullptr);
    ~AddressSpaceGraphicsItem() override = default;

    void setLabelPositions() override;
    void condenseItemAndChildItems(ItemList movedItems) override;
    int type() const override;

protected:
    MemoryDesignerChildGraphicsItem* createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
        bool isEmpty) override;
    MemoryDesignerChildGraphicsItem* createEmptySubItem(quint64 beginAddress, quint64 rangeEnd) override;
};
