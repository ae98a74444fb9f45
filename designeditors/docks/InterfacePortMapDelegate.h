#pragma once

#include <common/CheckBoxCellRoutine.h>

#include <QStyledItemDelegate>

// Draws the exclusion box of the interface port map table in the middle of its cell and lets a
// drag with the button held tick the rows it passes.
class InterfacePortMapDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit InterfacePortMapDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    CheckBoxCellRoutine checkBox_;
};
