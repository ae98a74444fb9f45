/*
 * Declares the memory map item for an address space, overriding only the refresh and the address
 * unit size.
 */
#pragma once

#include "MemoryMapGraphItem.h"

class AddressSpace;

// The top-level item of an address space's local memory map.
class LocalMemoryMapGraphItem : public MemoryMapGraphItem
{
    Q_OBJECT

public:
    LocalMemoryMapGraphItem(QSharedPointer<AddressSpace> addressSpace, QSharedPointer<MemoryMapBase> localMemoryMap,
        QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent = nullptr);
    ~LocalMemoryMapGraphItem() override = default;

    void refresh() override;
    unsigned int getAddressUnitSize() const override;

private:
    // Supplies the address unit bits, an expression evaluated at each request.
    QSharedPointer<AddressSpace> addressSpace_;
};
