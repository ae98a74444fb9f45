/*
 * Handles drags from the library onto the SW or system design scene. dragEnter() classifies the
 * dragged VLNV once and keeps the kind; updateDropAction() then turns the kind and the cursor
 * position into a drop action, and drop() computes that action again before acting on it. For a SW
 * component, copy adds an instance and move replaces the one under the cursor; link lets a HW
 * component become the new mapping target. The endpoint highlighted for a definition is shared
 * state between these steps and is released on leaving or dropping.
 */
#include "SystemDropHandler.h"

#include "HWMappingItem.h"
#include "ReplaceSystemComponentCommand.h"
#include "SWComponentItem.h"
#include "SWConnectionEndpoint.h"
#include "SwitchHWDialog.h"
#include "SystemComponentAddCommand.h"
#include "SystemDesignDiagram.h"
#include "SystemDesignSwitch.h"
#include "TypeDefinitionChangeCommand.h"

#include <common/IEditProvider.h>
#include <common/UserDialogs.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QSettings>

namespace
{
// The dragged VLNV travels in the image slot of the mime data, so an image entry alone does not
// prove that there is a VLNV.
bool hasDraggedVLNV(const QMimeData* mimeData)
{
    return mimeData && mimeData->hasImage() && mimeData->imageData().canConvert<VLNV>();
}

VLNV draggedVLNV(const QMimeData* mimeData)
{
    return hasDraggedVLNV(mimeData) ? mimeData->imageData().value<VLNV>() : VLNV();
}

QString tr(const char* text)
{
    // Texts are looked up in the diagram's translation context, so that context has to hold the
    // strings of this code.
    return QCoreApplication::translate("SystemDesignDiagram", text);
}

QMessageBox::StandardButton warn(SystemDesignDiagram* diagram, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    return UserDialogs::warning(diagram->getParentTab(), QCoreApplication::applicationName(), text, buttons);
}

// Works for any command type that has both signals. Callers connect before the first redo(), so
// signals emitted during that run already reach the diagram.
template <typename Command> void forwardInstanceSignals(Command* command, SystemDesignDiagram* diagram)
{
    QObject::connect(command, &Command::componentInstantiated, diagram, &DesignDiagram::componentInstantiated,
        Qt::UniqueConnection);
    QObject::connect(command, &Command::componentInstanceRemoved, diagram, &DesignDiagram::componentInstanceRemoved,
        Qt::UniqueConnection);
}
}

SWConnectionEndpoint* findNearestSWEndpoint(const QPointF& point, QGraphicsScene* scene, qreal radius)
{
    // The filter lets only SW endpoints through, which is what makes the static cast valid.
    return static_cast<SWConnectionEndpoint*>(findEndpointAt(point, scene, radius,
        [](const ConnectionEndpoint* endpoint) { return dynamic_cast<const SWConnectionEndpoint*>(endpoint); }));
}

SystemDropHandler::SystemDropHandler(SystemDesignDiagram* diagram) : diagram_(diagram)
{
}

int SystemDropHandler::dragKind() const
{
    return dragKind_;
}

SWConnectionEndpoint* SystemDropHandler::highlightedEndpoint() const
{
    return highlightedEndpoint_;
}

void SystemDropHandler::dragEnter(QGraphicsSceneDragDropEvent* event)
{
    // Reset first, so that a refused or unrecognised drag cannot act with the kind of the one
    // before.
    dragKind_ = NOTHING;
    if (diagram_->isProtected() || !event->mimeData() || !event->mimeData()->hasImage())
    {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Image data without a VLNV has been accepted by now, but the kind stays NOTHING: the drop
    // action becomes ignore and drop() returns at once.
    if (!hasDraggedVLNV(event->mimeData()))
    {
        return;
    }
    const VLNV vlnv = draggedVLNV(event->mimeData());
    switch (vlnv.getType())
    {
    case VLNV::COMPONENT:
        classifyComponent(vlnv);
        break;
    case VLNV::COMDEFINITION:
    case VLNV::APIDEFINITION:
        dragKind_ = DEFINITION;
        break;
    case VLNV::DESIGN:
        dragKind_ = DESIGN;
        break;
    default:
        break;
    }
}

// Reads the component only to learn whether it is SW or HW. Any other implementation leaves the
// kind at NOTHING without a message, while a component that cannot be found, or a missing library,
// is reported.
void SystemDropHandler::classifyComponent(const VLNV& vlnv)
{
    LibraryInterface* library = diagram_->getLibraryInterface();
    auto component = library ? library->getModelReadOnly(vlnv).dynamicCast<const Component>()
                             : QSharedPointer<const Component>();
    if (!component)
    {
        emit diagram_->errorMessage(tr("Component with the VLNV %1:%2:%3:%4 was not found in the library.")
            .arg(vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()));
        return;
    }
    if (component->getImplementation() == CorvenaAttribute::SW)
    {
        dragKind_ = SW_COMPONENT;
    }
    else if (component->getImplementation() == CorvenaAttribute::HW)
    {
        dragKind_ = HW_COMPONENT;
    }
}

void SystemDropHandler::updateDropAction(QGraphicsSceneDragDropEvent* event)
{
    switch (dragKind_)
    {
    case SW_COMPONENT:
        updateSWComponentAction(event);
        break;
    case HW_COMPONENT:
        if (hasDraggedVLNV(event->mimeData()))
        {
            const QSharedPointer<Component> top = diagram_->getEditedComponent();
            // The component being edited cannot become its own mapping target. Without an edited
            // component every HW component is allowed.
            const bool other = !top || draggedVLNV(event->mimeData()) != top->getVlnv();
            event->setDropAction(other ? Qt::LinkAction : Qt::IgnoreAction);
            event->accept();
        }
        break;
    case DEFINITION:
        updateDefinitionAction(event);
        break;
    case DESIGN:
        event->setDropAction(Qt::CopyAction);
        break;
    default:
        event->setDropAction(Qt::IgnoreAction);
        break;
    }
}

// The topmost box under the cursor decides; the column matters only where there is no box.
void SystemDropHandler::updateSWComponentAction(QGraphicsSceneDragDropEvent* event)
{
    ComponentItem* item = diagram_->getTopmostComponent(event->scenePos());
    if (item && item->type() == HWMappingItem::TYPE)
    {
        const QSharedPointer<Component> hardware = item->getComponentModel();
        // A CPU takes the software as a further instance, so the action is copy. Other hardware,
        // or a box without a component, is to be replaced, so it is move.
        event->setDropAction(hardware && hardware->isCpu() ? Qt::CopyAction : Qt::MoveAction);
    }
    else if (item && item->type() == SWComponentItem::TYPE)
    {
        // An imported instance must not be replaced, so nothing can be dropped on it.
        const bool imported = static_cast<SWComponentItem*>(item)->isImported();
        event->setDropAction(imported ? Qt::IgnoreAction : Qt::MoveAction);
    }
    else
    {
        const bool inColumn = diagram_->getLayout()->findColumnAt(snapPointToGrid(event->scenePos()));
        event->setDropAction(inColumn ? Qt::CopyAction : Qt::IgnoreAction);
    }
    event->accept();
}

void SystemDropHandler::updateDefinitionAction(QGraphicsSceneDragDropEvent* event)
{
    // The cursor may have left the endpoint lit by the previous call, so that one is switched off
    // before the search.
    clearHighlight();
    SWConnectionEndpoint* endpoint = findNearestSWEndpoint(event->scenePos(), diagram_, 10);
    if (endpoint && !endpoint->isInvalid())
    {
        highlightedEndpoint_ = endpoint;
    }
    // An undefined endpoint takes a definition even when it is connected. One that has a type
    // takes it only while it has no connections and belongs to a component: a COM endpoint with
    // one connection is refused, the same endpoint without connections is allowed if a component
    // owns it.
    const bool allowed = highlightedEndpoint_ &&
        (highlightedEndpoint_->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED ||
            (highlightedEndpoint_->getConnections().isEmpty() && highlightedEndpoint_->getOwnerComponent()));
    // A refused endpoint is not lit but stays in highlightedEndpoint_, so a set pointer alone does
    // not mean that the drop is allowed.
    if (allowed)
    {
        highlightedEndpoint_->setHighlight(ConnectionEndpoint::HIGHLIGHT_HOVER);
    }
    event->setDropAction(allowed ? Qt::CopyAction : Qt::IgnoreAction);
}

// Also forgets the endpoint, so a second call does nothing.
void SystemDropHandler::clearHighlight()
{
    if (highlightedEndpoint_)
    {
        highlightedEndpoint_->setHighlight(ConnectionEndpoint::HIGHLIGHT_OFF);
        highlightedEndpoint_ = nullptr;
    }
}

void SystemDropHandler::dragLeave()
{
    dragKind_ = NOTHING;
    clearHighlight();
}

void SystemDropHandler::drop(QGraphicsSceneDragDropEvent* event)
{
    if (dragKind_ == NOTHING || !hasDraggedVLNV(event->mimeData()))
    {
        return;
    }
    // The action is computed afresh for the point of the drop, because the cases below read it
    // from the event. For a definition this also finds the endpoint again.
    updateDropAction(event);
    const VLNV vlnv = draggedVLNV(event->mimeData());
    switch (dragKind_)
    {
    case SW_COMPONENT:
        dropSWComponent(event, vlnv);
        break;
    case HW_COMPONENT:
        // The top component itself would be written twice, the second write losing the first.
        if (event->dropAction() == Qt::LinkAction)
        {
            dropHWComponent(vlnv);
        }
        break;
    case DEFINITION:
        // A refused endpoint keeps its type.
        if (highlightedEndpoint_ && event->dropAction() == Qt::CopyAction)
        {
            dropDefinition(vlnv);
        }
        // Runs after a refused drop too, so no endpoint stays lit or remembered.
        clearHighlight();
        break;
    case DESIGN:
        dropDesign(event->scenePos(), vlnv);
        break;
    default:
        break;
    }
}

void SystemDropHandler::dropSWComponent(QGraphicsSceneDragDropEvent* event, const VLNV& vlnv)
{
    const QSharedPointer<Component> component = diagram_->readDroppedComponent(vlnv);
    if (!component)
    {
        return;
    }
    // An ignore action matches neither branch, so a drop on an imported instance or outside the
    // columns changes nothing.
    if (event->dropAction() == Qt::CopyAction)
    {
        addSWInstance(event->scenePos(), component);
    }
    else if (event->dropAction() == Qt::MoveAction)
    {
        replaceByDrop(event->scenePos(), component);
    }
}

void SystemDropHandler::addSWInstance(const QPointF& position, QSharedPointer<Component> component)
{
    // Into the mapping box that is the lowest item under the point, else into the column there.
    const QPointF snapped = snapPointToGrid(position);
    IGraphicsItemStack* target = nullptr;
    const QList<QGraphicsItem*> itemsUnder = diagram_->items(position);
    if (!itemsUnder.isEmpty() && itemsUnder.last()->type() == HWMappingItem::TYPE)
    {
        target = static_cast<HWMappingItem*>(itemsUnder.last());
    }
    else
    {
        target = diagram_->getLayout()->findColumnAt(snapped);
    }
    // Tested before the item is created, so there is nothing to delete on this way out.
    if (!target)
    {
        return;
    }

    auto* item = new SWComponentItem(diagram_->getLibraryInterface(), component, createSWInstance(component));
    // The position is in the coordinates of the target stack, so the command must add the item to
    // this same target.
    item->setPos(target->mapStackFromScene(snapped));
    QObject::connect(item, qOverload<ComponentItem*>(&SWComponentItem::openCSource), diagram_,
        &DesignDiagram::openCSource);
    QObject::connect(item, &ComponentItem::errorMessage, diagram_, &DesignDiagram::errorMessage);

    // The signals are connected between creating the command and running it; recording it alone
    // would not add the instance.
    QSharedPointer<SystemComponentAddCommand> command(
        new SystemComponentAddCommand(target, item, diagram_->getDesign()));
    forwardInstanceSignals(command.data(), diagram_);
    diagram_->getEditProvider()->addCommand(command);
    command->redo();
}

void SystemDropHandler::replaceByDrop(const QPointF& position, QSharedPointer<Component> component)
{
    // Looks the box up again at the drop point; it may be a SW instance or a mapping box, as both
    // can have led to the move action.
    auto* oldItem = dynamic_cast<SystemComponentItem*>(diagram_->getTopmostComponent(position));
    if (!oldItem)
    {
        return;
    }
    const QString question = tr("Component instance '%1' is about to be replaced with an instance of %2. "
                                "Continue and replace?")
                                 .arg(oldItem->name(), component->getVlnv().toString(QStringLiteral(":")));
    // Asked before the new item is made, so a refusal leaves neither an item nor an undo step
    // behind.
    if (warn(diagram_, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    {
        return;
    }

    auto* newItem = new SWComponentItem(diagram_->getLibraryInterface(), component, createSWInstance(component));
    // The fourth argument is true when the replaced box is a mapping box and false for a SW
    // instance.
    QSharedPointer<ReplaceSystemComponentCommand> command(new ReplaceSystemComponentCommand(oldItem, newItem, false,
        oldItem->type() == HWMappingItem::TYPE, diagram_->getDesign()));
    forwardInstanceSignals(command.data(), diagram_);
    diagram_->getEditProvider()->addCommand(command);
    command->redo();
}

// Maps the design onto the dropped hardware after asking for the views and for a move or a copy.
// The library is used without a null test because the kind becomes HW_COMPONENT only after
// classifyComponent() has read the component from it.
void SystemDropHandler::dropHWComponent(const VLNV& vlnv)
{
    DesignWidget* tab = diagram_->getParentTab();
    auto component = diagram_->getLibraryInterface()->getModel(vlnv).dynamicCast<Component>();
    if (!tab || !component)
    {
        return;
    }
    // The dialog has the user pick one of these views as the HW view of the mapping, so a
    // component without any is turned away first.
    if (component->getHierViews().isEmpty())
    {
        warn(diagram_, tr("HW component '%1' does not contain any hierarchical views.\nIn order to add new HW "
                          "components to the system design, the HW components must be added to the HW design.")
                           .arg(vlnv.toString(QStringLiteral(":"))));
        return;
    }

    // An unset value gives an empty list, so the proposed name must not depend on there being
    // suggestions.
    const QStringList suggestions = QSettings().value(QStringLiteral("Policies/SysViewNames")).toStringList();
    SwitchHWDialog dialog(component, SystemDesignSwitch::proposeViewName(component, suggestions),
        diagram_->getLibraryInterface(), tab);
    dialog.setViewNameSuggestions(suggestions);
    dialog.showHWViewSelector(component->getHierViews());
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    // Collects the answers of the dialog; up to here nothing has been changed, and cancelling
    // leaves the design as it was.
    SystemDesignSwitch::Target target;
    target.hwComponent = component;
    target.systemViewName = dialog.getSystemViewName();
    target.hwViewRef = dialog.getHWViewRef();
    target.copy = dialog.isCopy();
    target.copyVLNV = dialog.getVLNV();
    target.directory = dialog.getPath();
    // The tab reloads this scene on success: nothing of it is touched afterwards.
    SystemDesignSwitch(diagram_->getLibraryInterface(), tab, tab).switchTo(target);
}

void SystemDropHandler::dropDefinition(const VLNV& vlnv)
{
    VLNV newType = vlnv;
    // The document type comes from the library rather than from the drag data, so the endpoint
    // gets the type the library has for this VLNV.
    newType.setType(diagram_->getLibraryInterface()->getDocumentType(vlnv));
    SWConnectionEndpoint* endpoint = highlightedEndpoint_;
    // Has to be read before the new type is set, since the command needs the old one to undo the
    // change.
    const VLNV oldType = endpoint->getTypeDefinition();
    endpoint->setTypeDefinition(newType);

    // The change is made already: the command only records it.
    QSharedPointer<QUndoCommand> command(new TypeDefinitionChangeCommand(endpoint, oldType));
    diagram_->getEditProvider()->addCommand(command);
}

void SystemDropHandler::dropDesign(const QPointF& position, const VLNV& vlnv)
{
    // Read before the column is looked up, so an unreadable design is reported wherever it was
    // dropped.
    auto design = diagram_->getLibraryInterface()->getModel(vlnv).dynamicCast<Design>();
    if (!design)
    {
        emit diagram_->errorMessage(tr("The design %1 could not be read from the library.")
            .arg(vlnv.toString(QStringLiteral(":"))));
        return;
    }
    // The snapped point picks the column, while the import below gets the unsnapped one.
    GraphicsColumn* column = diagram_->getLayout()->findColumnAt(snapPointToGrid(position));
    if (!column)
    {
        emit diagram_->errorMessage(tr("The design %1 was not dropped into a column and was not imported.")
            .arg(vlnv.toString(QStringLiteral(":"))));
        return;
    }
    diagram_->importSWDesign(design, column, position);
}

QSharedPointer<SWInstance> SystemDropHandler::createSWInstance(QSharedPointer<Component> component) const
{
    auto instance = QSharedPointer<SWInstance>::create();
    // The diagram makes the instance name from the component's name; the instance refers to its
    // component by VLNV and holds no pointer to the model.
    instance->setInstanceName(diagram_->createInstanceName(component->getVlnv().getName()));
    instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    return instance;
}
