// Times a file set of 10,000 files: reading and writing it against a plain DOM parse of the
// same text, sorting its files by name, and adding 10,000 files by path.
//   build/bench/bench_fileset [repetitions]

#include <docmodel/common/XmlParser.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileSetReader.h>
#include <docmodel/component/FileSetWriter.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace
{
    // Shared by the generated text, the loops and the rates, so the phases handle equally many
    // files. Two report labels spell out 10,000 and have to be changed along with it.
    const int FILE_COUNT = 10000;

    // Spreads the files over 50 folders of 200 each: index 123 gives rtl/block23/unit123.vhd. The
    // full index in the file name keeps the paths distinct, and the same index gives the same path
    // again, which the last measurement relies on.
    QString pathOf(int index)
    {
        return QStringLiteral("rtl/block%1/unit%2.vhd").arg(index % 50).arg(index);
    }

    QByteArray fileSetText()
    {
        QByteArray text;
        QXmlStreamWriter writer(&text);
        writer.setAutoFormatting(true);
        writer.writeStartElement("ipxact:fileSet");
        writer.writeTextElement("ipxact:name", "rtl");
        for (int i = 0; i < FILE_COUNT; ++i)
        {
            writer.writeStartElement("ipxact:file");
            writer.writeAttribute("fileId", QString("f%1").arg(i));
            writer.writeTextElement("ipxact:name", pathOf(i));
            writer.writeTextElement("ipxact:fileType", "vhdlSource");
            writer.writeTextElement("ipxact:logicalName", "work");
            writer.writeStartElement("ipxact:buildCommand");
            writer.writeTextElement("ipxact:command", "vcom");
            writer.writeTextElement("ipxact:flags", "-93");
            writer.writeEndElement();
            // Each file depends on the next one, and the modulo closes the ring: file 9999 depends
            // on file 0.
            writer.writeTextElement("ipxact:dependency", pathOf((i + 1) % FILE_COUNT));
            writer.writeStartElement("ipxact:vendorExtensions");
            // A distinct hexadecimal text per file, for example 1eef for file 1. The largest
            // product, 9999 * 7919 = 79,182,081, fits an int.
            writer.writeTextElement("corvena:hash", QString::number(i * 7919, 16));
            writer.writeEndElement();
            writer.writeEndElement();
        }
        writer.writeEndElement();
        return text;
    }

    // The best of the repetitions, in milliseconds.
    double bestOf(int repetitions, const std::function<void()>& work)
    {
        // Larger than any real timing, so the first repetition always replaces it.
        double best = 1e300;
        for (int i = 0; i < repetitions; ++i)
        {
            QElapsedTimer timer;
            timer.start();
            work();
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        return best;
    }

    void report(QTextStream& out, const QString& what, double milliseconds, int items)
    {
        // The field width stays in force on a QTextStream, so it is set back to 0 after the label.
        // Otherwise the number and the unit would be padded to 46 characters too.
        out << qSetFieldWidth(46) << Qt::left << what << qSetFieldWidth(0) << Qt::right
            << QString::number(milliseconds, 'f', 2) << " ms";
        if (items > 0)
        {
            // Milliseconds become seconds first: 10,000 files in 50 ms print as 200000 files/s. A
            // count of zero leaves the rate out.
            out << "  (" << QString::number(items / (milliseconds / 1000.0), 'f', 0) << " files/s)";
        }
        out << Qt::endl;
    }
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // toInt() gives 0 for text that is not a number, and the lower bound turns that into one
    // repetition.
    const int repetitions = argc > 1 ? std::max(1, QString(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    const QByteArray text = fileSetText();
    out << "file set of " << FILE_COUNT << " files, " << text.size() / 1024 << " KiB, best of "
        << repetitions << Qt::endl;

    // The baseline for reading: the same text and the same parser, with the document thrown away.
    const double parse = bestOf(repetitions, [&text]()
    {
        QDomDocument document;
        XmlParser::parse(text, document);
    });
    report(out, "DOM parse only", parse, FILE_COUNT);

    // Lives outside the lambda because the set read in the last repetition is the input of the
    // writer and of the final copy test. The reading phase therefore has to run before both.
    QSharedPointer<FileSet> fileSet;
    const double read = bestOf(repetitions, [&text, &fileSet]()
    {
        QDomDocument document;
        XmlParser::parse(text, document);
        fileSet = FileSetReader().createFileSetFrom(document.documentElement());
    });
    report(out, "DOM parse + FileSetReader", read, FILE_COUNT);
    // Not timed on its own: this is the best combined time minus the best parse time, and the two
    // may come from different repetitions.
    report(out, "  of which FileSetReader", read - parse, FILE_COUNT);

    const double write = bestOf(repetitions, [&fileSet]()
    {
        // A new buffer for each repetition, so the output does not pile up from one to the next.
        QByteArray output;
        QXmlStreamWriter writer(&output);
        writer.setAutoFormatting(true);
        FileSetWriter().writeFileSet(writer, fileSet);
    });
    report(out, "FileSetWriter", write, FILE_COUNT);

    QStringList shuffled;
    for (int i = 0; i < FILE_COUNT; ++i)
    {
        shuffled.append(pathOf(i));
    }
    // Shuffled once, so the repetitions of one run sort the same order. The global generator is
    // seeded randomly, so the order differs between runs.
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());

    double sort = 1e300;
    for (int i = 0; i < repetitions; ++i)
    {
        FileSet unsorted("rtl");
        for (const QString& path : shuffled)
        {
            unsorted.getFiles()->append(QSharedPointer<File>(new File(path)));
        }
        // Sorting leaves the set in order, so each repetition needs a newly filled one. Calling
        // bestOf with a single repetition times only the sort and keeps the filling outside the
        // clock.
        sort = std::min(sort, bestOf(1, [&unsorted]() { unsorted.sortFiles(); }));
    }
    report(out, "sortFiles() of 10,000 shuffled files", sort, FILE_COUNT);

    QTemporaryDir folder;
    // An ini file in a temporary folder, so the extensions of the file types are those set here
    // and not the ones stored for the user.
    QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue("FileTypes/vhdlSource/Extensions", "vhd;vhdl");
    settings.setValue("FileTypes/verilogSource/Extensions", "v");
    settings.setValue("FileTypes/cSource/Extensions", "c;h");

    const double add = bestOf(repetitions, [&settings]()
    {
        // Starts empty in each repetition, so the time covers growth from 0 to 10,000 files.
        FileSet growing("rtl");
        for (int i = 0; i < FILE_COUNT; ++i)
        {
            growing.addFile(pathOf(i), settings);
        }
    });
    report(out, "10,000 addFile(path, settings)", add, FILE_COUNT);

    const double again = bestOf(repetitions, [&settings, &fileSet]()
    {
        // Works on a copy so that fileSet stays the same for the next repetition. Its files were
        // read from text built with pathOf, so each path added below is already present. The cost
        // of the copy is part of the figure.
        FileSet copy(*fileSet);
        for (int i = 0; i < FILE_COUNT; ++i)
        {
            copy.addFile(pathOf(i), settings);
        }
    });
    report(out, "copy + 10,000 addFile of existing paths", again, FILE_COUNT);
    return 0;
}
