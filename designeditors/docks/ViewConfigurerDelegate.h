#pragma once

#include <QStyledItemDelegate>

class LibraryInterface;

// Edits the view column of the view configurer with the views of the row's component.
class ViewConfigurerDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ViewConfigurerDelegate(LibraryInterface* library, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // A grey line on the right edge of every cell parts the columns.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    LibraryInterface* library_;
};
