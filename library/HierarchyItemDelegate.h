#pragma once

#include <QStyledItemDelegate>

// Makes the rows of the usage hierarchy taller than the default.
class HierarchyItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
