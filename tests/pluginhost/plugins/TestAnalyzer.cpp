// A source analyzer plug-in of the tests.
#include "QuietPlugin.h"

#include <pluginhost/ISourceAnalyzerPlugin.h>

#include <QObject>

// Names one file type, cSource, and answers the rest with empty strings, empty lists or calls that
// do nothing. A test can therefore load it and cast it to its interfaces without source being
// read, and what QuietPlugin answers does not need repeating here.
class TestAnalyzer : public QObject, public QuietPlugin<ISourceAnalyzerPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.xal.Corvena.IPlugin/1.0" FILE "TestPlugin.json")
    Q_INTERFACES(IPlugin ISourceAnalyzerPlugin)

public:
    QString getName() const override { return QStringLiteral("Test Analyzer"); }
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
