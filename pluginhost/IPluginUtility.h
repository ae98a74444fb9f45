#pragma once

#include <QString>

class LibraryInterface;
class QWidget;

// What a generator gets from the program while it runs.
class Q_DECL_EXPORT IPluginUtility
{
public:
    virtual ~IPluginUtility() = default;

    virtual void printError(const QString& message) = 0;
    virtual void printInfo(const QString& message) = 0;
    // The library service; not owned by the plug-in.
    virtual LibraryInterface* getLibraryInterface() = 0;
    // The main window, as parent of the plug-in's dialogs.
    virtual QWidget* getParentWidget() = 0;
    virtual QString getProgramVersion() = 0;
};
