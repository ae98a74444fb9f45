#pragma once

// Helpers of the main window tests: the scripted dialogs, lookups in the window, and opening
// each kind of document of the test library into a tab.

#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/TabDocument.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QAction>
#include <QSettings>
#include <QStringList>

namespace MainWindowFixture
{
inline ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

inline VLNV vlnvOf(VLNV::IPXactType type, const QString& text)
{
    return VLNV(type, text, QStringLiteral(":"));
}

inline QAction* actionNamed(const MainWindow& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}

// The message boxes asked for, without the library's scan progress.
inline QList<UserDialogs::Message> messages()
{
    QList<UserDialogs::Message> shown;
    for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
    {
        if (request.kind == ScriptedUserDialogs::MessageBox)
        {
            shown.append(request.message);
        }
    }
    return shown;
}

inline TabDocument* currentTab(const MainWindow& window)
{
    return qobject_cast<TabDocument*>(window.drawingBoard()->currentWidget());
}

enum Kind
{
    ComponentKind,
    HWDesignKind,
    SWDesignKind,
    MemoryDesignKind,
    BusKind,
    CatalogKind,
    ComKind,
    ApiKind
};

inline void openKind(MainWindow& window, Kind kind, const QString& version)
{
    switch (kind)
    {
    case ComponentKind:
        window.openComponent(TestLibrary::component("acme:ip:cpu.comp:" + version));
        break;
    case HWDesignKind:
        window.openDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
        break;
    case SWDesignKind:
        window.openSWDesign(TestLibrary::component("acme:sw:stack:1.0"), "software");
        break;
    case MemoryDesignKind:
        window.openMemoryDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
        break;
    case BusKind:
        window.openBus(TestLibrary::busDefinition("apb", version));
        break;
    case CatalogKind:
        window.openCatalog(vlnvOf(VLNV::CATALOG, "acme:catalogs:all:1.0"));
        break;
    case ComKind:
        window.openComDefinition(vlnvOf(VLNV::COMDEFINITION, "acme:sw:messages:1.0"));
        break;
    case ApiKind:
        window.openApiDefinition(vlnvOf(VLNV::APIDEFINITION, "acme:sw:driverApi:1.0"));
        break;
    }
}

// Settings of a window that starts as on a first run: no workspaces, no exit screen, and the
// plug-ins of the given (empty) folder only.
inline void startFresh(const QString& pluginFolder)
{
    dialogs().reset();
    QSettings settings;
    settings.remove(QStringLiteral("Workspaces"));
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
}
}

Q_DECLARE_METATYPE(MainWindowFixture::Kind)
