/*
 * Builds a dialog's button row and ties both buttons straight to the dialog's slots. OK starts
 * disabled, so the caller has to enable it before the dialog can be accepted with it.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace DialogButtons
{
QDialogButtonBox* createOkCancel(QDialog* dialog, QPushButton* okButton)
{
    okButton->setEnabled(false);
    QObject::connect(okButton, &QPushButton::released, dialog, &QDialog::accept);
    auto* cancelButton = new QPushButton(QDialog::tr("&Cancel"), dialog);
    QObject::connect(cancelButton, &QPushButton::released, dialog, &QDialog::reject);
    auto* buttons = new QDialogButtonBox(Qt::Horizontal, dialog);
    // QDialogButtonBox emits neither accepted() nor rejected() for the action role, which is why
    // the buttons are connected directly.
    buttons->addButton(okButton, QDialogButtonBox::ActionRole);
    buttons->addButton(cancelButton, QDialogButtonBox::ActionRole);
    return buttons;
}
}
