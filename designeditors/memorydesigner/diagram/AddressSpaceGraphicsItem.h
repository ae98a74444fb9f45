#pragma once

#include "MainMemoryGraphicsItem.h"

// The box of an address space with its segments in the left half and "Empty" fillers for the
// ranges no segment covers.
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

    // The other address spaces reached through this item's group of connections, each once.
    QVector<AddressSpaceGraphicsItem*> getConnectedAddressSpaceItems() const;

protected:
    MemoryDesignerChildGraphicsItem* createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
        bool isEmpty) override;
    MemoryDesignerChildGraphicsItem* createEmptySubItem(quint64 beginAddress, quint64 rangeEnd) override;

private:
    quint64 condenseWithConnections();
    QVector<quint64> getUnCutAddressesFromConnections(const MemoryDiagram::ConnectionMap& connections) const;
};
