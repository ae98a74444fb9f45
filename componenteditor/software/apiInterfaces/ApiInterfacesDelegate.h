#pragma once

#include <QStyledItemDelegate>

// Edits the cells of the API interfaces table: texts in line edits, the dependency in a combo box;
// the API definition is only dropped.
class ApiInterfacesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ApiInterfacesDelegate(QObject* parent);
    ~ApiInterfacesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();
};
