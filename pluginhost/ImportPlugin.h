#pragma once

#include "IPlugin.h"

#include <QSharedPointer>
#include <QStringList>

class Component;

// Reads source files of the given file types into a component.
class Q_DECL_EXPORT ImportPlugin : public IPlugin
{
public:
    virtual QStringList getSupportedFileTypes() const = 0;
    // What the importer cannot read, for the user; empty when nothing.
    virtual QString getCompatibilityWarnings() const = 0;
    virtual void import(const QString& input, QSharedPointer<Component> targetComponent) = 0;
};

Q_DECLARE_INTERFACE(ImportPlugin, "com.xal.Corvena.ImportPlugin/1.0")
