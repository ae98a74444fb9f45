/*
 * Stacks the three instantiation tables on one page and acts as a relay for them. A content change
 * in any table becomes the page's own contentChanged(), while each table's childAdded and
 * childRemoved are passed on as signals specific to its kind, so a listener can tell which table a
 * row index belongs to. The tables share one component and one validator, and are created as
 * children of the page, which owns them.
 */
#include "InstantiationsEditor.h"

#include "ComponentInstantiationsEditor.h"
#include "DesignConfigurationInstantiationsEditor.h"
#include "DesignInstantiationsEditor.h"

#include <QVBoxLayout>

InstantiationsEditor::InstantiationsEditor(QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, LibraryInterface* handler,
    QSharedPointer<InstantiationsValidator> validator, QWidget* parent) :
    ItemEditor(component, handler, parent),
    componentInstantiations_(new ComponentInstantiationsEditor(component, handler, parameterFinder, validator, this)),
    designConfigurationInstantiations_(new DesignConfigurationInstantiationsEditor(component, handler, validator,
        this)),
    designInstantiations_(new DesignInstantiationsEditor(component, handler, validator, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(componentInstantiations_);
    layout->addWidget(designConfigurationInstantiations_);
    layout->addWidget(designInstantiations_);

    const auto unique = Qt::UniqueConnection;
    // The casts give the three pointers one common type, without which the braced list of the
    // range-based for could not be deduced.
    for (ItemEditor* table : {static_cast<ItemEditor*>(componentInstantiations_),
             static_cast<ItemEditor*>(designConfigurationInstantiations_),
             static_cast<ItemEditor*>(designInstantiations_)})
    {
        connect(table, &ItemEditor::contentChanged, this, &InstantiationsEditor::contentChanged, unique);
    }
    connect(componentInstantiations_, &ItemEditor::childAdded, this, &InstantiationsEditor::componentInstanceAdded,
        unique);
    connect(componentInstantiations_, &ItemEditor::childRemoved, this,
        &InstantiationsEditor::componentInstanceRemoved, unique);
    connect(designConfigurationInstantiations_, &ItemEditor::childAdded, this,
        &InstantiationsEditor::designConfigurationInstanceAdded, unique);
    connect(designConfigurationInstantiations_, &ItemEditor::childRemoved, this,
        &InstantiationsEditor::designConfigurationInstanceRemoved, unique);
    // The index is the row in the design instantiation list itself, not in the sorted view,
    // because the source model emits it for its own rows.
    connect(designInstantiations_, &ItemEditor::childAdded, this, &InstantiationsEditor::designInstanceAdded, unique);
    connect(designInstantiations_, &ItemEditor::childRemoved, this, &InstantiationsEditor::designInstanceRemoved,
        unique);
    // Of the three tables, just the component instantiations have this signal passed on.
    connect(componentInstantiations_, &ItemEditor::decreaseReferences, this,
        &InstantiationsEditor::decreaseReferences, unique);
}

void InstantiationsEditor::refresh()
{
    // Refreshing the page means refreshing its tables; the page keeps no copy of their data.
    componentInstantiations_->refresh();
    designConfigurationInstantiations_->refresh();
    designInstantiations_->refresh();
}

ComponentInstantiationsEditor* InstantiationsEditor::componentInstantiations() const
{
    return componentInstantiations_;
}

DesignConfigurationInstantiationsEditor* InstantiationsEditor::designConfigurationInstantiations() const
{
    return designConfigurationInstantiations_;
}

DesignInstantiationsEditor* InstantiationsEditor::designInstantiations() const
{
    return designInstantiations_;
}

void InstantiationsEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/instantiations.html"));
}
