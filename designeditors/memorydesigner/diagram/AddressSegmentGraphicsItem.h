#pragma once

#include "MemoryDesignerChildGraphicsItem.h"

class MainMemoryGraphicsItem;

// A segment of an address space, or an "Empty" filler, in the left half of the space's box.
class AddressSegmentGraphicsItem : public MemoryDesignerChildGraphicsItem
{
    Q_OBJECT

public:
    AddressSegmentGraphicsItem(QSharedPointer<MemoryItem> segmentItem, bool isEmpty,
        const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> containingInstance,
        MainMemoryGraphicsItem* parentItem);
    ~AddressSegmentGraphicsItem() override = default;

    void setLabelPositions() override;
    int type() const override;
};
