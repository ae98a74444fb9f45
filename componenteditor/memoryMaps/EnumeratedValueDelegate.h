#pragma once

#include <QStyledItemDelegate>

// The editors of the enumerated values table: a combo box of the usages, plain line editors
// elsewhere.
class EnumeratedValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EnumeratedValueDelegate(QObject* parent = nullptr);
    ~EnumeratedValueDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
