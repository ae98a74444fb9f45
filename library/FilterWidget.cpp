/*
 * Stacks the four option groups in one widget and passes their reports on. Options set here run
 * through the groups, whose signals leave again as this widget's own; options read here come from
 * the groups' boxes.
 */
#include "FilterWidget.h"

#include <QVBoxLayout>

FilterWidget::FilterWidget(QWidget* parent):
    QWidget(parent),
    firmness_(this),
    implementation_(this),
    type_(this),
    hierarchy_(this)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&type_);
    layout->addWidget(&implementation_);
    layout->addWidget(&hierarchy_);
    layout->addWidget(&firmness_);
    layout->addStretch();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    connect(&firmness_, &FirmnessGroup::optionsChanged, this, &FilterWidget::firmnessChanged, Qt::UniqueConnection);
    connect(&implementation_, &ImplementationGroup::optionsChanged, this, &FilterWidget::implementationChanged,
        Qt::UniqueConnection);
    connect(&type_, &TypeGroup::optionsChanged, this, &FilterWidget::typeChanged, Qt::UniqueConnection);
    connect(&hierarchy_, &HierarchyGroup::optionsChanged, this, &FilterWidget::hierarchyChanged,
        Qt::UniqueConnection);
}

// Each group reports before the next one is set: a slot on typeChanged that calls getFilters gets
// the new type options together with the old implementation, hierarchy and firmness options.
void FilterWidget::setFilters(const Utils::FilterOptions& options)
{
    type_.setOptions(options.type);
    implementation_.setOptions(options.implementation);
    hierarchy_.setOptions(options.hierarchy);
    firmness_.setOptions(options.firmness);
}

Utils::FilterOptions FilterWidget::getFilters() const
{
    Utils::FilterOptions options;
    options.type = type_.boxStates();
    options.implementation = implementation_.boxStates();
    options.hierarchy = hierarchy_.boxStates();
    options.firmness = firmness_.boxStates();
    return options;
}
