#pragma once

#include <common/AssistedLineEdit.h>
#include <common/VLNVEditor.h>

#include <QDialog>
#include <QPushButton>
#include <QStringList>

// What the tests of the dialogs that ask for the VLNV and folder of new system documents share.
namespace SystemDialogFixtures
{
// Fills the dialog's VLNV fields in order: vendor, library, name, version.
inline void fillVLNV(QDialog& dialog, const QStringList& parts)
{
    const QList<AssistedLineEdit*> fields = dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>();
    for (int i = 0; i < parts.size(); ++i)
    {
        fields.at(i)->setText(parts.at(i));
    }
}

inline QPushButton* okButton(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        if (button->text() == QLatin1String("&OK"))
        {
            return button;
        }
    }
    return nullptr;
}
}
