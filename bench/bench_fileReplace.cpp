// What the steps that replace a user's file cost: keeping the file aside to be put back and
// dropping what was kept (a New document's step over each of its files), and replacing a 4 KiB
// file through the safe writer, with and without putting the kept file back. Each is measured in
// the system's temporary folder, where the sync reaches the disk, and on /dev/shm, where it costs
// nothing and the steps' own work shows.
//   bench_fileReplace [--runs N]
//   --runs   runs per step and folder, 2001 by default (201 of the writes that sync); each
//            figure is the median

#include "BenchTiming.h"

#include <common/FileRestorePoint.h>
#include <common/SafeFileWriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace
{
QTextStream out(stdout);

double medianMicroseconds(const std::function<bool()>& step, int runs)
{
    QList<double> samples;
    for (int i = 0; i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        if (!step())
        {
            return -1;
        }
        samples.append(timer.nsecsElapsed() / 1e3);
    }
    return medianMs(samples);
}

void measure(const QString& base, const QString& label, int runs)
{
    QTemporaryDir folder(base + QStringLiteral("/bench_fileReplace-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/bench.xml");
    const QByteArray content(4096, 'x');
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();

    const auto replace = [&path, &content]() {
        SafeFileWriter writer(path);
        return writer.open() && writer.write(content) && writer.commit();
    };
    const double keepAndDrop = medianMicroseconds([&path]() {
        FileRestorePoint earlier(path);
        return earlier.isValid();
    }, runs);
    const double keepReplaceRestore = medianMicroseconds([&]() {
        FileRestorePoint earlier(path);
        return earlier.isValid() && replace() && earlier.restore();
    }, runs);
    const double replaced = medianMicroseconds(replace, runs);

    out << label << " (" << runs << " runs each, medians)\n"
        << "  keep and drop                     " << keepAndDrop << " us\n"
        << "  replace a 4 KiB file              " << replaced << " us\n"
        << "  keep, replace and put back        " << keepReplaceRestore << " us\n";
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = std::max(11, runsAt > 0 ? arguments.value(runsAt + 1).toInt() : 2001);

    out << "load " << loadAverage() << "\n";
    measure(QDir::tempPath(), QDir::tempPath(), std::max(11, runs / 10));
    if (QDir(QStringLiteral("/dev/shm")).exists())
    {
        measure(QStringLiteral("/dev/shm"), QStringLiteral("/dev/shm"), runs);
    }
    out.flush();
    return 0;
}
