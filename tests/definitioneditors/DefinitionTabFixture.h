#pragma once

// What the tests of the API and COM definition tabs share: the answer to their save-as dialog
// and the file a save-as writes.

#include "support/ScriptedUserDialogs.h"

#include <common/AssistedLineEdit.h>
#include <common/VLNVEditor.h>
#include <docmodel/common/VLNV.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace DefinitionTabFixture
{
// Answers the next save-as dialog with a new version, or cancels it for an empty one.
inline void answerSaveAs(const QString& version)
{
    ScriptedUserDialogs::current().answerDialog([version](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save As"));
        if (version.isEmpty())
        {
            dialog.reject();
            return;
        }
        dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>().at(3)->setText(version);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
        {
            if (button->text() == QStringLiteral("&OK"))
            {
                QVERIFY(button->isEnabled());
                button->click();
            }
        }
    });
}

// Where the dialog's proposed folder puts the document of that VLNV.
inline QString savedAsPath(const QString& libraryPath, const VLNV& vlnv)
{
    return QStringLiteral("%1/%2/%3/%4/%5/%4.%5.xml")
        .arg(libraryPath, vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion());
}
}
