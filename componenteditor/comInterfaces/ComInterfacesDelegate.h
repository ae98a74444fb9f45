#pragma once

#include <QStyledItemDelegate>

// The cell editors of the COM interfaces table.
class ComInterfacesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ComInterfacesDelegate(QObject* parent = nullptr);
    ~ComInterfacesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();
};
