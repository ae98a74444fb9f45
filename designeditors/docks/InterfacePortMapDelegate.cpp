#include "InterfacePortMapDelegate.h"

namespace
{
const int EXCLUDE_COLUMN = 2;
}

InterfacePortMapDelegate::InterfacePortMapDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void InterfacePortMapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() != EXCLUDE_COLUMN)
    {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant background = index.data(Qt::BackgroundRole);
    CheckBoxCellRoutine::paint(*this, painter, option, index,
        background.canConvert<QColor>() ? background.value<QColor>() : QColor());
}

bool InterfacePortMapDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return checkBox_.editorEvent(event, model, option, index);
}
