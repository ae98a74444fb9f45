// Times the file dependency analysis of 1,000 files of 64 KiB without an analyzer, so every file
// takes the MD5 fallback: files per second against hashing the same files with a plain
// QCryptographicHash over their whole contents, and the longest single step.
//   build/bench/bench_fileDependencyAnalysis [file count]

#include <componenteditor/dependencies/FileDependencyItem.h>
#include <componenteditor/dependencies/FileDependencyModel.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <pluginhost/PluginManager.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

// Writes the files, hashes them plainly, then fills the model and runs its analysis to the end.
// The exit code is 0 only when each file has received a hash from the analysis, and 1 otherwise.
int main(int argc, char* argv[])
{
    // Holds the settings as well as the generated files. As the first local it is destroyed last,
    // after the model and the application.
    QTemporaryDir scratch;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("settings")));
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("corvena.org"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_fileDependencyAnalysis"));
    const int fileCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int fileSize = 64 * 1024;

    const QString base = scratch.filePath(QStringLiteral("ip"));
    QStringList paths;
    // Can stay uninitialized because the loop below overwrites it completely for each file: 65536
    // is a multiple of 4, so 16384 words fill it exactly.
    QByteArray content(fileSize, Qt::Uninitialized);
    for (int index = 0; index < fileCount; ++index)
    {
        // Spreads the files over 20 folders, 50 in each for 1,000 files. Index 47 becomes
        // rtl/block7/unit47.vhd, and the running number keeps the paths unique.
        const QString relative = QStringLiteral("rtl/block%1/unit%2.vhd").arg(index % 20).arg(index);
        QDir().mkpath(QFileInfo(base + "/" + relative).path());
        for (int byte = 0; byte < fileSize; byte += 4)
        {
            *reinterpret_cast<quint32*>(content.data() + byte) = QRandomGenerator::global()->generate();
        }
        QFile file(base + "/" + relative);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != fileSize)
        {
            QTextStream(stderr) << "cannot write " << file.fileName() << "\n";
            return 1;
        }
        paths.append(relative);
    }

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"),
        QStringLiteral("ip"), QStringLiteral("bench"), QStringLiteral("1.0"))));
    QSharedPointer<FileSet> fileSet(new FileSet(QStringLiteral("rtl")));
    component->getFileSets()->append(fileSet);
    for (const QString& path : paths)
    {
        QSharedPointer<File> file(new File(path, QStringLiteral("vhdlSource")));
        // An MD5 text has 32 digits, so "0" can never equal the hash of the contents.
        file->setLastHash(QStringLiteral("0"));
        fileSet->addFile(file);
    }

    // The plain hash: each file read whole and hashed at once.
    QElapsedTimer plainTimer;
    plainTimer.start();
    qint64 plainBytes = 0;
    for (const QString& path : paths)
    {
        QFile file(base + "/" + path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        plainBytes += bytes.size();
        QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    }
    // At least 1, because the rate below divides by it. The same holds for the analysis time.
    const qint64 plainMs = qMax<qint64>(1, plainTimer.elapsed());

    PluginManager plugins;
    FileDependencyModel model(plugins, component, base + "/");
    model.beginReset();
    for (const QString& path : paths)
    {
        const QString folderPath = QFileInfo(path).path();
        FileDependencyItem* folder = model.findLocationItem(folderPath);
        if (!folder)
        {
            folder = model.addFolder(folderPath);
        }
        QList<QSharedPointer<File>> files;
        // Passes on the very File objects of the file set, so a hash stored in them by the
        // analysis can be read from the set afterwards. The search compares each path with each
        // file, a million comparisons for 1,000 files, but runs outside both timers.
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            if (file->name() == path)
            {
                files.append(file);
            }
        }
        folder->addFile(component, path, QStringLiteral("vhdlSource"), files);
    }
    model.endReset();

    QEventLoop loop;
    QElapsedTimer stepTimer;
    qint64 longestStepNs = 0;
    // A step is the time between two progress signals, the first one counted from just before the
    // start. Progress 0 marks the end and leaves the loop. The connection is made before
    // startAnalysis so that no signal is missed.
    QObject::connect(&model, &FileDependencyModel::analysisProgressChanged, &loop, [&](int value) {
        longestStepNs = qMax(longestStepNs, stepTimer.nsecsElapsed());
        stepTimer.restart();
        if (value == 0)
        {
            loop.quit();
        }
    });
    QElapsedTimer analysisTimer;
    analysisTimer.start();
    stepTimer.start();
    model.startAnalysis();
    loop.exec();
    const qint64 analysisMs = qMax<qint64>(1, analysisTimer.elapsed());

    int changed = 0;
    for (const QSharedPointer<File>& file : *fileSet->getFiles())
    {
        // An MD5 digest is 16 bytes, 32 characters in hexadecimal, so this length tells a file the
        // analysis has hashed from one it has not.
        changed += file->getPendingHash().size() == 32 ? 1 : 0;
    }

    QTextStream out(stdout);
    out << "files: " << fileCount << " of " << fileSize / 1024 << " KiB (" << plainBytes / (1024 * 1024)
        << " MiB), hashed by the analysis: " << changed << "\n";
    // Files times 1000 over milliseconds, in whole numbers: 1,000 files in 400 ms give 2500
    // files/s.
    out << "analysis, MD5 fallback: " << analysisMs << " ms, " << fileCount * 1000 / analysisMs << " files/s\n";
    out << "plain QCryptographicHash: " << plainMs << " ms, " << fileCount * 1000 / plainMs << " files/s\n";
    out << "longest step: " << QString::number(longestStepNs / 1e6, 'f', 2) << " ms\n";
    return changed == fileCount ? 0 : 1;
}
