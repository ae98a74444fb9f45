/*
 * Builds one hidden radio button for each interface mode and reveals those the caller offers
 * through addMode(). A button's position in modeButtons_ is its mode value, and both addMode() and
 * getSelectedMode() rely on that. The caller therefore offers the modes first, runs the dialog,
 * and then reads the selection.
 */
#include "BusInterfaceDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

BusInterfaceDialog::BusInterfaceDialog(QWidget* parent) :
    QDialog(parent)
{
    setWindowTitle(tr("Define Bus Interface"));

    auto* modeGroup = new QGroupBox(tr("Select Interface Mode"), this);
    auto* modeLayout = new QGridLayout(modeGroup);
    for (int mode = General::MASTER; mode < General::INTERFACE_MODE_COUNT; ++mode)
    {
        QString text = General::interfaceMode2Str(General::InterfaceMode(mode));
        // Capitalises the first letter for display, which requires the mode's text to be
        // non-empty.
        text[0] = text.at(0).toUpper();
        auto* button = new QRadioButton(text, modeGroup);
        button->hide();
        // The mode value is the grid row, so offered buttons appear in mode order whatever order
        // they were offered in.
        modeLayout->addWidget(button, mode, 0);
        modeButtons_.append(button);
    }

    auto* okButton = new QPushButton(tr("&OK"), this);
    auto* cancelButton = new QPushButton(tr("&Cancel"), this);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttonLayout = new QHBoxLayout();
    buttonLayout->addStretch();
    buttonLayout->addWidget(okButton, 0, Qt::AlignRight);
    buttonLayout->addWidget(cancelButton, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeGroup);
    layout->addLayout(buttonLayout);
}

void BusInterfaceDialog::addMode(General::InterfaceMode mode)
{
    // Values outside the button list are ignored, since at() requires a valid index.
    if (mode < General::MASTER || mode >= General::INTERFACE_MODE_COUNT)
    {
        return;
    }
    QRadioButton* button = modeButtons_.at(mode);
    button->show();
    // The buttons share a parent and are exclusive by default, so checking this one unchecks the
    // one before.
    button->setChecked(true);
}

General::InterfaceMode BusInterfaceDialog::getSelectedMode() const
{
    for (int mode = 0; mode < modeButtons_.size(); ++mode)
    {
        if (modeButtons_.at(mode)->isChecked())
        {
            return General::InterfaceMode(mode);
        }
    }
    return General::MASTER;
}
