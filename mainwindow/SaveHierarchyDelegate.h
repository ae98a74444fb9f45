#pragma once

#include <QStyledItemDelegate>

class LibraryInterface;

// Edits the "Save As" column of the hierarchical save tree with a VLNV editor and shows a VLNV
// that is invalid or already in the library in red.
class SaveHierarchyDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SaveHierarchyDelegate(QObject* parent, LibraryInterface* library);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    LibraryInterface* library_;
};
