#pragma once

#include <QColor>
#include <QtGlobal>

class QAbstractItemModel;
class QEvent;
class QModelIndex;
class QPainter;
class QStyledItemDelegate;
class QStyleOptionViewItem;

// A check box standing alone in the middle of a table cell, shared by the delegates whose tables
// tick ports: a press on the indicator flips it, dragging with the button held gives every cell
// passed the state of that first press, and Space or Select toggles it from the keyboard.
class CheckBoxCellRoutine
{
public:
    // Fills the whole cell with the given colour, then lets the delegate draw the item in a box of
    // the decoration size centred in the cell.
    static void paint(const QStyledItemDelegate& delegate, QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index, const QColor& fill);

    // Answers whether the event changed the cell; to be called from the delegate's editorEvent.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index);

    bool isPainting() const;

private:
    bool painting_ = false;
    int paintState_ = Qt::Unchecked;
};
