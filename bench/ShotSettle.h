#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>
#include <QElapsedTimer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QThread>

// Lets the window system show and paint the shot's windows for the given time.
inline void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
    {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// Lets the window system work until the condition holds, for at most the given time.
template <typename Condition>
void settleUntil(int milliseconds, Condition holds)
{
    QElapsedTimer timer;
    timer.start();
    while (!holds() && timer.elapsed() < milliseconds)
    {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// The program's settings go to an empty file in the folder: a shot reads no one's settings.
inline void useOwnSettings(const QString& folder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// The main window's settings in the shot's own file: the library of the given folders, the first
// the default, the plug-ins of another folder (an empty one), and no exit screen.
inline void useWindowSettings(const QStringList& libraryFolders, const QString& pluginFolder)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Library/Locations"), libraryFolders);
    settings.setValue(QStringLiteral("Library/ActiveLocations"), libraryFolders);
    settings.setValue(QStringLiteral("Library/DefaultLocation"), libraryFolders.value(0));
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
}

// Lets the widget paint, then writes its picture into the folder; says so when it cannot.
inline bool grabShot(QWidget& widget, const QDir& pictures, const QString& name, QTextStream& err)
{
    settle(300);
    if (!widget.grab().save(pictures.filePath(name)))
    {
        err << "Could not write " << pictures.filePath(name) << "\n";
        return false;
    }
    return true;
}
