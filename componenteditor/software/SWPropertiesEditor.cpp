/*
 * Shows a component's software properties in a sortable table and writes each change back to the
 * component. Loading goes from the component into the model, and saving goes from the model
 * through onPropertyChange() to the component, followed by contentChanged().
 */
#include "SWPropertiesEditor.h"

#include <common/EditableTableView.h>
#include <componenteditor/other/SummaryPageFrame.h>
#include <definitioneditors/ComPropertyDelegate.h>
#include <definitioneditors/ComPropertyModel.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QSortFilterProxyModel>

SWPropertiesEditor::SWPropertiesEditor(QSharedPointer<Component> component, LibraryInterface* handler) :
    ItemEditor(component, handler),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new ComPropertyModel(this))
{
    proxy_->setSourceModel(model_);
    // Upper and lower case sort together, so "alpha" comes before "Beta".
    proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);
    view_->setModel(proxy_);
    SummaryPageFrame::setCsvFile(view_, handler, component, QStringLiteral("swPropertiesListing.csv"));
    view_->setItemsDraggable(false);
    view_->setSortingEnabled(true);
    view_->setItemDelegate(new ComPropertyDelegate(this));
    SummaryPageFrame::arrange(this, tr("Software properties"), view_);

    // The first load comes before the connections, so it cannot trigger onPropertyChange() and
    // write the properties straight back as if they had been edited.
    refresh();

    connect(model_, &ComPropertyModel::contentChanged, this, &SWPropertiesEditor::onPropertyChange,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &ComPropertyModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &ComPropertyModel::onRemoveItem, Qt::UniqueConnection);
}

void SWPropertiesEditor::refresh()
{
    model_->setProperties(component()->getSWProperties());
}

void SWPropertiesEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/swproperties.html"));
}

void SWPropertiesEditor::onPropertyChange()
{
    QList<QSharedPointer<ComProperty>> copies;
    for (const QSharedPointer<ComProperty>& property : model_->getProperties())
    {
        // This copy-constructs a new object; appending the pointer itself would let later table
        // edits reach the component's property directly. The whole list is rebuilt even when a
        // single cell changed.
        copies.append(QSharedPointer<ComProperty>::create(*property));
    }
    component()->setSWProperties(copies);
    emit contentChanged();
}
