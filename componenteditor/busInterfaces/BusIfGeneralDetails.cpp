/*
 * Shows the general settings of a bus interface and writes each edit straight into it. The widgets
 * are created empty of stored values, so refresh() has to be called to display them; it blocks
 * their signals to keep the display from being stored again. Changes to the size, the two lists
 * and the check box end in contentChanged(), whereas a new mode is only passed on as
 * modeSelected() and left to the receiver to report.
 */
#include "BusIfGeneralDetails.h"

#include <common/InterfaceModeSelector.h>
#include <docmodel/component/BusInterface.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

BusIfGeneralDetails::BusIfGeneralDetails(QSharedPointer<BusInterface> busif, QWidget* parent) :
    QGroupBox(tr("General"), parent),
    busif_(busif),
    modeSelector_(new InterfaceModeSelector(this, busif, true)),
    addressableUnitEditor_(new QLineEdit(this)),
    endiannessSelector_(new QComboBox(this)),
    bitSteeringSelector_(new QComboBox(this)),
    connectionRequired_(new QCheckBox(this))
{
    // The blank last item stands for an unspecified value. refresh() uses the stored enum values
    // as indexes into these two lists, so the item order must agree with the enums.
    endiannessSelector_->addItems({QStringLiteral("little"), QStringLiteral("big"), QString()});
    bitSteeringSelector_->addItems({QStringLiteral("on"), QStringLiteral("off"), QString()});

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Interface mode:"), modeSelector_);
    layout->addRow(tr("Addressable unit size:"), addressableUnitEditor_);
    layout->addRow(tr("Endianness:"), endiannessSelector_);
    layout->addRow(tr("Bit steering:"), bitSteeringSelector_);
    layout->addRow(tr("Connection required:"), connectionRequired_);

    connect(modeSelector_, &InterfaceModeSelector::modeSelected, this, &BusIfGeneralDetails::modeSelected,
        Qt::UniqueConnection);
    // Slots run in the order they were connected, so receivers of the forwarded signal have run
    // before the colour is worked out. The colour is taken from the mode held by busif_, not from
    // the signal's argument.
    connect(modeSelector_, &InterfaceModeSelector::modeSelected, this, &BusIfGeneralDetails::changeBitSteeringColour,
        Qt::UniqueConnection);
    // editingFinished comes on Return or loss of focus, not on each keystroke, so a half-typed
    // size is not stored.
    connect(addressableUnitEditor_, &QLineEdit::editingFinished, this,
        &BusIfGeneralDetails::onAddressableUnitChanged, Qt::UniqueConnection);
    connect(endiannessSelector_, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &BusIfGeneralDetails::onEndiannessChanged, Qt::UniqueConnection);
    connect(bitSteeringSelector_, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &BusIfGeneralDetails::onBitSteeringChanged, Qt::UniqueConnection);
    connect(connectionRequired_, &QCheckBox::stateChanged, this, &BusIfGeneralDetails::onConnectionRequiredChanged,
        Qt::UniqueConnection);
}

bool BusIfGeneralDetails::isValid() const
{
    // An index of -1 means that no mode is selected; the other fields do not affect validity.
    return modeSelector_->currentIndex() >= 0;
}

void BusIfGeneralDetails::refresh()
{
    // Every field is set silently: showing the stored values is no edit.
    modeSelector_->setMode(busif_->getInterfaceMode());
    {
        // Each blocker lasts until the closing brace of its block, after which user edits are
        // reported again.
        const QSignalBlocker blocker(connectionRequired_);
        // The stored value is text, and anything but "true", an empty value included, shows as
        // unchecked.
        connectionRequired_->setChecked(busif_->getConnectionRequired() == QLatin1String("true"));
    }
    {
        const QSignalBlocker blocker(addressableUnitEditor_);
        addressableUnitEditor_->setText(busif_->getBitsInLau());
    }
    {
        const QSignalBlocker blocker(endiannessSelector_);
        endiannessSelector_->setCurrentIndex(busif_->getEndianness());
    }
    {
        const QSignalBlocker blocker(bitSteeringSelector_);
        bitSteeringSelector_->setCurrentIndex(busif_->getBitSteering());
    }
    // With its signals blocked the selector does not reach onBitSteeringChanged(), which would
    // otherwise set the colour, so this is done by hand.
    changeBitSteeringColour();
}

// Leaving the field with nothing typed is no edit.
void BusIfGeneralDetails::onAddressableUnitChanged()
{
    if (addressableUnitEditor_->text() == busif_->getBitsInLau())
    {
        return;
    }
    busif_->setBitsInLau(addressableUnitEditor_->text());
    emit contentChanged();
}

void BusIfGeneralDetails::onEndiannessChanged()
{
    // The choice is read by its text here, so the blank item, matching neither name, leaves the
    // unspecified value in place.
    const QString text = endiannessSelector_->currentText();
    BusInterface::Endianness endianness = BusInterface::ENDIANNESS_UNSPECIFIED;
    if (text == QLatin1String("little"))
    {
        endianness = BusInterface::LITTLE;
    }
    else if (text == QLatin1String("big"))
    {
        endianness = BusInterface::BIG;
    }
    busif_->setEndianness(endianness);
    emit contentChanged();
}

void BusIfGeneralDetails::onBitSteeringChanged()
{
    changeBitSteeringColour();
    const QString text = bitSteeringSelector_->currentText();
    BusInterface::BitSteering bitSteering = BusInterface::BITSTEERING_UNSPECIFIED;
    if (text == QLatin1String("on"))
    {
        bitSteering = BusInterface::BITSTEERING_ON;
    }
    else if (text == QLatin1String("off"))
    {
        bitSteering = BusInterface::BITSTEERING_OFF;
    }
    busif_->setBitSteering(bitSteering);
    emit contentChanged();
}

void BusIfGeneralDetails::onConnectionRequiredChanged()
{
    busif_->setConnectionRequired(connectionRequired_->isChecked());
    emit contentChanged();
}

void BusIfGeneralDetails::changeBitSteeringColour()
{
    const General::InterfaceMode mode = busif_->getInterfaceMode();
    // A bit steering value is marked red in these three modes. In MIRROREDMASTER, "on" turns red
    // while the blank item stays black; in the remaining modes the text is black whatever is
    // chosen.
    const bool notForMode =
        mode == General::SYSTEM || mode == General::MIRROREDMASTER || mode == General::MIRROREDSYSTEM;
    QPalette palette = bitSteeringSelector_->palette();
    palette.setColor(QPalette::Text,
        notForMode && !bitSteeringSelector_->currentText().isEmpty() ? QColor(Qt::red) : QColor(Qt::black));
    bitSteeringSelector_->setPalette(palette);
}
