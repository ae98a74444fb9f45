#pragma once

#include "AddressSpaceVisualizationItem.h"

class AddressBlock;

// An address block of the local memory map in the right column, its addresses at the left.
class LocalAddrBlockGraphItem : public AddressSpaceVisualizationItem
{
    Q_OBJECT

public:
    LocalAddrBlockGraphItem(QSharedPointer<AddressBlock> addressBlock, const QString& addressSpaceWidth,
        QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent = nullptr);
    ~LocalAddrBlockGraphItem() override = default;

    void refresh() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    void setOverlappingTop(quint64 address) override;
    void setOverlappingBottom(quint64 address) override;

private:
    QSharedPointer<AddressBlock> addressBlock_;
};
