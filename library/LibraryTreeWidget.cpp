#include "LibraryTreeWidget.h"

#include "LibraryHandler.h"
#include "LibraryItem.h"
#include "LibraryTreeFilter.h"
#include "LibraryTreeModel.h"

#include <QVBoxLayout>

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

    view_.sortByColumn(0, Qt::AscendingOrder);
}

void LibraryTreeWidget::selectItem(const VLNV& vlnv)
{
    if (!vlnv.isValid())
    {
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

QModelIndex LibraryTreeWidget::sourceIndex(const LibraryItem* item) const
{
    if (!item || !item->parentItem())
    {
        return QModelIndex();
    }
    return dataModel_->index(item->row(), 0, sourceIndex(item->parentItem()));
}

LibraryTreeFilter* LibraryTreeWidget::getFilter() const
{
    return filter_;
}

LibraryTreeView* LibraryTreeWidget::view()
{
    return &view_;
}
