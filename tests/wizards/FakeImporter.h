/*
 * Provides one template that plays both kinds of importer, and two aliases that fix its base
 * class. A test sets the public fields, may hand over a highlighter and an expression parser
 * through the setters, and then import records the text, logs the call, changes the component's
 * ports and may colour part of the text. The log list belongs to the caller, so several importers
 * can write to one list and show the order of their calls.
 */
#pragma once

// Importers for tests: scripted file types, warning and highlights; every import adds a port
// named after the importer and the file's first word, and is logged.

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <pluginhost/ExpressionSupport.h>
#include <pluginhost/HighlightSource.h>
#include <pluginhost/Highlighter.h>
#include <pluginhost/ImportPlugin.h>
#include <pluginhost/IncludeImportPlugin.h>

#include <QColor>
#include <QStringList>

template <class Interface>
class ScriptedImporter : public Interface, public HighlightSource, public ExpressionSupport
{
public:
    ScriptedImporter(const QString& name, const QStringList& fileTypes, QStringList* log)
        : name_(name), fileTypes_(fileTypes), log_(log)
    {
    }

    QString warning;
    // Highlighted with the colour during each import, when found in the text.
    QString highlightText;
    QColor highlightColor = Qt::yellow;
    // The component's ports are dropped before the import adds its own.
    bool replacePorts = false;
    // Holds what setExpressionParser last received, for a test to inspect; import does not use it.
    QSharedPointer<ExpressionParser> parser;
    // The texts each import received.
    QStringList inputs;

    QString getName() const override { return name_; }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getDescription() const override { return QString(); }
    QString getVendor() const override { return QStringLiteral("vendor.test"); }
    QString getLicence() const override { return QString(); }
    QString getLicenceHolder() const override { return QString(); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<IPlugin::ExternalProgramRequirement> getProgramRequirements() override { return {}; }

    QStringList getSupportedFileTypes() const override { return fileTypes_; }
    QString getCompatibilityWarnings() const override { return warning; }

    void import(const QString& input, QSharedPointer<Component> targetComponent) override
    {
        inputs.append(input);
        // Whitespace is collapsed first, so "  module   top" gives "module". Blank input gives an
        // empty word, and the port name then ends with the underscore.
        const QString word = input.simplified().section(QLatin1Char(' '), 0, 0);
        // The suffix "unlit" marks an import that ran while no highlighter was set.
        log_->append(name_ + QStringLiteral(" import ") + word + (highlighter_ ? QString() : QStringLiteral(" unlit")));
        if (replacePorts)
        {
            targetComponent->getPorts()->clear();
        }
        targetComponent->getPorts()->append(QSharedPointer<Port>::create(name_ + QLatin1Char('_') + word));
        if (highlighter_ && !highlightText.isEmpty())
        {
            highlighter_->applyHighlight(highlightText, highlightColor);
        }
    }

    void setHighlighter(Highlighter* highlighter) override { highlighter_ = highlighter; }
    void setExpressionParser(QSharedPointer<ExpressionParser> expressionParser) override { parser = expressionParser; }

    Highlighter* highlighter() const { return highlighter_; }

private:
    QString name_;
    QStringList fileTypes_;
    // Not owned: the list must exist whenever import runs, since it is written without a null
    // check.
    QStringList* log_;
    // Not owned. Null until setHighlighter is called, and passing null there turns highlighting
    // off again.
    Highlighter* highlighter_ = nullptr;
};

using FakeImporter = ScriptedImporter<ImportPlugin>;
using FakeIncludeImporter = ScriptedImporter<IncludeImportPlugin>;
