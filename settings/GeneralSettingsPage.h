#pragma once

#include "SettingsPage.h"

class QLineEdit;

// The user's name, written as the author of generated files, and where the settings file lies.
class GeneralSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit GeneralSettingsPage(QSettings& settings, QWidget* parent = nullptr);

    bool validate() override;
    void apply() override;

private:
    QLineEdit* userNameEdit_;
};
