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
    QModelIndex sourceIndex(const LibraryItem* item) const;

    LibraryTreeFilter* filter_;
    LibraryTreeView view_;
    LibraryTreeModel* dataModel_;
};
