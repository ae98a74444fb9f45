// A generator plug-in of the tests; name and version come from the build.
#include <pluginhost/IGeneratorPlugin.h>

#include <QObject>

class TestGenerator : public QObject, public IGeneratorPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0")
    Q_INTERFACES(IPlugin IGeneratorPlugin)

public:
    QString getName() const override { return QStringLiteral(PLUGIN_NAME); }
    QString getVersion() const override { return QStringLiteral(PLUGIN_VERSION); }
    QString getDescription() const override { return QStringLiteral("Generates nothing."); }
    QString getVendor() const override { return QStringLiteral("Corvena tests"); }
    QString getLicence() const override { return QStringLiteral("Test licence"); }
    QString getLicenceHolder() const override { return QStringLiteral("Everyone"); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<ExternalProgramRequirement> getProgramRequirements() override { return {}; }
    QIcon getIcon() const override { return QIcon(); }
    bool checkGeneratorSupport(QSharedPointer<Component const> component, QSharedPointer<Design const>,
        QSharedPointer<DesignConfiguration const>) const override
    {
        return !component.isNull();
    }
    void runGenerator(IPluginUtility*, QSharedPointer<Component>, QSharedPointer<Design>,
        QSharedPointer<DesignConfiguration>) override
    {
    }
};

#include "TestGenerator.moc"
