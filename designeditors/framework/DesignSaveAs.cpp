/*
 * Stores a design under a new component in separate steps: names for the design documents are
 * derived from the component's VLNV, its files are carried along, its view is pointed at the new
 * documents and everything is written. The functions share no state and work on the component
 * passed in. Re-pointed file names and view references change only that object in memory, so both
 * steps have to come before writeDocuments to reach the disk.
 */
#include "DesignSaveAs.h"

#include <common/FileCopy.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace
{
VLNV derived(const VLNV& componentVLNV, VLNV::IPXactType type, const QString& suffix)
{
    // A component named "cpu.comp" gives "cpu.design" or "cpu.designcfg"; a name without ".comp"
    // just gets the suffix.
    QString stem = componentVLNV.getName();
    stem.remove(QStringLiteral(".comp"));
    return VLNV(type, componentVLNV.getVendor(), componentVLNV.getLibrary(), stem + suffix,
        componentVLNV.getVersion());
}

bool isUrl(const QString& name)
{
    const QUrl url(name);
    // A Windows path such as "C:/src/a.c" parses as a URL with the one-letter scheme "c", hence
    // more than one character is required. A relative name has no scheme at all.
    return url.isValid() && url.scheme().size() > 1;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("DesignSaveAs", text);
}
}

VLNV DesignSaveAs::designVLNV(const VLNV& componentVLNV)
{
    return derived(componentVLNV, VLNV::DESIGN, QStringLiteral(".design"));
}

VLNV DesignSaveAs::configurationVLNV(const VLNV& componentVLNV)
{
    return derived(componentVLNV, VLNV::DESIGNCONFIGURATION, QStringLiteral(".designcfg"));
}

QStringList DesignSaveAs::copyComponentFiles(const QSharedPointer<Component>& component,
    const QString& sourceDirectory, const QString& targetDirectory)
{
    QStringList failures;
    if (!component)
    {
        // Without a component there is nothing to copy, which counts as no failure.
        return failures;
    }
    const QDir source(sourceDirectory);
    const QDir target(targetDirectory);
    for (const QSharedPointer<FileSet>& fileSet : *component->getFileSets())
    {
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            const QString name = file->name();
            if (name.isEmpty() || QDir::isAbsolutePath(name) || isUrl(name))
            {
                continue;
            }
            const QString sourcePath = QDir::cleanPath(source.absoluteFilePath(name));
            // With the source folder /lib/cpu, "../ip/a.v" becomes /lib/ip/a.v. Joined to the
            // target folder instead, such a name would put the copy outside that folder.
            if (name.contains(QStringLiteral("../")))
            {
                fileSet->changeFileName(name, sourcePath);
                continue;
            }
            const QString targetPath = QDir::cleanPath(target.absoluteFilePath(name));
            // Saving into the same folder leaves each file where it is. This test has to precede
            // the one for an existing target, which would otherwise report every such file as a
            // failure.
            if (sourcePath == targetPath)
            {
                continue;
            }
            if (QFileInfo::exists(targetPath))
            {
                // Both paths go into one arg() call, so a "%1" or "%2" inside a path is not taken
                // for a place marker.
                failures.append(tr("The file %1 was not copied: %2 exists already.").arg(sourcePath, targetPath));
                continue;
            }
            QString reason;
            if (!FileCopy::copyMakingFolders(sourcePath, targetPath, &reason))
            {
                failures.append(tr("The file %1 could not be copied to %2.").arg(sourcePath, targetPath) +
                    QLatin1Char(' ') + reason);
            }
        }
    }
    return failures;
}

bool DesignSaveAs::repointView(const QSharedPointer<Component>& component, const QString& viewName,
    const VLNV& designVLNV, const VLNV& configurationVLNV)
{
    // A null component or model falls through as a null view, so one test covers all three cases.
    const QSharedPointer<Model> model = component ? component->getModel() : QSharedPointer<Model>();
    const QSharedPointer<View> view = model ? model->findView(viewName) : QSharedPointer<View>();
    if (!view)
    {
        return false;
    }
    // With a valid configuration only the configuration reference changes; the view's design
    // instantiation keeps its reference, and designVLNV is not used.
    if (configurationVLNV.isValid())
    {
        for (const QSharedPointer<DesignConfigurationInstantiation>& instantiation :
            *component->getDesignConfigurationInstantiations())
        {
            if (instantiation->name() == view->getDesignConfigurationInstantiationRef())
            {
                instantiation->setDesignConfigurationReference(
                    QSharedPointer<ConfigurableVLNVReference>::create(configurationVLNV));
            }
        }
        // True tells that the view was found, not that an instantiation matched.
        return true;
    }
    for (const QSharedPointer<DesignInstantiation>& instantiation : *component->getDesignInstantiations())
    {
        if (instantiation->name() == view->getDesignInstantiationRef())
        {
            instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(designVLNV));
        }
    }
    return true;
}

bool DesignSaveAs::writeDocuments(LibraryInterface* library, const QString& directory,
    const QSharedPointer<Document>& configuration, const QSharedPointer<Document>& design,
    const QSharedPointer<Document>& component)
{
    library->beginSave();
    bool written = !configuration || library->writeModelToFile(directory, configuration);
    // The call stands left of && so that it runs even after an earlier write failed; the other way
    // round, short-circuiting would skip it.
    written = library->writeModelToFile(directory, design) && written;
    written = library->writeModelToFile(directory, component) && written;
    library->endSave();
    return written;
}
