#pragma once

#include "IPlugin.h"

#include <QIcon>
#include <QMetaType>
#include <QSharedPointer>

class Component;
class Design;
class DesignConfiguration;
class IPluginUtility;

// A generator: runs on a component, optionally with the design and configuration it is edited
// in, and gets a ribbon action where it applies.
class Q_DECL_EXPORT IGeneratorPlugin : public IPlugin
{
public:
    virtual QIcon getIcon() const = 0;
    // Asked with the library's read-only models; design and configuration may be null.
    virtual bool checkGeneratorSupport(QSharedPointer<Component const> component,
        QSharedPointer<Design const> design, QSharedPointer<DesignConfiguration const> designConfiguration) const = 0;
    // Run on private copies; the utility lives only during the call.
    virtual void runGenerator(IPluginUtility* utility, QSharedPointer<Component> component,
        QSharedPointer<Design> design, QSharedPointer<DesignConfiguration> designConfiguration) = 0;
};

Q_DECLARE_INTERFACE(IGeneratorPlugin, "com.xal.Corvena.IGeneratorPlugin/1.0")
// The ribbon's generator actions carry their plug-in in their data.
Q_DECLARE_METATYPE(IGeneratorPlugin*)
