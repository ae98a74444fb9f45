#pragma once

#include <docmodel/common/VLNV.h>

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AddressSpaceGraphicsItem;
class ConnectivityInstance;
class MemoryColumn;
class MemoryGraph;
class MemoryItem;
class MemoryMapGraphicsItem;

// Turns the memories of the connectivity graph into boxes in their columns, with the sub-item
// filters the user chose.
class MemoryGraphicsItemHandler : public QObject
{
    Q_OBJECT

public:
    MemoryGraphicsItemHandler() = default;
    ~MemoryGraphicsItemHandler() override = default;

    void setFilterAddressSpaceSegments(bool filter);
    bool addressSpaceSegmentsAreFiltered() const;
    void setFilterAddressBlocks(bool filter);
    bool addressBlocksAreFiltered() const;
    void setFilterAddressBlockRegisters(bool filter);
    bool addressBlockRegistersAreFiltered() const;
    void setFilterFields(bool filter);
    bool fieldsAreFiltered() const;

    // Either column may be null: no boxes of that kind are made then.
    void createMemoryItems(QSharedPointer<MemoryGraph> graph, MemoryColumn* spaceColumn, MemoryColumn* mapColumn);
    void createAddressSpaceItem(QSharedPointer<MemoryItem> spaceItem, const QVector<QString>& identifierChain,
        QSharedPointer<ConnectivityInstance> instance, MemoryColumn* spaceColumn, MemoryColumn* mapColumn);
    void createMemoryMapItem(QSharedPointer<MemoryItem> mapItem, const QVector<QString>& identifierChain,
        QSharedPointer<ConnectivityInstance> instance, MemoryColumn* mapColumn);
    // The markers of overlapping fields, once the connections are built.
    void createFieldOverlapItems();

    QVector<MemoryMapGraphicsItem*> getMemoryMapItems() const;
    // The scene deleted the boxes: the list must not name them any more.
    void forgetItems();

signals:
    void openComponentDocument(const VLNV& vlnv, const QVector<QString>& identifierChain);

private:
    bool filterSegments_ = true;
    bool filterAddressBlocks_ = true;
    bool filterRegisters_ = true;
    bool filterFields_ = true;
    QVector<MemoryMapGraphicsItem*> memoryMapItems_;
};
