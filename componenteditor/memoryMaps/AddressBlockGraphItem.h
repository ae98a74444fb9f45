#pragma once

#include "MemoryVisualizationItem.h"

class AddressBlock;

// An address block under its memory map, holding its registers.
class AddressBlockGraphItem : public MemoryVisualizationItem
{
    Q_OBJECT

public:
    AddressBlockGraphItem(QSharedPointer<AddressBlock> addressBlock, QSharedPointer<ExpressionParser> expressionParser,
        QGraphicsItem* parent = nullptr);
    ~AddressBlockGraphItem() override = default;

    void refresh() override;
    void updateDisplay() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    qint64 getBitWidth() const override;
    unsigned int getAddressUnitSize() const override;
    bool isPresent() const override;

    // Written by the owning tree item from its memory map.
    void setAddressUnitBits(unsigned int addressUnitBits);

private:
    quint64 range() const;

    QSharedPointer<AddressBlock> addressBlock_;
    unsigned int addressUnitBits_ = 0;
};
