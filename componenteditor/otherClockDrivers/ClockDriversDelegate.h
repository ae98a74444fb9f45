#pragma once

#include <QStyledItemDelegate>

// The cell editors of the other clock drivers: texts, numbers and units. A number editor writes
// back only what the user changed, so that a value it cannot show (an expression, a larger or
// finer number) survives opening and closing it.
class ClockDriversDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ClockDriversDelegate(QObject* parent = nullptr);
    ~ClockDriversDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();
};
