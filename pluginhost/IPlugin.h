#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtPlugin>

class PluginSettingsModel;
class QWidget;

// What every plug-in answers: who it is, its settings and the programs it needs. The interface
// classes keep default visibility so that the run-time casts between them work across the
// program and the plug-in modules.
class Q_DECL_EXPORT IPlugin
{
public:
    // An external program the plug-in needs, configured by name.
    struct ExternalProgramRequirement
    {
        QString name;
        QString description;
        QString filters;
    };

    virtual ~IPlugin() = default;

    virtual QString getName() const = 0;
    virtual QString getVersion() const = 0;
    virtual QString getDescription() const = 0;
    virtual QString getVendor() const = 0;
    virtual QString getLicence() const = 0;
    virtual QString getLicenceHolder() const = 0;
    virtual QWidget* getSettingsWidget() = 0;
    virtual PluginSettingsModel* getSettingsModel() = 0;
    virtual QList<ExternalProgramRequirement> getProgramRequirements() = 0;
};

Q_DECLARE_INTERFACE(IPlugin, "com.xal.Corvena.IPlugin/1.0")
// The settings page's plug-in items carry their plug-in in their data.
Q_DECLARE_METATYPE(IPlugin*)
