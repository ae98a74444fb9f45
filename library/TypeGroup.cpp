/*
 * Keeps five check boxes and one stored option set in step and sends the whole set onward. A
 * user's click runs the slot of that box, which changes one field of options_ and emits
 * optionsChanged. setOptions works the other way, from a given set to the boxes and the store, and
 * emits once at the end. boxStates builds its answer from the boxes and leaves the store alone.
 */
#include "TypeGroup.h"

#include <QGridLayout>

// The boxes are members and also children of the group. They are destroyed before the QGroupBox
// base and leave its child list then, so Qt does not delete them a second time.
TypeGroup::TypeGroup(QWidget* parent):
    QGroupBox(tr("Item Type"), parent),
    componentBox_(tr("Component"), this),
    busBox_(tr("Bus"), this),
    catalogBox_(tr("Catalog"), this),
    apiComBox_(tr("API/COM"), this),
    advancedBox_(tr("Advanced"), this)
{
    componentBox_.setChecked(options_.components_);
    busBox_.setChecked(options_.buses_);
    catalogBox_.setChecked(options_.catalogs_);
    apiComBox_.setChecked(options_.apis_);
    advancedBox_.setChecked(options_.advanced_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(&busBox_, 0, 0);
    layout->addWidget(&catalogBox_, 0, 1);
    layout->addWidget(&componentBox_, 0, 2);
    layout->addWidget(&apiComBox_, 1, 0);
    layout->addWidget(&advancedBox_, 1, 1);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);

    // The slots listen to clicked, which setChecked does not emit, so setting boxes from code runs
    // none of them.
    connect(&componentBox_, &QCheckBox::clicked, this, &TypeGroup::onComponentChange, Qt::UniqueConnection);
    connect(&busBox_, &QCheckBox::clicked, this, &TypeGroup::onBusChange, Qt::UniqueConnection);
    connect(&catalogBox_, &QCheckBox::clicked, this, &TypeGroup::onCatalogChange, Qt::UniqueConnection);
    connect(&apiComBox_, &QCheckBox::clicked, this, &TypeGroup::onApiComChange, Qt::UniqueConnection);
    connect(&advancedBox_, &QCheckBox::clicked, this, &TypeGroup::onAdvancedChange, Qt::UniqueConnection);
}

void TypeGroup::setOptions(const Utils::TypeOptions& options)
{
    componentBox_.setChecked(options.components_);
    busBox_.setChecked(options.buses_);
    catalogBox_.setChecked(options.catalogs_);
    apiComBox_.setChecked(options.apis_);
    advancedBox_.setChecked(options.advanced_);
    // The store is replaced before the signal goes out, and one call sends one signal however many
    // boxes changed.
    options_ = options;
    emit optionsChanged(options_);
}

Utils::TypeOptions TypeGroup::boxStates() const
{
    Utils::TypeOptions options;
    options.components_ = componentBox_.isChecked();
    options.buses_ = busBox_.isChecked();
    options.catalogs_ = catalogBox_.isChecked();
    options.apis_ = apiComBox_.isChecked();
    options.advanced_ = advancedBox_.isChecked();
    return options;
}

void TypeGroup::onComponentChange(bool checked)
{
    options_.components_ = checked;
    emit optionsChanged(options_);
}

void TypeGroup::onBusChange(bool checked)
{
    options_.buses_ = checked;
    emit optionsChanged(options_);
}

void TypeGroup::onCatalogChange(bool checked)
{
    options_.catalogs_ = checked;
    emit optionsChanged(options_);
}

void TypeGroup::onApiComChange(bool checked)
{
    options_.apis_ = checked;
    emit optionsChanged(options_);
}

void TypeGroup::onAdvancedChange(bool checked)
{
    options_.advanced_ = checked;
    emit optionsChanged(options_);
}
