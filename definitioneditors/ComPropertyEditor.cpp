/*
 * Puts a sortable table over a property model. A proxy between view and model does the sorting, so
 * the model keeps its own row order. Edits and row requests end in the model, whose contentChanged
 * is passed on as the group box's own.
 */
#include "ComPropertyEditor.h"

#include "ComPropertyDelegate.h"
#include "ComPropertyModel.h"

#include <common/EditableTableView.h>

#include <QHBoxLayout>
#include <QSortFilterProxyModel>

ComPropertyEditor::ComPropertyEditor(QWidget* parent)
    : QGroupBox(tr("Properties"), parent),
      view_(new EditableTableView(this)),
      proxy_(new QSortFilterProxyModel(this)),
      model_(new ComPropertyModel(this))
{
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);
    // Offers a combo box for the Required and Type columns and text lines for the others.
    view_->setItemDelegate(new ComPropertyDelegate(this));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_);

    connect(model_, &ComPropertyModel::contentChanged, this, &ComPropertyEditor::contentChanged,
        Qt::UniqueConnection);
    // The view hands source indexes, so the sorted order never misleads the model.
    connect(view_, &EditableTableView::addItem, model_, &ComPropertyModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &ComPropertyModel::onRemoveItem, Qt::UniqueConnection);
}

QList<QSharedPointer<ComProperty>> ComPropertyEditor::getProperties() const
{
    // Comes in the model's order, however the table is sorted. The objects are the ones being
    // edited, so a caller that keeps them should copy them.
    return model_->getProperties();
}

ComPropertyModel* ComPropertyEditor::model() const
{
    return model_;
}

EditableTableView* ComPropertyEditor::view() const
{
    return view_;
}
