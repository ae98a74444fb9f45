#include "HWDesignWidget.h"

#include "HWDesignDiagram.h"

#include <common/DockWindowFlag.h>
#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <designeditors/docks/ColumnEditDialog.h>
#include <designeditors/framework/DesignSaveAs.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <generators/vhdl/VhdlGenerator2.h>

#include <QFileInfo>

namespace
{
const unsigned int hardwareDesignDocks = ConfigurationWindow | ConnectionWindow | InterfaceWindow |
    InstanceWindow | AdHocVisibilityWindow | AddressWindow | AdHocEditorWindow;

const unsigned int IO_COLUMN_WIDTH = 119;
const unsigned int COLUMN_WIDTH = 319;

QString folderOf(const QString& filePath)
{
    return QFileInfo(filePath).absolutePath();
}
}

HWDesignWidget::HWDesignWidget(LibraryInterface* library, QWidget* parent) :
    DesignWidget(library, parent)
{
    supportedWindows_ |= hardwareDesignDocks;

    auto* diagram = new HWDesignDiagram(library, getEditProvider(), this);
    setDiagram(diagram);

    diagram->setProtection(false);
    diagram->clearSelection();
    emit diagram->clearItemSelection();
    diagram->updateNotesProtection();
    diagram->setMode(MODE_SELECT);
    connect(diagram, &DesignDiagram::modeChanged, this, &DesignWidget::modeChanged, Qt::UniqueConnection);

    finder_ = QSharedPointer<ComponentParameterFinder>::create(getEditedComponent());
    expressionParser_ = QSharedPointer<IPXactSystemVerilogParser>::create(finder_);
}

HWDesignWidget::~HWDesignWidget() = default;

bool HWDesignWidget::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    const QSharedPointer<View> view =
        component && component->getModel() ? component->getModel()->findView(viewName) : QSharedPointer<View>();
    if (!view || !view->isHierarchical())
    {
        return false;
    }

    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> configuration;
    if (!loadViewDesign(component, view, design, configuration))
    {
        return false;
    }
    // Building the scene is no edit: a refresh must not mark the tab modified on the way.
    DesignDiagram* diagram = getDiagram();
    const bool forwarding = disconnect(diagram, &DesignDiagram::contentChanged, this, &TabDocument::contentChanged);
    const bool loaded = diagram->setDesign(component, design, configuration);
    if (forwarding)
    {
        connect(diagram, &DesignDiagram::contentChanged, this, &TabDocument::contentChanged, Qt::UniqueConnection);
    }
    if (!loaded)
    {
        return false;
    }

    DesignWidget::setDesign(component, viewName);
    // The VHDL generator resolves the top component's parameters through this finder.
    finder_->setComponent(component);
    setDocumentName(QStringLiteral("%1 (%2)").arg(getIdentifyingVLNV().getName(), getIdentifyingVLNV().getVersion()));
    return true;
}

bool HWDesignWidget::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    DesignDiagram* diagram = getDiagram();
    disconnect(diagram, &DesignDiagram::contentChanged, this, &TabDocument::contentChanged);

    if (componentVLNV.isValid())
    {
        // A VLNV of another kind names no component to open or to give a design.
        const QSharedPointer<Component> component = library()->getDocumentType(componentVLNV) == VLNV::COMPONENT
            ? library()->getModel(componentVLNV).dynamicCast<Component>() : QSharedPointer<Component>();
        if (!component)
        {
            return false;
        }
        const bool opened = viewName.isEmpty()
            ? createDesignForComponent(component, folderOf(library()->getPath(componentVLNV)))
            : setDesign(component, viewName);
        if (!opened)
        {
            return false;
        }
    }
    else if (!createEmptyDesign(componentVLNV))
    {
        return false;
    }

    connect(diagram, &DesignDiagram::contentChanged, this, &TabDocument::contentChanged, Qt::UniqueConnection);
    connect(diagram, &DesignDiagram::modeChanged, this, &DesignWidget::modeChanged, Qt::UniqueConnection);
    if (isModified())
    {
        setModified(false);
    }
    updateTitle();
    emit clearItemSelection();
    return true;
}

int HWDesignWidget::getImplementation() const
{
    return 0;
}

unsigned int HWDesignWidget::getSupportedDrawModes() const
{
    if (isProtected())
    {
        return MODE_SELECT;
    }
    return MODE_SELECT | MODE_CONNECT | MODE_INTERFACE | MODE_DRAFT | MODE_TOGGLE_OFFPAGE | MODE_STICKY_NOTE;
}

void HWDesignWidget::setMode(DrawMode mode)
{
    if (getSupportedDrawModes() & mode)
    {
        DesignWidget::setMode(mode);
    }
}

QSharedPointer<Component> HWDesignWidget::createEmptyDesign(const VLNV& componentVLNV)
{
    const bool inLibrary = componentVLNV.isValid() && library()->contains(componentVLNV);
    VLNV target = componentVLNV;
    QString directory;
    QSharedPointer<Component> component;
    if (inLibrary)
    {
        directory = folderOf(library()->getPath(componentVLNV));
        component = library()->getModel(componentVLNV).dynamicCast<Component>();
        if (!component)
        {
            return component;
        }
    }
    else
    {
        NewObjectDialog dialog(library(), VLNV::COMPONENT, true, parentWidget());
        dialog.setVLNV(componentVLNV);
        dialog.updateDirectory();
        if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
        {
            return component;
        }
        target = dialog.getVLNV();
        target.setType(VLNV::COMPONENT);
        directory = dialog.getPath();
        component = QSharedPointer<Component>::create(target);
        component->setHierarchy(dialog.getProductHierarchy());
        component->setFirmness(dialog.getFirmness());
    }

    if (!library()->writeModelToFile(directory, component))
    {
        emit errorMessage(tr("Error saving design to disk."));
        return QSharedPointer<Component>();
    }
    if (!createDesignForComponent(component, directory))
    {
        return QSharedPointer<Component>();
    }
    return component;
}

bool HWDesignWidget::createDesignForComponent(QSharedPointer<Component> component, const QString& directory)
{
    const VLNV newDesignVLNV = firstFreeVersion(DesignSaveAs::designVLNV(component->getVlnv()));
    const VLNV newConfigurationVLNV = firstFreeVersion(DesignSaveAs::configurationVLNV(component->getVlnv()));

    const QString viewName = tr("structural");
    const QString instantiationName = viewName + QStringLiteral("_design_configuration");

    auto view = QSharedPointer<View>::create(viewName);
    view->setDesignConfigurationInstantiationRef(instantiationName);
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(instantiationName);
    instantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(newConfigurationVLNV));
    component->getModel()->getViews()->append(view);
    component->getDesignConfigurationInstantiations()->append(instantiation);

    auto configuration = QSharedPointer<DesignConfiguration>::create(newConfigurationVLNV);
    configuration->setDesignRef(newDesignVLNV);
    auto design = QSharedPointer<Design>::create(newDesignVLNV);

    // Every document is tried, so that one failing write does not hold back the others.
    bool written = library()->writeModelToFile(directory, design);
    written = library()->writeModelToFile(directory, configuration) && written;
    written = library()->writeModelToFile(component) && written;
    if (!written)
    {
        emit errorMessage(tr("Error saving design to disk."));
        return false;
    }
    return setDesign(component, viewName);
}

void HWDesignWidget::copyComponentFiles(QSharedPointer<Component> component, const QString& sourceDirectory,
    const QString& targetDirectory)
{
    for (const QString& failure : DesignSaveAs::copyComponentFiles(component, sourceDirectory, targetDirectory))
    {
        emit errorMessage(failure);
    }
}

bool HWDesignWidget::saveAs()
{
    const QSharedPointer<Component> original = getEditedComponent();
    DesignDiagram* diagram = getDiagram();
    const QSharedPointer<Design> design = diagram->getDesign();
    if (!original || !design)
    {
        return false;
    }

    const VLNV originalVLNV = original->getVlnv();
    CorvenaAttribute::ProductHierarchy hierarchy = original->getHierarchy();
    CorvenaAttribute::Firmness firmness = original->getFirmness();
    VLNV newVLNV;
    QString directory;
    if (!NewObjectDialog::saveAsDialog(parentWidget(), library(), originalVLNV, hierarchy, firmness, newVLNV,
            directory))
    {
        return false;
    }
    newVLNV.setType(VLNV::COMPONENT);
    const VLNV newDesignVLNV = DesignSaveAs::designVLNV(newVLNV);
    const VLNV newConfigurationVLNV = DesignSaveAs::configurationVLNV(newVLNV);

    // The copy takes the interfaces as the diagram shows them now.
    diagram->updateTopComponentInterfaces();
    auto copy = QSharedPointer<Component>::create(*original);
    copy->setVlnv(newVLNV);
    copy->setHierarchy(hierarchy);
    copy->setFirmness(firmness);

    // Only the instantiation of the open view names the new documents.
    const QSharedPointer<DesignConfiguration> configuration = diagram->getDesignConfiguration();
    QSharedPointer<DesignConfiguration> configurationCopy;
    if (configuration)
    {
        configurationCopy = QSharedPointer<DesignConfiguration>::create(*configuration);
        configurationCopy->setVlnv(newConfigurationVLNV);
        configurationCopy->setDesignRef(newDesignVLNV);
    }
    DesignSaveAs::repointView(copy, getOpenViewName(), newDesignVLNV,
        configuration ? newConfigurationVLNV : VLNV());

    const VLNV oldDesignVLNV = design->getVlnv();
    design->setVlnv(newDesignVLNV);
    copyComponentFiles(copy, folderOf(library()->getPath(originalVLNV)), directory);

    const bool written = DesignSaveAs::writeDocuments(library(), directory, configurationCopy, design, copy);

    if (!written)
    {
        // The tab goes on editing the documents it was opened with.
        design->setVlnv(oldDesignVLNV);
        emit errorMessage(tr("Error saving design to disk."));
        return false;
    }

    if (configuration)
    {
        configuration->setVlnv(newConfigurationVLNV);
        configuration->setDesignRef(newDesignVLNV);
    }
    diagram->setEditedComponent(copy);
    removeRelatedVLNV(originalVLNV);
    addRelatedVLNV(newVLNV);
    DesignWidget::setDesign(copy, getOpenViewName());
    finder_->setComponent(copy);
    setDocumentName(QStringLiteral("%1 (%2)").arg(newVLNV.getName(), newVLNV.getVersion()));
    return TabDocument::saveAs();
}

void HWDesignWidget::addColumn()
{
    ColumnEditDialog dialog(this, false);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }
    const ColumnTypes::ColumnContentType type = dialog.getContentType();
    getDiagram()->addColumn(QSharedPointer<ColumnDesc>::create(dialog.getName(), type, dialog.getAllowedItems(),
        type == ColumnTypes::IO ? IO_COLUMN_WIDTH : COLUMN_WIDTH));
}

void HWDesignWidget::onVhdlGenerate()
{
    const QSharedPointer<Component> component = getEditedComponent();
    if (!component)
    {
        return;
    }
    if (isModified() && askSaveChanges())
    {
        save();
    }

    const QString xmlPath = library()->getPath(component->getVlnv());
    const QString proposal = folderOf(xmlPath) + QLatin1Char('/') + findEntityName() + QStringLiteral(".vhd");
    const QString outputPath = UserDialogs::instance().saveFileName(this,
        tr("Set the directory where the vhdl file is created to"), proposal, tr("Vhdl files (*.vhd)"));
    if (outputPath.isEmpty())
    {
        return;
    }

    VhdlGenerator2 generator(expressionParser_, library(), this);
    connect(&generator, &VhdlGenerator2::errorMessage, this, &TabDocument::errorMessage, Qt::UniqueConnection);
    connect(&generator, &VhdlGenerator2::noticeMessage, this, &TabDocument::noticeMessage, Qt::UniqueConnection);
    if (!generator.parse(component, getOpenViewName()) || !generator.generate(outputPath))
    {
        return;
    }

    if (component->hasFile(General::getRelativePath(xmlPath, outputPath)))
    {
        return;
    }
    if (UserDialogs::question(this, tr("Save generated file to metadata?"),
            tr("Would you like to save the generated vhdl-file to IP-Xact metadata?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
    {
        return;
    }

    if (!generator.addGeneratedFileToMetadata(outputPath))
    {
        emit errorMessage(tr("The generated file could not be recorded in component %1.")
                              .arg(component->getVlnv().toString()));
        return;
    }
    if (!library()->writeModelToFile(component))
    {
        // The recording stays in the tab's component; saving the tab writes it.
        emit errorMessage(tr("Component %1 was not saved to disk; save the design to keep the generated file "
                             "in it.").arg(component->getVlnv().toString()));
        setModified();
        return;
    }
    emit refresh(this);
}

QString HWDesignWidget::findEntityName()
{
    const QSharedPointer<Component> component = getEditedComponent();
    if (!component)
    {
        return QString();
    }
    for (const QSharedPointer<View>& view : *component->getViews())
    {
        if (view->name() != getOpenViewName())
        {
            continue;
        }
        for (const QSharedPointer<ComponentInstantiation>& instantiation : *component->getComponentInstantiations())
        {
            if (instantiation->name() == view->getComponentInstantiationRef())
            {
                return instantiation->getModuleName();
            }
        }
    }
    return QString();
}

void HWDesignWidget::updateTitle()
{
    setDocumentType(QStringLiteral("HW Design"));
    const VLNV identifying = getIdentifyingVLNV();
    setDocumentName(QStringLiteral("%1 (%2)").arg(identifying.getName(), identifying.getVersion()));
}

bool HWDesignWidget::loadViewDesign(QSharedPointer<Component> component, QSharedPointer<View> view,
    QSharedPointer<Design>& design, QSharedPointer<DesignConfiguration>& configuration)
{
    const QString configurationInstantiation = view->getDesignConfigurationInstantiationRef();
    if (!configurationInstantiation.isEmpty())
    {
        VLNV configurationReference;
        for (const QSharedPointer<DesignConfigurationInstantiation>& instantiation :
            *component->getDesignConfigurationInstantiations())
        {
            if (instantiation->name() == configurationInstantiation &&
                instantiation->getDesignConfigurationReference())
            {
                configurationReference = *instantiation->getDesignConfigurationReference();
                break;
            }
        }
        configuration = configurationReference.isValid()
            ? library()->getModel(configurationReference).dynamicCast<DesignConfiguration>()
            : QSharedPointer<DesignConfiguration>();
        design = configuration && configuration->getDesignRef().isValid()
            ? library()->getModel(configuration->getDesignRef()).dynamicCast<Design>()
            : QSharedPointer<Design>();
        if (!design)
        {
            emit errorMessage(tr("Component %1 did not contain a hierarchical view").arg(component->getVlnv().getName()));
            return false;
        }
        return true;
    }

    VLNV designReference;
    for (const QSharedPointer<DesignInstantiation>& instantiation : *component->getDesignInstantiations())
    {
        if (instantiation->name() == view->getDesignInstantiationRef() && instantiation->getDesignReference())
        {
            designReference = *instantiation->getDesignReference();
            break;
        }
    }
    design = designReference.isValid() ? library()->getModel(designReference).dynamicCast<Design>()
                                       : QSharedPointer<Design>();
    if (!design)
    {
        emit errorMessage(tr("VLNV %1 was not found in library.").arg(designReference.toString(QStringLiteral(":"))));
        return false;
    }
    return true;
}

VLNV HWDesignWidget::firstFreeVersion(const VLNV& vlnv) const
{
    VLNV free = vlnv;
    for (int counter = 2; library()->contains(free); ++counter)
    {
        free.setVersion(QStringLiteral("%1(%2)").arg(vlnv.getVersion()).arg(counter));
    }
    return free;
}
