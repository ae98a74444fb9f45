#include "LibraryFileWriter.h"

#include "DocumentHead.h"
#include "DocumentIO.h"
#include "FileStamp.h"
#include "LibraryData.h"
#include "LibraryFileName.h"

#include <common/FolderMaker.h>
#include <common/SafeFileWriter.h>
#include <common/UserDialogs.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/XmlParser.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QXmlStreamWriter>
#include <QtConcurrent>

namespace
{
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}

LibraryFileWriter::LibraryFileWriter(LibraryData* data, QObject* parent):
    QObject(parent),
    data_(data)
{
}

void LibraryFileWriter::rememberBatchFile(const VLNV& vlnv, const QString& path)
{
    batchFiles_.insert(vlnv, path);
}

QMap<VLNV, QString> LibraryFileWriter::takeBatchFiles()
{
    QMap<VLNV, QString> files;
    files.swap(batchFiles_);
    return files;
}

// A file of the library, or one written earlier in the open batch, that holds another document.
bool LibraryFileWriter::pathTakenByOther(const VLNV& vlnv, const QString& path)
{
    VLNV owner = data_->findVLNVByPath(path);
    if (owner.isEmpty())
    {
        const QString cleaned = cleanAbsolute(path);
        for (auto entry = batchFiles_.constBegin(); entry != batchFiles_.constEnd(); ++entry)
        {
            if (cleanAbsolute(entry.value()) == cleaned && !(entry.key() == vlnv))
            {
                owner = entry.key();
                break;
            }
        }
    }
    if (owner.isEmpty() || owner == vlnv)
    {
        return false;
    }

    emit errorMessage(tr("File %1 already holds the document %2 and was not overwritten.")
        .arg(path, owner.toString(":")));
    return true;
}

// A document may replace the file only of its own
// document; a file the library does not know, or a link leading out of the library, is replaced
// only when the user says so.
bool LibraryFileWriter::mayWriteNewFile(const VLNV& vlnv, const QString& path)
{
    const QString target = writtenPath(path);
    if (pathTakenByOther(vlnv, path) || (target != cleanAbsolute(path) && pathTakenByOther(vlnv, target)))
    {
        return false;
    }

    const bool leadsOut = target != cleanAbsolute(path) && insideLibrary(path) && !insideLibrary(target);
    // A folder in the file's place is no file to replace: the save fails on it.
    const QFileInfo standing(target);
    const bool unknownFile = standing.exists() && !standing.isDir() && !holdsFileOf(vlnv, path)
        && !holdsFileOf(vlnv, target);
    if (!leadsOut && !unknownFile)
    {
        return true;
    }

    const QString question = leadsOut
        ? tr("File %1 is a link to %2, outside the library. Write the document %3 there?")
              .arg(path, target, vlnv.toString(":"))
        : tr("File %1 already exists and is not a file of the library. Replace it with the document %2?")
              .arg(path, vlnv.toString(":"));
    return userReplaces(question, vlnv, path);
}

// The user's answer; No leaves the file and says so.
bool LibraryFileWriter::userReplaces(const QString& question, const VLNV& vlnv, const QString& path)
{
    if (UserDialogs::question(nullptr, QCoreApplication::applicationName(), question,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
    {
        return true;
    }
    emit noticeMessage(tr("File %1 was left as it was; the document %2 was not saved.").arg(path, vlnv.toString(":")));
    return false;
}

// A file that changed on disk since the document was read or last written is replaced only when
// the user says so; of a file the library never read or wrote nothing is known.
bool LibraryFileWriter::mayReplaceFile(const VLNV& vlnv, const QString& path, const FileStamp& known)
{
    failure_.clear();
    if (path.isEmpty() || known.isNull() || !known.fileChanged())
    {
        return true;
    }
    const QString question = tr("File %1 has changed on disk since the document %2 was read or last saved. "
                                "Replace it with the document?").arg(path, vlnv.toString(QStringLiteral(":")));
    return userReplaces(question, vlnv, path);
}

// Where a save to the path really writes: through links to their final target, as the safe file
// writer follows them, in a folder whose own links are resolved.
QString LibraryFileWriter::writtenPath(const QString& path)
{
    const QFileInfo info(SafeFileWriter::finalTarget(path));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? cleanAbsolute(info.filePath()) : folder + QLatin1Char('/') + info.fileName();
}

bool LibraryFileWriter::insideLibrary(const QString& path)
{
    return !locationHolding(path).isEmpty();
}

// The folder of the library location that holds the path, cleaned; empty when none does.
QString LibraryFileWriter::locationHolding(const QString& path)
{
    QSettings settings;
    const QStringList locations = settings.value(QStringLiteral("Library/Locations")).toStringList()
        + settings.value(QStringLiteral("Library/ActiveLocations")).toStringList();
    const QString cleaned = cleanAbsolute(path);
    for (const QString& location : locations)
    {
        for (const QString& folder : {cleanAbsolute(location), QFileInfo(location).canonicalFilePath()})
        {
            if (!folder.isEmpty() && (cleaned == folder || cleaned.startsWith(folder + QLatin1Char('/'))))
            {
                return folder;
            }
        }
    }
    return QString();
}

// The file and the folders below the library location must be names the next scan reads: a
// document written as a hidden file, or into a hidden folder, would vanish from the library.
bool LibraryFileWriter::mayNameNewFile(const VLNV& vlnv, const QString& directory)
{
    failure_.clear();
    QStringList names{vlnv.getName(), vlnv.getVersion(), LibraryFileName::of(vlnv)};
    const QString location = locationHolding(directory);
    if (!location.isEmpty())
    {
        names += cleanAbsolute(directory).mid(location.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    }
    for (const QString& name : names)
    {
        const QString problem = LibraryFileName::problem(name);
        if (!problem.isEmpty())
        {
            emit errorMessage(tr("The document %1 was not written: \"%2\" %3.")
                .arg(vlnv.toString(QStringLiteral(":")), name, problem));
            return false;
        }
    }
    return true;
}

bool LibraryFileWriter::makeFolder(const QString& directory)
{
    if (FolderMaker::make(directory, &failure_))
    {
        return true;
    }
    UserDialogs::critical(nullptr, QCoreApplication::applicationName(),
        tr("Could not create directory \"%1\".").arg(directory) + QLatin1Char(' ') + failure_);
    return false;
}

QString LibraryFileWriter::failure() const
{
    return failure_;
}

// Whether the file is the document's own: registered for it, or written for it in the open batch.
bool LibraryFileWriter::holdsFileOf(const VLNV& vlnv, const QString& path) const
{
    if (data_->findVLNVByPath(path) == vlnv)
    {
        return true;
    }
    const auto written = batchFiles_.constFind(vlnv);
    return written != batchFiles_.constEnd() && cleanAbsolute(written.value()) == cleanAbsolute(path);
}

// Chooses the writer and writes the document in memory before touching the file, then writes
// it through a temporary file, so a failed write leaves the old file as it was.
bool LibraryFileWriter::saveFile(const QSharedPointer<Document>& model, const QString& path, FileStamp* written)
{
    if (!DocumentIO::canWrite(model))
    {
        emit errorMessage(tr("Could not write file %1.").arg(path));
        return false;
    }

    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir() || (target.exists() && !target.isWritable()))
    {
        // The writer refuses such a target before it makes a temporary file, and says why.
        SafeFileWriter refused(path);
        refused.open();
        failure_ = refused.reason();
        emit errorMessage(tr("Could not open file %1 for writing.").arg(path) + QLatin1Char(' ') + failure_);
        return false;
    }

    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    DocumentIO::write(writer, model);
    const QString unreadable = readBackFailure(content, model->getVlnv());
    if (writer.hasError() || !unreadable.isEmpty())
    {
        emit errorMessage(tr("Could not write file %1.").arg(path)
            + (unreadable.isEmpty() ? QString() : QLatin1Char(' ') + unreadable));
        return false;
    }

    // Never written in place: without a temporary file beside the target (a folder that cannot
    // be written) the save fails, where writing in place could leave the old file truncated.
    SafeFileWriter file(path);
    if (!file.open() || !file.write(content) || !file.commit())
    {
        // The file system's reason tells a full disk from a folder that takes no file.
        failure_ = file.reason();
        emit errorMessage(tr("Could not write file %1.").arg(path) + QLatin1Char(' ') + failure_);
        return false;
    }
    if (written)
    {
        *written = FileStamp::of(path, content);
    }
    return true;
}

// Why the written document would not come back: the file must load as the library loads its
// documents, and the library scan must find this document in it. Empty when it would.
QString LibraryFileWriter::readBackFailure(const QByteArray& content, const VLNV& vlnv)
{
    // The scan's reader runs beside the parse, which takes the longer; no exception may leave
    // the worker thread.
    QFuture<DocumentHead> scanned = QtConcurrent::run([&content] {
        try
        {
            return DocumentHead::read(content);
        }
        catch (...)
        {
            return DocumentHead();
        }
    });
    QDomDocument document;
    XmlParser::Error error;
    const bool parsed = XmlParser::parse(content, document, &error);
    const DocumentHead head = scanned.result();
    if (!parsed)
    {
        return error.overLimit ? error.message
            : tr("The written document would not read back: %1 (line %2, column %3).")
                  .arg(error.message).arg(error.line).arg(error.column);
    }

    // The scan reads with a stricter reader than the one that loads documents.
    if (!head.wellFormed)
    {
        return tr("The library scan would not read the written document as XML.");
    }
    if (!(head.vlnv == vlnv) || head.vlnv.getType() != vlnv.getType())
    {
        return tr("The library scan would find %1 in it instead of %2.")
            .arg(head.vlnv.toString(QStringLiteral(":")), vlnv.toString(QStringLiteral(":")));
    }
    return QString();
}
