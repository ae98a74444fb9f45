/*
 * Keeps the default width and adds 10 pixels of height.
 */
#include "HierarchyItemDelegate.h"

QSize HierarchyItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 10);
}
