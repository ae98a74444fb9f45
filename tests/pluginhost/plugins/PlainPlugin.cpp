// A plug-in of the tests of none of the three kinds: it answers the plug-in interface alone.
#include <pluginhost/IPlugin.h>

#include <QObject>

class PlainPlugin : public QObject, public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0" FILE "TestPlugin.json")
    Q_INTERFACES(IPlugin)

public:
    QString getName() const override { return QStringLiteral("Plain Plugin"); }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getDescription() const override { return QString(); }
    QString getVendor() const override { return QString(); }
    QString getLicence() const override { return QString(); }
    QString getLicenceHolder() const override { return QString(); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<ExternalProgramRequirement> getProgramRequirements() override { return {}; }
};

#include "PlainPlugin.moc"
