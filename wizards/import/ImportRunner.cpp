#include "ImportRunner.h"

#include "ImportHighlighter.h"

#include <docmodel/common/General.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/NullParser.h>
#include <pluginhost/ExpressionSupport.h>
#include <pluginhost/HighlightSource.h>
#include <pluginhost/ISourceAnalyzerPlugin.h>
#include <pluginhost/IncludeImportPlugin.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextStream>

namespace
{
// The wait cursor for as long as the run lasts, whichever way it ends.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool supportsAny(const QStringList& supported, const QStringList& types)
{
    for (const QString& type : types)
    {
        if (supported.contains(type, Qt::CaseSensitive))
        {
            return true;
        }
    }
    return false;
}

// The whole file with LF line ends; false when it is missing or unreadable.
bool readSource(const QString& fileName, QString& text)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return false;
    }
    QTextStream stream(&file);
    text = stream.readAll();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return true;
}
}

ImportRunner::ImportRunner(QSharedPointer<ComponentParameterFinder> parameterFinder, QTabWidget* displayTabs,
    QObject* parent)
    : QObject(parent),
      expressionParser_(new NullParser()),
      parameterFinder_(parameterFinder),
      displayTabs_(displayTabs)
{
}

void ImportRunner::setExpressionParser(QSharedPointer<ExpressionParser> parser)
{
    expressionParser_ = parser;
}

void ImportRunner::loadPlugins(const PluginManager& pluginManager)
{
    for (IPlugin* plugin : pluginManager.getActivePlugins())
    {
        if (auto* importer = dynamic_cast<ImportPlugin*>(plugin))
        {
            importPlugins_.append(importer);
            if (auto* expressions = dynamic_cast<ExpressionSupport*>(plugin))
            {
                expressions->setExpressionParser(expressionParser_);
            }
        }
        if (auto* analyzer = dynamic_cast<ISourceAnalyzerPlugin*>(plugin))
        {
            sourceAnalyzers_.append(analyzer);
        }
    }
}

QStringList ImportRunner::getImportFileTypes() const
{
    QStringList types;
    for (const ImportPlugin* importer : importPlugins_)
    {
        for (const QString& type : importer->getSupportedFileTypes())
        {
            if (!types.contains(type))
            {
                types.append(type);
            }
        }
    }
    return types;
}

QSharedPointer<Component> ImportRunner::run(const QString& importFile, const QString& componentXmlPath,
    QSharedPointer<Component> component)
{
    WaitCursor waitCursor;
    clearDisplays();
    if (component.isNull())
    {
        return component;
    }

    auto copy = QSharedPointer<Component>::create(*component);
    if (parameterFinder_)
    {
        parameterFinder_->setComponent(copy);
    }
    if (importFile.isEmpty())
    {
        return copy;
    }

    importDependencies(importFile, componentXmlPath, copy);
    const QStringList types = fileTypesOf(importFile, *copy);
    const QList<ImportPlugin*> importers = importersFor(types);
    runPlugins(importFile, componentXmlPath, importers, copy,
        importers.isEmpty() ? noImporterNotice(importFile, types) : QString());
    return copy;
}

void ImportRunner::importDependencies(const QString& importFile, const QString& componentXmlPath,
    QSharedPointer<Component> component)
{
    const QString componentPath = QFileInfo(componentXmlPath).absolutePath() + QLatin1Char('/');
    const QStringList types = fileTypesOf(importFile, *component);
    const QString absoluteImportFile = General::getAbsolutePath(componentXmlPath, importFile);

    QList<FileDependencyDesc> dependencies;
    for (ISourceAnalyzerPlugin* analyzer : analyzersFor(types))
    {
        analyzer->beginAnalysis(component.data(), componentPath);
        dependencies.append(analyzer->getFileDependencies(component.data(), componentPath, absoluteImportFile));
        analyzer->endAnalysis(component.data(), componentPath);
    }

    const QList<ImportPlugin*> includers = includersFor(types);
    const QString base = QFileInfo(absoluteImportFile).absolutePath() + QLatin1Char('/');
    for (const FileDependencyDesc& dependency : dependencies)
    {
        runPlugins(dependency.filename, base, includers, component);
    }
}

void ImportRunner::runPlugins(const QString& path, const QString& basePath, const QList<ImportPlugin*>& plugins,
    QSharedPointer<Component> component, const QString& noImporter)
{
    if (path.isEmpty())
    {
        return;
    }

    QPlainTextEdit* display = createDisplay(path);
    QString text;
    const bool readable = readSource(General::getAbsolutePath(basePath, path), text);
    if (!readable)
    {
        text = tr("<File %1 not found in the file sets.>").arg(path);
    }
    display->setPlainText(text);

    ImportHighlighter highlighter(display);
    highlighter.applyFontColor(text, Qt::gray);

    QString notice;
    if (readable)
    {
        QStringList warnings;
        for (ImportPlugin* plugin : plugins)
        {
            warnings.append(plugin->getCompatibilityWarnings());
            auto* highlightSource = dynamic_cast<HighlightSource*>(plugin);
            if (highlightSource)
            {
                highlightSource->setHighlighter(&highlighter);
            }
            plugin->import(text, component);
            if (highlightSource)
            {
                highlightSource->setHighlighter(nullptr);
            }
        }
        warnings.removeAll(QString());
        notice = plugins.isEmpty() ? noImporter : warnings.join(QLatin1Char('\n'));
    }
    else
    {
        // Importing the placeholder would turn every port phantom and drop the model
        // parameters, so nothing is imported and the user is told why.
        notice = text;
    }
    emit noticeMessage(notice);

    displayTabs_->setCurrentWidget(display);
    scrollToFirstChange(display);
}

QString ImportRunner::noImporterNotice(const QString& path, const QStringList& types)
{
    const QString fileName = QFileInfo(path).fileName();
    if (types.isEmpty())
    {
        return tr("Nothing was imported from %1: it has no file type in the file sets, so no installed importer "
                  "reads it.").arg(fileName);
    }
    return tr("Nothing was imported from %1: no installed importer reads files of type %2.")
        .arg(fileName, types.join(QStringLiteral(", ")));
}

QStringList ImportRunner::fileTypesOf(const QString& path, const Component& component) const
{
    QStringList types;
    for (const QSharedPointer<FileSet>& fileSet : *component.getFileSets())
    {
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            const QString& name = file->name();
            const bool matches = name == path ||
                (name.endsWith(path) && name.length() > path.length() &&
                    (name.at(name.length() - path.length() - 1) == QLatin1Char('/') ||
                        name.at(name.length() - path.length() - 1) == QLatin1Char('\\')));
            if (!matches)
            {
                continue;
            }
            for (const QString& type : *file->getFileTypes())
            {
                if (!types.contains(type))
                {
                    types.append(type);
                }
            }
        }
    }
    return types;
}

QList<ImportPlugin*> ImportRunner::importersFor(const QStringList& types) const
{
    QList<ImportPlugin*> result;
    for (ImportPlugin* importer : importPlugins_)
    {
        if (supportsAny(importer->getSupportedFileTypes(), types) && !result.contains(importer))
        {
            result.prepend(importer);
        }
    }
    return result;
}

QList<ISourceAnalyzerPlugin*> ImportRunner::analyzersFor(const QStringList& types) const
{
    QList<ISourceAnalyzerPlugin*> result;
    for (ISourceAnalyzerPlugin* analyzer : sourceAnalyzers_)
    {
        if (supportsAny(analyzer->getSupportedFileTypes(), types) && !result.contains(analyzer))
        {
            result.append(analyzer);
        }
    }
    return result;
}

QList<ImportPlugin*> ImportRunner::includersFor(const QStringList& types) const
{
    QList<ImportPlugin*> result;
    for (ImportPlugin* importer : importersFor(types))
    {
        if (dynamic_cast<IncludeImportPlugin*>(importer))
        {
            result.append(importer);
        }
    }
    return result;
}

QPlainTextEdit* ImportRunner::createDisplay(const QString& path)
{
    auto* display = new QPlainTextEdit(displayTabs_);
    display->setReadOnly(true);
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(9);
    display->setFont(font);
    display->setTabStopDistance(4 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    display->setCursorWidth(0);
    displayTabs_->insertTab(0, display, QFileInfo(path).fileName());
    return display;
}

void ImportRunner::clearDisplays()
{
    while (displayTabs_->count() > 0)
    {
        delete displayTabs_->widget(0);
    }
}

void ImportRunner::scrollToFirstChange(QPlainTextEdit* display)
{
    QTextCursor cursor(display->document());
    cursor.movePosition(QTextCursor::Start);
    const QTextCharFormat startFormat = cursor.charFormat();
    while (cursor.charFormat() == startFormat && cursor.movePosition(QTextCursor::NextBlock))
    {
    }
    if (!cursor.atEnd())
    {
        display->verticalScrollBar()->setValue(cursor.block().firstLineNumber());
    }
}
