/*
 * Joins a sortable table, its delegate and its model into one group box. The allowed properties go
 * to both the delegate, which offers names, and the model, which adds required rows and colours
 * the cells. The values themselves live in the model alone, so reading, loading and locking are
 * simply forwarded to it.
 */
#include "PropertyValueEditor.h"

#include "PropertyValueDelegate.h"
#include "PropertyValueModel.h"

#include <common/EditableTableView.h>

#include <QHBoxLayout>
#include <QSortFilterProxyModel>

PropertyValueEditor::PropertyValueEditor(QWidget* parent) :
    QGroupBox(tr("Property values"), parent),
    view_(new EditableTableView(this)),
    delegate_(new PropertyValueDelegate(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new PropertyValueModel(this))
{
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    view_->setItemDelegate(delegate_);
    // Sorting happens in the proxy, so a row's place in the view can differ from its place in the
    // model.
    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);

    connect(model_, &PropertyValueModel::contentChanged, this, &PropertyValueEditor::contentChanged,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &PropertyValueModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &PropertyValueModel::onRemoveItem, Qt::UniqueConnection);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_);
}

void PropertyValueEditor::setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties)
{
    delegate_->setAllowedProperties(properties);
    // Required rows added here do not raise contentChanged(); a caller that needs their defaults
    // reads them with getPropertyValues().
    model_->setAllowedProperties(properties);
}

QMap<QString, QString> PropertyValueEditor::getPropertyValues() const
{
    return model_->getPropertyValues();
}

void PropertyValueEditor::setLocked(bool locked)
{
    model_->setLocked(locked);
}

void PropertyValueEditor::setData(const QMap<QString, QString>& propertyValues)
{
    model_->setPropertyValues(propertyValues);
}
