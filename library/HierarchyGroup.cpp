/*
 * Keeps six check boxes and a stored option set in step and emits the whole set after each change.
 * Clicks come in through one slot per box, which alters a single field; setOptions replaces all
 * six at once.
 */
#include "HierarchyGroup.h"

#include <QGridLayout>

HierarchyGroup::HierarchyGroup(QWidget* parent):
    QGroupBox(tr("Product Hierarchy"), parent),
    flatBox_(tr("Flat"), this),
    productBox_(tr("Product"), this),
    boardBox_(tr("Board"), this),
    chipBox_(tr("Chip"), this),
    socBox_(tr("SoC"), this),
    ipBox_(tr("IP"), this)
{
    // The boxes take the defaults of options_ before any slot is connected, so construction emits
    // nothing.
    flatBox_.setChecked(options_.flat_);
    productBox_.setChecked(options_.product_);
    boardBox_.setChecked(options_.board_);
    chipBox_.setChecked(options_.chip_);
    socBox_.setChecked(options_.soc_);
    ipBox_.setChecked(options_.ip_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(&flatBox_, 0, 0);
    layout->addWidget(&productBox_, 0, 1);
    layout->addWidget(&boardBox_, 0, 2);
    layout->addWidget(&chipBox_, 1, 0);
    layout->addWidget(&socBox_, 1, 1);
    layout->addWidget(&ipBox_, 1, 2);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);

    // clicked is raised by the user's action and not by setChecked; with toggled instead,
    // setOptions would emit once more for each box it changes.
    connect(&flatBox_, &QCheckBox::clicked, this, &HierarchyGroup::onFlatChange, Qt::UniqueConnection);
    connect(&productBox_, &QCheckBox::clicked, this, &HierarchyGroup::onProductChange, Qt::UniqueConnection);
    connect(&boardBox_, &QCheckBox::clicked, this, &HierarchyGroup::onBoardChange, Qt::UniqueConnection);
    connect(&chipBox_, &QCheckBox::clicked, this, &HierarchyGroup::onChipChange, Qt::UniqueConnection);
    connect(&socBox_, &QCheckBox::clicked, this, &HierarchyGroup::onSocChange, Qt::UniqueConnection);
    connect(&ipBox_, &QCheckBox::clicked, this, &HierarchyGroup::onIpChange, Qt::UniqueConnection);
}

// The stored set is replaced before the signal, because a later click changes one field of it and
// sends the rest along. With a stale set, that click would bring back options the boxes no longer
// show.
void HierarchyGroup::setOptions(const Utils::HierarchyOptions& options)
{
    flatBox_.setChecked(options.flat_);
    productBox_.setChecked(options.product_);
    boardBox_.setChecked(options.board_);
    chipBox_.setChecked(options.chip_);
    socBox_.setChecked(options.soc_);
    ipBox_.setChecked(options.ip_);
    options_ = options;
    emit optionsChanged(options_);
}

// Builds a new set from the boxes and leaves options_ alone.
Utils::HierarchyOptions HierarchyGroup::boxStates() const
{
    Utils::HierarchyOptions options;
    options.flat_ = flatBox_.isChecked();
    options.product_ = productBox_.isChecked();
    options.board_ = boardBox_.isChecked();
    options.chip_ = chipBox_.isChecked();
    options.soc_ = socBox_.isChecked();
    options.ip_ = ipBox_.isChecked();
    return options;
}

void HierarchyGroup::onFlatChange(bool checked)
{
    // With all six on, clearing this box sends flat_ false and the other five true.
    options_.flat_ = checked;
    emit optionsChanged(options_);
}

void HierarchyGroup::onProductChange(bool checked)
{
    options_.product_ = checked;
    emit optionsChanged(options_);
}

void HierarchyGroup::onBoardChange(bool checked)
{
    options_.board_ = checked;
    emit optionsChanged(options_);
}

void HierarchyGroup::onChipChange(bool checked)
{
    options_.chip_ = checked;
    emit optionsChanged(options_);
}

void HierarchyGroup::onSocChange(bool checked)
{
    options_.soc_ = checked;
    emit optionsChanged(options_);
}

void HierarchyGroup::onIpChange(bool checked)
{
    options_.ip_ = checked;
    emit optionsChanged(options_);
}
