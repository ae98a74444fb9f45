#pragma once

#include "AddressSpaceGapItem.h"

// A range that two segments or two blocks of one column claim.
class AddressSpaceConflictedItem : public AddressSpaceGapItem
{
    Q_OBJECT

public:
    AddressSpaceConflictedItem(int side, const QString& addressSpaceWidth,
        QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent = nullptr);
    ~AddressSpaceConflictedItem() override = default;

    void refresh() override;
};
