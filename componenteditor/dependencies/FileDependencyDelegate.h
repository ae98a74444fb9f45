#pragma once

#include <QSharedPointer>
#include <QStyledItemDelegate>

class Component;

// Rows of the dependency tree a little higher than usual, and the check list of file sets in the
// "Filesets" column.
class FileDependencyDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FileDependencyDelegate(QSharedPointer<Component> component, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QSharedPointer<Component> component_;
};
