#pragma once

#include <common/CheckBoxCellRoutine.h>

#include <QStyledItemDelegate>

// Draws the visibility check box in the middle of its cell and ticks it on a press, a drag or
// Space.
class AdHocVisibilityDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AdHocVisibilityDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    CheckBoxCellRoutine checkBoxRoutine_;
};
