/*
 * Keeps three check boxes and a stored option set in step and emits the whole set after a change.
 * A click alters one field of the stored set, while setOptions replaces boxes and set together.
 */
#include "FirmnessGroup.h"

#include <QGridLayout>

FirmnessGroup::FirmnessGroup(QWidget* parent):
    QGroupBox(tr("Firmness"), parent),
    templateBox_(tr("Template"), this),
    mutableBox_(tr("Mutable"), this),
    fixedBox_(tr("Fixed"), this)
{
    // Set before the connections are made, from the defaults of options_, so boxes and stored set
    // agree from the start.
    templateBox_.setChecked(options_.templates_);
    mutableBox_.setChecked(options_.mutable_);
    fixedBox_.setChecked(options_.fixed_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(&templateBox_, 0, 0);
    layout->addWidget(&mutableBox_, 0, 1);
    layout->addWidget(&fixedBox_, 0, 2);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);

    connect(&templateBox_, &QCheckBox::clicked, this, &FirmnessGroup::onTemplateChanged, Qt::UniqueConnection);
    connect(&mutableBox_, &QCheckBox::clicked, this, &FirmnessGroup::onMutableChanged, Qt::UniqueConnection);
    connect(&fixedBox_, &QCheckBox::clicked, this, &FirmnessGroup::onConfigurationChanged, Qt::UniqueConnection);
}

// setChecked does not raise clicked, so the slots below stay silent and the set goes out once,
// when options_ already holds it.
void FirmnessGroup::setOptions(const Utils::FirmnessOptions& options)
{
    templateBox_.setChecked(options.templates_);
    mutableBox_.setChecked(options.mutable_);
    fixedBox_.setChecked(options.fixed_);
    options_ = options;
    emit optionsChanged(options_);
}

Utils::FirmnessOptions FirmnessGroup::boxStates() const
{
    Utils::FirmnessOptions options;
    options.templates_ = templateBox_.isChecked();
    options.mutable_ = mutableBox_.isChecked();
    options.fixed_ = fixedBox_.isChecked();
    return options;
}

void FirmnessGroup::onTemplateChanged(bool checked)
{
    // The other two fields keep their last values, so receivers can take the set as a whole.
    options_.templates_ = checked;
    emit optionsChanged(options_);
}

void FirmnessGroup::onMutableChanged(bool checked)
{
    options_.mutable_ = checked;
    emit optionsChanged(options_);
}

void FirmnessGroup::onConfigurationChanged(bool checked)
{
    options_.fixed_ = checked;
    emit optionsChanged(options_);
}
