/*
 * Runs an editor tab for the hardware design behind one view of a component. Opening goes from a
 * VLNV or component through loadViewDesign, which fetches the design and an optional
 * configuration, to the diagram; only after that succeeds are the base class, parameter finder and
 * document name switched over. A new design is written to the library first and then opened by the
 * same path. Deletions are dispatched by the common type of the selected items, and the handlers
 * here execute their commands under one parent before giving it to the edit provider, so one undo
 * covers the whole selection.
 */
#include "HWDesignWidget.h"

#include "AdHocConnectionDeleteCommand.h"
#include "AdHocConnectionItem.h"
#include "AdHocInterfaceItem.h"
#include "AdHocPortItem.h"
#include "AdHocVisibilityChangeCommand.h"
#include "BusInterfaceItem.h"
#include "BusPortItem.h"
#include "ColumnDeleteCommand.h"
#include "ComponentDeleteCommand.h"
#include "ConnectionDeleteCommand.h"
#include "HWColumn.h"
#include "HWComponentItem.h"
#include "HWConnection.h"
#include "HWDesignDiagram.h"
#include "InterfaceDeleteCommand.h"
#include "PortDeleteCommand.h"

#include <common/DockWindowFlag.h>
#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <designeditors/docks/ColumnEditDialog.h>
#include <common/IEditProvider.h>
#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/DesignSaveAs.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/StickyNote.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <generators/vhdl/VhdlGenerator2.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUndoCommand>

#include <algorithm>

namespace
{
// Dock windows this editor needs. The constructor ORs them into supportedWindows_, so flags set by
// the base class stay in force.
const unsigned int hardwareDesignDocks = ConfigurationWindow | ConnectionWindow | InterfaceWindow |
    InstanceWindow | AdHocVisibilityWindow | AddressWindow | AdHocEditorWindow;

// Initial widths for columns made by addColumn: IO columns get the narrow one, all other content
// types the wide one.
const unsigned int IO_COLUMN_WIDTH = 119;
const unsigned int COLUMN_WIDTH = 319;

// Converts a selection to a typed list in the same order. The cast is unchecked, so the caller
// must already know that every item is a T; keyPressEvent calls it only inside the case for that
// type.
template <typename T>
QList<T*> itemsOfType(const QList<QGraphicsItem*>& items)
{
    QList<T*> result;
    for (QGraphicsItem* item : items)
    {
        result.append(static_cast<T*>(item));
    }
    return result;
}

// Returns the absolute directory of a file, without a trailing slash: /lib/cpu/cpu.xml gives
// /lib/cpu. Callers that build a file path add the separator themselves.
QString folderOf(const QString& filePath)
{
    return QFileInfo(filePath).absolutePath();
}
}

// The diagram must be installed with setDiagram before the other methods run, since they reach it
// through getDiagram. The finder and the parser are created once and kept; later only the
// component inside the finder is exchanged, so the parser follows the edited component without
// being rebuilt.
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

// Opens an existing hierarchical view. It returns false for a null component, an unknown view
// name, a view that is not hierarchical, documents that cannot be loaded, or a diagram that
// rejects them. In all these cases the finder and the document name still belong to the component
// shown before.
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
    // The disconnect returns true only if the connection existed. When the VLNV overload has
    // already removed it, forwarding is false and the signal stays off here, so that the outer
    // call decides when to connect it again.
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

    // The class name is required: an unqualified call would select this same method and recurse
    // without end.
    DesignWidget::setDesign(component, viewName);
    // The VHDL generator resolves the top component's parameters through this finder.
    finder_->setComponent(component);
    setDocumentName(QStringLiteral("%1 (%2)").arg(getIdentifyingVLNV().getName(), getIdentifyingVLNV().getVersion()));
    return true;
}

// Opens by VLNV in one of three ways. A valid VLNV with a view name opens that view, a valid one
// with an empty view name gives the component a new structural design, and an invalid one leads to
// createEmptyDesign, which asks the user for a new component.
bool HWDesignWidget::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    DesignDiagram* diagram = getDiagram();
    // Silences change reports for the whole opening, including the nested setDesign call and the
    // creation of new documents. They are connected again only after everything has succeeded.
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
    // Opening is not an edit, so a modified flag raised on the way is cleared before the title is
    // set.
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

// The draw modes are bit flags joined into one mask. A protected tab offers selection only, and
// setMode relies on this mask to refuse the rest.
unsigned int HWDesignWidget::getSupportedDrawModes() const
{
    if (isProtected())
    {
        return MODE_SELECT;
    }
    return MODE_SELECT | MODE_CONNECT | MODE_INTERFACE | MODE_DRAFT | MODE_TOGGLE_OFFPAGE | MODE_STICKY_NOTE;
}

// A mode outside the supported mask is ignored silently and the current mode stays. In a protected
// tab, for example, a request for MODE_CONNECT gives zero in the AND and goes no further.
void HWDesignWidget::setMode(DrawMode mode)
{
    if (getSupportedDrawModes() & mode)
    {
        DesignWidget::setMode(mode);
    }
}

// Gives a component a first design and opens it. A component already in the library is used as it
// is; otherwise the dialog supplies the VLNV, directory, hierarchy and firmness of a new one. The
// result is null when the user cancels, when the library object is not a component, or when
// writing or opening fails; cancelling reports no error.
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

    // This write must come before createDesignForComponent: it is the one that passes the
    // directory, while the later write of the same component passes none.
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

// Builds the chain that loadViewDesign follows: the view names a configuration instantiation, that
// one refers to the configuration, and the configuration refers to the design. Each link must
// carry exactly the name or VLNV of the next, or the setDesign call at the end cannot find the
// design it has just written.
bool HWDesignWidget::createDesignForComponent(QSharedPointer<Component> component, const QString& directory)
{
    // The two versions are searched for separately and can differ. If the design VLNV is taken at
    // version 1.0 but the configuration VLNV is free, the design becomes 1.0_2 and the
    // configuration stays 1.0; the reference set below keeps them together.
    const VLNV newDesignVLNV = firstFreeVersion(DesignSaveAs::designVLNV(component->getVlnv()));
    const VLNV newConfigurationVLNV = firstFreeVersion(DesignSaveAs::configurationVLNV(component->getVlnv()));

    const QString viewName = tr("structural");
    // Gives structural_design_configuration when the view name is not translated. The view and the
    // instantiation are matched by this string alone, so both must receive the same value.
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
    // The write stands to the left of the && on purpose: with written first, an earlier failure
    // would short-circuit and skip the call.
    written = library()->writeModelToFile(directory, configuration) && written;
    written = library()->writeModelToFile(component) && written;
    if (!written)
    {
        emit errorMessage(tr("Error saving design to disk."));
        return false;
    }
    return setDesign(component, viewName);
}

// Reports each failed copy separately and returns nothing, so a file that cannot be copied does
// not stop saveAs.
void HWDesignWidget::copyComponentFiles(QSharedPointer<Component> component, const QString& sourceDirectory,
    const QString& targetDirectory)
{
    for (const QString& failure : DesignSaveAs::copyComponentFiles(component, sourceDirectory, targetDirectory))
    {
        emit errorMessage(failure);
    }
}

// Saves component, design and configuration under new VLNVs and lets the tab continue with the new
// set. The component and configuration are copied before they are changed, while the design is
// renamed in place and named back if writing fails. The tab's own references are switched only
// after all documents are written.
bool HWDesignWidget::saveAs()
{
    const QSharedPointer<Component> original = getEditedComponent();
    DesignDiagram* diagram = getDiagram();
    const QSharedPointer<Design> design = diagram->getDesign();
    if (!original || !design)
    {
        return false;
    }

    // Taken by value before the dialog. It is needed later to locate the source files and to
    // remove the old entry from the related VLNVs.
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
    // Stays null for a view that refers to its design directly. In that case repointView gets an
    // invalid configuration VLNV and writeDocuments a null configuration.
    QSharedPointer<DesignConfiguration> configurationCopy;
    if (configuration)
    {
        configurationCopy = QSharedPointer<DesignConfiguration>::create(*configuration);
        configurationCopy->setVlnv(newConfigurationVLNV);
        configurationCopy->setDesignRef(newDesignVLNV);
    }
    DesignSaveAs::repointView(copy, getOpenViewName(), newDesignVLNV,
        configuration ? newConfigurationVLNV : VLNV());

    // The design is the object the diagram is editing, not a copy, so its old VLNV is kept for the
    // failure path.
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

    // The live configuration takes its new names only now, so a failed write leaves it as it was
    // and nothing has to be restored.
    if (configuration)
    {
        configuration->setVlnv(newConfigurationVLNV);
        configuration->setDesignRef(newDesignVLNV);
    }
    // From here the diagram, the base class and the finder must all refer to the same copy. If one
    // of them kept the original, later edits or parameter lookups would work on the component
    // saved under the old VLNV.
    diagram->setEditedComponent(copy);
    removeRelatedVLNV(originalVLNV);
    addRelatedVLNV(newVLNV);
    // The base class version is called because the override in this class would load the documents
    // from the library and set up the diagram anew.
    DesignWidget::setDesign(copy, getOpenViewName());
    finder_->setComponent(copy);
    setDocumentName(QStringLiteral("%1 (%2)").arg(newVLNV.getName(), newVLNV.getVersion()));
    return TabDocument::saveAs();
}

// Asks for the column's properties and passes a new description to the diagram. Cancelling changes
// nothing.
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

// Generates VHDL for the open view and offers to record the file in the component. The steps
// depend on each other: the optional save comes first, parsing before generation, and recording
// only after a file was generated. If the user declines to save, generation goes on with the
// component as it is in the editor.
void HWDesignWidget::onVhdlGenerate()
{
    const QSharedPointer<Component> component = getEditedComponent();
    if (!component)
    {
        return;
    }
    // A save the user asked for that fails ends the command, as the recording would fail too.
    if (isModified() && askSaveChanges() && !save())
    {
        return;
    }

    const QString xmlPath = library()->getPath(component->getVlnv());
    // Without a module named by the open view the file is named after the component, as the
    // component editor and the Verilog generator name theirs.
    QString fileName = findEntityName();
    if (fileName.isEmpty())
    {
        fileName = component->getVlnv().getName();
    }
    // The file is proposed next to the component's XML. For /lib/top/top.xml and a module called
    // top_rtl the proposal is /lib/top/top_rtl.vhd.
    const QString proposal = folderOf(xmlPath) + QLatin1Char('/') + fileName + QStringLiteral(".vhd");
    const QString outputPath = UserDialogs::instance().saveFileName(this,
        tr("Set the directory where the vhdl file is created to"), proposal, tr("Vhdl files (*.vhd)"));
    if (outputPath.isEmpty())
    {
        return;
    }

    // The generator lives on the stack, so its signal connections end with this call. Its parser
    // resolves names through finder_, which setDesign and saveAs keep pointed at the edited
    // component.
    VhdlGenerator2 generator(expressionParser_, library(), this);
    connect(&generator, &VhdlGenerator2::errorMessage, this, &TabDocument::errorMessage, Qt::UniqueConnection);
    connect(&generator, &VhdlGenerator2::noticeMessage, this, &TabDocument::noticeMessage, Qt::UniqueConnection);
    // The || stops at the first failure, so generate runs only after a successful parse.
    if (!generator.parse(component, getOpenViewName()) || !generator.generate(outputPath))
    {
        return;
    }

    // Files are compared by their path relative to the component's XML, not by the absolute output
    // path. A file already listed needs no second entry, so generating again over it ends here
    // without a question.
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
    // The recording has so far changed only the component in memory; this puts it on disk.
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

// Follows the open view to its component instantiation and returns the module name found there.
// The result is empty without a component, without a matching view or instantiation, or when the
// module name itself is empty; onVhdlGenerate then falls back to the component name.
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

// Resolves a view to its documents through the library. A configuration instantiation reference
// takes precedence, and if it leads nowhere the method fails without trying the design
// instantiation. On success design is set; configuration may remain null, so the caller must pass
// it in as null and accept it that way.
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
            // Both conditions must hold, so an instantiation with the right name but no reference
            // is passed over and the search goes on.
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
        // The && guards the null configuration left by an invalid reference, a document that was
        // not found or one of another type. Each of these leaves design null and ends in the error
        // below.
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
    const QSharedPointer<Document> referenced =
        designReference.isValid() ? library()->getModel(designReference) : QSharedPointer<Document>();
    // The cast gives null both for a missing document and for a configuration; the second case is
    // handled next.
    design = referenced.dynamicCast<Design>();
    // A design reference may name a design configuration; the design is then the one it configures.
    if (auto designConfiguration = referenced.dynamicCast<DesignConfiguration>())
    {
        design = designConfiguration->getDesignRef().isValid()
            ? library()->getModel(designConfiguration->getDesignRef()).dynamicCast<Design>()
            : QSharedPointer<Design>();
        // The configuration is handed out only together with its design, so a caller never
        // receives one whose design could not be loaded.
        if (design)
        {
            configuration = designConfiguration;
        }
    }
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
        free.setVersion(QStringLiteral("%1_%2").arg(vlnv.getVersion()).arg(counter));
    }
    return free;
}

// Handles Delete in an editable tab and leaves all other keys to QWidget. The handlers cast the
// items without checking, so each case must call only a handler for its own item type. A selection
// whose common type matches no case is left alone.
void HWDesignWidget::keyPressEvent(QKeyEvent* event)
{
    if (isProtected() || event->key() != Qt::Key_Delete)
    {
        QWidget::keyPressEvent(event);
        return;
    }
    const QList<QGraphicsItem*> selection = getDiagram()->selectedItems();
    if (selection.isEmpty())
    {
        return;
    }
    switch (DesignDiagram::getCommonItemType(selection))
    {
    case HWComponentItem::TYPE:
        deleteSelectedInstances(selection);
        break;
    case HWConnection::TYPE:
        deleteSelectedConnections(selection);
        break;
    case BusPortItem::TYPE:
        deleteSelectedPorts(selection);
        break;
    case BusInterfaceItem::TYPE:
        deleteSelectedInterfaces(selection);
        break;
    case HWColumn::TYPE:
        deleteSelectedColumns(selection);
        break;
    case AdHocPortItem::TYPE:
        hideSelectedAdHocPorts(itemsOfType<AdHocPortItem>(selection));
        break;
    case AdHocInterfaceItem::TYPE:
        hideSelectedAdHocInterfaces(itemsOfType<AdHocInterfaceItem>(selection));
        break;
    case AdHocConnectionItem::TYPE:
        deleteSelectedAdHocConnections(selection);
        break;
    case StickyNote::Type:
        removeSelectedNotes();
        break;
    case Association::Type:
        removeSelectedAssociations();
        break;
    default:
        break;
    }
}

// Hides selected ad hoc ports that no longer exist in their component. Ports that still exist are
// skipped, as are those whose parent is not a component instance, since the command needs that
// instance to act on.
void HWDesignWidget::hideSelectedAdHocPorts(const QList<AdHocPortItem*>& ports)
{
    QList<AdHocPortItem*> gonePorts;
    for (AdHocPortItem* port : ports)
    {
        if (!port->portExistsInComponent() && dynamic_cast<HWComponentItem*>(port->parentItem()))
        {
            gonePorts.append(port);
        }
    }
    // Returning early keeps an empty step out of the edit history.
    if (gonePorts.isEmpty())
    {
        return;
    }
    getDiagram()->clearSelection();
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (AdHocPortItem* port : gonePorts)
    {
        // Each port is hidden by its own instance, also when the ports belong to several.
        new AdHocVisibilityChangeCommand(static_cast<HWComponentItem*>(port->parentItem()), port->name(), false,
            parentCommand.data());
    }
    // The children have not been run one by one here, so a single redo on the parent executes them
    // in the order they were added.
    parentCommand->redo();
    getEditProvider()->addCommand(parentCommand);
}

// Does the same for the ad hoc interfaces of the top component. They belong to the diagram rather
// than to an instance, so the command needs the concrete diagram type and nothing happens if the
// cast fails.
void HWDesignWidget::hideSelectedAdHocInterfaces(const QList<AdHocInterfaceItem*>& ports)
{
    QList<AdHocInterfaceItem*> gonePorts;
    for (AdHocInterfaceItem* port : ports)
    {
        if (!port->portExistsInComponent())
        {
            gonePorts.append(port);
        }
    }
    auto* diagram = dynamic_cast<HWDesignDiagram*>(getDiagram());
    if (gonePorts.isEmpty() || !diagram)
    {
        return;
    }
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (AdHocInterfaceItem* port : gonePorts)
    {
        new AdHocVisibilityChangeCommand(diagram, port->name(), false, parentCommand.data());
    }
    parentCommand->redo();
    getEditProvider()->addCommand(parentCommand);
}

// Deletes instances together with their associations. Each command is executed as soon as it is
// created, so the next one sees the layout the previous one left; the parent must therefore not be
// redone here.
void HWDesignWidget::deleteSelectedInstances(const QList<QGraphicsItem*>& selection)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    // The lowest first: a column then moves none of the others up, nor, on undo, down again.
    QList<QGraphicsItem*> bottomFirst = selection;
    // Scene y grows downwards, so descending order starts at the bottom: instances at 40, 200 and
    // 120 are deleted as 200, 120, 40. Equal positions keep their selection order.
    std::stable_sort(bottomFirst.begin(), bottomFirst.end(),
        [](QGraphicsItem* a, QGraphicsItem* b) { return a->scenePos().y() > b->scenePos().y(); });
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* selected : qAsConst(bottomFirst))
    {
        diagram->clearSelection();
        auto* item = static_cast<HWComponentItem*>(selected);
        // The column is looked up from the item's position, so this must happen before redo takes
        // the item away.
        auto* command = new ComponentDeleteCommand(diagram, diagram->getLayout()->findColumnAt(item->scenePos()),
            item, parentCommand.data());
        connect(command, &ComponentDeleteCommand::componentInstanceRemoved,
            this, &DesignWidget::componentInstanceRemoved, Qt::UniqueConnection);
        connect(command, &ComponentDeleteCommand::componentInstantiated,
            this, &DesignWidget::componentInstantiated, Qt::UniqueConnection);
        command->redo();
        for (Association* association : item->getAssociations())
        {
            // The removal becomes a child of this instance's delete command, not of the common
            // parent. That command has already run, so the removal needs its own redo.
            auto* removal = new AssociationRemoveCommand(association, diagram, command);
            removal->redo();
        }
    }
    getEditProvider()->addCommand(parentCommand);
}

// Deletes connections and then the invalid ends they leave behind. The end commands follow their
// connection command under the same parent; undo runs children in reverse, so an end is back
// before the connection that attaches to it.
void HWDesignWidget::deleteSelectedConnections(const QList<QGraphicsItem*>& selection)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* selected : selection)
    {
        // A connection at a temporary end deleted before has gone with that end.
        if (selected->scene() != diagram)
        {
            continue;
        }
        auto* connection = static_cast<HWConnection*>(selected);
        // Both ends are read before the deletion, while the connection still has them.
        const QList<ConnectionEndpoint*> ends {connection->endpoint1(), connection->endpoint2()};
        auto* command = new ConnectionDeleteCommand(diagram, connection, parentCommand.data());
        command->redo();
        for (ConnectionEndpoint* end : ends)
        {
            auto* endpoint = dynamic_cast<HWConnectionEndpoint*>(end);
            // Checked after the connection is gone. An end is removed only if it is invalid and
            // still in the scene, so one that another selected connection has already taken along
            // is not deleted twice.
            if (!endpoint || !endpoint->isInvalid() || endpoint->scene() != diagram)
            {
                continue;
            }
            QUndoCommand* endCommand = nullptr;
            if (endpoint->type() == BusPortItem::TYPE)
            {
                endCommand = new PortDeleteCommand(diagram, endpoint, parentCommand.data());
            }
            else if (endpoint->type() == BusInterfaceItem::TYPE)
            {
                // The false keeps the physical ports of the interface. Unlike
                // deleteSelectedInterfaces, this path does not ask the user about them.
                endCommand = new InterfaceDeleteCommand(diagram, endpoint, false, parentCommand.data());
            }
            if (endCommand)
            {
                endCommand->redo();
            }
        }
    }
    getEditProvider()->addCommand(parentCommand);
}

// Only temporary ports can be deleted this way; other selected ports stay in place without a
// message.
void HWDesignWidget::deleteSelectedPorts(const QList<QGraphicsItem*>& selection)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* selected : selection)
    {
        auto* port = static_cast<BusPortItem*>(selected);
        if (port->isTemporary() && port->scene() == diagram)
        {
            auto* command = new PortDeleteCommand(diagram, port, parentCommand.data());
            command->redo();
        }
    }
    getEditProvider()->addCommand(parentCommand);
}

// Deletes interfaces and, if the user agrees, their physical ports. The question is about the
// ports only: any answer but Yes keeps them, and the interfaces are deleted all the same. One
// answer applies to the whole selection.
void HWDesignWidget::deleteSelectedInterfaces(const QList<QGraphicsItem*>& selection)
{
    QStringList portNames;
    for (QGraphicsItem* selected : selection)
    {
        for (const QSharedPointer<Port>& port : static_cast<BusInterfaceItem*>(selected)->getPhysicalPorts())
        {
            // Interfaces can share a port. If two of them both use clk, it is listed once in the
            // details.
            if (!portNames.contains(port->name()))
            {
                portNames.append(port->name());
            }
        }
    }
    bool removePorts = false;
    if (!portNames.isEmpty())
    {
        QStringList details {tr("Interface ports:")};
        for (const QString& name : portNames)
        {
            details.append(QStringLiteral("* ") + name);
        }
        UserDialogs::Message message;
        message.icon = QMessageBox::Warning;
        message.title = QCoreApplication::applicationName();
        message.text = tr("Do you want to delete also the ports that are part of the interfaces?");
        message.detailedText = details.join(QStringLiteral("\n"));
        message.buttons = QMessageBox::Yes | QMessageBox::No;
        message.parent = this;
        removePorts = UserDialogs::instance().showMessage(message) == QMessageBox::Yes;
    }

    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* selected : selection)
    {
        auto* command = new InterfaceDeleteCommand(diagram, static_cast<BusInterfaceItem*>(selected), removePorts,
            parentCommand.data());
        connect(command, &InterfaceDeleteCommand::interfaceDeleted,
            this, &DesignWidget::clearItemSelection, Qt::UniqueConnection);
        command->redo();
    }
    getEditProvider()->addCommand(parentCommand);
}

// Deletes columns with their contents. The confirmation comes before any command is created, so
// refusing it leaves the diagram and the edit history untouched.
void HWDesignWidget::deleteSelectedColumns(const QList<QGraphicsItem*>& selection)
{
    for (QGraphicsItem* selected : selection)
    {
        if (!static_cast<GraphicsColumn*>(selected)->getItems().isEmpty())
        {
            const QMessageBox::StandardButton answer = UserDialogs::warning(this,
                QCoreApplication::applicationName(),
                tr("The columns are not empty. Do you want to delete the columns and all of their contents?"),
                QMessageBox::Yes | QMessageBox::No);
            if (answer != QMessageBox::Yes)
            {
                return;
            }
            // The first column with contents settles the matter; the single answer covers all
            // selected columns, and empty ones alone raise no question.
            break;
        }
    }

    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* selected : selection)
    {
        auto* command = new ColumnDeleteCommand(diagram, diagram->getLayout().data(),
            static_cast<GraphicsColumn*>(selected), parentCommand.data());
        command->redo();
    }
    getEditProvider()->addCommand(parentCommand);
}

// Deletes ad hoc connections one after the other, each executed at once. The scene check is made
// on every pass, so a connection that has left the diagram by then gets no command of its own.
void HWDesignWidget::deleteSelectedAdHocConnections(const QList<QGraphicsItem*>& selection)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* selected : selection)
    {
        if (selected->scene() == diagram)
        {
            auto* command = new AdHocConnectionDeleteCommand(diagram, static_cast<AdHocConnectionItem*>(selected),
                parentCommand.data());
            command->redo();
        }
    }
    getEditProvider()->addCommand(parentCommand);
}
