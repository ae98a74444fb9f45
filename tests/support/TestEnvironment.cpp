// Linked into every test executable: before any settings object exists, the test gets the
// program's identity, its icons, private INI settings in a fresh temporary folder and scripted
// dialogs.
#include "ScriptedUserDialogs.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

// The icons live in the common library, which the tests link as an archive. The macro declares
// the library's function where it stands, so it must stand outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
QTemporaryDir& settingsFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void prepareTestEnvironment()
{
    initResources();
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const QString folder = settingsFolder().path();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    // The library's scan and integrity check end their progress dialog themselves.
    ScriptedUserDialogs::current().letDialogsRun(QStringLiteral("ScanProgressWidget"));
    UserDialogs::install(&ScriptedUserDialogs::current());
}
}

Q_COREAPP_STARTUP_FUNCTION(prepareTestEnvironment)
