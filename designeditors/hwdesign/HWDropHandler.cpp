/*
 * Turns a library drag over the diagram into undoable edits. dragEnter classifies the dragged
 * document once, into an item kind or a bus drag, and updateDropAction reads that state to choose
 * the action for the current position. drop evaluates the action again and passes the document on
 * to instance creation, instance replacement or interface typing. Component and bus drags exclude
 * each other, and with neither set moves are ignored. Edits are gathered under one parent command,
 * so that each drop is one undo step. The handler also starts the packaging of a selected
 * instance.
 */
#include "HWDropHandler.h"

#include "ComponentDeleteCommand.h"
#include "DraftPackaging.h"
#include "EndPointTypesCommand.h"
#include "EndpointChangeCommand.h"
#include "HWComponentItem.h"
#include "HWConnectionEndpoint.h"
#include "HWDesignDiagram.h"
#include "ReplaceComponentCommand.h"

#include <common/UserDialogs.h>
#include <designeditors/docks/BusInterfaceDialog.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>

#include <common/IEditProvider.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QUndoCommand>

namespace
{
VLNV draggedVLNV(const QMimeData* mimeData)
{
    // The identifier travels as the image data of the mime object, so a real picture has to be
    // told apart by the conversion test.
    if (mimeData && mimeData->hasImage() && mimeData->imageData().canConvert<VLNV>())
    {
        return mimeData->imageData().value<VLNV>();
    }
    return VLNV();
}

bool hasDraggedVLNV(const QMimeData* mimeData)
{
    return mimeData && mimeData->hasImage() && mimeData->imageData().canConvert<VLNV>();
}

QString tr(const char* text)
{
    // The handler is no QObject, so the translation context is given by hand and the texts are
    // looked up under the diagram's name.
    return QCoreApplication::translate("HWDesignDiagram", text);
}

// Passes the command's signals on as the diagram's own. It has to be called before the command
// runs, or what the first redo emits would be lost.
void forwardInstanceSignals(QObject* command, HWDesignDiagram* diagram)
{
    // The connection is by signature because the command arrives as a plain QObject; the unique
    // flag keeps a second call from doubling the signal.
    QObject::connect(command, SIGNAL(componentInstantiated(ComponentItem*)),
        diagram, SIGNAL(componentInstantiated(ComponentItem*)), Qt::UniqueConnection);
    QObject::connect(command, SIGNAL(componentInstanceRemoved(ComponentItem*)),
        diagram, SIGNAL(componentInstanceRemoved(ComponentItem*)), Qt::UniqueConnection);
}

QMessageBox::StandardButton warn(HWDesignDiagram* diagram, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    return UserDialogs::warning(diagram->getParentTab(), QCoreApplication::applicationName(), text, buttons);
}
}

HWDropHandler::HWDropHandler(HWDesignDiagram* diagram) : diagram_(diagram)
{
}

unsigned int HWDropHandler::droppedItemKind() const
{
    return droppedItemKind_;
}

bool HWDropHandler::isBusDragActive() const
{
    return busDragActive_;
}

HWConnectionEndpoint* HWDropHandler::dropTargetEndpoint() const
{
    return dropTargetEndpoint_;
}

void HWDropHandler::dragEnter(QGraphicsSceneDragDropEvent* event)
{
    // A drop leaves the kind and the bus flag as they were, so a new drag starts by clearing both.
    droppedItemKind_ = 0;
    busDragActive_ = false;
    LibraryInterface* library = diagram_->getLibraryInterface();
    if (diagram_->isProtected() || !library || !hasDraggedVLNV(event->mimeData()))
    {
        return;
    }
    // The drag is accepted before its type is known. A document of an unsuitable type leaves both
    // state values clear, and updateDropAction then answers with IgnoreAction.
    event->acceptProposedAction();
    const VLNV vlnv = draggedVLNV(event->mimeData());
    // A document the library does not know is judged by the type its identifier carries.
    VLNV::IPXactType documentType = library->getDocumentType(vlnv);
    if (documentType == VLNV::INVALID)
    {
        documentType = vlnv.getType();
    }
    if (documentType == VLNV::BUSDEFINITION || documentType == VLNV::ABSTRACTIONDEFINITION)
    {
        busDragActive_ = true;
    }
    else if (documentType == VLNV::COMPONENT)
    {
        auto component = library->getModelReadOnly(vlnv).dynamicCast<const Component>();
        if (!component)
        {
            emit diagram_->errorMessage(tr("Component with the VLNV %1 was not found in the library.")
                .arg(vlnv.toString(QStringLiteral(":"))));
            // The kind is still 0 here, so the rest of this drag is ignored.
            return;
        }
        QSharedPointer<Component> top = diagram_->getEditedComponent();
        // Only a component with the same implementation as the edited top component gets a kind;
        // without a top component there is nothing to match and the kind stays 0.
        if (top && component->getImplementation() == top->getImplementation())
        {
            // The bridge test comes first, so a component that answers to both bridge and channel
            // is placed as a bridge.
            droppedItemKind_ = component->isBridge() ? ColumnTypes::BRIDGE
                : (component->isChannel() ? ColumnTypes::CHANNEL : ColumnTypes::COMPONENT);
        }
    }
}

void HWDropHandler::updateDropAction(QGraphicsSceneDragDropEvent* event)
{
    const QPointF position = event->scenePos();
    if (droppedItemKind_ != 0)
    {
        // The column is looked up at the snapped point, while the instance under the cursor is
        // looked up at the exact one.
        GraphicsColumn* column = diagram_->getLayout()->findColumnAt(snapPointToGrid(position));
        // The kind is one bit of the column's mask. With allowed items 6 (2 + 4), a channel gives
        // 6 & 4 = 4 and is accepted, while a bridge gives 6 & 8 = 0 and is refused.
        const bool accepting = column && (column->getColumnDesc()->getAllowedItems() & droppedItemKind_);
        const bool overInstance = dynamic_cast<HWComponentItem*>(diagram_->getTopmostComponent(position));
        // The action carries the decision to dropComponent: copy adds a new instance, move
        // replaces the one under the cursor.
        event->setDropAction(accepting ? (overInstance ? Qt::MoveAction : Qt::CopyAction) : Qt::IgnoreAction);
        event->accept();
    }
    else if (busDragActive_)
    {
        // The old target loses its highlight before the next one is looked up, so the mark follows
        // the cursor.
        clearDropTarget();
        dropTargetEndpoint_ = diagram_->findNearestEndpoint(position, 10);
        QSharedPointer<BusInterface> busInterface =
            dropTargetEndpoint_ ? dropTargetEndpoint_->getBusInterface() : QSharedPointer<BusInterface>();
        // Only a top-level bus endpoint that has no interface yet, or one without a valid bus
        // type, can be typed. An interface that already has a bus type refuses the drop.
        const bool typeable = dropTargetEndpoint_ && dropTargetEndpoint_->isBus() &&
            dropTargetEndpoint_->isHierarchical() && (!busInterface || !busInterface->getBusType().isValid());
        if (typeable)
        {
            dropTargetEndpoint_->setSelectionHighlight(true);
        }
        event->setDropAction(typeable ? Qt::CopyAction : Qt::IgnoreAction);
        event->accept();
    }
    else
    {
        event->setDropAction(Qt::IgnoreAction);
    }
}

// Takes away the highlight but keeps the pointer, because applyBusDefinitionDrop clears the mark
// first and then still builds its commands on the target.
void HWDropHandler::clearDropTarget()
{
    if (dropTargetEndpoint_)
    {
        dropTargetEndpoint_->setSelectionHighlight(false);
    }
}

void HWDropHandler::dragLeave()
{
    droppedItemKind_ = 0;
    busDragActive_ = false;
    clearDropTarget();
    dropTargetEndpoint_ = nullptr;
}

void HWDropHandler::drop(QGraphicsSceneDragDropEvent* event)
{
    if (!hasDraggedVLNV(event->mimeData()))
    {
        return;
    }
    // Action and target are worked out again for the place of the drop, so they do not depend on
    // the last move event.
    updateDropAction(event);
    const VLNV vlnv = draggedVLNV(event->mimeData());
    if (droppedItemKind_ != 0)
    {
        dropComponent(event, vlnv);
    }
    else if (busDragActive_ && dropTargetEndpoint_ && event->dropAction() == Qt::CopyAction)
    {
        // The target pointer is set over an endpoint that refuses the type too, which is why the
        // copy action is tested along with it.
        applyBusDefinitionDrop(vlnv);
    }
}

void HWDropHandler::dropComponent(QGraphicsSceneDragDropEvent* event, const VLNV& vlnv)
{
    const QSharedPointer<Component> component = diagram_->readDroppedComponent(vlnv);
    if (!component)
    {
        return;
    }
    // A template is turned away before any command exists, so nothing has to be taken back.
    if (component->getFirmness() == CorvenaAttribute::TEMPLATE)
    {
        warn(diagram_, tr("Template component cannot be directly instantiated in a design. Save the template "
                          "component as a new non-template component to enable instantiation."));
        return;
    }
    if (event->dropAction() == Qt::CopyAction)
    {
        // The shared pointer owns the command until it is recorded. When no instance is created,
        // the command and any children are destroyed here and the undo history stays as it was.
        QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
        const QString instanceName = diagram_->createInstanceName(vlnv.getName());
        if (diagram_->createInstanceAt(component, instanceName, event->scenePos(), parentCommand.data()))
        {
            diagram_->getEditProvider()->addCommand(parentCommand);
        }
    }
    else if (event->dropAction() == Qt::MoveAction)
    {
        replaceInstanceByDrop(event->scenePos(), component);
    }
}

void HWDropHandler::replaceInstanceByDrop(const QPointF& position, QSharedPointer<Component> component)
{
    auto* oldItem = dynamic_cast<HWComponentItem*>(diagram_->getTopmostComponent(position));
    if (!oldItem)
    {
        return;
    }
    const QString question = tr("Component instance '%1' is about to be replaced with an instance of %2. "
                                "Continue and replace?").arg(oldItem->name(),
        component->getVlnv().toString(QStringLiteral(":")));
    // Every answer other than Yes keeps the old instance.
    if (warn(diagram_, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    {
        return;
    }
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    // The new instance takes over the name and the scene position of the old one.
    HWComponentItem* newItem = diagram_->createInstanceAt(component, oldItem->name(), oldItem->scenePos(),
        parentCommand.data());
    if (!newItem)
    {
        return;
    }
    auto* replace = new ReplaceComponentCommand(oldItem, newItem, diagram_->getDesign(), parentCommand.data());
    forwardInstanceSignals(replace, diagram_);
    // Each step runs as soon as it is built, so the deletion below is constructed on the diagram
    // as the replacement leaves it.
    replace->redo();
    auto* deletion = new ComponentDeleteCommand(diagram_,
        diagram_->getLayout()->findColumnAt(oldItem->scenePos()), oldItem, parentCommand.data());
    forwardInstanceSignals(deletion, diagram_);
    deletion->redo();
    // Replacement and deletion have already run, so the parent is recorded without a redo here.
    diagram_->getEditProvider()->addCommand(parentCommand);
}

void HWDropHandler::applyBusDefinitionDrop(const VLNV& vlnv)
{
    LibraryInterface* library = diagram_->getLibraryInterface();
    VLNV busType = vlnv;
    VLNV abstractionType;
    // An abstraction definition names its bus type, so one drop supplies both types. For a bus
    // definition the abstraction type stays empty.
    if (library->getDocumentType(vlnv) == VLNV::ABSTRACTIONDEFINITION)
    {
        auto definition = library->getModelReadOnly(vlnv).dynamicCast<const AbstractionDefinition>();
        busType = definition ? definition->getBusType() : VLNV();
        abstractionType = vlnv;
    }

    BusInterfaceDialog dialog(diagram_->getParentTab());
    for (General::InterfaceMode mode : {General::MIRROREDMASTER, General::SLAVE, General::MIRROREDSLAVE,
             General::SYSTEM, General::MIRROREDSYSTEM, General::MASTER})
    {
        dialog.addMode(mode);
    }
    const bool accepted = UserDialogs::instance().runDialog(dialog) == QDialog::Accepted;
    // This comes before the test of the answer, so the mark goes away on cancel as well.
    clearDropTarget();
    if (!accepted)
    {
        return;
    }
    QSharedPointer<QUndoCommand> command(new EndPointTypesCommand(dropTargetEndpoint_, busType, abstractionType));
    // The mode change is a child of the type change, so a single undo covers both.
    new EndpointChangeCommand(dropTargetEndpoint_, dialog.getSelectedMode(), command.data());
    diagram_->getEditProvider()->addCommand(command);
    command->redo();
    dropTargetEndpoint_ = nullptr;
}

void HWDropHandler::addToLibrary()
{
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    // Exactly one item of this type must be selected; the type test is what permits the static
    // cast below.
    if (selection.size() != 1 || selection.first()->type() != HWComponentItem::TYPE)
    {
        return;
    }
    auto* item = static_cast<HWComponentItem*>(selection.first());
    item->setSelected(true);
    DraftPackaging packaging(diagram_, item);
    packaging.run();
}
