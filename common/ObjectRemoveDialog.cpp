#include "ObjectRemoveDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

ObjectRemoveDialog::ObjectRemoveDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      okButton_(tr("OK"), this),
      cancelButton_(tr("Cancel"), this),
      checkAllBox_(tr("Select/deselect all"), this),
      view_(this),
      filter_(this),
      model_(this)
{
    checkAllBox_.setChecked(true);
    filter_.setSourceModel(&model_);
    view_.setModel(&filter_);
    setWindowTitle(tr("Select items to be removed"));

    view_.setSortingEnabled(true);
    view_.horizontalHeader()->setStretchLastSection(true);
    view_.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_.setSelectionMode(QAbstractItemView::SingleSelection);
    view_.setAlternatingRowColors(true);
    view_.verticalHeader()->hide();
    view_.setWordWrap(true);
    view_.setColumnWidth(0, 500);
    view_.sortByColumn(1, Qt::DescendingOrder);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(&checkAllBox_);
    buttons->addStretch();
    buttons->addWidget(&okButton_);
    buttons->addWidget(&cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&view_, 1);
    layout->addLayout(buttons);

    connect(&cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(&okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&checkAllBox_, &QCheckBox::stateChanged, &model_, &ObjectRemoveModel::onSelectionChange);
}

void ObjectRemoveDialog::addVLNV(const VLNV& vlnv, bool locked)
{
    model_.addVLNV(vlnv, locked);
}

void ObjectRemoveDialog::addFile(const QString& filePath)
{
    model_.addFile(filePath);
}

QList<ObjectRemoveModel::Item> ObjectRemoveDialog::getItemsToRemove() const
{
    return model_.getCheckedItems();
}

QSize ObjectRemoveDialog::sizeHint() const
{
    return QSize(700, 700);
}

QTableView* ObjectRemoveDialog::view()
{
    return &view_;
}

QCheckBox* ObjectRemoveDialog::selectAllBox()
{
    return &checkAllBox_;
}
