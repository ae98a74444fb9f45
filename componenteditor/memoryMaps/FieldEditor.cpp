/*
 * Assembles the table of enumerated values in a group box: the view shows a sorting proxy, which
 * reads the model, which works on the field's own list. Row requests from the view are connected
 * to the model's slots, and the model's contentChanged is passed on as the editor's own signal.
 */
#include "FieldEditor.h"

#include "EnumeratedValueDelegate.h"
#include "EnumeratedValueModel.h"
#include "MemoryTableSetup.h"

#include <common/EditableTableView.h>

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

// The component and the library serve only to form the path of the CSV file and are not kept.
FieldEditor::FieldEditor(QSharedPointer<QList<QSharedPointer<EnumeratedValue>>> enumeratedValues,
    QSharedPointer<EnumeratedValueValidator> validator, QSharedPointer<Component> component,
    LibraryInterface* library, QWidget* parent) :
    QGroupBox(tr("Enumerated values"), parent),
    view_(new EditableTableView(this)),
    model_(nullptr)
{
    // Sorting happens in the proxy alone, so it changes the order on screen and not the order of
    // the field's list.
    auto* proxy = new QSortFilterProxyModel(this);
    model_ = new EnumeratedValueModel(enumeratedValues, validator, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    proxy->setSourceModel(model_);
    view_->setModel(proxy);

    // The values keep the field's order until the user sorts them.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    MemoryTableSetup::setUpView(view_,
        MemoryTableSetup::csvFilePath(library, component, QStringLiteral("enumListing.csv")));
    // A view does not take ownership of its delegate, so the editor is made its parent.
    view_->setItemDelegate(new EnumeratedValueDelegate(this));

    // Enumerated values have no items of their own in the navigation tree: added and removed
    // values are not passed on.
    connect(model_, &EnumeratedValueModel::contentChanged, this, &FieldEditor::contentChanged, Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &EnumeratedValueModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &EnumeratedValueModel::onRemoveItem,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::copyRows, model_, &EnumeratedValueModel::onCopyRows, Qt::UniqueConnection);
    connect(view_, &EditableTableView::pasteRows, model_, &EnumeratedValueModel::onPasteRows, Qt::UniqueConnection);
}

void FieldEditor::refresh()
{
    // An item view paints its cells on the viewport, so that is the widget to update.
    view_->viewport()->update();
}
