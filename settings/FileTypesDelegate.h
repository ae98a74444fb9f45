#pragma once

#include <QStyledItemDelegate>

// Edits a file type's name with the IP-XACT names that no row holds yet, and its extensions as
// one text.
class FileTypesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FileTypesDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
