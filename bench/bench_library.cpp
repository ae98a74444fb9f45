// What a user pays for a library rescan: the scan, the integrity check and the rebuild of the
// views, each against a bare DOM parse of the same files in a fresh process, in wall and in CPU
// time. Each rescan run follows a run of the bare parse, so both meet the same load on a shared
// machine. It also counts the documents parsed and validated per document and takes the peak
// memory against the files' size.
//
// bench_library [--runs N] [--copies N] [--threads N] [folder]
//   folder     a library to measure; without it a library of about 10,000 documents is generated
//              (kept in CORVENA_BENCH_LIBRARY when that is set), whose documents refer to others
//              later in scan order and which holds kinds without a model
//   --copies   measures N copies of the folder, each with its vendors renamed
//   --runs     runs per step, 3 by default; each figure is the median
//   --threads  worker threads of the library's reading, all processors by default

#include "BenchTiming.h"

#include <library/DocumentHead.h>
#include <library/HierarchyModel.h>
#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeModel.h>
#include <library/ScanProgressWidget.h>

#include <QApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <functional>

#include <time.h>

namespace
{
// Prepares a folder of XML documents, has LibraryHandler rescan it several times, and prints each
// step's time as a multiple of a plain DOM parse. The program plays two roles: main() starts its
// own executable again with a private option, and that child does the bare parse and reports on
// standard output. Within a rescan, model signals and a dialog's show event mark where one step
// ends and the next begins. Times travel as Sample values and become medians at the end. The
// settings and the thread limit are put in place before the first handler is created.
QTextStream out(stdout);

// Returns the start of a document with its root element still open, so the caller has to append
// the closing tag of the same root. The four values go into one arg() call, which does not search
// text it has just inserted for place markers.
QString head(const QString& root, const QString& vendor, const QString& library, const QString& name)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 "
        "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" xmlns:corvena=\"http://corvena.org\">\n"
        "\t<ipxact:vendor>%2</ipxact:vendor>\n\t<ipxact:library>%3</ipxact:library>\n"
        "\t<ipxact:name>%4</ipxact:name>\n\t<ipxact:version>1.0</ipxact:version>\n")
        .arg(root, vendor, library, name);
}

// The version is fixed at 1.0 as in head(), so a reference matches a generated document once
// vendor, library and name agree.
QString vlnvAttributes(const QString& vendor, const QString& library, const QString& name)
{
    return QStringLiteral("vendor=\"%1\" library=\"%2\" name=\"%3\" version=\"1.0\"").arg(vendor, library, name);
}

// Bus and abstraction definitions sort after the components ("ip") that use them, designs after
// the configurations that name them and components after the designs that instantiate them, so
// the check's look-ups reach documents it has not read yet.
const QString BUSES = QStringLiteral("protocols");

// Names the ports p0 to count - 1, each an input of 32 bits. component() maps p0, so its callers
// need a count of at least one.
QString ports(int count)
{
    QString text = "\t\t<ipxact:ports>\n";
    for (int i = 0; i < count; ++i)
    {
        text += QStringLiteral("\t\t\t<ipxact:port><ipxact:name>p%1</ipxact:name><ipxact:wire>"
            "<ipxact:direction>in</ipxact:direction><ipxact:vectors><ipxact:vector><ipxact:left>31</ipxact:left>"
            "<ipxact:right>0</ipxact:right></ipxact:vector></ipxact:vectors></ipxact:wire></ipxact:port>\n").arg(i);
    }
    return text + "\t\t</ipxact:ports>\n";
}

// A component with a bus interface on a bus and abstraction definition, its first port mapped.
QString component(const QString& vendor, const QString& name, int portCount, int bus)
{
    // arg() belongs to the literal before it and not to the joined text, so the head and the ports
    // are not searched for markers. The logical port S0 is among S0 to S7, which
    // abstractionDefinition() writes.
    return head("ipxact:component", vendor, "ip", name)
        + QStringLiteral("\t<ipxact:busInterfaces><ipxact:busInterface><ipxact:name>bus</ipxact:name>"
            "<ipxact:busType %1/><ipxact:abstractionTypes><ipxact:abstractionType>"
            "<ipxact:abstractionRef %2/><ipxact:portMaps><ipxact:portMap>"
            "<ipxact:logicalPort><ipxact:name>S0</ipxact:name></ipxact:logicalPort>"
            "<ipxact:physicalPort><ipxact:name>p0</ipxact:name></ipxact:physicalPort></ipxact:portMap>"
            "</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes><ipxact:master/>"
            "</ipxact:busInterface></ipxact:busInterfaces>\n")
              .arg(vlnvAttributes(vendor, BUSES, QStringLiteral("bus%1").arg(bus)),
                  vlnvAttributes(vendor, BUSES, QStringLiteral("abs%1").arg(bus)))
        + "\t<ipxact:model>\n" + ports(portCount) + "\t</ipxact:model>\n</ipxact:component>\n";
}

// A component whose one view reaches its design, so the hierarchy has depth.
QString hierarchicalComponent(const QString& vendor, const QString& name, const QString& designName)
{
    // The view reaches its design in two steps: it names the instantiation d, and d holds the
    // reference to the design. The two names have to stay equal.
    return head("ipxact:component", vendor, "ip", name)
        + QStringLiteral("\t<ipxact:model>\n\t\t<ipxact:views><ipxact:view><ipxact:name>hier</ipxact:name>"
            "<ipxact:designInstantiationRef>d</ipxact:designInstantiationRef></ipxact:view></ipxact:views>\n"
            "\t\t<ipxact:instantiations><ipxact:designInstantiation><ipxact:name>d</ipxact:name>"
            "<ipxact:designRef %1/></ipxact:designInstantiation></ipxact:instantiations>\n"
            "\t</ipxact:model>\n</ipxact:component>\n").arg(vlnvAttributes(vendor, "designs", designName));
}

// Components comp<first>, comp<first + 10>, ... are the vendor's own.
QString design(const QString& vendor, const QString& name, int instances, int first)
{
    QString text = head("ipxact:design", vendor, "designs", name) + "\t<ipxact:componentInstances>\n";
    for (int i = 0; i < instances; ++i)
    {
        // The step of ten keeps the last digit of the number, on which the vendor depends. With
        // first = 7 and six instances these are comp7, comp17 and so on to comp57, all of vendor7.
        text += QStringLiteral("\t\t<ipxact:componentInstance><ipxact:instanceName>i%1</ipxact:instanceName>"
            "<ipxact:componentRef %2/></ipxact:componentInstance>\n")
            .arg(i).arg(vlnvAttributes(vendor, "ip", QStringLiteral("comp%1").arg(first + i * 10)));
    }
    return text + "\t</ipxact:componentInstances>\n</ipxact:design>\n";
}

QString configuration(const QString& vendor, const QString& name, const QString& designName)
{
    return head("ipxact:designConfiguration", vendor, "designs", name)
        + QStringLiteral("\t<ipxact:designRef %1/>\n</ipxact:designConfiguration>\n")
            .arg(vlnvAttributes(vendor, "designs", designName));
}

QString busDefinition(const QString& vendor, const QString& name)
{
    return head("ipxact:busDefinition", vendor, BUSES, name)
        + "\t<ipxact:directConnection>true</ipxact:directConnection>\n"
          "\t<ipxact:isAddressable>false</ipxact:isAddressable>\n</ipxact:busDefinition>\n";
}

QString abstractionDefinition(const QString& vendor, const QString& name, const QString& busName)
{
    QString text = head("ipxact:abstractionDefinition", vendor, BUSES, name)
        + QStringLiteral("\t<ipxact:busType %1/>\n\t<ipxact:ports>\n").arg(vlnvAttributes(vendor, BUSES, busName));
    for (int i = 0; i < 8; ++i)
    {
        text += QStringLiteral("\t\t<ipxact:port><ipxact:logicalName>S%1</ipxact:logicalName><ipxact:wire>"
            "<ipxact:onMaster><ipxact:presence>optional</ipxact:presence><ipxact:width>1</ipxact:width>"
            "<ipxact:direction>out</ipxact:direction></ipxact:onMaster></ipxact:wire></ipxact:port>\n").arg(i);
    }
    return text + "\t</ipxact:ports>\n</ipxact:abstractionDefinition>\n";
}

QString abstractor(const QString& vendor, const QString& name, const QString& busName)
{
    return head("ipxact:abstractor", vendor, "abstractors", name)
        + QStringLiteral("\t<ipxact:abstractorMode>direct</ipxact:abstractorMode>\n\t<ipxact:busType %1/>\n"
            "</ipxact:abstractor>\n").arg(vlnvAttributes(vendor, BUSES, busName));
}

QString generatorChain(const QString& vendor, const QString& name)
{
    return head("ipxact:generatorChain", vendor, "chains", name)
        + "\t<ipxact:generator><ipxact:name>g</ipxact:name><ipxact:generatorExe>run.sh</ipxact:generatorExe>"
          "</ipxact:generator>\n</ipxact:generatorChain>\n";
}

// Lists five components in steps of ten, so a catalog stays with its own vendor: first = 3 gives
// comp3 to comp43.
QString catalog(const QString& vendor, const QString& name, int first)
{
    QString text = head("ipxact:catalog", vendor, "catalogs", name) + "\t<ipxact:components>\n";
    for (int i = 0; i < 5; ++i)
    {
        text += QStringLiteral("\t\t<ipxact:ipxactFile><ipxact:vlnv %1/><ipxact:name>comp%2.xml</ipxact:name>"
            "</ipxact:ipxactFile>\n").arg(vlnvAttributes(vendor, "ip", QStringLiteral("comp%1").arg(first + i * 10)))
            .arg(i);
    }
    return text + "\t</ipxact:components>\n</ipxact:catalog>\n";
}

QString apiDefinition(const QString& vendor, const QString& name)
{
    return head("corvena:apiDefinition", vendor, "sw", name)
        + "\t<corvena:language>C</corvena:language>\n</corvena:apiDefinition>\n";
}

QString comDefinition(const QString& vendor, const QString& name)
{
    return head("corvena:comDefinition", vendor, "sw", name) + "</corvena:comDefinition>\n";
}

void write(const QString& path, const QByteArray& content)
{
    // Opening a file for writing does not create its folders, so they are made first. A short
    // write counts as a failure too, and qFatal() ends the program before a partly written library
    // is measured.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
    {
        qFatal("Could not write %s", qPrintable(path));
    }
}

void generate(const QString& root)
{
    // make() gets the vendor and the running index and returns the whole text. The rows add up to
    // 10,250 files. The last three rows are the odd ones: 30 texts cut after 200 characters, which
    // leaves the root unclosed, 40 that repeat the vendor and name of the first 40 com documents,
    // and 30 whose root element is renamed in both tags.
    struct Kind
    {
        int count;
        std::function<QString(const QString&, int)> make;
    };
    // The remainders keep references within one vendor, whose number is the index modulo ten.
    // comp2345 belongs to vendor5 and refers to bus345, which is written for vendor5 as well,
    // because 1000 is a multiple of ten. A changed modulus or count has to preserve this, or
    // references miss their documents.
    const QVector<Kind> kinds = {
        {3000, [](const QString& v, int i) { return component(v, QStringLiteral("comp%1").arg(i), 4, i % 1000); }},
        {500, [](const QString& v, int i) { return component(v, QStringLiteral("big%1").arg(i), 300, i % 1000); }},
        {500, [](const QString& v, int i) {
             return hierarchicalComponent(v, QStringLiteral("top%1").arg(i), QStringLiteral("design%1").arg(i)); }},
        {1000, [](const QString& v, int i) { return design(v, QStringLiteral("design%1").arg(i), 6, i % 10); }},
        {1000, [](const QString& v, int i) {
             return configuration(v, QStringLiteral("config%1").arg(i), QStringLiteral("design%1").arg(i)); }},
        {1000, [](const QString& v, int i) { return busDefinition(v, QStringLiteral("bus%1").arg(i)); }},
        {1500, [](const QString& v, int i) {
             // With 1,500 of these for 1,000 buses, abs1200 shares bus200 with abs200.
             return abstractionDefinition(v, QStringLiteral("abs%1").arg(i), QStringLiteral("bus%1").arg(i % 1000)); }},
        {200, [](const QString& v, int i) {
             return abstractor(v, QStringLiteral("abstractor%1").arg(i), QStringLiteral("bus%1").arg(i)); }},
        {50, [](const QString& v, int i) { return generatorChain(v, QStringLiteral("chain%1").arg(i)); }},
        {500, [](const QString& v, int i) { return catalog(v, QStringLiteral("catalog%1").arg(i), i % 10); }},
        {500, [](const QString& v, int i) { return comDefinition(v, QStringLiteral("com%1").arg(i)); }},
        {400, [](const QString& v, int i) { return apiDefinition(v, QStringLiteral("api%1").arg(i)); }},
        {30, [](const QString& v, int i) { return component(v, QStringLiteral("broken%1").arg(i), 3, 0).left(200); }},
        {40, [](const QString& v, int i) { return comDefinition(v, QStringLiteral("com%1").arg(i)); }},
        {30, [](const QString& v, int i) {
             return component(v, QStringLiteral("old%1").arg(i), 3, 0).replace("ipxact:component", "spirit:component"); }},
    };

    for (int k = 0; k < kinds.size(); ++k)
    {
        for (int i = 0; i < kinds.at(k).count; ++i)
        {
            const QString vendor = QStringLiteral("vendor%1.test").arg(i % 10);
            // Each further arg() fills the lowest marker left, so the last one fills both places
            // of %4. The kind's number in the path keeps documents with equal indexes apart.
            write(QStringLiteral("%1/%2/kind%3/n%4/doc%4.xml").arg(root, vendor).arg(k).arg(i),
                kinds.at(k).make(vendor, i).toUtf8());
        }
    }
}

// Copies every file of the library into the target once per copy, each copy with its vendors
// (elements and reference attributes) renamed, so that every copy registers documents of its own.
void replicate(const QString& source, const QString& target, int copies)
{
    static const QRegularExpression vendorElement(QStringLiteral("(<ipxact:vendor>)\\s*"));
    static const QRegularExpression vendorAttribute(QStringLiteral("(\\svendor\\s*=\\s*\")"));
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext())
    {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out of the copies and does not end the run.
        if (!file.open(QIODevice::ReadOnly))
        {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        const QString relative = QDir(source).relativeFilePath(path);
        for (int copy = 0; copy < copies; ++copy)
        {
            const QString prefix = QStringLiteral("copy%1.").arg(copy);
            QString renamed = text;
            // With the prefix copy1. the vendor acme becomes copy1.acme in elements and attributes
            // alike, so references inside a copy still find their targets. White space between the
            // opening tag and the name lies outside the group and is dropped.
            renamed.replace(vendorElement, "\\1" + prefix).replace(vendorAttribute, "\\1" + prefix);
            write(QStringLiteral("%1/copy%2/%3").arg(target).arg(copy).arg(relative), renamed.toUtf8());
        }
    }
}

// The files a scan reads: the suffix "xml" in any case, hidden folders left out.
QStringList listFiles(const QString& root, qint64& bytes)
{
    QStringList files;
    // The caller's total starts anew, so it covers the files of this call alone. main() later sets
    // the memory use against it.
    bytes = 0;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext())
    {
        const QString path = it.next();
        if (it.fileInfo().suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
        {
            files.append(path);
            bytes += it.fileInfo().size();
        }
    }
    return files;
}

// CPU time of the whole process, every thread: on a busy machine it leaves out the time spent
// waiting for a processor, which the wall clock counts.
qint64 cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // The seconds are widened to 64 bits before the multiplication; 2 s and 5 ns give
    // 2,000,000,005.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Holds either a moment or a span, in nanoseconds. Subtracting two moments gives a span, and spans
// can be added; rescan() builds its steps this way.
struct Sample
{
    qint64 wall = 0;
    qint64 cpu = 0;
};

// Wall time counts from the construction of this object, CPU time from a point the object does not
// set. One reading therefore says little by itself; the difference between two readings of the
// same Clock is what counts.
class Clock
{
public:
    Clock() { wall_.start(); }
    Sample now() const { return {wall_.nsecsElapsed(), cpuNanoseconds()}; }

private:
    QElapsedTimer wall_;
};

Sample operator-(const Sample& a, const Sample& b)
{
    return {a.wall - b.wall, a.cpu - b.cpu};
}

Sample operator+(const Sample& a, const Sample& b)
{
    return {a.wall + b.wall, a.cpu + b.cpu};
}

// Takes the vector by value, so sorting leaves the caller's order alone. An even number of values
// gives the upper of the middle two: 1, 2, 3, 4 gives index 2, the value 3. No values give 0.
qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The medians of wall and of CPU time, each over the runs.
Sample median(const QVector<Sample>& runs)
{
    QVector<qint64> walls;
    QVector<qint64> cpus;
    for (const Sample& run : runs)
    {
        walls.append(run.wall);
        cpus.append(run.cpu);
    }
    // The two parts are sorted apart, so the pair need not come from one run.
    return {median(walls), median(cpus)};
}

QString milliseconds(qint64 nanoseconds)
{
    return QString::number(nanoseconds / 1e6, 'f', 1);
}

// A whole of zero gives a dash in place of a division; a part of 150 and a whole of 100 give
// 1.50x.
QString ratio(double part, double whole)
{
    return whole > 0 ? QString::number(part / whole, 'f', 2) + "x" : QStringLiteral("-");
}

void reportStep(const QString& what, const Sample& step, const Sample& baseline, const QString& target)
{
    // A field width stays in force on the stream until the next one is set. It has to return to 0
    // before the target, or the target and the line end would be padded as well.
    out << qSetFieldWidth(30) << Qt::left << what << qSetFieldWidth(10) << Qt::right << milliseconds(step.wall)
        << milliseconds(step.cpu) << ratio(step.wall, baseline.wall) << ratio(step.cpu, baseline.cpu)
        << qSetFieldWidth(0) << "  " << target << "\n";
}

// Reads a figure of this process from the Linux status file. The key includes the colon: for
// VmRSS: and a line with 20480 kB, the rest is trimmed and split at the space, which gives 20480.
// Without such a line the result is -1.
long procStatusKiB(const char* key)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith(key))
        {
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// The same files as the library reads them, parsed by a bare DOM document one after another.
Sample bareParse(const QStringList& files, int& parsed)
{
    // The time includes opening and reading. A file that fails to open or to parse costs its time
    // but is not counted in parsed.
    const Clock clock;
    const Sample start = clock.now();
    parsed = 0;
    for (const QString& path : files)
    {
        QFile file(path);
        QDomDocument document;
        if (file.open(QIODevice::ReadOnly) && document.setContent(file.readAll()))
        {
            ++parsed;
        }
    }
    return clock.now() - start;
}

// The scan's head read of every file on one thread: the part of the scan that reads each file
// in full, for its well-formedness, with a stream reader.
Sample headReads(const QStringList& files)
{
    const Clock clock;
    const Sample start = clock.now();
    int heads = 0;
    for (const QString& path : files)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && DocumentHead::read(file.readAll()).vlnv.isValid())
        {
            ++heads;
        }
    }
    return clock.now() - start;
}

// The moments of one rescan: the scan ends when the check's dialog shows, the views' rebuild
// runs from the hierarchy's reset to the end of the tree's.
class RescanMarks : public QObject
{
public:
    // Keeps a reference to the clock, so the clock has to live longer; rescan() declares it first.
    // The connections have this object as their context and Qt removes the filter when it is
    // destroyed, so the marks of one rescan do not reach into the next.
    RescanMarks(const Clock& clock, LibraryHandler& handler): clock_(clock)
    {
        connect(handler.hierarchyModel(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this]() { viewsStart = clock_.now(); });
        connect(handler.treeModel(), &QAbstractItemModel::modelReset, this, [this]() { viewsEnd = clock_.now(); });
        // A filter on the application object sees the events of the main thread's objects, so the
        // dialog is found without a pointer to it.
        qApp->installEventFilter(this);
    }

    Sample scanEnd;
    Sample viewsStart;
    Sample viewsEnd;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* dialog = qobject_cast<ScanProgressWidget*>(object);
        // The class alone does not pick the moment. The title has to equal this text when the
        // dialog is shown, or scanEnd stays at zero.
        if (dialog && event->type() == QEvent::Show && dialog->windowTitle() == "Checking integrity...")
        {
            scanEnd = clock_.now();
        }
        // False lets the event go on to its receiver; the filter just watches.
        return false;
    }

private:
    const Clock& clock_;
};

struct Rescan
{
    Sample scan;
    Sample check;
    Sample views;
    Sample whole;
    int documents = 0;
    int reads = 0;
    int validations = 0;
};

Rescan rescan(LibraryHandler& handler)
{
    const Clock clock;
    const RescanMarks marks(clock, handler);
    LibraryData* data = handler.libraryData();
    // The counters run on over the life of the data, so the counts of this rescan are differences
    // between two readings.
    const int readsBefore = data->documentReads();
    const int validationsBefore = data->documentValidations();

    const Sample start = clock.now();
    handler.rescanLibrary();
    const Sample end = clock.now();

    Rescan result;
    result.scan = marks.scanEnd - start;
    result.views = marks.viewsEnd - marks.viewsStart;
    // The check is what remains outside the scan and the views, before and after the rebuild. With
    // the start at 0, scanEnd at 100, viewsStart at 300, viewsEnd at 350 and the end at 360, the
    // scan takes 100, the views 50 and the check 200 + 10 = 210, which add up to the whole of 360.
    result.check = (marks.viewsStart - marks.scanEnd) + (end - marks.viewsEnd);
    result.whole = end - start;
    result.documents = data->getItems().size();
    result.reads = data->documentReads() - readsBefore;
    result.validations = data->documentValidations() - validationsBefore;
    return result;
}

QString perDocument(int count, int documents)
{
    return documents > 0 ? QString::number(double(count) / documents, 'f', 3) : QStringLiteral("-");
}

void usage()
{
    out << "usage: bench_library [--runs N] [--copies N] [--threads N] [library folder]\n";
}

// Selects the child's role. main() accepts it as the first of exactly two arguments, and usage()
// does not list it.
const char* const BARE_PARSE = "--bare-parse";

// The baseline's own process: the bare parse and the head reads of the library's files, printed
// as nanoseconds of wall and CPU time.
int runBareParse(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qint64 bytes = 0;
    const QStringList files = listFiles(application.arguments().value(2), bytes);
    int parsed = 0;
    const Sample parse = bareParse(files, parsed);
    const Sample heads = headReads(files);
    // The parent reads these five numbers by position, so their order has to match
    // bareParseInFreshProcess().
    out << parse.wall << ' ' << parse.cpu << ' ' << heads.wall << ' ' << heads.cpu << ' ' << parsed << '\n';
    return 0;
}

struct Baseline
{
    Sample parse;
    Sample heads;
    int parsed = 0;
};

Baseline bareParseInFreshProcess(const QString& root)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {BARE_PARSE, root});
    // -1 waits without a limit, where the default gives up after 30 seconds. As the DOM trees are
    // built in the child, they do not enter the peak memory that main() reads for its own process.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
    {
        qFatal("The bare parse did not run");
    }
    const QStringList values = QString::fromLatin1(process.readAllStandardOutput()).simplified().split(' ');
    Baseline result;
    result.parse = {values.value(0).toLongLong(), values.value(1).toLongLong()};
    result.heads = {values.value(2).toLongLong(), values.value(3).toLongLong()};
    result.parsed = values.value(4).toInt();
    return result;
}
}

int main(int argc, char* argv[])
{
    // Tested before the QApplication is made, since the child creates a QCoreApplication and a
    // process can have just one application object.
    if (argc == 3 && qstrcmp(argv[1], BARE_PARSE) == 0)
    {
        return runBareParse(argc, argv);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir settingsDir;
    QCoreApplication::setOrganizationName("CorvenaBench");
    QCoreApplication::setApplicationName("LibraryBench");
    // Sends user settings to a temporary folder. setPath() does not affect QSettings objects that
    // already exist, so it comes before the first of them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    QMap<QString, int> options = {{"--runs", 3}, {"--copies", 1}, {"--threads", QThread::idealThreadCount()}};
    QString given;
    const QStringList arguments = application.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i)
    {
        if (options.contains(arguments.at(i)) && i + 1 < arguments.size())
        {
            // Zero, a negative value or text that is no number becomes 1, so there is at least one
            // run and rescans.last() has an element. An option without a value at the end falls
            // through to the usage text and exit code 2.
            options[arguments.at(i)] = qMax(1, arguments.at(i + 1).toInt());
            ++i;
        }
        else if (!arguments.at(i).startsWith("--") && given.isEmpty())
        {
            given = arguments.at(i);
        }
        else
        {
            usage();
            return 2;
        }
    }
    const int runs = options.value("--runs");
    const int copies = options.value("--copies");
    QThreadPool::globalInstance()->setMaxThreadCount(options.value("--threads"));

    QTemporaryDir workDir;
    QString root = given;
    if (given.isEmpty())
    {
        root = qEnvironmentVariableIsEmpty("CORVENA_BENCH_LIBRARY")
            ? workDir.path() : qEnvironmentVariable("CORVENA_BENCH_LIBRARY");
        // A folder that already holds something is measured as it is; documents are generated only
        // into an empty one.
        if (QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        {
            generate(root);
        }
    }
    else if (copies > 1)
    {
        replicate(given, workDir.path(), copies);
        root = workDir.path();
    }
    // The handler is created without arguments, so the folder reaches it through this setting,
    // which has to be written before the loop.
    QSettings().setValue("Library/ActiveLocations", QStringList(root));

    qint64 bytes = 0;
    const QStringList files = listFiles(root, bytes);
    out << "Library: " << (given.isEmpty() ? QStringLiteral("generated") : given)
        << (copies > 1 ? QStringLiteral(", %1 copies").arg(copies) : QString()) << ", " << files.size()
        << " files, " << QString::number(bytes / 1048576.0, 'f', 1) << " MiB; " << runs
        << " runs per step, medians; " << QThreadPool::globalInstance()->maxThreadCount() << " worker threads of "
        << QThread::idealThreadCount() << " processors; load average " << loadAverage() << "\n";

    // Each rescan runs on a new handler, as at start-up; the last one stays for the checks.
    const long residentAtStart = procStatusKiB("VmRSS:");
    QVector<Sample> baselineRuns;
    QVector<Sample> headRuns;
    int parsed = 0;
    QVector<Rescan> rescans;
    QScopedPointer<LibraryHandler> handler;
    for (int run = 0; run < runs; ++run)
    {
        const Baseline bare = bareParseInFreshProcess(root);
        baselineRuns.append(bare.parse);
        headRuns.append(bare.heads);
        parsed = bare.parsed;
        // The old handler goes before the new one is built. With the second reset() alone, the new
        // one would be built first, and two libraries in memory at once would raise the peak read
        // below.
        handler.reset();
        handler.reset(new LibraryHandler);
        rescans.append(rescan(*handler));
    }
    const Sample baseline = median(baselineRuns);
    // The high-water mark does not fall again when memory is freed. It is read here, before the
    // checks on request, so that it covers the rescans and not those checks.
    const long peak = procStatusKiB("VmHWM:");
    const long residentWithModels = procStatusKiB("VmRSS:");

    QVector<Sample> checkRuns;
    QVector<Sample> checkBaselines;
    int checkReads = 0;
    LibraryData* data = handler->libraryData();
    for (int run = 0; run < runs; ++run)
    {
        // These checks get baselines of their own, taken right before each, so that both meet a
        // similar load.
        checkBaselines.append(bareParseInFreshProcess(root).parse);
        const Clock clock;
        const int readsBefore = data->documentReads();
        const Sample start = clock.now();
        handler->onCheckLibraryIntegrity();
        checkRuns.append(clock.now() - start);
        checkReads = data->documentReads() - readsBefore;
    }

    QVector<Sample> scans;
    QVector<Sample> checks;
    QVector<Sample> views;
    QVector<Sample> wholes;
    for (const Rescan& run : rescans)
    {
        scans.append(run.scan);
        checks.append(run.check);
        views.append(run.views);
        wholes.append(run.whole);
    }
    const Rescan& last = rescans.last();
    const int documents = last.documents;

    out << "Documents in the library after the check: " << documents << " of " << files.size() << " files ("
        << parsed << " well-formed)\n\n";
    out << qSetFieldWidth(30) << Qt::left << "step" << qSetFieldWidth(10) << Qt::right << "wall ms" << "CPU ms"
        << "wall" << "CPU" << qSetFieldWidth(0) << "  target (CPU)\n";
    reportStep("bare DOM parse (baseline)", baseline, baseline, QString());
    // Each step has its own median, so the scan, check and views printed need not add up to this
    // figure.
    const Sample whole = median(wholes);
    reportStep("  head reads alone, 1 thread", median(headRuns), baseline, QString());
    reportStep("rescan: scan", median(scans), baseline, "at most 0.50x");
    reportStep("rescan: integrity check", median(checks), baseline, "at most 2.50x");
    reportStep("rescan: views' rebuild", median(views), baseline, QString());
    reportStep("whole rescan", whole, baseline, "at most 3.00x");
    reportStep("integrity check on request", median(checkRuns), median(checkBaselines), QString());
    out << "\nIn the last rescan: " << last.reads << " documents parsed, " << perDocument(last.reads, documents)
        << " per document (target 1.0), " << perDocument(last.reads, files.size()) << " per file beside the "
        << "scan's one head read per file; " << last.validations << " validations, "
        << perDocument(last.validations, documents) << " per document\n";
    out << "The check on request parsed " << perDocument(checkReads, documents) << " documents per document\n";
    // 10,000 documents in 5 s of wall time give 2,000 per second; the lower bound of 1 ns keeps
    // the divisor from being zero.
    out << "Whole rescan: " << QString::number(documents * 1e9 / qMax<qint64>(1, whole.wall), 'f', 0)
        << " documents/s\n";
    // The status figures are in KiB and the files' size is in bytes, hence the factor 1024.0: a
    // peak of 350 MiB for 100 MiB of files prints 3.50x.
    out << "Peak memory " << peak / 1024 << " MiB, " << ratio(peak * 1024.0, bytes) << " the files' size (target "
        << "at most 3.50x); above the process at the start " << (peak - residentAtStart) / 1024 << " MiB, "
        << ratio((peak - residentAtStart) * 1024.0, bytes) << "; resident with the models cached "
        << residentWithModels / 1024 << " MiB\n";
    out << "Load average at the end " << loadAverage() << "\n";
    // A folder without one well-formed file ends in exit code 1, so a script can tell that nothing
    // useful was measured.
    return parsed > 0 ? 0 : 1;
}
