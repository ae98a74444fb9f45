// Starts the main window on a generated library of 10,000 documents and measures the time from
// the start to the end of the first scan, against the scan alone on a bare library service.

#include <mainwindow/MainWindow.h>

#include <library/LibraryHandler.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
QTextStream out(stdout);

// Components with a few ports, ten vendors, one file each in a folder of its own.
int generateComponents(const QString& root, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const QString vendor = QStringLiteral("vendor%1").arg(i % 10);
        const QString folder = QStringLiteral("%1/%2/ip/c%3").arg(root, vendor).arg(i);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/c.xml"));
        if (!file.open(QIODevice::WriteOnly))
        {
            return i;
        }
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:component "
            "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\">\n"
            "<ipxact:vendor>%1</ipxact:vendor><ipxact:library>ip</ipxact:library>"
            "<ipxact:name>c%2</ipxact:name><ipxact:version>1.0</ipxact:version>\n<ipxact:model><ipxact:ports>\n")
            .arg(vendor).arg(i);
        for (int p = 0; p < 4; ++p)
        {
            text += QStringLiteral("<ipxact:port><ipxact:name>p%1</ipxact:name><ipxact:wire>"
                "<ipxact:direction>in</ipxact:direction></ipxact:wire></ipxact:port>\n").arg(p);
        }
        text += QStringLiteral("</ipxact:ports></ipxact:model>\n</ipxact:component>\n");
        file.write(text.toUtf8());
    }
    return count;
}

void report(const QString& what, qint64 nanoseconds)
{
    out << qSetFieldWidth(36) << Qt::left << what << qSetFieldWidth(0)
        << QString::number(nanoseconds / 1e6, 'f', 1) << " ms\n";
}
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    QTemporaryDir libraryDir;
    QTemporaryDir pluginDir;
    const int generated = generateComponents(libraryDir.path(), 10000);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Library/Locations"), QStringList{libraryDir.path()});
        settings.setValue(QStringLiteral("Library/ActiveLocations"), QStringList{libraryDir.path()});
        settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginDir.path()});
        settings.setValue(QStringLiteral("General/showExitScreen"), false);
    }
    out << "Generated " << generated << " documents\n";

    // The first scan warms the file cache; the one measured runs as warm as the window's.
    QElapsedTimer clock;
    qint64 scanAlone = 0;
    for (int run = 0; run < 2; ++run)
    {
        LibraryHandler handler;
        clock.start();
        handler.rescanLibrary();
        scanAlone = clock.nsecsElapsed();
    }
    report("scan and check alone (warm)", scanAlone);

    clock.restart();
    MainWindow window;
    const qint64 built = clock.nsecsElapsed();
    window.show();
    application.processEvents();
    window.onLibrarySearch();
    const qint64 started = clock.nsecsElapsed();
    report("window built", built);
    report("start to scan done (no splash wait)", started);
    out << "overhead of the window: " << QString::number(double(started) / scanAlone, 'f', 2) << "x\n";
    return 0;
}
