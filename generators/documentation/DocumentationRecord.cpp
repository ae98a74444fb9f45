#include "DocumentationRecord.h"

#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <QSettings>

namespace
{
const QString DOCUMENTATION_FILE_SET = QStringLiteral("Documentation");
}

DocumentationRecord::DocumentationRecord(LibraryInterface* library, QSharedPointer<Component> component):
    library_(library),
    component_(component)
{
}

bool DocumentationRecord::record(const QString& page, const QStringList& pictures, QStringList& errors) const
{
    const QString xmlPath = library_->getPath(component_->getVlnv());
    QSharedPointer<FileSet> fileSet = component_->getFileSet(DOCUMENTATION_FILE_SET);
    const bool newFileSet = !fileSet;
    if (newFileSet)
    {
        fileSet = QSharedPointer<FileSet>::create(DOCUMENTATION_FILE_SET, QStringLiteral("documentation"));
    }

    bool recorded = recordFile(*fileSet, xmlPath, page,
        tr("Html file that contains the documentation for this component and subcomponents"), errors);
    for (const QString& picture : pictures)
    {
        recorded = recordFile(*fileSet, xmlPath, picture, tr("Preview picture needed by the html document."), errors)
            || recorded;
    }
    if (!recorded)
    {
        return false;
    }

    if (newFileSet)
    {
        component_->getFileSets()->append(fileSet);
    }
    if (!library_->writeModelToFile(component_))
    {
        errors.append(tr("Could not write the component %1.").arg(component_->getVlnv().toString(":")));
        return false;
    }
    return true;
}

bool DocumentationRecord::recordFile(FileSet& fileSet, const QString& xmlPath, const QString& path,
    const QString& description, QStringList& errors) const
{
    const QString relativePath = General::getRelativePath(xmlPath, path);
    if (relativePath.isEmpty())
    {
        errors.append(tr("Could not record %1 in the component: no path to it from %2.").arg(path, xmlPath));
        return false;
    }

    QSettings settings;
    const QSharedPointer<File> file = fileSet.addFile(relativePath, settings);
    // A file needs a type; without one for its suffix in the settings the component would not
    // be a valid document.
    if (file->getFileTypes()->isEmpty())
    {
        file->addFileType(QStringLiteral("unknown"));
    }
    file->setIncludeFile(false);
    file->setDescription(description);
    return true;
}
