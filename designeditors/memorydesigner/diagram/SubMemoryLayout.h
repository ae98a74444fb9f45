#pragma once

#include <QMultiMap>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class MemoryConnectionItem;
class MemoryDesignerChildGraphicsItem;
class MemoryDesignerGraphicsItem;
class MemoryItem;

// Lays the sub-items of a memory box out by address: fillers for the ranges no sub-item covers,
// overflow and overlap colours, and the sub-item side of condensing.
class SubMemoryLayout
{
public:
    using SubItemMap = QMultiMap<quint64, MemoryDesignerChildGraphicsItem*>;

    SubMemoryLayout(QSharedPointer<MemoryItem> memoryItem, const QString& subItemType, bool filterSubItems,
        MemoryDesignerGraphicsItem* mainItem);
    virtual ~SubMemoryLayout() = default;

    virtual quint64 getHeightWithSubItems() const;
    virtual QRectF getSceneRectWithSubItems() const;

    QString getSubItemType() const;
    bool subItemsAreFiltered() const;

    void setupSubItems(qreal subItemPositionX, const QString& subItemType, QSharedPointer<MemoryItem> memoryItem);
    void positionNewSubItem(qreal subItemPositionX, quint64 mainItemBaseAddress, quint64 subItemBaseAddress,
        MemoryDesignerChildGraphicsItem* subItem);
    SubItemMap getSubMemoryItems() const;
    void changeChildItemRanges(quint64 offset);
    void addConnectionToSubItems(MemoryConnectionItem* connection);
    void fitSubItemLabels();
    void markOverlappingSubItems();
    quint64 getSubItemExtension() const;
    quint64 setCondensedSubItemPositions(qreal minimumSubItemHeight);
    QVector<quint64> getUnCutAddressesFromSubItems() const;
    void condenseChildItems(QVector<quint64> unCutAddresses, int cutModifier);

protected:
    virtual MemoryDesignerChildGraphicsItem* createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
        bool isEmpty) = 0;
    virtual MemoryDesignerChildGraphicsItem* createEmptySubItem(quint64 beginAddress, quint64 rangeEnd) = 0;

    // The register view of a memory map shows another type than the one it was built with.
    void setFilterSubItems(bool filterSubItems);

private:
    SubItemMap subMemoryItems_;
    MemoryDesignerGraphicsItem* mainGraphicsItem_;
    QString subItemType_;
    bool filterSubItems_;
};
