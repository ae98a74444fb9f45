#pragma once

#include <common/PropertyPageView.h>

class QSettings;

// A page of the settings dialog: it reads the dialog's settings when built and writes them only
// in apply; a page whose content does not validate cannot be left.
class SettingsPage : public PropertyPageView
{
    Q_OBJECT

public:
    explicit SettingsPage(QSettings& settings, QWidget* parent = nullptr);

    bool onPageChange() override;

protected:
    QSettings& settings() const;

private:
    QSettings& settings_;
};
