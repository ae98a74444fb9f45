// Opening a component editor tab on a component whose memory maps each hold a register array of
// 4096 elements: COUNT maps (50 unless given), or with "remaps" one map with COUNT remaps, each
// holding the same array. The file lies in a library folder and goes the user's road: the library
// reads it, the tab opens on it with its drawings built, validates it and saves it, and is closed.
// Each phase gives its time and the process's resident memory, then the peak. Documents that do
// not open within bounds are best run under limits of the shell (timeout, ulimit -v).
//   QT_QPA_PLATFORM=offscreen bench_componentArrays [COUNT] [maps|remaps]

#include "BenchTiming.h"

#include <componenteditor/ComponentEditor.h>
#include <docmodel/component/Component.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace
{
const int ELEMENTS = 4096;

QByteArray block()
{
    return QByteArrayLiteral("<ipxact:addressBlock><ipxact:name>regs</ipxact:name>"
        "<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>'h4000</ipxact:range>"
        "<ipxact:width>32</ipxact:width><ipxact:register><ipxact:name>r</ipxact:name>"
        "<ipxact:dim>") + QByteArray::number(ELEMENTS) + QByteArrayLiteral("</ipxact:dim>"
        "<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>32</ipxact:size>"
        "<ipxact:field><ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset>"
        "<ipxact:bitWidth>32</ipxact:bitWidth></ipxact:field></ipxact:register></ipxact:addressBlock>");
}

// The component's file: many maps of one array each, or one map whose remaps hold one each.
QByteArray document(int count, bool remaps)
{
    QByteArray maps;
    if (remaps)
    {
        maps += "<ipxact:memoryMap><ipxact:name>map</ipxact:name>" + block();
        for (int i = 0; i < count; ++i)
        {
            maps += "<ipxact:memoryRemap state=\"s\"><ipxact:name>remap_" + QByteArray::number(i)
                + "</ipxact:name>" + block() + "</ipxact:memoryRemap>";
        }
        maps += "<ipxact:addressUnitBits>8</ipxact:addressUnitBits></ipxact:memoryMap>";
    }
    else
    {
        for (int i = 0; i < count; ++i)
        {
            maps += "<ipxact:memoryMap><ipxact:name>map_" + QByteArray::number(i) + "</ipxact:name>" + block()
                + "<ipxact:addressUnitBits>8</ipxact:addressUnitBits></ipxact:memoryMap>";
        }
    }
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\">"
        "<ipxact:vendor>corvena.org</ipxact:vendor><ipxact:library>bench</ipxact:library>"
        "<ipxact:name>arrays</ipxact:name><ipxact:version>1.0</ipxact:version><ipxact:memoryMaps>")
        + maps + QByteArrayLiteral("</ipxact:memoryMaps><ipxact:remapStates><ipxact:remapState>"
        "<ipxact:name>s</ipxact:name></ipxact:remapState></ipxact:remapStates></ipxact:component>\n");
}

// The process's memory in MiB as the system counts it: "VmRSS" now, "VmHWM" at its peak.
double memoryMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
    {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith(key))
        {
            return line.mid(int(qstrlen(key))).simplified().split(' ').first().toDouble() / 1024;
        }
    }
    return -1;
}

void report(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void timed(const QString& name, const std::function<void()>& phase)
{
    report(QStringLiteral("%1: ...").arg(name));
    QElapsedTimer timer;
    timer.start();
    phase();
    report(QStringLiteral("%1: %2 ms, resident %3 MiB").arg(name).arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1)
               .arg(memoryMiB("VmRSS:"), 0, 'f', 1));
}
}

// The icons the tab shows are the program's own.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    initResources();
    const int count = argc > 1 ? QString(argv[1]).toInt() : 50;
    const bool remaps = argc > 2 && QString(argv[2]) == QLatin1String("remaps");

    QTemporaryDir folder;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("ComponentArrays"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    const QString library = folder.path() + QStringLiteral("/lib");
    QDir().mkpath(library);
    const QByteArray text = document(count, remaps);
    QFile file(library + QStringLiteral("/arrays.xml"));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList(library));

    report(QStringLiteral("%1 %2 of a register array of %3 elements each, a file of %4 KiB; load average %5")
               .arg(count).arg(remaps ? QStringLiteral("remaps of one map") : QStringLiteral("memory maps"))
               .arg(ELEMENTS).arg(text.size() / 1024).arg(loadAverage()));
    report(QStringLiteral("at start: resident %1 MiB").arg(memoryMiB("VmRSS:"), 0, 'f', 1));

    LibraryHandler handler;
    PluginManager plugins;
    const VLNV vlnv(VLNV::COMPONENT, "corvena.org", "bench", "arrays", "1.0");
    QSharedPointer<Component> component;
    timed(QStringLiteral("library scan and read"), [&] {
        handler.rescanLibrary();
        component = handler.getModel(vlnv).dynamicCast<Component>();
    });
    if (!component)
    {
        report(QStringLiteral("the component did not read"));
        return 1;
    }

    QScopedPointer<ComponentEditor> editor;
    timed(QStringLiteral("tab opened with its drawings"), [&] {
        editor.reset(new ComponentEditor(&handler, plugins, component, nullptr));
    });
    timed(QStringLiteral("tab shown"), [&] {
        editor->resize(1200, 800);
        editor->show();
        QCoreApplication::processEvents();
    });
    timed(QStringLiteral("validated"), [&] {
        QVector<QString> errors;
        editor->validate(errors);
    });
    timed(QStringLiteral("saved"), [&] {
        if (!editor->save())
        {
            report(QStringLiteral("the save failed"));
        }
    });
    timed(QStringLiteral("closed"), [&] { editor.reset(); });
    report(QStringLiteral("peak resident %1 MiB; load average %2").arg(memoryMiB("VmHWM:"), 0, 'f', 1)
               .arg(loadAverage()));
    return 0;
}
