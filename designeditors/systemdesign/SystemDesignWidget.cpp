/*
 * Opens a software or system design in a tab, saves it under a new name, and turns the Delete key
 * into undoable removals; onlySW_, fixed at construction, picks between the two kinds. Loading
 * runs from the VLNV overload of setDesign to the component overload, which finds the view,
 * resolves its reference to a design, hands the documents to the diagram and ends in the base
 * class. Because getIdentifyingVLNV() reads the diagram and the edited component, it gives the new
 * document's identity only after that chain has succeeded. Deletion goes from keyPressEvent to one
 * remove method per kind of item, and those that build commands here gather them under one parent,
 * which goes to the edit provider.
 */
#include "SystemDesignWidget.h"

#include "ApiConnectionDeleteCommand.h"
#include "ApiGraphicsConnection.h"
#include "ComConnectionDeleteCommand.h"
#include "ComGraphicsConnection.h"
#include "HWMappingItem.h"
#include "SWComponentItem.h"
#include "SWInterfaceDeleteCommand.h"
#include "SWInterfaceItem.h"
#include "SWPortDeleteCommand.h"
#include "SWPortItem.h"
#include "SystemColumn.h"
#include "SystemColumnDeleteCommand.h"
#include "SystemComponentDeleteCommand.h"
#include "SystemDesignDiagram.h"

#include <common/DockWindowFlag.h>
#include <common/IEditProvider.h>
#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <designeditors/docks/ColumnEditDialog.h>
#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/DesignSaveAs.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/StickyNote.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/SystemDesignGeneration.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>

namespace
{
const unsigned int softwareDesignDocks = ConfigurationWindow | ConnectionWindow | InterfaceWindow | InstanceWindow;

// Leaves only the name to ask: a system design's columns all hold components.
void askNameOnly(ColumnEditDialog& dialog)
{
    // The label is found by its text, passed through ColumnEditDialog's own tr() so that the match
    // also holds in a translated interface. If that dialog words the label differently, nothing
    // matches and the label stays visible.
    for (QLabel* label : dialog.findChildren<QLabel*>())
    {
        if (label->text() == ColumnEditDialog::tr("Type:"))
        {
            label->hide();
        }
    }
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
    {
        box->hide();
    }
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
    {
        group->hide();
    }
    // Activating the layout first makes it take the hidden widgets into account, so that
    // sizeHint() gives the shrunken size that is then fixed.
    dialog.layout()->activate();
    dialog.setFixedSize(dialog.sizeHint());
}
}

SystemDesignWidget::SystemDesignWidget(bool onlySW, LibraryInterface* library, QWidget* parent)
    : DesignWidget(library, parent),
      onlySW_(onlySW)
{
    // The docks are added to those the base class already supports, hence |= and not a plain
    // assignment.
    supportedWindows_ |= softwareDesignDocks;
    if (!onlySW_)
    {
        supportedWindows_ |= SystemDetailsWindow;
    }
    setDiagram(new SystemDesignDiagram(onlySW_, library, getEditProvider(), this));
}

VLNV SystemDesignWidget::getIdentifyingVLNV() const
{
    // The configuration wins because the view may refer to the configuration and not to the design
    // itself. Without one, the view's own reference is the answer, and with no component either,
    // an empty VLNV.
    if (getDiagram() && getDiagram()->getDesignConfiguration())
    {
        return getDiagram()->getDesignConfiguration()->getDesignRef();
    }
    return getEditedComponent() ? hierarchyReference(*getEditedComponent(), getOpenViewName()) : VLNV();
}

unsigned int SystemDesignWidget::getSupportedDrawModes() const
{
    if (isProtected())
    {
        return MODE_SELECT;
    }
    return MODE_SELECT | MODE_CONNECT | MODE_DRAFT | MODE_TOGGLE_OFFPAGE | MODE_STICKY_NOTE;
}

bool SystemDesignWidget::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    // Loading changes the diagram's content, which must not reach the tab as a user's edit, so the
    // signal is cut here and joined again once the load is through.
    disconnect(getDiagram(), &DesignDiagram::contentChanged, this, &TabDocument::contentChanged);
    if (!componentVLNV.isValid() || componentVLNV.getType() != VLNV::COMPONENT)
    {
        return false;
    }
    const QSharedPointer<Component> component = library()->getModel(componentVLNV).dynamicCast<Component>();
    if (!component || !setDesign(component, viewName))
    {
        return false;
    }

    // The unique flag matters most for modeChanged, which is not disconnected above: a second load
    // of the same tab would otherwise deliver each mode change twice.
    connect(getDiagram(), &DesignDiagram::contentChanged, this, &TabDocument::contentChanged, Qt::UniqueConnection);
    connect(getDiagram(), &DesignDiagram::modeChanged, this, &DesignWidget::modeChanged, Qt::UniqueConnection);

    // This has to follow the load, since the identity comes from the diagram's new configuration
    // or from the newly edited component. A design named cpu with version 1.0 gives the title "cpu
    // (1.0)". Both values go into one arg() call, so a "%2" inside the name would not be replaced.
    const VLNV identifying = getIdentifyingVLNV();
    setDocumentName(QStringLiteral("%1 (%2)").arg(identifying.getName(), identifying.getVersion()));
    updateTabTitle();
    setDocumentType(onlySW_ ? QStringLiteral("SW Design") : QStringLiteral("System Design"));
    // The test is for the exact text: "draft" opens unlocked, while "1.0" and also "Draft" open
    // locked.
    setProtection(componentVLNV.getVersion() != QLatin1String("draft"));
    return true;
}

// Loads from a component already in memory. The checks on the view and its reference come before
// the diagram is touched, so a wrong view name returns false with the diagram still showing what
// it had. The base class is told last, once the diagram has accepted the documents.
bool SystemDesignWidget::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    if (!component)
    {
        return false;
    }
    QString hwViewName;
    if (onlySW_)
    {
        if (!component->getModel() || !component->getModel()->findView(viewName))
        {
            return false;
        }
    }
    else
    {
        // The system view carries two references: its hierarchy reference leads to the system
        // design, and its HW view reference names the view of the same component whose hardware
        // design the system design follows.
        const QSharedPointer<SystemView> systemView = component->findSystemView(viewName);
        if (!systemView)
        {
            return false;
        }
        hwViewName = systemView->getHWViewRef();
    }

    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> configuration;
    // Both pointers start out null and are filled by resolveDesign(). The configuration may still
    // be null afterwards, which is valid for a view that refers straight to a design.
    if (!resolveDesign(hierarchyReference(*component, viewName), design, configuration))
    {
        emit errorMessage(tr("Component %1 did not contain a view").arg(component->getVlnv().getName()));
        return false;
    }

    if (!onlySW_)
    {
        // The update works on the documents before the diagram receives them, so the diagram is
        // built from the state that already matches the hardware. Calling it after setDesign()
        // would leave the items showing the earlier state.
        updateSystemDesign(library(), component->getHierRef(hwViewName), design, configuration);
    }
    if (!getDiagram()->setDesign(component, design, configuration))
    {
        return false;
    }
    return DesignWidget::setDesign(component, viewName);
}

bool SystemDesignWidget::resolveDesign(VLNV reference, QSharedPointer<Design>& design,
    QSharedPointer<DesignConfiguration>& configuration) const
{
    // The library decides whether the reference is a design or a configuration, and the branches
    // below depend on that type. The reference is taken by value, so the caller's VLNV keeps its
    // own type.
    reference.setType(library()->getDocumentType(reference));
    if (!reference.isValid())
    {
        return false;
    }
    if (reference.getType() == VLNV::DESIGN)
    {
        design = library()->getModel(reference).dynamicCast<Design>();
    }
    else if (reference.getType() == VLNV::DESIGNCONFIGURATION)
    {
        configuration = library()->getModel(reference).dynamicCast<DesignConfiguration>();
        if (configuration && configuration->getDesignRef().isValid())
        {
            design = library()->getModel(configuration->getDesignRef()).dynamicCast<Design>();
        }
    }
    // Only the design decides success. A configuration whose design is missing or of another kind
    // is still handed back through the parameter, but the result is false and setDesign() stops
    // there.
    return !design.isNull();
}

int SystemDesignWidget::getImplementation() const
{
    return onlySW_ ? 1 : 2;
}

// Works on a copy of the component and the configuration but renames the open design object
// itself, which is why the old design VLNV is kept for the failure path. The new references must
// be in place before anything is written, since the documents on disk find each other through
// them.
bool SystemDesignWidget::saveAs()
{
    const QSharedPointer<Component> oldComponent = getEditedComponent();
    const QSharedPointer<Design> design = getDiagram()->getDesign();
    if (!oldComponent || !design)
    {
        return false;
    }

    VLNV newVLNV;
    QString directory;
    if (!NewObjectDialog::saveAsDialog(this, library(), oldComponent->getVlnv(), newVLNV, directory,
            tr("Save As")))
    {
        return false;
    }

    const VLNV designVLNV = DesignSaveAs::designVLNV(newVLNV);
    const VLNV configurationVLNV = DesignSaveAs::configurationVLNV(newVLNV);
    const VLNV oldDesignVLNV = design->getVlnv();

    auto copy = QSharedPointer<Component>::create(*oldComponent);
    copy->setVlnv(newVLNV);

    QSharedPointer<DesignConfiguration> configurationCopy;
    // Without a configuration the copy pointer stays null, and the view of the component copy is
    // then pointed directly at the design.
    if (const QSharedPointer<DesignConfiguration> configuration = getDiagram()->getDesignConfiguration())
    {
        configurationCopy = QSharedPointer<DesignConfiguration>::create(*configuration);
        configurationCopy->setVlnv(configurationVLNV);
        configurationCopy->setDesignRef(designVLNV);
    }
    repointOpenView(copy, designVLNV, configurationCopy ? configurationVLNV : VLNV());
    design->setVlnv(designVLNV);

    const QString sourceDirectory = QFileInfo(library()->getPath(oldComponent->getVlnv())).absolutePath();
    // The source directory comes from the old component's path, because the new VLNV has no file
    // yet. A file that cannot be copied is reported but does not stop the save.
    for (const QString& failure : DesignSaveAs::copyComponentFiles(copy, sourceDirectory, directory))
    {
        emit errorMessage(failure);
    }

    const bool written = DesignSaveAs::writeDocuments(library(), directory, configurationCopy, design, copy);

    if (!written)
    {
        // The tab goes on showing the documents it had.
        design->setVlnv(oldDesignVLNV);
        emit errorMessage(tr("Error saving design to disk."));
        return false;
    }

    // The diagram and its items work on the copy from now on, so that later saves write it.
    getDiagram()->setDesign(copy, design, configurationCopy);
    // The component overload of the base class is used here, which bypasses this class's VLNV
    // overload and its naming of the tab. The document name and tab title are therefore set by
    // hand below.
    DesignWidget::setDesign(copy, getOpenViewName());
    setDocumentName(QStringLiteral("%1 (%2)").arg(newVLNV.getName(), newVLNV.getVersion()));
    updateTabTitle();
    return TabDocument::saveAs();
}

void SystemDesignWidget::repointOpenView(const QSharedPointer<Component>& copy, const VLNV& designVLNV,
    const VLNV& configurationVLNV) const
{
    // For a software design the reference sits in an ordinary view, which the shared helper
    // handles. The rest of the method does the same for a system view.
    if (onlySW_)
    {
        DesignSaveAs::repointView(copy, getOpenViewName(), designVLNV, configurationVLNV);
        return;
    }
    QList<QSharedPointer<SystemView>> systemViews = copy->getSystemViews();
    for (const QSharedPointer<SystemView>& systemView : systemViews)
    {
        if (systemView->name() == getOpenViewName())
        {
            // A valid configuration takes precedence, because resolveDesign() can get from it to
            // the design but not from the design back to it. An empty configuration VLNV means
            // that the design had none.
            systemView->setHierarchyRef(configurationVLNV.isValid() ? configurationVLNV : designVLNV);
            break;
        }
    }
    copy->setSystemViews(systemViews);
}

void SystemDesignWidget::addColumn()
{
    ColumnEditDialog dialog(this, true);
    if (!onlySW_)
    {
        askNameOnly(dialog);
    }
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    QSharedPointer<ColumnDesc> desc;
    if (onlySW_)
    {
        // The content type is read from the dialog for a software design only. For a system design
        // the type box was hidden by askNameOnly(), so its value is ignored and COMPONENTS is
        // used.
        const ColumnTypes::ColumnContentType type = dialog.getContentType();
        desc = QSharedPointer<ColumnDesc>::create(dialog.getName(), type, 0, type == ColumnTypes::IO ? 119 : 319);
    }
    else
    {
        desc = QSharedPointer<ColumnDesc>::create(dialog.getName(), ColumnTypes::COMPONENTS, 0, 379);
    }
    getDiagram()->addColumn(desc);
}

VLNV SystemDesignWidget::hierarchyReference(const Component& component, const QString& viewName) const
{
    // The loading and identifying code both go through this choice, so that the same view name is
    // looked up among the same kind of view in both.
    return onlySW_ ? component.getHierRef(viewName) : component.getHierSystemRef(viewName);
}

void SystemDesignWidget::keyPressEvent(QKeyEvent* event)
{
    DesignDiagram* diagram = getDiagram();
    if (event->key() != Qt::Key_Delete || isProtected() || !diagram)
    {
        return;
    }
    // The list is a local copy of the selection. The remove methods receive it by reference and
    // clear the diagram's selection before they walk it, which would not work on a live list.
    const QList<QGraphicsItem*> selection = diagram->selectedItems();
    if (selection.isEmpty())
    {
        return;
    }

    // One type is worked out for the whole selection, and the static casts in the remove methods
    // rely on it. A type without a branch below, such as that of HWMappingItem, leaves the diagram
    // unchanged.
    const int type = DesignDiagram::getCommonItemType(selection);
    if (type == SystemColumn::TYPE)
    {
        if (confirmColumnRemoval(selection))
        {
            removeColumns(selection);
        }
    }
    else if (type == SWComponentItem::TYPE)
    {
        removeComponents(selection);
    }
    else if (type == SWPortItem::TYPE)
    {
        removePorts(selection);
    }
    else if (type == SWInterfaceItem::TYPE)
    {
        removeInterfaces(selection);
    }
    else if (type == ComGraphicsConnection::TYPE || type == ApiGraphicsConnection::TYPE ||
        type == QGraphicsPathItem::Type)
    {
        removeConnections(selection, type);
    }
    else if (type == StickyNote::Type)
    {
        removeSelectedNotes();
    }
    else if (type == Association::Type)
    {
        removeSelectedAssociations();
    }
}

// All columns are looked at before anything is decided, so the answer holds for the whole
// selection: with three columns selected and a hardware item in one of them, none is removed.
// Empty columns go without a question.
bool SystemDesignWidget::confirmColumnRemoval(const QList<QGraphicsItem*>& columns)
{
    bool anyFilled = false;
    bool holdsHardware = false;
    for (QGraphicsItem* item : columns)
    {
        const QList<QGraphicsItem*> stacked = static_cast<GraphicsColumn*>(item)->getItems();
        anyFilled = anyFilled || !stacked.isEmpty();
        for (QGraphicsItem* held : stacked)
        {
            holdsHardware = holdsHardware || held->type() == HWMappingItem::TYPE;
        }
    }
    if (holdsHardware)
    {
        UserDialogs::warning(this, QCoreApplication::applicationName(),
            tr("The columns cannot be removed because they contain underlying HW. Move underlying HW components "
               "to another column before deletion."));
        return false;
    }
    // The question is asked only when some column holds an item, since || stops at the first true
    // operand.
    return !anyFilled ||
        UserDialogs::warning(this, QCoreApplication::applicationName(),
            tr("The columns are not empty. Do you want to delete the columns and all of their contents?"),
            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Each command is created as a child of the parent, which owns it, and is run at once, so the next
// command sees the diagram as the previous one left it. Qt undoes children in reverse order: three
// columns removed as 1, 2, 3 come back as 3, 2, 1.
void SystemDesignWidget::removeColumns(const QList<QGraphicsItem*>& columns)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parent(new QUndoCommand());
    for (QGraphicsItem* item : columns)
    {
        (new SystemColumnDeleteCommand(diagram->getLayout().data(), static_cast<GraphicsColumn*>(item),
             diagram->getDesign(), parent.data()))->redo();
    }
    getEditProvider()->addCommand(parent);
}

void SystemDesignWidget::removeComponents(const QList<QGraphicsItem*>& components)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parent(new QUndoCommand());
    for (QGraphicsItem* item : components)
    {
        auto* component = static_cast<SystemComponentItem*>(item);
        // An imported component is passed over, while the others in the same selection are still
        // removed.
        if (component->isImported())
        {
            continue;
        }
        auto* command = new SystemComponentDeleteCommand(component, diagram->getDesign(), parent.data());
        // Both signals are joined before the first redo(), so that whatever the command emits from
        // then on, in a later undo or redo too, is passed on by the tab.
        connect(command, &SystemComponentDeleteCommand::componentInstanceRemoved,
            this, &DesignWidget::componentInstanceRemoved, Qt::UniqueConnection);
        connect(command, &SystemComponentDeleteCommand::componentInstantiated,
            this, &DesignWidget::componentInstantiated, Qt::UniqueConnection);
        command->redo();
        // The associations are filed under the component's own command and not under the step's
        // parent, which ties their removal to that component.
        for (Association* association : component->getAssociations())
        {
            (new AssociationRemoveCommand(association, diagram, command))->redo();
        }
    }
    getEditProvider()->addCommand(parent);
}

void SystemDesignWidget::removePorts(const QList<QGraphicsItem*>& ports)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parent(new QUndoCommand());
    for (QGraphicsItem* item : ports)
    {
        auto* port = static_cast<SWPortItem*>(item);
        // Only temporary ports may go; the rest of the selection is skipped. The scene check
        // leaves out a port that is no longer in this diagram.
        if (port->isTemporary() && port->scene() == diagram)
        {
            (new SWPortDeleteCommand(port, diagram->getDesign(), parent.data()))->redo();
        }
    }
    getEditProvider()->addCommand(parent);
}

void SystemDesignWidget::removeInterfaces(const QList<QGraphicsItem*>& interfaces)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parent(new QUndoCommand());
    // The commands also get the edited component, unlike those for ports, which take the design
    // alone.
    for (QGraphicsItem* item : interfaces)
    {
        (new SWInterfaceDeleteCommand(static_cast<SWInterfaceItem*>(item), diagram->getDesign(),
             diagram->getEditedComponent(), parent.data()))->redo();
    }
    getEditProvider()->addCommand(parent);
}

void SystemDesignWidget::removeConnections(const QList<QGraphicsItem*>& connections, int type)
{
    DesignDiagram* diagram = getDiagram();
    diagram->clearSelection();
    QSharedPointer<QUndoCommand> parent(new QUndoCommand());
    for (QGraphicsItem* item : connections)
    {
        // The selection may hold plain path items as well, since keyPressEvent() also lets
        // QGraphicsPathItem::Type through. The cast gives null for an item that is no connection.
        auto* connection = dynamic_cast<GraphicsConnection*>(item);
        // An earlier removal in this step, of an end shared with another selected connection,
        // may have taken the connection away already.
        if (!connection || connection->scene() != diagram)
        {
            continue;
        }
        // The ends are read before the delete command runs, because they are needed after it and
        // the connection may no longer lead to them then.
        ConnectionEndpoint* first = connection->endpoint1();
        ConnectionEndpoint* second = connection->endpoint2();
        if (type == ComGraphicsConnection::TYPE)
        {
            (new ComConnectionDeleteCommand(static_cast<ComGraphicsConnection*>(connection), diagram->getDesign(),
                 parent.data()))->redo();
        }
        else if (type == ApiGraphicsConnection::TYPE)
        {
            (new ApiConnectionDeleteCommand(static_cast<ApiGraphicsConnection*>(connection), diagram->getDesign(),
                 parent.data()))->redo();
        }
        // An end can only be judged once its connection is gone. Filing its removal after that of
        // the connection also gives undo the right order: the end comes back first, then the
        // connection that needs it. With A-B and B-C selected, B may go along with A-B, and the
        // checks here and at the top of the loop cope with that.
        removeIfInvalid(first, parent.data());
        removeIfInvalid(second, parent.data());
    }
    getEditProvider()->addCommand(parent);
}

void SystemDesignWidget::removeIfInvalid(ConnectionEndpoint* endpoint, QUndoCommand* parent)
{
    DesignDiagram* diagram = getDiagram();
    // An end that an earlier clean-up of this step removed is not removed twice.
    if (!endpoint || !endpoint->isInvalid() || endpoint->scene() != diagram)
    {
        return;
    }
    // Only software ports and interfaces are removed here. An invalid end of another type stays in
    // the diagram.
    if (endpoint->type() == SWPortItem::TYPE)
    {
        (new SWPortDeleteCommand(static_cast<SWPortItem*>(endpoint), diagram->getDesign(), parent))->redo();
    }
    else if (auto* topInterface = dynamic_cast<SWInterfaceItem*>(endpoint))
    {
        (new SWInterfaceDeleteCommand(topInterface, diagram->getDesign(), diagram->getEditedComponent(),
             parent))->redo();
    }
}
