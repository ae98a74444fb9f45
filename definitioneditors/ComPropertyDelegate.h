#pragma once

#include "DefinitionCellDelegate.h"

// The cell editors of the COM property table.
class ComPropertyDelegate : public DefinitionCellDelegate
{
    Q_OBJECT

public:
    explicit ComPropertyDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
};
