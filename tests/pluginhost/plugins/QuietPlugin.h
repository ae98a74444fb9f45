#pragma once

#include <pluginhost/IPlugin.h>

// The answers of a test plug-in that says nothing beyond its name: version 1.0, no texts, no
// widget or settings, and no program it needs.
template <typename Interface>
class QuietPlugin : public Interface
{
public:
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getDescription() const override { return QString(); }
    QString getVendor() const override { return QString(); }
    QString getLicence() const override { return QString(); }
    QString getLicenceHolder() const override { return QString(); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<IPlugin::ExternalProgramRequirement> getProgramRequirements() override { return {}; }
};
