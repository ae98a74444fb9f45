/*
 * Shows a description above a sortable table with a Close button. The view stays on one sort proxy
 * for its whole life; setModel only exchanges the source behind it and then fits the columns, so
 * sorting does not reorder the caller's model.
 */
#include "TableViewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>

TableViewDialog::TableViewDialog(QWidget* parent):
    QDialog(parent),
    description_(this),
    view_(this),
    sortProxy_(new QSortFilterProxyModel(this))
{
    view_.setSortingEnabled(true);
    view_.horizontalHeader()->setStretchLastSection(true);
    view_.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    view_.setWordWrap(true);
    view_.verticalHeader()->hide();
    view_.setModel(sortProxy_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    // Close has the reject role in the button box, yet it ends the dialog as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept, Qt::UniqueConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&description_);
    layout->addWidget(&view_, 1);
    layout->addWidget(buttons);
}

void TableViewDialog::setModel(QAbstractItemModel* model)
{
    sortProxy_->setSourceModel(model);
    view_.resizeColumnToContents(0);
    view_.resizeColumnToContents(2);
    view_.setColumnWidth(1, 500);
    // Rows come last, as the height of wrapped text depends on the column widths set above.
    view_.resizeRowsToContents();
}

void TableViewDialog::setDescription(const QString& description)
{
    description_.setText(description);
}

QLabel* TableViewDialog::descriptionLabel()
{
    return &description_;
}

QTableView* TableViewDialog::view()
{
    return &view_;
}
