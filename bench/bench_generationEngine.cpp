// Runs the generation engine over the 1,000-instance design, as the generation dialog does:
// parseDocuments builds the hierarchy and the module texts, writeFiles writes them, records them
// in the top component's file set and saves the component. Compared with writing the same texts
// with plain file writes, and with save-file writes.
//   bench_generationEngine [rounds]

#include "RingDesign.h"

#include <plugins/VerilogWriterPlugin/GenerationEngine.h>
#include <plugins/VerilogWriterPlugin/GenerationInput.h>
#include <plugins/VerilogWriterPlugin/GenerationOutput.h>
#include <plugins/VerilogWriterPlugin/GeneratorSettings.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/OutputFileList.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterFactory.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

using namespace RingDesign;

namespace
{
// Knows where the top component's file lies and saves it there, as the library would.
class SavingLibrary : public DocumentLibrary
{
public:
    explicit SavingLibrary(const QString& topPath) : topPath_(topPath) {}

    QString getPath(const VLNV& vlnv) override
    {
        // The qualification is needed because the parameter vlnv hides the function of the same
        // name. Other documents get an empty path, as only the top component has a file.
        return vlnv == RingDesign::vlnv(VLNV::COMPONENT, "top") ? topPath_ : QString();
    }

    bool writeModelToFile(QSharedPointer<Document> document) override
    {
        // The cast gives null for a document that is not a component, and the check below then
        // refuses it.
        const QSharedPointer<Component> component = document.dynamicCast<Component>();
        QSaveFile file(getPath(document->getVlnv()));
        if (!component || !file.open(QIODevice::WriteOnly))
        {
            return false;
        }
        file.write(text([&component](QXmlStreamWriter& w) { ComponentWriter().writeComponent(w, component); }));
        // commit() also reports failure if an earlier write failed, which is why the result of
        // write() need not be tested above.
        return file.commit();
    }

private:
    QString topPath_;
};

bool writePlain(const QString& path, const QString& content)
{
    QFile file(path);
    // Converts with toLocal8Bit and opens in text mode just as writeSafely does, so the two
    // timings differ in the way of writing and not in the bytes.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        && file.write(content.toLocal8Bit()) >= 0;
}

// The same bytes through a save file, as the engine writes them: a temporary file, synced to
// disk and renamed over the old one.
bool writeSafely(const QString& path, const QString& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(content.toLocal8Bit()) >= 0
        && file.commit();
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // atoi gives 0 for text that is not a number, which qMax raises to one round.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTextStream out(stdout);

    // The engine and the factory read the program's settings: keep them away from the user's.
    QTemporaryDir scratch;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("GenerationEngine"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.filePath("settings"));

    const QString topFolder = scratch.filePath("top");
    const QString plainFolder = scratch.filePath("plain");
    QDir().mkpath(topFolder);
    QDir().mkpath(plainFolder);
    const QString topPath = topFolder + "/top.xml";

    // The XML is built once, outside the clock, and serves each round as input.
    const Texts texts;
    // Puts the top component on disk before the engine runs, at the path SavingLibrary reports for
    // it. Closing flushes the bytes so that they can be read back.
    QFile topFile(topPath);
    topFile.open(QIODevice::WriteOnly);
    topFile.write(texts.top);
    topFile.close();
    out << "design: " << INSTANCES << " instances, " << INTERCONNECTIONS << " interconnections, " << AD_HOCS
        << " ad-hoc connections, " << texts.design.size() / 1024 << " KiB of XML\n";

    qint64 constructing = 0;
    qint64 parsing = 0;
    qint64 writing = 0;
    qint64 plain = 0;
    qint64 safe = 0;
    int files = 0;
    qint64 characters = 0;
    // Adds up over all rounds and is divided when printed, while files and characters describe the
    // last round only.
    int errors = 0;
    for (int round = 0; round < rounds; ++round)
    {
        SavingLibrary library(topPath);
        // The documents are read anew each round because writeFiles adds to the top component's
        // file set. A reused component would start the next round with the entries of the last.
        const Documents documents = read(texts, library);
        MessagePasser messages;
        // Connected before the factory and the engine are created, so messages from their
        // construction are counted as well.
        QObject::connect(&messages, &MessagePasser::errorMessage, [&errors](const QString&) { ++errors; });
        GeneratorSettings settings;
        // The factory is given the addresses of the library, the messages and a field of the
        // settings. All three are declared before it and so outlive it.
        VerilogWriterFactory factory(&library, &messages, &settings.writerFlag, "bench", "2.0d");
        GenerationInput input;
        input.component = documents.top;
        input.design = documents.design;
        input.messages = &messages;

        QElapsedTimer timer;
        timer.start();
        // Timed separately from parsing, and reported as the views line.
        GenerationEngine engine(&library, &factory, input, &settings);
        constructing += timer.nsecsElapsed();

        timer.restart();
        engine.parseDocuments();
        parsing += timer.nsecsElapsed();

        QString message;
        // Runs between two timers, so it counts towards neither figure. It comes after
        // parseDocuments, and an invalid result ends the program before anything is written.
        if (!engine.validate(message))
        {
            out << "not valid: " << message << "\n";
            return 1;
        }
        timer.restart();
        if (!engine.writeFiles())
        {
            out << "writeFiles failed\n";
            return 1;
        }
        writing += timer.nsecsElapsed();

        // A copy of the list, whose shared pointers keep the outputs available for both comparison
        // writes and the character count.
        const QList<QSharedPointer<GenerationOutput>> outputs = *engine.getOutputFileList()->getOutputs();
        timer.restart();
        for (const QSharedPointer<GenerationOutput>& output : outputs)
        {
            // Goes to a folder of its own so that the files the engine has just written stay
            // untouched.
            if (!writePlain(plainFolder + "/" + output->fileName, output->content))
            {
                out << "plain write failed\n";
                return 1;
            }
        }
        plain += timer.nsecsElapsed();

        timer.restart();
        for (const QSharedPointer<GenerationOutput>& output : outputs)
        {
            // Writes over the files of the plain pass, so each save replaces an existing file,
            // which is the case where the rename matters.
            if (!writeSafely(plainFolder + "/" + output->fileName, output->content))
            {
                out << "save file write failed\n";
                return 1;
            }
        }
        safe += timer.nsecsElapsed();

        files = outputs.size();
        characters = 0;
        for (const QSharedPointer<GenerationOutput>& output : outputs)
        {
            characters += output->content.size();
        }
    }

    // Turns a total in nanoseconds into milliseconds per round: 250,000,000 ns over 5 rounds gives
    // 50 ms.
    const auto ms = [rounds](qint64 total) { return total / 1e6 / rounds; };
    out << "engine (views):  " << ms(constructing) << " ms\n";
    out << "parseDocuments:  " << ms(parsing) << " ms (" << files << " file, " << characters << " characters, "
        << errors / rounds << " errors)\n";
    out << "writeFiles:      " << ms(writing) << " ms (files, file set, stamps, component saved)\n";
    out << "plain writes:    " << ms(plain) << " ms (QFile)\n";
    out << "safe writes:     " << ms(safe) << " ms (QSaveFile)\n";
    // Reached only if each round passed validation and all writes succeeded; the failure paths
    // above return 1.
    return 0;
}
