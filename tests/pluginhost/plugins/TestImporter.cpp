// An importer plug-in of the tests that also marks what it read and takes an expression parser,
// with a settings model that records what it loaded. Built with INCLUDE_IMPORTER, it is an
// importer of include files.
#include <pluginhost/ExpressionSupport.h>
#include <pluginhost/HighlightSource.h>
#include <pluginhost/IncludeImportPlugin.h>
#include <pluginhost/PluginSettingsModel.h>

#include <QObject>
#include <QSettings>

namespace
{
// Its settings do not validate while "Invalid" is stored true; saving stores "Saved".
class RecordingSettings : public PluginSettingsModel
{
public:
    void loadSettings(QSettings& settings) override
    {
        loadedFrom = settings.group();
        valid = !settings.value(QStringLiteral("Invalid")).toBool();
    }
    void saveSettings(QSettings& settings) override { settings.setValue(QStringLiteral("Saved"), true); }
    bool validateSettings() const override { return valid; }

    QString loadedFrom;
    bool valid = true;
};
}

#ifdef INCLUDE_IMPORTER
class TestImporter : public QObject, public IncludeImportPlugin, public HighlightSource, public ExpressionSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0" FILE "TestPlugin.json")
    Q_INTERFACES(IPlugin ImportPlugin IncludeImportPlugin HighlightSource ExpressionSupport)

public:
    QString getName() const override { return QStringLiteral("Test Include Importer"); }
#else
class TestImporter : public QObject, public ImportPlugin, public HighlightSource, public ExpressionSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0" FILE "TestPlugin.json")
    Q_INTERFACES(IPlugin ImportPlugin HighlightSource ExpressionSupport)

public:
    QString getName() const override { return QStringLiteral("Memory Map  Header Generator"); }
#endif
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getDescription() const override { return QStringLiteral("Imports nothing."); }
    QString getVendor() const override { return QStringLiteral("Corvena tests"); }
    QString getLicence() const override { return QString(); }
    QString getLicenceHolder() const override { return QString(); }
    QWidget* getSettingsWidget() override { return nullptr; }
    // The group the settings were loaded in travels back through the description of this
    // requirement, so that the test can see it.
    PluginSettingsModel* getSettingsModel() override { return &settings_; }
    QList<ExternalProgramRequirement> getProgramRequirements() override
    {
        return {{QStringLiteral("loaded"), settings_.loadedFrom, QString()}};
    }
    QStringList getSupportedFileTypes() const override { return {QStringLiteral("verilogSource")}; }
    QString getCompatibilityWarnings() const override { return QString(); }
    void import(const QString&, QSharedPointer<Component>) override {}
    void setHighlighter(Highlighter*) override {}
    void setExpressionParser(QSharedPointer<ExpressionParser>) override {}

private:
    RecordingSettings settings_;
};

#include "TestImporter.moc"
