/*
 * Draws a check box in the middle of a cell and handles its mouse and key events. A press on the
 * indicator toggles the cell and starts a stroke; moving on over other indicators gives them the
 * same state. The stroke lives in painting_ and paintState_, which carry over from one cell's
 * event to the next, so one routine object must receive the events of all cells of a stroke.
 */
#include "CheckBoxCellRoutine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace
{
int textMargin(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

int toggled(const QVariant& state)
{
    // A partially checked cell becomes checked.
    return static_cast<Qt::CheckState>(state.toInt()) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
}
}

void CheckBoxCellRoutine::paint(const QStyledItemDelegate& delegate, QPainter* painter,
    const QStyleOptionViewItem& option, const QModelIndex& index, const QColor& fill)
{
    // Fills the whole cell, since the delegate below paints only within the smaller centred
    // rectangle.
    painter->fillRect(option.rect, fill);

    const int margin = textMargin(option);
    QStyleOptionViewItem boxOption(option);
    const QSize boxSize(option.decorationSize.width() + 5, option.decorationSize.height());
    boxOption.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, boxSize,
        option.rect.adjusted(margin, 0, -margin, 0));
    // The qualified call bypasses virtual dispatch; a delegate whose own paint() calls this
    // routine would otherwise recurse without end.
    delegate.QStyledItemDelegate::paint(painter, boxOption, index);
}

bool CheckBoxCellRoutine::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index)
{
    // The view hands a release on only over the pressed cell, so every press starts afresh too:
    // a press beside the indicator never drags an old state along.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress)
    {
        painting_ = false;
    }

    // Checked only after the reset above, so a release over a cell that cannot be checked still
    // ends the stroke.
    const Qt::ItemFlags flags = model->flags(index);
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled) || !state.isValid())
    {
        return false;
    }

    const int margin = textMargin(option);
    // In a cell 100 px wide at x 0, with a margin of 3 and a 16 px indicator, the area starts at 6
    // + 47 - 8 = 45 and ends with the 21 px box that paint() places at 40.
    const QRect hitArea = QStyle::alignedRect(option.direction, Qt::AlignCenter, option.decorationSize,
        QRect(option.rect.x() + 2 * margin, option.rect.y(), option.rect.width() - 2 * margin,
            option.rect.height()));

    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        if (!hitArea.contains(static_cast<QMouseEvent*>(event)->pos()))
        {
            return false;
        }
        // Remembers the new state, not a toggle: a stroke begun on an unchecked cell checks the
        // cells it crosses and leaves checked ones as they are.
        paintState_ = toggled(state);
        painting_ = true;
        return model->setData(index, paintState_, Qt::CheckStateRole);
    }
    case QEvent::MouseMove:
    {
        if (painting_ && state.toInt() != paintState_ && hitArea.contains(static_cast<QMouseEvent*>(event)->pos()))
        {
            return model->setData(index, paintState_, Qt::CheckStateRole);
        }
        return false;
    }
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
        {
            return false;
        }
        // A key toggles this cell alone and starts no stroke.
        return model->setData(index, toggled(state), Qt::CheckStateRole);
    }
    default:
        return false;
    }
}

// True from a press on an indicator until the next press or release that reaches editorEvent(),
// even if the model refused the change.
bool CheckBoxCellRoutine::isPainting() const
{
    return painting_;
}
