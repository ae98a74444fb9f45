// A source analyzer plug-in of the tests.
#include <pluginhost/ISourceAnalyzerPlugin.h>

#include <QObject>

class TestAnalyzer : public QObject, public ISourceAnalyzerPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0" FILE "TestPlugin.json")
    Q_INTERFACES(IPlugin ISourceAnalyzerPlugin)

public:
    QString getName() const override { return QStringLiteral("Test Analyzer"); }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getDescription() const override { return QString(); }
    QString getVendor() const override { return QString(); }
    QString getLicence() const override { return QString(); }
    QString getLicenceHolder() const override { return QString(); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<ExternalProgramRequirement> getProgramRequirements() override { return {}; }
    QStringList getSupportedFileTypes() const override { return {QStringLiteral("cSource")}; }
    QString calculateHash(const QString&) override { return QString(); }
    void beginAnalysis(Component const*, const QString&) override {}
    void endAnalysis(Component const*, const QString&) override {}
    QList<FileDependencyDesc> getFileDependencies(Component const*, const QString&, const QString&) override
    {
        return {};
    }
};

#include "TestAnalyzer.moc"
