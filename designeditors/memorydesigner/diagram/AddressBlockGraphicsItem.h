#pragma once

#include "MemoryDesignerChildGraphicsItem.h"
#include "SubMemoryLayout.h"

class MemoryMapGraphicsItem;

// An address block inside a memory map, with its registers unless they are filtered.
class AddressBlockGraphicsItem : public MemoryDesignerChildGraphicsItem, public SubMemoryLayout
{
    Q_OBJECT

public:
    AddressBlockGraphicsItem(QSharedPointer<MemoryItem> blockItem, const QVector<QString>& identifierChain,
        bool isEmpty, bool filterRegisters, bool filterFields, qreal blockWidth,
        QSharedPointer<ConnectivityInstance> containingInstance, MemoryMapGraphicsItem* memoryMapItem);
    ~AddressBlockGraphicsItem() override = default;

    void changeAddressRange(quint64 offset) override;
    void setLabelPositions() override;
    qreal getItemWidth() const override;
    int type() const override;

    // Passes the change on to the registers; the block's own box keeps its size.
    void changeWidth(qreal widthChange);
    qreal getMaximumNeededChangeInFieldWidth() const;
    void createFieldOverlapItems();

protected:
    MemoryDesignerChildGraphicsItem* createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
        bool isEmpty) override;
    MemoryDesignerChildGraphicsItem* createEmptySubItem(quint64 beginAddress, quint64 rangeEnd) override;

private:
    QString addressUnitBits_;
    bool filterFields_;
};
