// Generates a library of 10,000 documents and measures the library service on it against a plain
// DOM parse of the same files: the walk, the head scan, the integrity check (loading and
// validation apart), the tree reset, and full rescans cold and warm.

#include <library/DocumentHead.h>
#include <library/HierarchyItem.h>
#include <library/HierarchyModel.h>
#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeModel.h>
#include <library/ScanProgressWidget.h>

#include <docmodel/common/Document.h>
#include <docmodel/common/XmlParser.h>

#include <QApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <time.h>

namespace
{
QTextStream out(stdout);

QString head(const QString& root, const QString& vendor, const QString& library, const QString& name,
    const QString& version)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 "
        "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" xmlns:corvena=\"http://corvena\">\n"
        "\t<ipxact:vendor>%2</ipxact:vendor>\n\t<ipxact:library>%3</ipxact:library>\n"
        "\t<ipxact:name>%4</ipxact:name>\n\t<ipxact:version>%5</ipxact:version>\n")
        .arg(root, vendor, library, name, version);
}

QString vlnvAttributes(const QString& vendor, const QString& library, const QString& name)
{
    return QStringLiteral("vendor=\"%1\" library=\"%2\" name=\"%3\" version=\"1.0\"").arg(vendor, library, name);
}

QString component(const QString& vendor, const QString& name, int ports)
{
    QString text = head("ipxact:component", vendor, "ip", name, "1.0");
    text += "\t<ipxact:model>\n\t\t<ipxact:ports>\n";
    for (int i = 0; i < ports; ++i)
    {
        text += QStringLiteral("\t\t\t<ipxact:port><ipxact:name>p%1</ipxact:name><ipxact:wire>"
            "<ipxact:direction>in</ipxact:direction><ipxact:vectors><ipxact:vector><ipxact:left>31</ipxact:left>"
            "<ipxact:right>0</ipxact:right></ipxact:vector></ipxact:vectors></ipxact:wire></ipxact:port>\n").arg(i);
    }
    return text + "\t\t</ipxact:ports>\n\t</ipxact:model>\n</ipxact:component>\n";
}

// A component whose one view reaches its design, so the hierarchy has depth.
QString hierarchicalComponent(const QString& vendor, const QString& name, const QString& designName)
{
    return head("ipxact:component", vendor, "ip", name, "1.0")
        + QStringLiteral("\t<ipxact:model>\n\t\t<ipxact:views><ipxact:view><ipxact:name>hier</ipxact:name>"
            "<ipxact:designInstantiationRef>d</ipxact:designInstantiationRef></ipxact:view></ipxact:views>\n"
            "\t\t<ipxact:instantiations><ipxact:designInstantiation><ipxact:name>d</ipxact:name>"
            "<ipxact:designRef %1/></ipxact:designInstantiation></ipxact:instantiations>\n"
            "\t</ipxact:model>\n</ipxact:component>\n").arg(vlnvAttributes(vendor, "designs", designName));
}

QString design(const QString& vendor, const QString& name, int instances)
{
    QString text = head("ipxact:design", vendor, "designs", name, "1.0") + "\t<ipxact:componentInstances>\n";
    for (int i = 0; i < instances; ++i)
    {
        text += QStringLiteral("\t\t<ipxact:componentInstance><ipxact:instanceName>i%1</ipxact:instanceName>"
            "<ipxact:componentRef %2/></ipxact:componentInstance>\n")
            .arg(i).arg(vlnvAttributes(vendor, "ip", QStringLiteral("comp%1").arg(i)));
    }
    return text + "\t</ipxact:componentInstances>\n</ipxact:design>\n";
}

QString configuration(const QString& vendor, const QString& name, const QString& designName)
{
    return head("ipxact:designConfiguration", vendor, "designs", name, "1.0")
        + QStringLiteral("\t<ipxact:designRef %1/>\n</ipxact:designConfiguration>\n")
            .arg(vlnvAttributes(vendor, "designs", designName));
}

QString busDefinition(const QString& vendor, const QString& name)
{
    return head("ipxact:busDefinition", vendor, "buses", name, "1.0")
        + "\t<ipxact:directConnection>true</ipxact:directConnection>\n"
          "\t<ipxact:isAddressable>false</ipxact:isAddressable>\n</ipxact:busDefinition>\n";
}

QString abstractionDefinition(const QString& vendor, const QString& name, const QString& busName)
{
    QString text = head("ipxact:abstractionDefinition", vendor, "buses", name, "1.0")
        + QStringLiteral("\t<ipxact:busType %1/>\n\t<ipxact:ports>\n").arg(vlnvAttributes(vendor, "buses", busName));
    for (int i = 0; i < 8; ++i)
    {
        text += QStringLiteral("\t\t<ipxact:port><ipxact:logicalName>S%1</ipxact:logicalName><ipxact:wire>"
            "<ipxact:onMaster><ipxact:presence>required</ipxact:presence><ipxact:width>1</ipxact:width>"
            "<ipxact:direction>out</ipxact:direction></ipxact:onMaster></ipxact:wire></ipxact:port>\n").arg(i);
    }
    return text + "\t</ipxact:ports>\n</ipxact:abstractionDefinition>\n";
}

QString catalog(const QString& vendor, const QString& name)
{
    QString text = head("ipxact:catalog", vendor, "catalogs", name, "1.0") + "\t<ipxact:components>\n";
    for (int i = 0; i < 5; ++i)
    {
        text += QStringLiteral("\t\t<ipxact:ipxactFile><ipxact:vlnv %1/><ipxact:name>comp%2.xml</ipxact:name>"
            "</ipxact:ipxactFile>\n").arg(vlnvAttributes(vendor, "ip", QStringLiteral("comp%1").arg(i))).arg(i);
    }
    return text + "\t</ipxact:components>\n</ipxact:catalog>\n";
}

QString apiDefinition(const QString& vendor, const QString& name)
{
    return head("corvena:apiDefinition", vendor, "sw", name, "1.0")
        + "\t<corvena:language>C</corvena:language>\n</corvena:apiDefinition>\n";
}

QString comDefinition(const QString& vendor, const QString& name)
{
    return head("corvena:comDefinition", vendor, "sw", name, "1.0") + "</corvena:comDefinition>\n";
}

void write(const QString& folder, const QString& fileName, const QString& content)
{
    QDir().mkpath(folder);
    QFile file(folder + "/" + fileName);
    file.open(QIODevice::WriteOnly);
    file.write(content.toUtf8());
}

// Writes the library; returns the number of files.
int generate(const QString& root)
{
    struct Kind
    {
        int count;
        std::function<QString(const QString&, int)> make;
    };
    const QVector<Kind> kinds = {
        {3000, [](const QString& v, int i) { return component(v, QStringLiteral("comp%1").arg(i), 4); }},
        {500, [](const QString& v, int i) { return component(v, QStringLiteral("big%1").arg(i), 300); }},
        {500, [](const QString& v, int i) {
             return hierarchicalComponent(v, QStringLiteral("top%1").arg(i), QStringLiteral("design%1").arg(i)); }},
        {1000, [](const QString& v, int i) { return design(v, QStringLiteral("design%1").arg(i), 6); }},
        {1000, [](const QString& v, int i) {
             return configuration(v, QStringLiteral("config%1").arg(i), QStringLiteral("design%1").arg(i)); }},
        {1000, [](const QString& v, int i) { return busDefinition(v, QStringLiteral("bus%1").arg(i)); }},
        {1500, [](const QString& v, int i) {
             return abstractionDefinition(v, QStringLiteral("abs%1").arg(i), QStringLiteral("bus%1").arg(i % 1000)); }},
        {500, [](const QString& v, int i) { return catalog(v, QStringLiteral("catalog%1").arg(i)); }},
        {500, [](const QString& v, int i) { return comDefinition(v, QStringLiteral("com%1").arg(i)); }},
        {400, [](const QString& v, int i) { return apiDefinition(v, QStringLiteral("api%1").arg(i)); }},
        {30, [](const QString& v, int i) { return component(v, QStringLiteral("broken%1").arg(i), 3).left(200); }},
        {40, [](const QString& v, int i) { return comDefinition(v, QStringLiteral("com%1").arg(i)); }},
        {30, [](const QString& v, int i) {
             return component(v, QStringLiteral("old%1").arg(i), 3).replace("ipxact:component", "spirit:component"); }},
    };

    int files = 0;
    for (int k = 0; k < kinds.size(); ++k)
    {
        for (int i = 0; i < kinds.at(k).count; ++i)
        {
            const QString vendor = QStringLiteral("vendor%1").arg(i % 10);
            const QString folder = QStringLiteral("%1/%2/kind%3/n%4").arg(root, vendor).arg(k).arg(i);
            write(folder, QStringLiteral("doc%1.xml").arg(i), kinds.at(k).make(vendor, i));
            ++files;
        }
    }
    return files;
}

QStringList listFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        files.append(it.next());
    }
    return files;
}

int listFilesCount(const QString& root)
{
    return listFiles(root).size();
}

double rate(int count, qint64 nanoseconds)
{
    return nanoseconds > 0 ? count * 1e9 / nanoseconds : 0.0;
}

void report(const QString& what, int count, qint64 nanoseconds)
{
    out << qSetFieldWidth(34) << Qt::left << what << qSetFieldWidth(0) << QString::number(nanoseconds / 1e6, 'f', 1)
        << " ms, " << QString::number(rate(count, nanoseconds), 'f', 0) << " documents/s\n";
}

// CPU time of the whole process: on a busy machine it leaves out the time spent waiting for a
// processor, which the wall clock counts.
qint64 cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString ratio(qint64 part, qint64 whole)
{
    return QString::number(double(part) / whole, 'f', 2) + "x";
}

long peakMemoryKiB()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("VmHWM:"))
        {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Notes when the scan's progress dialog gives way to the integrity check's.
class ScanEndWatcher : public QObject
{
public:
    QElapsedTimer* clock = nullptr;
    qint64 scanEnd = 0;
    qint64 scanEndCpu = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* dialog = qobject_cast<ScanProgressWidget*>(object);
        if (dialog && event->type() == QEvent::Show && dialog->windowTitle() == "Checking integrity...")
        {
            scanEnd = clock->nsecsElapsed();
            scanEndCpu = cpuNanoseconds();
        }
        return false;
    }
};
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir settingsDir;
    QCoreApplication::setOrganizationName("CorvenaBench");
    QCoreApplication::setApplicationName("LibraryBench");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    QTemporaryDir libraryDir;
    // CORVENA_BENCH_LIBRARY keeps the generated library in that folder.
    const QString root = qEnvironmentVariableIsEmpty("CORVENA_BENCH_LIBRARY")
        ? libraryDir.path() : qEnvironmentVariable("CORVENA_BENCH_LIBRARY");
    const bool kept = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() > 0;
    const int generated = kept ? listFilesCount(root) : generate(root);
    QSettings().setValue("Library/ActiveLocations", QStringList(root));
    out << "Generated " << generated << " files\n";

    QElapsedTimer clock;
    clock.start();
    const QStringList files = listFiles(root);
    report("walk", files.size(), clock.nsecsElapsed());

    clock.restart();
    qint64 cpu = cpuNanoseconds();
    int parsed = 0;
    for (const QString& path : files)
    {
        QDomDocument document;
        parsed += XmlParser::parseFile(path, document) ? 1 : 0;
    }
    const qint64 domTime = clock.nsecsElapsed();
    const qint64 domCpu = cpuNanoseconds() - cpu;
    report("plain DOM parse", files.size(), domTime);

    clock.restart();
    cpu = cpuNanoseconds();
    int heads = 0;
    for (const QString& path : files)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        heads += DocumentHead::read(file.readAll()).vlnv.isValid() ? 1 : 0;
    }
    const qint64 headTime = clock.nsecsElapsed();
    const qint64 headCpu = cpuNanoseconds() - cpu;
    report("head scan (stream reader)", files.size(), headTime);

    LibraryHandler handler;
    LibraryData* data = handler.libraryData();
    ScanEndWatcher watcher;
    watcher.clock = &clock;
    application.installEventFilter(&watcher);

    clock.restart();
    cpu = cpuNanoseconds();
    handler.rescanLibrary();
    const qint64 coldRescan = clock.nsecsElapsed();
    const qint64 scanTime = watcher.scanEnd;
    const qint64 scanCpu = watcher.scanEndCpu - cpu;
    const int documents = data->getItems().size();
    const int readsInRescan = data->documentReads();
    report("library scan (walk + heads)", files.size(), scanTime);
    report("full rescan, cold caches", documents, coldRescan);

    // The check alone, as the user asks for it: every document read afresh and validated.
    const QList<VLNV> items = data->getItems();
    clock.restart();
    cpu = cpuNanoseconds();
    for (const VLNV& vlnv : items)
    {
        QDomDocument document;
        XmlParser::parseFile(data->getPath(vlnv), document);
    }
    const qint64 registeredDomTime = clock.nsecsElapsed();
    const qint64 registeredDomCpu = cpuNanoseconds() - cpu;
    report("plain DOM parse, registered files", documents, registeredDomTime);

    clock.restart();
    cpu = cpuNanoseconds();
    handler.onCheckLibraryIntegrity();
    const qint64 checkTime = clock.nsecsElapsed();
    const qint64 checkCpu = cpuNanoseconds() - cpu;
    report("integrity check", documents, checkTime);

    clock.restart();
    cpu = cpuNanoseconds();
    QVector<QSharedPointer<Document>> models;
    for (const VLNV& vlnv : items)
    {
        models.append(data->getModel(vlnv));
    }
    const qint64 loadTime = clock.nsecsElapsed();
    const qint64 loadCpu = cpuNanoseconds() - cpu;
    report("  loading apart", documents, loadTime);
    clock.restart();
    int valid = 0;
    for (const QSharedPointer<Document>& model : models)
    {
        valid += data->validateDocument(model) ? 1 : 0;
    }
    report("  validation apart", documents, clock.nsecsElapsed());
    models.clear();

    clock.restart();
    handler.treeModel()->onResetModel();
    report("tree reset (warm caches)", documents, clock.nsecsElapsed());

    clock.restart();
    handler.hierarchyModel()->onResetModel();
    const qint64 hierarchyTime = clock.nsecsElapsed();
    report("hierarchy reset (warm caches)", documents, hierarchyTime);
    out << "  hierarchy items: " << handler.hierarchyModel()->getRoot()->indexItems().size() - 1 << "\n";

    clock.restart();
    handler.rescanLibrary();
    report("full rescan, warm file cache", documents, clock.nsecsElapsed());

    out << "\nDocuments in the library: " << documents << " of " << files.size() << " files, " << valid
        << " valid\n";
    out << "Document parses in the first rescan: " << readsInRescan << " DOM + " << files.size()
        << " stream = " << QString::number(double(readsInRescan + files.size()) / files.size(), 'f', 2)
        << " per file\n";
    out << "Ratios against the plain DOM parse of the same files:\n";
    out << "  head scan " << QString::number(double(headTime) / domTime, 'f', 2) << "x, library scan "
        << QString::number(double(scanTime) / domTime, 'f', 2) << "x (target at most 0.7x)\n";
    out << "  loading every document " << QString::number(double(loadTime) / registeredDomTime, 'f', 2)
        << "x of the registered files' parse (target within 2x)\n";
    out << "  integrity check " << QString::number(double(checkTime) / registeredDomTime, 'f', 2)
        << "x of the registered files' parse (target within 3x)\n";
    out << "The same ratios in process CPU time: head scan " << ratio(headCpu, domCpu) << ", library scan "
        << ratio(scanCpu, domCpu) << ", loading " << ratio(loadCpu, registeredDomCpu) << ", integrity check "
        << ratio(checkCpu, registeredDomCpu) << "\n";
    out << "Peak memory: " << peakMemoryKiB() / 1024 << " MiB\n";
    return parsed > 0 && heads > 0 ? 0 : 1;
}
