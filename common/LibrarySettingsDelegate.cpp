/*
 * Centres the check box in the first two columns and toggles a checkable cell when the mouse is
 * pressed on the box. Other events are turned away in editorEvent, so the base class does not
 * toggle a second time on release. The column numbers must match those of the table it serves.
 */
#include "LibrarySettingsDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace
{
const int DEFAULT_COLUMN = 0;
const int ACTIVE_COLUMN = 1;
}

LibrarySettingsDelegate::LibrarySettingsDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void LibrarySettingsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() != DEFAULT_COLUMN && index.column() != ACTIVE_COLUMN)
    {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->fillRect(option.rect, Qt::white);
    const int m = margin(option);
    const QRect area = option.rect.adjusted(m, 0, -m, 0);
    QStyleOptionViewItem centred = option;
    centred.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter,
        option.decorationSize + QSize(5, 5), area);
    QStyledItemDelegate::paint(painter, centred, index);
}

bool LibrarySettingsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const Qt::ItemFlags flags = model->flags(index);
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled) || !state.isValid())
    {
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress)
    {
        return false;
    }
    const int m = margin(option);
    // With a margin of 3, a cell 50 wide at x 0 and a decoration 16 wide, the area starts at 6 and
    // the box spans x 20 to 35.
    const QRect checkRect = QStyle::alignedRect(option.direction, Qt::AlignCenter, option.decorationSize,
        QRect(option.rect.x() + 2 * m, option.rect.y(), option.rect.width() - 2 * m, option.rect.height()));
    if (!checkRect.contains(static_cast<QMouseEvent*>(event)->pos()))
    {
        return false;
    }
    const Qt::CheckState newState = state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    model->setData(index, newState, Qt::CheckStateRole);
    // The base class does not toggle on a press, so the state set above stands.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

int LibrarySettingsDelegate::margin(const QStyleOptionViewItem& option)
{
    // An option without a widget falls back to the application's style.
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
}
