#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class Component;
class ComponentParameterFinder;
class ExpressionParser;
class ISourceAnalyzerPlugin;
class ImportPlugin;
class PluginManager;
class QPlainTextEdit;
class QTabWidget;

// Imports a top-level source file, and before it the files it depends on, into a fresh copy of
// a component through the active import plug-ins, showing each file in a display of its own.
class ImportRunner : public QObject
{
    Q_OBJECT

public:
    ImportRunner(QSharedPointer<ComponentParameterFinder> parameterFinder, QTabWidget* displayTabs,
        QObject* parent = nullptr);

    // Plug-ins get the parser set when loadPlugins runs.
    void setExpressionParser(QSharedPointer<ExpressionParser> parser);

    // Appends the active importers and source analyzers, in load order.
    void loadPlugins(const PluginManager& pluginManager);

    // Each type once, in plug-in order.
    QStringList getImportFileTypes() const;

    // The import file is written as in the file sets: relative to the folder of the component's
    // XML file, or absolute. The component passed in is never changed.
    QSharedPointer<Component> run(const QString& importFile, const QString& componentXmlPath,
        QSharedPointer<Component> component);

signals:
    // Once for every processed source file: the importers' warnings, one per line, or why
    // nothing read the top-level file.
    void noticeMessage(const QString& message);

private:
    void importDependencies(const QString& importFile, const QString& componentXmlPath,
        QSharedPointer<Component> component);
    // noImporter is the notice when the list is empty: the user chose a file nothing reads.
    void runPlugins(const QString& path, const QString& basePath, const QList<ImportPlugin*>& plugins,
        QSharedPointer<Component> component, const QString& noImporter = QString());
    static QString noImporterNotice(const QString& path, const QStringList& types);

    QStringList fileTypesOf(const QString& path, const Component& component) const;
    QList<ImportPlugin*> importersFor(const QStringList& types) const;
    QList<ISourceAnalyzerPlugin*> analyzersFor(const QStringList& types) const;
    QList<ImportPlugin*> includersFor(const QStringList& types) const;

    QPlainTextEdit* createDisplay(const QString& path);
    void clearDisplays();
    static void scrollToFirstChange(QPlainTextEdit* display);

    QSharedPointer<ExpressionParser> expressionParser_;
    QList<ImportPlugin*> importPlugins_;
    QList<ISourceAnalyzerPlugin*> sourceAnalyzers_;
    QSharedPointer<ComponentParameterFinder> parameterFinder_;
    QTabWidget* displayTabs_;
};
