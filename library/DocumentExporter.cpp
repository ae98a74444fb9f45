/*
 * Copies documents into a folder the user picks. exportItems resets the state of the run and calls
 * exportDocument for each valid VLNV; that makes the folder, copies the document and its dependent
 * files, then calls itself for the documents it depends on. Every copy goes through copyFile,
 * which passes over files already handled and asks before it replaces one. Failures go out as
 * errorMessage and don't stop the run.
 */
#include "DocumentExporter.h"

#include <common/FileCopy.h>
#include <common/FolderMaker.h>
#include <common/UserDialogs.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace
{
// Works on the text of the path alone: "/out/a/../b" becomes "/out/b", and a link stays as
// written.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The same file whatever path leads to it; a missing file is known by its cleaned path.
QString fileKey(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? cleanAbsolute(path) : canonical;
}

// Each part must be exactly one folder level: ".." would climb up, a slash would add a level and
// an empty part would drop one.
bool isFolderName(const QString& part)
{
    return !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")
        && !part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\'));
}
}

DocumentExporter::DocumentExporter(LibraryInterface* library, QWidget* dialogParent, QObject* parent):
    QObject(parent),
    library_(library),
    dialogParent_(dialogParent)
{
}

bool DocumentExporter::exportItems(const QList<VLNV>& vlnvs)
{
    if (vlnvs.isEmpty())
    {
        return false;
    }

    const QString start = QSettings().value(QStringLiteral("Library/DefaultLocation"), QDir::homePath()).toString();
    const QString chosen = UserDialogs::instance().existingDirectory(dialogParent_,
        tr("Select the location to export library to"), start);
    if (chosen.isEmpty())
    {
        return false;
    }

    // Cleaned in the same way as the paths that isInsideTarget compares with it, since that
    // comparison is one of plain text.
    target_ = cleanAbsolute(chosen);
    handled_.clear();
    exported_.clear();
    yesToAll_ = false;
    noToAll_ = false;
    for (const VLNV& vlnv : vlnvs)
    {
        if (vlnv.isValid())
        {
            exportDocument(vlnv);
        }
    }
    // True tells that a run took place, even if documents in it were skipped or failed.
    return true;
}

bool DocumentExporter::isInsideTarget(const QString& path) const
{
    // The slash keeps out neighbours: with the target /out/lib, the path /out/lib2/x begins with
    // the target's text but not with "/out/lib/".
    return cleanAbsolute(path).startsWith(target_ + QLatin1Char('/'));
}

// Each document once per run, so documents that depend on each other end the recursion.
void DocumentExporter::exportDocument(const VLNV& vlnv)
{
    if (exported_.contains(vlnv))
    {
        return;
    }
    // Noted ahead of the steps that can fail, so a document that several others depend on reports
    // its error once.
    exported_.append(vlnv);

    const QSharedPointer<Document> document = library_->getModel(vlnv);
    if (!document)
    {
        return;
    }

    const QStringList parts = {vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()};
    if (!std::all_of(parts.cbegin(), parts.cend(), isFolderName))
    {
        emit errorMessage(tr("%1 was not exported: its VLNV does not name a folder inside the export folder.")
            .arg(vlnv.toString(QStringLiteral(":"))));
        return;
    }

    // With the target /out, vendor a, library b, name c and version 1.0 this gives /out/a/b/c/1.0.
    const QString vlnvFolder = target_ + QLatin1Char('/') + parts.join(QLatin1Char('/'));
    QString reason;
    if (!FolderMaker::make(vlnvFolder, &reason))
    {
        emit errorMessage(tr("Could not create directory structure, aborting.") + QLatin1Char(' ') + reason);
        return;
    }

    const QString path = library_->getPath(vlnv);
    if (path.isEmpty())
    {
        return;
    }
    const QString documentPath = cleanAbsolute(path);
    copyFile(documentPath, vlnvFolder);
    copyDependentFiles(documentPath, document->getDependentFiles(), vlnvFolder);

    for (const VLNV& dependency : document->getDependentVLNVs())
    {
        exportDocument(dependency);
    }
}

void DocumentExporter::copyDependentFiles(const QString& documentPath, const QStringList& files,
    const QString& vlnvFolder)
{
    const QDir sourceFolder = QFileInfo(documentPath).absoluteDir();
    const QDir targetFolder(vlnvFolder);
    for (const QString& file : files)
    {
        // An empty entry (a generator without executable) would name the folder itself.
        const QFileInfo source(sourceFolder.absoluteFilePath(file));
        // Missing files and folders are passed over without a message.
        if (file.trimmed().isEmpty() || !source.isFile())
        {
            continue;
        }

        // Cleaned before the check, so that ".." steps count. From /out/a/b/c/1.0 the entry
        // "../src/x" leads to /out/a/b/c/src/x, which is still inside /out, while five steps up
        // would leave it.
        const QString target = QDir::cleanPath(targetFolder.absoluteFilePath(file));
        // absoluteFilePath gives an absolute name back unchanged, so the target would be the
        // source itself; such an entry is refused wherever it points.
        if (QFileInfo(file).isAbsolute() || !isInsideTarget(target))
        {
            emit errorMessage(tr("File %1 was not exported: its place %2 lies outside the export folder.")
                .arg(file, target));
            continue;
        }

        const QString folder = QFileInfo(target).absolutePath();
        QString reason;
        if (!FolderMaker::make(folder, &reason))
        {
            emit errorMessage(tr("Could not create directory structure for file %1").arg(source.fileName())
                + QStringLiteral(": ") + reason);
        }
        copyFile(source.absoluteFilePath(), folder);
    }
}

void DocumentExporter::copyFile(const QString& source, const QString& targetFolder)
{
    // The key follows links, so one file reached by two paths is copied once in a run.
    const QString key = fileKey(source);
    if (handled_.contains(key))
    {
        return;
    }

    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
    {
        emit errorMessage(tr("Could not find file: %1").arg(sourceInfo.fileName()));
        return;
    }
    // Noted before the overwrite question, so a file the user declines isn't asked about again in
    // this run.
    handled_.insert(key);

    const QString target = QDir(targetFolder).absoluteFilePath(sourceInfo.fileName());
    // True when the export folder overlaps the library: the file already standing at the target is
    // then the source, directly or through a link.
    if (fileKey(target) == key)
    {
        emit errorMessage(tr("File %1 was not exported: the export would replace the file itself.")
            .arg(sourceInfo.fileName()));
        return;
    }

    // The copy replaces an earlier file only with a whole new one, so one that fails keeps it. A
    // link in the file's place, even one that leads nowhere, is an earlier file too, and is
    // replaced itself: a copy through it would land where it leads, which may lie outside the
    // export.
    const QFileInfo standing(target);
    // exists() follows a link and is false for one that leads nowhere, hence the second test.
    if ((standing.exists() || standing.isSymLink()) && !overwriteAllowed(sourceInfo.fileName()))
    {
        return;
    }

    QString reason;
    if (!FileCopy::copyOverLink(source, target, &reason))
    {
        emit errorMessage(tr("File %1 couldn't be copied").arg(sourceInfo.fileName()) + QStringLiteral(": ") + reason);
    }
}

bool DocumentExporter::overwriteAllowed(const QString& fileName)
{
    if (noToAll_)
    {
        return false;
    }
    if (yesToAll_)
    {
        return true;
    }

    UserDialogs::Message question;
    question.icon = QMessageBox::Question;
    question.title = tr("overwrite file?");
    question.text = tr("The file ") + fileName + tr(" already exists, would you like to overwrite the file?");
    question.buttons = QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll;
    question.defaultButton = QMessageBox::No;
    question.parent = dialogParent_;

    switch (UserDialogs::instance().showMessage(question))
    {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::YesToAll:
        yesToAll_ = true;
        noToAll_ = false;
        return true;
    case QMessageBox::NoToAll:
        noToAll_ = true;
        yesToAll_ = false;
        return false;
    // Any other answer, No among them, keeps the earlier file and lets the next one ask again.
    default:
        return false;
    }
}
