#include "OtherClockDriversEditor.h"

#include "ClockDriversDelegate.h"
#include "OtherClockDriversModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>
#include <docmodel/component/OtherClockDriverValidator.h>

#include <QSortFilterProxyModel>

OtherClockDriversEditor::OtherClockDriversEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<OtherClockDriverValidator> validator) :
    ItemEditor(component, handler),
    view_(new EditableTableView(this)),
    model_(new OtherClockDriversModel(component, validator, this))
{
    connect(model_, &OtherClockDriversModel::contentChanged, this, &OtherClockDriversEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &OtherClockDriversModel::dataChanged, this, &OtherClockDriversEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &OtherClockDriversModel::errorMessage, this, &OtherClockDriversEditor::errorMessage,
        Qt::UniqueConnection);
    connect(model_, &OtherClockDriversModel::noticeMessage, this, &OtherClockDriversEditor::noticeMessage,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &OtherClockDriversModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &OtherClockDriversModel::onRemoveItem,
        Qt::UniqueConnection);

    SummaryPageFrame::setCsvFile(view_, handler, component, QStringLiteral("otherClocksListing.csv"));
    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);
    view_->setItemDelegate(new ClockDriversDelegate(this));

    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model_);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    view_->setModel(proxy);
    view_->sortByColumn(OtherClockDriversModel::NAME, Qt::AscendingOrder);

    SummaryPageFrame::arrange(this, tr("Other clock drivers"), view_);
    refresh();
}

void OtherClockDriversEditor::refresh()
{
    view_->viewport()->update();
}

void OtherClockDriversEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/otherclockdrivers.html"));
}
