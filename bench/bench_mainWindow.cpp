// Starts the main window on a library and measures the time from the start to the end of the
// first scan and to the full tree shown, and the time of "Refresh Library" on the open window,
// with the tree folded and with every branch open (which the refresh opens again), each against
// the scan and check alone on a bare library service.
//
// bench_mainWindow [--runs N] [folder]
//   folder   the library; without it one of 10,000 generated components
//   --runs   runs of each measure, 5 by default; each figure is the median

#include "BenchTiming.h"

#include <mainwindow/MainWindow.h>

#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>

#include <QAction>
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

// Runs the event loop until nothing is left to do, so the window has painted what it shows.
void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QApplication::processEvents();
}

QAction* refreshAction(MainWindow& window)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->text() == QStringLiteral("Refresh Library"))
        {
            return action;
        }
    }
    return nullptr;
}

void report(const QString& what, const QList<double>& samples, double scanAlone)
{
    out << qSetFieldWidth(40) << Qt::left << what << qSetFieldWidth(10) << Qt::right
        << QString::number(medianMs(samples), 'f', 1) << qSetFieldWidth(0) << " ms";
    if (scanAlone > 0)
    {
        out << "  " << QString::number(medianMs(samples) / scanAlone, 'f', 2) << "x the scan alone";
    }
    out << "\n";
}

int usage()
{
    out << "bench_mainWindow [--runs N] [folder]\n";
    out.flush();
    return 2;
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

    int runs = 5;
    QString given;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i)
    {
        if (arguments.at(i) == QStringLiteral("--runs") && i + 1 < arguments.size())
        {
            runs = qMax(1, arguments.at(++i).toInt());
        }
        else if (!arguments.at(i).startsWith(QStringLiteral("--")) && given.isEmpty())
        {
            given = arguments.at(i);
        }
        else
        {
            return usage();
        }
    }

    QTemporaryDir libraryDir;
    QTemporaryDir pluginDir;
    const QString root = given.isEmpty() ? libraryDir.path() : given;
    if (given.isEmpty())
    {
        out << "Generated " << generateComponents(root, 10000) << " documents\n";
    }
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Library/Locations"), QStringList{root});
        settings.setValue(QStringLiteral("Library/ActiveLocations"), QStringList{root});
        settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginDir.path()});
        settings.setValue(QStringLiteral("General/showExitScreen"), false);
    }
    out << "Library: " << (given.isEmpty() ? QStringLiteral("generated") : given) << "; " << runs
        << " runs, medians; load average " << loadAverage() << "\n";

    // The first scan warms the file cache; the ones measured run as warm as the window's.
    {
        LibraryHandler handler;
        handler.rescanLibrary();
    }
    QList<double> scansAlone;
    QList<double> builds;
    QList<double> starts;
    QList<double> shown;
    QList<double> refreshes;
    QList<double> openRefreshes;
    int documents = 0;
    for (int run = 0; run < runs; ++run)
    {
        QElapsedTimer clock;
        {
            LibraryHandler handler;
            clock.start();
            handler.rescanLibrary();
            scansAlone.append(clock.nsecsElapsed() / 1e6);
            documents = handler.libraryData()->getItems().size();
        }

        clock.restart();
        MainWindow window;
        builds.append(clock.nsecsElapsed() / 1e6);
        window.show();
        application.processEvents();
        window.onLibrarySearch();
        starts.append(clock.nsecsElapsed() / 1e6);
        settle();
        shown.append(clock.nsecsElapsed() / 1e6);

        QAction* refresh = refreshAction(window);
        if (!refresh)
        {
            out << "No \"Refresh Library\" action in the window\n";
            return 1;
        }
        clock.restart();
        refresh->trigger();
        settle();
        refreshes.append(clock.nsecsElapsed() / 1e6);

        window.library()->treeWidget()->view()->expandAll();
        settle();
        clock.restart();
        refresh->trigger();
        settle();
        openRefreshes.append(clock.nsecsElapsed() / 1e6);
    }

    const double scanAlone = medianMs(scansAlone);
    out << "Documents in the library: " << documents << "\n";
    report("scan and check alone (warm)", scansAlone, 0);
    report("window built", builds, 0);
    report("start to scan done (no splash wait)", starts, scanAlone);
    report("start to full tree shown", shown, scanAlone);
    report("\"Refresh Library\" on the open window", refreshes, scanAlone);
    report("the same with every branch open", openRefreshes, scanAlone);
    out << "overhead of the window: " << QString::number(medianMs(starts) / scanAlone, 'f', 2) << "x (target at most 2x)\n";
    out << "Load average at the end " << loadAverage() << "\n";
    return 0;
}
