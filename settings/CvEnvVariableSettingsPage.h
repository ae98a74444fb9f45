#pragma once

#include "SettingsPage.h"

#include <QList>

class CvEnvVarModel;
class IPlugin;

// The user's named variables, such as the places of external programs, with those that the
// plug-ins ask for listed even before they have a value.
class CvEnvVariableSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    CvEnvVariableSettingsPage(QSettings& settings, const QList<IPlugin*>& plugins, QWidget* parent = nullptr);

    bool prevalidate() const override;
    bool validate() override;
    void apply() override;

private:
    CvEnvVarModel* model_;
};
