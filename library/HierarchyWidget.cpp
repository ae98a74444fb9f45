/*
 * Wires a chain of source model, filter and view, and forwards what the view asks for. Data runs
 * from the model through the filter to the view, while requests skip the filter: the view's
 * signals go straight to the model's slots, so the indexes they carry must be the source model's
 * own. Component selections are only passed on, as this widget's own signal.
 */
#include "HierarchyWidget.h"

#include "HierarchyFilter.h"
#include "HierarchyModel.h"

#include <QHBoxLayout>
#include <QHeaderView>

// The view's constructor takes the filter, so filter_ has to stay declared ahead of view_ in the
// class: members are built in declaration order.
HierarchyWidget::HierarchyWidget(LibraryInterface* library, HierarchyModel* model, QWidget* parent):
    QWidget(parent),
    filter_(new HierarchyFilter(this)),
    view_(this, library, filter_),
    model_(model)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(&view_);
    layout->setContentsMargins(0, 0, 0, 0);

    filter_->setSourceModel(model_);
    view_.setModel(filter_);
    view_.sortByColumn(0, Qt::AscendingOrder);
    // The documents take the room the dock leaves beside the instance counts, growing and
    // shrinking with it.
    QHeaderView* header = view_.header();
    // The count column is the last section, and stretching it would override its fixed width.
    header->setStretchLastSection(false);
    // Sections exist only once a model with columns is set, so these calls must follow setModel().
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    // Measured from the header, not from the cells, and only once.
    header->resizeSection(1, header->sectionSizeHint(1));
    // A VLNV too long for its column keeps its vendor and version in view; the tool tip has it whole.
    view_.setTextElideMode(Qt::ElideMiddle);

    connect(&view_, &HierarchyView::openItem, model_, &HierarchyModel::onOpenItem, Qt::UniqueConnection);
    connect(&view_, &HierarchyView::openDesign, model_, &HierarchyModel::onOpenDesign, Qt::UniqueConnection);
    connect(&view_, &HierarchyView::openMemoryDesign, model_, &HierarchyModel::onOpenMemoryDesign,
        Qt::UniqueConnection);
    connect(&view_, &HierarchyView::createNewDesign, model_, &HierarchyModel::onCreateNewDesign,
        Qt::UniqueConnection);
    connect(&view_, &HierarchyView::createNewSWDesign, model_, &HierarchyModel::onCreateNewSWDesign,
        Qt::UniqueConnection);
    connect(&view_, &HierarchyView::createNewSystemDesign, model_, &HierarchyModel::onCreateNewSystemDesign,
        Qt::UniqueConnection);
    connect(&view_, &HierarchyView::createNewAbsDef, model_, &HierarchyModel::onCreateNewAbsDef,
        Qt::UniqueConnection);
    connect(&view_, &HierarchyView::deleteItem, model_, &HierarchyModel::onDeleteItem, Qt::UniqueConnection);
    connect(&view_, &HierarchyView::exportItem, model_, &HierarchyModel::onExportItem, Qt::UniqueConnection);
    connect(&view_, &HierarchyView::showErrors, model_, &HierarchyModel::onShowErrors, Qt::UniqueConnection);
    connect(&view_, &HierarchyView::errorMessage, model_, &HierarchyModel::errorMessage, Qt::UniqueConnection);
    connect(&view_, &HierarchyView::componentSelected, this, &HierarchyWidget::componentSelected,
        Qt::UniqueConnection);
}

HierarchyFilter* HierarchyWidget::getFilter() const
{
    return filter_;
}

HierarchyView* HierarchyWidget::view()
{
    // Points at a member: valid as long as this widget, and not the caller's to delete.
    return &view_;
}
