/*
 * Gives the visibility column a check box on a white background and leaves the other cells to the
 * standard painting.
 */
#include "AdHocVisibilityDelegate.h"

namespace
{
constexpr int VISIBILITY_COLUMN = 2;
}

AdHocVisibilityDelegate::AdHocVisibilityDelegate(QObject* parent) :
    QStyledItemDelegate(parent)
{
}

void AdHocVisibilityDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == VISIBILITY_COLUMN)
    {
        CheckBoxCellRoutine::paint(*this, painter, option, index, Qt::white);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

bool AdHocVisibilityDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index)
{
    // Events of all columns go to the routine, without the column test that paint makes.
    return checkBoxRoutine_.editorEvent(event, model, option, index);
}
