#pragma once

#include "MemoryDesignerGraphicsItem.h"
#include "SubMemoryLayout.h"

#include <QSet>
#include <QSharedPointer>
#include <QVector>

class GraphicsColumnLayout;
class MemoryBoxIndex;
class MemorySceneTexts;
class MemoryCollisionItem;
class MemoryExtensionGraphicsItem;

// A top-level box of the memory diagram (an address space or a memory map): the box, its
// sub-items, the instance name, and the questions about its whole group of connected boxes.
class MainMemoryGraphicsItem : public MemoryDesignerGraphicsItem, public SubMemoryLayout
{
    Q_OBJECT

public:
    using ItemList = QSharedPointer<QVector<MainMemoryGraphicsItem*>>;

    MainMemoryGraphicsItem(QSharedPointer<MemoryItem> memoryItem,
        QSharedPointer<ConnectivityInstance> containingInstance, const QString& subItemType, bool filterSubItems,
        const QVector<QString>& identifierChain, QGraphicsItem* parent);
    ~MainMemoryGraphicsItem() override = default;

    void addMemoryConnection(MemoryConnectionItem* connection) override;
    void changeAddressRange(quint64 offset) override;
    void compressToUnCutAddresses(QVector<quint64> unCutAddresses, int cutModifier) override;
    bool labelCollidesWithRangeLabels(QGraphicsTextItem* label, qreal fontHeight) const override;
    qreal getItemWidth() const override;

    virtual void changeChildItemRanges(quint64 offset);
    virtual void condenseItemAndChildItems(ItemList movedItems) = 0;

    QSharedPointer<MemoryItem> getMemoryItem() const;
    QGraphicsTextItem* getInstanceNameLabel() const;
    QVector<MemoryCollisionItem*> getMemoryCollisions() const;

    bool isCompressed() const;
    void setCompressed(bool compressed);
    MemoryExtensionGraphicsItem* getExtensionItem() const;
    void setExtensionItem(MemoryExtensionGraphicsItem* extension);

    // Moves this box and every box reachable through connections, each once.
    void moveConnectedItems(qreal yTransfer);
    // texts: see MemoryConnectionItem::separateRangeLabel; boxes: see reDrawConnection.
    void reDrawConnections(MemorySceneTexts* texts = nullptr, const MemoryBoxIndex* boxes = nullptr);
    // The layout of the columns the box stands in; none outside a column.
    GraphicsColumnLayout* getColumnLayout() const;
    quint64 getSceneEndPoint() const;
    MemoryConnectionItem* getFirstConnection() const;
    MemoryConnectionItem* getLastConnection() const;
    void hideFirstAndLastSubItemRangeLabels();
    void createOverlappingConnectionMarkers();
    bool hasConnectionFromItems(const QVector<MainMemoryGraphicsItem*>& items) const;
    QVector<MainMemoryGraphicsItem*> getChainedStartItems() const;
    // Every connection of the group, each once; visitedItems is shared by the whole walk.
    MemoryDiagram::ConnectionMap getAllConnectionsFromConnectedItems(ItemList visitedItems) const;
    qreal getLowestPointOfConnectedItems();

    // Whether a box or band of the group reaches where scene units are no longer whole in a double.
    static bool liesBeyondExactScene(const MemoryDiagram::ConnectionMap& connections);
    // Puts the boxes of the group at the rows their bands keep from this box: where scene units
    // are not whole, moving boxes by them leaves each off its band by a different rounding.
    void placeConnectedItemsAtTheirRows(const MemoryDiagram::ConnectionMap& connections);

protected:
    // The name and, below it, the instance name, the pair centred in the box's height, each at the
    // edge: its right end there when fromRight, else its left end; the instance name stands
    // instanceLineOffset lower. A box too short for two lines shows both on one line, the name
    // first, shortened together to the room.
    void placeNameLabels(qreal edge, bool fromRight, qreal instanceLineOffset);

private:
    void placeNameLabelsOnOneLine(qreal edge, bool fromRight);

    void collectConnections(ItemList visitedItems, QVector<MemoryConnectionItem*>& found,
        QSet<MemoryConnectionItem*>& held) const;

    QGraphicsTextItem* instanceNameLabel_;
    QSharedPointer<MemoryItem> memoryItem_;
    QVector<MemoryCollisionItem*> memoryCollisions_;
    bool compressed_ = false;
    MemoryExtensionGraphicsItem* extensionItem_ = nullptr;
};
