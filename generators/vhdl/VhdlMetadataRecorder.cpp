/*
 * Enters a generated VHDL file in its top component: a file set that holds just that file, and a
 * view whose component instantiation names the entity and refers to the file set. The file set is
 * brought up to date on each successful run, while the view and its instantiation are added once
 * and then kept. Both failure exits come before the first change, so a false result leaves the
 * component as it was.
 */
#include "VhdlMetadataRecorder.h"

#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/View.h>

#include <QSettings>

namespace
{
bool hasView(const Component& component, const QString& name)
{
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == name)
        {
            return true;
        }
    }
    return false;
}

bool hasInstantiation(const Component& component, const QString& name)
{
    for (const QSharedPointer<ComponentInstantiation>& instantiation : *component.getComponentInstantiations())
    {
        if (instantiation->name() == name)
        {
            return true;
        }
    }
    return false;
}
}

VhdlMetadataRecorder::VhdlMetadataRecorder(LibraryInterface* library, QSharedPointer<Component> topComponent,
    const QString& viewName, const QString& entityName, const QString& architectureName) :
    library_(library),
    topComponent_(topComponent),
    viewName_(viewName),
    entityName_(entityName),
    architectureName_(architectureName)
{
}

bool VhdlMetadataRecorder::record(const QString& vhdlFilePath)
{
    // The file is stored relative to the component's own XML file, so a component without a path
    // in the library cannot be recorded.
    const QString xmlPath = library_->getPath(topComponent_->getVlnv());
    if (xmlPath.isEmpty())
    {
        emit errorMessage(tr("Path to top-component was not found."));
        return false;
    }
    const QString relativePath = General::getRelativePath(xmlPath, vhdlFilePath);
    if (relativePath.isEmpty())
    {
        emit errorMessage(tr("Could not create relative path to vhdl file."));
        return false;
    }

    // The view name keeps the file sets of several views apart: view "fpga" gives
    // "fpga_vhdlSource", no view gives "vhdlSource".
    const QString fileSetName =
        viewName_.isEmpty() ? QStringLiteral("vhdlSource") : QStringLiteral("%1_vhdlSource").arg(viewName_);
    const QString flags = QStringLiteral("-quiet -check_synthesis -work work");
    QSharedPointer<FileSet> fileSet = topComponent_->getFileSet(fileSetName);
    // Default builders are set up only for a new file set; one that exists already keeps the
    // builders it has.
    if (!fileSet)
    {
        fileSet = QSharedPointer<FileSet>::create(fileSetName, QStringLiteral("sourceFiles"));
        topComponent_->getFileSets()->append(fileSet);
        for (const QString& fileType :
            {QStringLiteral("vhdlSource"), QStringLiteral("vhdlSource-87"), QStringLiteral("vhdlSource-93")})
        {
            QSharedPointer<FileBuilder> builder = QSharedPointer<FileBuilder>::create(fileType);
            builder->setCommand(QStringLiteral("vcom"));
            builder->setFlags(flags);
            builder->setReplaceDefaultFlags(QStringLiteral("true"));
            fileSet->getDefaultFileBuilders()->append(builder);
        }
    }
    // Emptied first, so that a run with another output path does not leave the earlier file beside
    // the new one.
    fileSet->clearFiles();
    QSettings settings;
    const QSharedPointer<File> file = fileSet->addFile(relativePath, settings);
    // Settings without file types for the suffix would leave a file of no type, which the
    // component's validator refuses; the generated file is VHDL whatever its suffix.
    if (file->getFileTypes()->isEmpty())
    {
        file->addFileType(QStringLiteral("vhdlSource"));
    }
    // The entity is a compilation unit of its own; tools that read the file set skip include files.
    file->setIncludeFile(false);
    file->setLogicalName(QStringLiteral("work"));
    file->setCommand(QStringLiteral("vcom"));
    file->setBuildFlags(flags, QStringLiteral("true"));

    const QString name = viewName_.isEmpty() ? QStringLiteral("rtl") : QStringLiteral("%1_vhd").arg(viewName_);
    // The view and its instantiation share one name and are added as a pair, so a match in either
    // list stops both. The result is still true, as the file set has been updated by then.
    if (hasView(*topComponent_, name) || hasInstantiation(*topComponent_, name))
    {
        // A second run keeps the one view of the file instead of adding a copy of its name.
        emit noticeMessage(tr("The view %1 of the vhdl file already exists in component %2; it is kept as it is.")
            .arg(name, topComponent_->getVlnv().toString()));
        return true;
    }
    QSharedPointer<View> view = QSharedPointer<View>::create(name);
    QSharedPointer<View::EnvironmentIdentifier> identifier = QSharedPointer<View::EnvironmentIdentifier>::create();
    identifier->language = QStringLiteral("VHDL");
    identifier->tool = QStringLiteral("Corvena");
    view->addEnvIdentifier(identifier);
    // The view finds its instantiation by this name, so the two must stay equal.
    view->setComponentInstantiationRef(name);

    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create();
    instantiation->setName(name);
    instantiation->setLanguage(QStringLiteral("vhdl"));
    instantiation->setModuleName(entityName_);
    // Without a view name the architecture is recorded as "rtl", whatever name the constructor was
    // given.
    instantiation->setArchitectureName(viewName_.isEmpty() ? QStringLiteral("rtl") : architectureName_);
    // The reference is by name and must be the very text under which the file set was found or
    // created above.
    instantiation->getFileSetReferences()->append(fileSetName);

    topComponent_->getViews()->append(view);
    topComponent_->getComponentInstantiations()->append(instantiation);
    return true;
}
