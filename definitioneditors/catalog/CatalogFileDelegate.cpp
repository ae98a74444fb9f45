/*
 * Draws the file tree's cells with a separator line and some extra height, and supplies their
 * editors. For a VLNV cell, createEditor refills the one data tree, walks down it by the texts in
 * the cells to the left and gives the node it reaches to the matcher behind the line edit.
 */
#include "CatalogFileDelegate.h"

#include "CatalogFileModel.h"

#include <common/AssistedLineEdit.h>
#include <docmodel/common/LibraryInterface.h>

#include <QMetaProperty>
#include <QPainter>
#include <QSortFilterProxyModel>

CatalogFileDelegate::CatalogFileDelegate(LibraryInterface* library, QObject* parent)
    : QStyledItemDelegate(parent), library_(library), matcher_(library)
{
}

void CatalogFileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QPen(Qt::lightGray, 1));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

QSize CatalogFileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return QSize(size.width(), size.height() + 4);
}

QWidget* CatalogFileDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    // The path is not part of a VLNV and gets the default editor.
    if (index.column() > CatalogFileModel::VERSION)
    {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    // The category by the model's own row, whatever order a proxy shows the categories in.
    auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model());
    const QModelIndex category = proxy ? proxy->mapToSource(index).parent() : index.parent();

    // The tree is shared by successive editors, so the previous cell's documents have to go before
    // the new parse.
    dataTree_.removeChildren();
    const LibraryItem* root = library_ ? library_->getTreeRoot() : nullptr;
    if (root)
    {
        dataTree_.parseSubtree(library_, root, &dataTree_, {CatalogFileModel::categoryType(category.row())});
    }
    VLNVDataNode* node = &dataTree_;
    // For the name column this looks up the vendor and then the library; for the vendor column it
    // does not run and the root is used. A failed lookup ends the walk with a null node.
    for (int column = CatalogFileModel::VENDOR; column < index.column() && node; ++column)
    {
        node = node->findChild(index.sibling(index.row(), column).data(Qt::DisplayRole).toString());
    }
    matcher_.setDataNode(node);

    auto* editor = new AssistedLineEdit(parent->window(), parent);
    editor->setContentMatcher(&matcher_);
    return editor;
}

void CatalogFileDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A cell left with the value it was given is no edit.
    const QByteArray property = editor->metaObject()->userProperty().name();
    // The model's setData does not compare values and would report a content change even for the
    // same text.
    if (editor->property(property.constData()) != index.data(Qt::EditRole))
    {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}
