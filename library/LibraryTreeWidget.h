#pragma once

#include "LibraryTreeView.h"

#include <docmodel/common/VLNV.h>

#include <QWidget>

class LibraryHandler;
class LibraryItem;
class LibraryTreeFilter;
class LibraryTreeModel;

// The "VLNV Tree" tab: the tree model behind its filter, shown in the tree view.
class LibraryTreeWidget : public QWidget
{
    Q_OBJECT

public:
    LibraryTreeWidget(LibraryHandler* handler, LibraryTreeModel* dataModel, QWidget* parent = nullptr);

    // Makes the document current with its ancestors expanded; an invalid VLNV clears the selection.
    void selectItem(const VLNV& vlnv);

    LibraryTreeFilter* getFilter() const;
    LibraryTreeView* view();

signals:
    void noticeMessage(const QString& message);
    void errorMessage(const QString& message);
    void itemSelected(const VLNV& vlnv);

private:
    // An item of the tree, told by the texts of its path down to its level, so that it can be
    // found again in a tree built anew.
    struct ItemPath
    {
        VLNV texts;
        int level = 0;
    };

    QModelIndex sourceIndex(const LibraryItem* item) const;
    ItemPath pathOf(const QModelIndex& viewIndex) const;
    QModelIndex viewIndexOf(const ItemPath& path) const;

    // A rescan builds the tree anew: the branches open and the item current before it stay so
    // where the new tree still holds them. They open again only once the dialer's patterns have
    // reached the filter.
    void rememberOpenItems();
    void rememberOpenItemsBelow(const QModelIndex& viewParent);
    void reopenItems();

    LibraryTreeFilter* filter_;
    LibraryTreeView view_;
    LibraryTreeModel* dataModel_;
    QVector<ItemPath> openBranches_;
    ItemPath currentItem_;
};
