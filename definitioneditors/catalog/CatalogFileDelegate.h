#pragma once

#include <common/VLNVContentMatcher.h>
#include <common/VLNVDataTree.h>

#include <QStyledItemDelegate>

class LibraryInterface;

// The cell editors of the catalog's file tree: the VLNV columns complete from the library's
// documents of the entry's kind, each narrowed by the columns to its left.
class CatalogFileDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CatalogFileDelegate(LibraryInterface* library, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    LibraryInterface* library_;
    // The editors complete from these; a new editor rebuilds them for its cell.
    mutable VLNVContentMatcher matcher_;
    mutable VLNVDataTree dataTree_;
};
