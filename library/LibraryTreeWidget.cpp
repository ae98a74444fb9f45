/*
 * Joins the library model, its filter and the tree view into one widget and keeps the view's state
 * over a model reset. Requests from the view go straight to the model's slots, while messages and
 * selections leave through the widget's own signals. Before a reset, the open branches and the
 * current row are stored as texts and levels, because the items themselves may not survive. On
 * refreshDialer these paths are looked up in the new tree, and the view is opened again.
 */
#include "LibraryTreeWidget.h"

#include "LibraryHandler.h"
#include "LibraryItem.h"
#include "LibraryTreeFilter.h"
#include "LibraryTreeModel.h"

#include <QVBoxLayout>

// The view receives filter_, so the filter must be declared before view_ in the class. view_ is a
// member that also has this widget as its parent; its destructor runs before the widget deletes
// its children, so it is destroyed once.
LibraryTreeWidget::LibraryTreeWidget(LibraryHandler* handler, LibraryTreeModel* dataModel, QWidget* parent):
    QWidget(parent),
    filter_(new LibraryTreeFilter(handler, this)),
    view_(handler, filter_, this),
    dataModel_(dataModel)
{
    filter_->setSourceModel(dataModel_);
    view_.setModel(filter_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&view_);
    layout->setContentsMargins(0, 0, 0, 0);

    connect(&view_, &LibraryTreeView::errorMessage, this, &LibraryTreeWidget::errorMessage, Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::noticeMessage, this, &LibraryTreeWidget::noticeMessage, Qt::UniqueConnection);
    // These signals share one signature and one slot, since the model opens all these documents in
    // the same way.
    for (auto signal : {&LibraryTreeView::openComponent, &LibraryTreeView::openBus, &LibraryTreeView::openCatalog,
             &LibraryTreeView::openComDef, &LibraryTreeView::openApiDef})
    {
        connect(&view_, signal, dataModel_, &LibraryTreeModel::onOpenDocument, Qt::UniqueConnection);
    }
    connect(&view_, &LibraryTreeView::openDesign, dataModel_, &LibraryTreeModel::onOpenDesign, Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::openMemoryDesign, dataModel_, &LibraryTreeModel::onOpenMemoryDesign,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::openSWDesign, dataModel_, &LibraryTreeModel::onOpenSWDesign,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::openSystemDesign, dataModel_, &LibraryTreeModel::onOpenSystemDesign,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createNewComponent, dataModel_, &LibraryTreeModel::onCreateNewComponent,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createNewDesign, dataModel_, &LibraryTreeModel::onCreateNewDesign,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createNewSWDesign, dataModel_, &LibraryTreeModel::onCreateNewSWDesign,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createNewSystemDesign, dataModel_, &LibraryTreeModel::onCreateNewSystemDesign,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createBus, dataModel_, &LibraryTreeModel::onCreateBus, Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createAbsDef, dataModel_, &LibraryTreeModel::onCreateAbsDef,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createComDef, dataModel_, &LibraryTreeModel::onCreateComDef,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::createApiDef, dataModel_, &LibraryTreeModel::onCreateApiDef,
        Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::deleteItem, dataModel_, &LibraryTreeModel::onDeleteItem, Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::exportItem, dataModel_, &LibraryTreeModel::onExportItem, Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::showErrors, dataModel_, &LibraryTreeModel::onShowErrors, Qt::UniqueConnection);
    connect(&view_, &LibraryTreeView::itemSelected, this, &LibraryTreeWidget::itemSelected, Qt::UniqueConnection);

    // The old items and the expanded state are still there at this moment; after the reset the
    // view has forgotten both.
    connect(dataModel_, &QAbstractItemModel::modelAboutToBeReset, this, &LibraryTreeWidget::rememberOpenItems,
        Qt::UniqueConnection);
    // The dialer answers refreshDialer with its four patterns, each of which filters every row the
    // view has mapped. The library service passes refreshDialer on to the dialer through the
    // connection it made before this widget existed, so by the time this slot runs the filter has
    // settled over the folded tree and the branches are filtered once, as they open.
    connect(dataModel_, &LibraryTreeModel::refreshDialer, this, &LibraryTreeWidget::reopenItems,
        Qt::UniqueConnection);

    view_.sortByColumn(0, Qt::AscendingOrder);
}

void LibraryTreeWidget::selectItem(const VLNV& vlnv)
{
    if (!vlnv.isValid())
    {
        // Deselects only: the current index stays, and the view's actions still refer to it.
        view_.clearSelection();
        return;
    }

    LibraryItem* item = dataModel_->getRoot()->findItem(vlnv);
    if (!item)
    {
        emit errorMessage(tr("Selected item was not found, library is corrupted."));
        return;
    }
    // A hidden item maps to the invalid index, which leaves the view without a current item.
    view_.setCurrentIndex(filter_->mapFromSource(sourceIndex(item)));
}

// Climbs to the root, whose index is invalid, and builds the indexes on the way back down. For a
// version at row 2 of name 0, library 1 and vendor 3, the calls to index use rows 3, 1, 0 and 2.
QModelIndex LibraryTreeWidget::sourceIndex(const LibraryItem* item) const
{
    if (!item || !item->parentItem())
    {
        return QModelIndex();
    }
    return dataModel_->index(item->row(), 0, sourceIndex(item->parentItem()));
}

// Describes a row by its texts and depth, which can be matched against new items. An invalid index
// gives a default path.
LibraryTreeWidget::ItemPath LibraryTreeWidget::pathOf(const QModelIndex& viewIndex) const
{
    ItemPath path;
    const QModelIndex index = filter_->mapToSource(viewIndex);
    if (index.isValid())
    {
        const LibraryItem* item = static_cast<const LibraryItem*>(index.internalPointer());
        item->fillVLNV(path.texts);
        path.level = item->getLevel();
    }
    return path;
}

// Goes down one level at a time, matching the text of that level. A path at library level goes
// from the root to the vendor and the library and stops there. A missing step, a path that ends at
// the root or a row hidden by the filter gives the invalid index.
QModelIndex LibraryTreeWidget::viewIndexOf(const ItemPath& path) const
{
    LibraryItem* item = dataModel_->getRoot();
    while (item && item->getLevel() < path.level)
    {
        item = item->findChildItem(item->getLevel(), path.texts);
    }
    return item && path.level > LibraryItem::ROOT ? filter_->mapFromSource(sourceIndex(item)) : QModelIndex();
}

void LibraryTreeWidget::rememberOpenItems()
{
    openBranches_.clear();
    rememberOpenItemsBelow(QModelIndex());
    currentItem_ = pathOf(view_.currentIndex());
}

// Adds a branch before the branches inside it, so that reopening goes from the top down. It
// doesn't look into closed branches, so open ones within them are forgotten.
void LibraryTreeWidget::rememberOpenItemsBelow(const QModelIndex& viewParent)
{
    const int rows = filter_->rowCount(viewParent);
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex child = filter_->index(row, 0, viewParent);
        if (view_.isExpanded(child))
        {
            openBranches_.append(pathOf(child));
            rememberOpenItemsBelow(child);
        }
    }
}

void LibraryTreeWidget::reopenItems()
{
    for (const ItemPath& branch : qAsConst(openBranches_))
    {
        // A branch that is gone or filtered out is skipped, and the rest still open.
        const QModelIndex index = viewIndexOf(branch);
        if (index.isValid())
        {
            view_.expand(index);
        }
    }
    // Without this, a later refreshDialer with no reset before it would open branches that the
    // user has closed since.
    openBranches_.clear();
    const QModelIndex current = viewIndexOf(currentItem_);
    if (current.isValid())
    {
        // The view also opens the ancestors of this row, so it becomes visible even if it lay in a
        // closed branch.
        view_.setCurrentIndex(current);
    }
    currentItem_ = ItemPath();
}

LibraryTreeFilter* LibraryTreeWidget::getFilter() const
{
    return filter_;
}

// Points to a member, so it is valid only as long as this widget and must not be deleted by the
// caller.
LibraryTreeView* LibraryTreeWidget::view()
{
    return &view_;
}
