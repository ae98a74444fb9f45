/*
 * Keeps three check boxes and one stored option set in step. A click changes a single field of the
 * set, setOptions() replaces it whole, and both then send the complete set, so a receiver needs no
 * earlier state.
 */
#include "ImplementationGroup.h"

#include <QGridLayout>

ImplementationGroup::ImplementationGroup(QWidget* parent):
    QGroupBox(tr("Implementation"), parent),
    hwBox_(tr("HW"), this),
    swBox_(tr("SW"), this),
    systemBox_(tr("System"), this)
{
    // The boxes start from the defaults of options_, so the two agree before the first click.
    hwBox_.setChecked(options_.hw_);
    swBox_.setChecked(options_.sw_);
    systemBox_.setChecked(options_.system_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(&hwBox_, 0, 0);
    layout->addWidget(&swBox_, 0, 1);
    layout->addWidget(&systemBox_, 0, 2);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);

    // The clicked signal, unlike toggled, stays silent on setChecked(): when setOptions() turns on
    // two boxes, one optionsChanged goes out, not three.
    connect(&hwBox_, &QCheckBox::clicked, this, &ImplementationGroup::onHWChanged, Qt::UniqueConnection);
    connect(&swBox_, &QCheckBox::clicked, this, &ImplementationGroup::onSWChanged, Qt::UniqueConnection);
    connect(&systemBox_, &QCheckBox::clicked, this, &ImplementationGroup::onSystemChanged, Qt::UniqueConnection);
}

void ImplementationGroup::setOptions(const Utils::ImplementationOptions& options)
{
    hwBox_.setChecked(options.hw_);
    swBox_.setChecked(options.sw_);
    systemBox_.setChecked(options.system_);
    // Stored before the signal, so a later click alters one field of the new set.
    options_ = options;
    emit optionsChanged(options_);
}

Utils::ImplementationOptions ImplementationGroup::boxStates() const
{
    Utils::ImplementationOptions options;
    options.hw_ = hwBox_.isChecked();
    options.sw_ = swBox_.isChecked();
    options.system_ = systemBox_.isChecked();
    return options;
}

void ImplementationGroup::onHWChanged(bool checked)
{
    options_.hw_ = checked;
    emit optionsChanged(options_);
}

void ImplementationGroup::onSWChanged(bool checked)
{
    options_.sw_ = checked;
    emit optionsChanged(options_);
}

void ImplementationGroup::onSystemChanged(bool checked)
{
    options_.system_ = checked;
    emit optionsChanged(options_);
}
