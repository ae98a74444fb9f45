#pragma once

#include "FileDependencyDesc.h"
#include "IPlugin.h"

#include <QList>
#include <QStringList>

class Component;

// Finds the files that a source file depends on, for the file dependency analysis.
class Q_DECL_EXPORT ISourceAnalyzerPlugin : public IPlugin
{
public:
    virtual QStringList getSupportedFileTypes() const = 0;
    // A fingerprint of the file's content, to tell at the next analysis whether it changed.
    virtual QString calculateHash(const QString& filename) = 0;
    virtual void beginAnalysis(Component const* component, const QString& componentPath) = 0;
    virtual void endAnalysis(Component const* component, const QString& componentPath) = 0;
    virtual QList<FileDependencyDesc> getFileDependencies(Component const* component,
        const QString& componentPath, const QString& filename) = 0;
};

Q_DECLARE_INTERFACE(ISourceAnalyzerPlugin, "com.xal.Corvena.ISourceAnalyzerPlugin/1.0")
