// A scan of the library by a process of its own, as a second instance of the program started on
// the same library makes, or its Refresh: the library of the settings file given, scanned once,
// each error message written as a line on the standard output.
//
// Argument: the settings file, ".../<organisation>/<application>.ini", of the test that runs it.

#include "support/ScriptedUserDialogs.h"

#include <library/LibraryHandler.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2)
    {
        std::fputs("usage: LibraryScanRun settings-file\n", stderr);
        return 2;
    }
    const QFileInfo settingsFile(arguments.at(1));
    const QFileInfo organisation(settingsFile.absolutePath());
    QCoreApplication::setOrganizationName(organisation.fileName());
    QCoreApplication::setApplicationName(settingsFile.completeBaseName());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, organisation.absolutePath());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, organisation.absolutePath());
    if (QSettings().fileName() != settingsFile.absoluteFilePath())
    {
        std::fputs("the settings file is not where the test keeps its settings\n", stderr);
        return 2;
    }

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.setFailOnUnexpected(false);
    dialogs.letDialogsRun(QStringLiteral("ScanProgressWidget"));
    UserDialogs::install(&dialogs);

    LibraryHandler library;
    QObject::connect(&library, &LibraryHandler::errorMessage, [](const QString& message) {
        std::fputs(qPrintable(message + QLatin1Char('\n')), stdout);
    });
    library.rescanLibrary();
    std::fflush(stdout);
    return 0;
}
