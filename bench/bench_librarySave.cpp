// What the library's save of one large component costs, and what of it goes to checking that
// the written content reads back (the parse of the loader and the scan's head reader). The
// component is saved as it stands and with content the model keeps for other tools (an
// identifier on the root and a comment in every port), which the writer copies into place.
//   bench_librarySave [--runs N] [--count N]
//   --runs   saves per variant, 9 by default; each figure is the median
//   --count  size of the component: ports ten times as many, every other section as many; 500

#include "BenchTiming.h"
#include "LargeComponent.h"

#include <library/DocumentHead.h>
#include <library/LibraryHandler.h>

#include <docmodel/common/XmlParser.h>

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace
{
QTextStream out(stdout);

double median(QVector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

QByteArray withKeptContent(QByteArray text)
{
    text.replace("<ipxact:component ", "<ipxact:component xml:id=\"top\" ");
    text.replace("<ipxact:port><ipxact:name>", "<ipxact:port><!--kept for another tool--><ipxact:name>");
    return text;
}

void measure(LibraryHandler& library, const QString& label, const VLNV& vlnv, int runs)
{
    const QSharedPointer<Document> model = library.getModel(vlnv);
    if (!model)
    {
        out << label << ": not in the library\n";
        return;
    }

    QVector<double> saves;
    for (int i = 0; i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        const bool saved = library.writeModelToFile(model);
        saves.append(timer.nsecsElapsed() / 1e6);
        if (!saved)
        {
            out << label << ": the save failed\n";
            return;
        }
    }

    // The check's share, on the bytes the save wrote.
    QFile file(library.getPath(vlnv));
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    QVector<double> parses;
    QVector<double> heads;
    for (int i = 0; i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        QDomDocument document;
        XmlParser::parse(content, document);
        parses.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        DocumentHead::read(content);
        heads.append(timer.nsecsElapsed() / 1e6);
    }

    out << label << ": " << content.size() / 1024 << " KiB written\n"
        << "  save               " << median(saves) << " ms\n"
        << "  of it, the check:  " << median(parses) << " ms to parse as the library loads, "
        << median(heads) << " ms to read the head as the scan does\n"
        << "  (medians of " << runs << ")\n";
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int countAt = arguments.indexOf(QStringLiteral("--count"));
    const int runs = std::max(5, runsAt > 0 ? arguments.value(runsAt + 1).toInt() : 9);
    const int count = std::max(1, countAt > 0 ? arguments.value(countAt + 1).toInt() : 500);

    QTemporaryDir folder;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("LibrarySave"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());

    const QString library = folder.path() + QStringLiteral("/lib");
    QDir().mkpath(library);
    const QByteArray plain = LargeComponent::document(count);
    QByteArray kept = withKeptContent(plain);
    kept.replace("<ipxact:name>bench</ipxact:name>", "<ipxact:name>kept</ipxact:name>");
    for (const auto& file : {qMakePair(QStringLiteral("/bench.xml"), plain), qMakePair(QStringLiteral("/kept.xml"), kept)})
    {
        QFile output(library + file.first);
        output.open(QIODevice::WriteOnly);
        output.write(file.second);
    }
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList(library));

    LibraryHandler handler;
    handler.rescanLibrary();

    out << "load average " << loadAverage() << " (a shared machine: other builds may run)\n";
    measure(handler, QStringLiteral("large component"), VLNV(VLNV::COMPONENT, "v", "l", "bench", "1"), runs);
    measure(handler, QStringLiteral("large component with kept content"), VLNV(VLNV::COMPONENT, "v", "l", "kept", "1"),
        runs);
    out << "load average " << loadAverage() << "\n";
    return 0;
}
