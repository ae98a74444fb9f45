/*
 * Lets the user edit the user name and see which settings file is in use; apply() stores the name
 * without a check of its own, so the refusal of an empty one rests on validate() being called
 * first.
 */
#include "GeneralSettingsPage.h"

#include <common/UserDialogs.h>
#include <common/Utils.h>

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

namespace
{
const QString USER_NAME_KEY = QStringLiteral("General/Username");
}

GeneralSettingsPage::GeneralSettingsPage(QSettings& settings, QWidget* parent)
    : SettingsPage(settings, parent),
      userNameEdit_(new QLineEdit(Utils::getUserName(settings), this))
{
    auto* fileLabel = new QLabel(settings.fileName(), this);
    // The path can be selected with the mouse, to be copied from the page.
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("User name:"), userNameEdit_);
    layout->addRow(tr("Settings file:"), fileLabel);
}

bool GeneralSettingsPage::validate()
{
    if (userNameEdit_->text().isEmpty())
    {
        UserDialogs::warning(this, QCoreApplication::applicationName(), tr("The user name must be set."));
        return false;
    }
    return true;
}

void GeneralSettingsPage::apply()
{
    settings().setValue(USER_NAME_KEY, userNameEdit_->text());
}
