#include "SettingsPage.h"

SettingsPage::SettingsPage(QSettings& settings, QWidget* parent) : PropertyPageView(parent), settings_(settings)
{
}

bool SettingsPage::onPageChange()
{
    return validate();
}

QSettings& SettingsPage::settings() const
{
    return settings_;
}
