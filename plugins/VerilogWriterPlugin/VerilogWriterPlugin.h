#pragma once

#include "GeneratorSettings.h"

#include <pluginhost/IGeneratorPlugin.h>

#include <QObject>

// The Verilog generator as the program sees it: who it is, where it applies, and one run of
// the generation dialog per call.
class VerilogWriterPlugin : public QObject, public IGeneratorPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvena.plugins.verilogwriterplugin" FILE "VerilogWriterPlugin.json")
    Q_INTERFACES(IPlugin IGeneratorPlugin)

public:
    VerilogWriterPlugin() = default;
    ~VerilogWriterPlugin() override = default;

    QString getName() const override;
    QString getVersion() const override;
    QString getDescription() const override;
    QString getVendor() const override;
    QString getLicence() const override;
    QString getLicenceHolder() const override;
    QWidget* getSettingsWidget() override;
    PluginSettingsModel* getSettingsModel() override;
    QList<ExternalProgramRequirement> getProgramRequirements() override;

    QIcon getIcon() const override;
    bool checkGeneratorSupport(QSharedPointer<Component const> component, QSharedPointer<Design const> design,
                               QSharedPointer<DesignConfiguration const> designConfiguration) const override;
    void runGenerator(IPluginUtility* utility, QSharedPointer<Component> component, QSharedPointer<Design> design,
                      QSharedPointer<DesignConfiguration> designConfiguration) override;

private:
    // Outlives the runs, so the next run starts from the last written choice.
    GeneratorSettings settings;
};
