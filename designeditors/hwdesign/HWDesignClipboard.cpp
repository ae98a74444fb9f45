/*
 * Copies components, bus interfaces and whole columns of a hardware diagram to the clipboard and
 * pastes them back as undoable steps. A copy travels as a list of records in the image slot of the
 * mime data; a paste finds its target from the selection and the cursor position. The paste
 * helpers differ in who runs the commands: pasteBusPorts and pasteTopLevelInterfaces run each
 * paste command as they make it, while pasteInstances leaves that to its caller. A change must
 * keep to this split, or steps run twice or not at all.
 */
#include "HWDesignClipboard.h"

#include "BusInterfaceItem.h"
#include "BusInterfacePasteCommand.h"
#include "BusPortItem.h"
#include "ComponentInstancePasteCommand.h"
#include "HWColumn.h"
#include "HWComponentItem.h"
#include "PortMoveCommand.h"
#include "PortPasteCommand.h"

#include <designeditors/framework/ClipboardData.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsColumnAddCommand.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/ItemMoveCommand.h>

#include <common/IEditProvider.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoCommand>

#include <algorithm>

namespace
{
// The static's initialiser runs once per process, so further clipboard objects find the types
// already registered.
void registerCopyTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<HWDesignDiagram::BusInterfaceCollectionCopyData>(
            "HWDesignDiagram::BusInterfaceCollectionCopyData");
        qRegisterMetaType<HWDesignDiagram::ComponentCollectionCopyData>(
            "HWDesignDiagram::ComponentCollectionCopyData");
        qRegisterMetaType<HWDesignDiagram::ColumnCollectionCopyData>("HWDesignDiagram::ColumnCollectionCopyData");
        return true;
    }();
    Q_UNUSED(registered);
}

using ClipboardData::dataOf;
using ClipboardData::holds;
}

HWDesignClipboard::HWDesignClipboard(HWDesignDiagram* diagram) : diagram_(diagram)
{
    registerCopyTypes();
}

void HWDesignClipboard::copyInterfaces(const QList<QGraphicsItem*>& items,
    HWDesignDiagram::BusInterfaceCollectionCopyData& collection)
{
    for (QGraphicsItem* item : items)
    {
        if (item->type() != BusPortItem::TYPE && item->type() != BusInterfaceItem::TYPE)
        {
            continue;
        }
        auto* endpoint = static_cast<BusEndpointItem*>(item);
        BusInterfaceCopyData record;
        record.sourceComponent = endpoint->getOwnerComponent();
        record.busInterface = endpoint->getBusInterface();
        // This is relative to the item's parent, and pasteTopLevelInterfaces sets it again
        // unchanged when a whole column is pasted.
        record.position = item->pos();
        record.topLevel = item->type() == BusInterfaceItem::TYPE;
        collection.append(record);
    }
}

// Passes over items of other kinds, so a column's mixed content can go through this and
// copyInterfaces in turn, each picking its own.
void HWDesignClipboard::copyComponents(const QList<QGraphicsItem*>& items,
    HWDesignDiagram::ComponentCollectionCopyData& collection)
{
    for (QGraphicsItem* item : items)
    {
        if (item->type() == HWComponentItem::TYPE)
        {
            auto* instance = static_cast<HWComponentItem*>(item);
            collection.append({instance->getComponentModel(), instance->getComponentInstance()});
        }
    }
}

// Gives null when the selection's common type is none of the kinds handled here. The caller owns
// the result; copy() hands it on to the clipboard.
QMimeData* HWDesignClipboard::createCopyData() const
{
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    const int commonType = DesignDiagram::getCommonItemType(selection);
    QVariant data;
    if (commonType == HWComponentItem::TYPE)
    {
        HWDesignDiagram::ComponentCollectionCopyData collection;
        copyComponents(selection, collection);
        data = QVariant::fromValue(collection);
    }
    else if (commonType == BusPortItem::TYPE || commonType == BusInterfaceItem::TYPE)
    {
        HWDesignDiagram::BusInterfaceCollectionCopyData collection;
        copyInterfaces(selection, collection);
        data = QVariant::fromValue(collection);
    }
    else if (commonType == HWColumn::TYPE)
    {
        QList<QGraphicsItem*> columns = selection;
        // The selection comes in no set order. Sorting by x lets pasteColumns lay the copies from
        // left to right as the originals stood.
        std::sort(columns.begin(), columns.end(), &DesignDiagram::sortByX);
        HWDesignDiagram::ColumnCollectionCopyData collection;
        for (QGraphicsItem* item : columns)
        {
            auto* column = static_cast<HWColumn*>(item);
            ColumnCopyData record;
            record.columnDesc = column->getColumnDesc();
            copyComponents(column->getItems(), record.instances);
            copyInterfaces(column->getItems(), record.interfaces);
            collection.append(record);
        }
        data = QVariant::fromValue(collection);
    }
    else
    {
        return nullptr;
    }
    auto* mimeData = new QMimeData();
    // The image slot takes any QVariant, which is why canPaste asks hasImage() before it looks for
    // a record type.
    mimeData->setImageData(data);
    return mimeData;
}

bool HWDesignClipboard::canCopy() const
{
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    const int commonType = DesignDiagram::getCommonItemType(selection);
    return !selection.isEmpty() && !diagram_->isProtected() &&
        (commonType == HWComponentItem::TYPE || commonType == BusPortItem::TYPE ||
            commonType == BusInterfaceItem::TYPE || commonType == HWColumn::TYPE);
}

bool HWDesignClipboard::canPaste() const
{
    const QMimeData* mimeData = ClipboardData::current();
    if (diagram_->isProtected() || !mimeData || !mimeData->hasImage())
    {
        return false;
    }
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    // Without a selection, columns can go anywhere, while components and interfaces need a column
    // under the cursor.
    if (selection.isEmpty())
    {
        if (holds<HWDesignDiagram::ColumnCollectionCopyData>(mimeData))
        {
            return true;
        }
        return diagram_->getLayout()->findColumnAt(diagram_->getCursorScenePosition()) &&
            (holds<HWDesignDiagram::ComponentCollectionCopyData>(mimeData) ||
                holds<HWDesignDiagram::BusInterfaceCollectionCopyData>(mimeData));
    }
    if (DesignDiagram::getCommonItemType(selection) == HWColumn::TYPE)
    {
        return holds<HWDesignDiagram::ColumnCollectionCopyData>(mimeData);
    }
    // With anything else selected, only bus interfaces fit, and only into a single selected draft.
    return holds<HWDesignDiagram::BusInterfaceCollectionCopyData>(mimeData) && diagram_->singleSelection() &&
        diagram_->draftSelected();
}

void HWDesignClipboard::copy()
{
    if (diagram_->isProtected())
    {
        return;
    }
    // A null result leaves the clipboard's present content alone; otherwise the clipboard takes
    // ownership of the data.
    if (QMimeData* mimeData = createCopyData())
    {
        QApplication::clipboard()->setMimeData(mimeData);
    }
}

void HWDesignClipboard::paste()
{
    if (diagram_->isProtected())
    {
        return;
    }
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    const int commonType = DesignDiagram::getCommonItemType(selection);
    const QMimeData* mimeData = ClipboardData::current();
    // The selection is looked at before the clipboard: with components selected, only bus
    // interfaces can be pasted, and they go to the first one in the list. A combination that
    // matches no branch does nothing.
    if (commonType == HWComponentItem::TYPE)
    {
        pasteInterfacesToDraftComponent(static_cast<HWComponentItem*>(selection.first()));
    }
    else if (holds<HWDesignDiagram::ComponentCollectionCopyData>(mimeData) && selection.isEmpty())
    {
        pasteComponentsToColumn(mimeData);
    }
    else if (holds<HWDesignDiagram::ColumnCollectionCopyData>(mimeData) &&
        (selection.isEmpty() || commonType == HWColumn::TYPE))
    {
        pasteColumns(mimeData);
    }
    else if (holds<HWDesignDiagram::BusInterfaceCollectionCopyData>(mimeData) && selection.isEmpty())
    {
        pasteHierarchicalInterfaces(mimeData);
    }
}

void HWDesignClipboard::pasteInterfacesToDraftComponent(HWComponentItem* target)
{
    const QMimeData* mimeData = ClipboardData::current();
    if (!target->isDraft() || !holds<HWDesignDiagram::BusInterfaceCollectionCopyData>(mimeData))
    {
        return;
    }
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    pasteBusPorts(dataOf<HWDesignDiagram::BusInterfaceCollectionCopyData>(mimeData), target, parentCommand.data());
    // The steps already ran inside pasteBusPorts, so the command is only recorded here and not run
    // again.
    diagram_->getEditProvider()->addCommand(parentCommand);
    emit diagram_->componentSelected(target);
    emit diagram_->helpUrlRequested(QStringLiteral("hwdesign/hwinstance.html"));
}

void HWDesignClipboard::pasteComponentsToColumn(const QMimeData* mimeData)
{
    GraphicsColumn* column = diagram_->getLayout()->findColumnAt(diagram_->getCursorScenePosition());
    if (!column)
    {
        return;
    }
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    pasteInstances(dataOf<HWDesignDiagram::ComponentCollectionCopyData>(mimeData), column, parentCommand.data(), true);
    diagram_->getEditProvider()->addCommand(parentCommand);
    // pasteInstances has only made the commands, so this single redo is what puts the components
    // in place.
    parentCommand->redo();
}

void HWDesignClipboard::pasteColumns(const QMimeData* mimeData)
{
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    QPointF position = diagram_->getCursorScenePosition();
    for (const ColumnCopyData& record : dataOf<HWDesignDiagram::ColumnCollectionCopyData>(mimeData))
    {
        // Each pasted column gets a description object of its own, so it does not share one with
        // the copied column.
        auto desc = QSharedPointer<ColumnDesc>::create(*record.columnDesc);
        auto* column = new HWColumn(desc, diagram_->getLayout().data());
        column->setPos(position);
        // Each step runs as it is made: the interface paste runs its own commands and needs the
        // column in the layout, so running the whole parent afterwards would run them twice.
        auto* columnCommand = new GraphicsColumnAddCommand(diagram_->getLayout().data(), column,
            diagram_->getDesign(), parentCommand.data());
        columnCommand->redo();
        // Marks where this column's instance commands begin among the parent's children. For the
        // first column the add command is child 0, so firstInstance is 1 and two instances are run
        // as children 1 and 2. Starting at 0 would run the column command again.
        const int firstInstance = parentCommand->childCount();
        pasteInstances(record.instances, column, parentCommand.data(), false);
        for (int i = firstInstance; i < parentCommand->childCount(); ++i)
        {
            const_cast<QUndoCommand*>(parentCommand->child(i))->redo();
        }
        pasteTopLevelInterfaces(record.interfaces, column, parentCommand.data(), false);
        // The next column starts where this one ends: with the cursor at x 100 and a width of 250,
        // the second goes to 350.
        position.setX(position.x() + desc->getWidth());
    }
    diagram_->getEditProvider()->addCommand(parentCommand);
    emit diagram_->clearItemSelection();
}

void HWDesignClipboard::pasteHierarchicalInterfaces(const QMimeData* mimeData)
{
    GraphicsColumn* column = diagram_->getLayout()->findColumnAt(diagram_->getCursorScenePosition());
    if (!column)
    {
        return;
    }
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    pasteTopLevelInterfaces(dataOf<HWDesignDiagram::BusInterfaceCollectionCopyData>(mimeData), column,
        parentCommand.data(), true);
    // With no IO column in the layout no command is made, and an empty step would otherwise land
    // in the edit history.
    if (parentCommand->childCount() > 0)
    {
        diagram_->getEditProvider()->addCommand(parentCommand);
    }
    emit diagram_->clearItemSelection();
}

void HWDesignClipboard::pasteBusPorts(const HWDesignDiagram::BusInterfaceCollectionCopyData& records,
    HWComponentItem* target, QUndoCommand* parentCommand)
{
    // Names given in this run join the list at once, so two records called "bus" cannot end up
    // with the same name.
    QStringList usedNames = target->getComponentModel()->getBusInterfaceNames();
    for (const BusInterfaceCopyData& record : records)
    {
        const QString name = HWDesignDiagram::createUniqueName(record.busInterface->name(), usedNames);
        usedNames.append(name);
        // Only name and mode are carried over, unlike in pasteTopLevelInterfaces, which copies the
        // interface object.
        auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(name);
        busInterface->setInterfaceMode(record.busInterface->getInterfaceMode());

        auto* port = new BusPortItem(busInterface, diagram_->getLibraryInterface(), target);
        port->setPos(snapPointToGrid(target->mapFromScene(diagram_->getCursorScenePosition())));
        port->setTemporary(true);
        port->setTypeLocked(busInterface->getInterfaceMode() != General::INTERFACE_MODE_COUNT);

        // Taken before the paste runs, because adding the port can push the others aside.
        // Comparing afterwards finds the pushed ones: a port that went from y 40 to y 80 gets a
        // move command with y 40 in its old place.
        const QMap<QString, QPointF> oldPositions = target->getBusInterfacePositions();
        auto* command = new PortPasteCommand(target, port, parentCommand);
        command->redo();
        for (auto old = oldPositions.cbegin(); old != oldPositions.cend(); ++old)
        {
            BusPortItem* moved = target->getBusPort(old.key());
            if (moved && moved != port && positionsDiffer(moved->pos(), old.value()))
            {
                // Made as a child after redo(), so the move belongs to the paste step but is not
                // run now, when the port already stands at its new place.
                new PortMoveCommand(moved, old.value(), command);
            }
        }
    }
}

void HWDesignClipboard::pasteTopLevelInterfaces(const HWDesignDiagram::BusInterfaceCollectionCopyData& records,
    GraphicsColumn* column, QUndoCommand* parentCommand, bool useCursorPosition)
{
    QStringList usedNames = diagram_->getTopInterfaceNames();
    for (const BusInterfaceCopyData& record : records)
    {
        // The given column is used if it is an IO column, otherwise the first IO column of the
        // layout; with neither, the record is skipped.
        GraphicsColumn* target = column->getContentType() == ColumnTypes::IO ? column : nullptr;
        for (GraphicsColumn* candidate : diagram_->getLayout()->getColumns())
        {
            if (!target && candidate->getContentType() == ColumnTypes::IO)
            {
                target = candidate;
            }
        }
        if (!target)
        {
            continue;
        }
        const QString name = HWDesignDiagram::createUniqueName(record.busInterface->name(), usedNames);
        usedNames.append(name);
        auto busInterface = QSharedPointer<BusInterface>::create(*record.busInterface);
        busInterface->setName(name);
        auto graphics = QSharedPointer<InterfaceGraphicsData>::create(name, QPointF(), QVector2D());
        auto* item = new BusInterfaceItem(diagram_->getEditedComponent(), busInterface, graphics, target);
        auto* command = new BusInterfacePasteCommand(diagram_->getEditedComponent(), item, target, diagram_,
            parentCommand);
        diagram_->copyPortMaps(record.sourceComponent, record.busInterface, item, command);
        // The cursor is in scene coordinates and has to be mapped into the column; the recorded
        // position is already relative to a parent and is used as it stands.
        item->setPos(useCursorPosition ? target->mapFromScene(diagram_->getCursorScenePosition())
                                       : record.position);

        // Works like the position check in pasteBusPorts, but keyed by item and in scene
        // coordinates. It has to be filled before redo(), which can shift the interfaces already
        // in the column.
        QMap<QGraphicsItem*, QPointF> oldPositions;
        for (QGraphicsItem* child : target->childItems())
        {
            if (child->type() == BusInterfaceItem::TYPE)
            {
                oldPositions.insert(child, child->scenePos());
            }
        }
        command->redo();
        for (auto old = oldPositions.cbegin(); old != oldPositions.cend(); ++old)
        {
            if (positionsDiffer(old.key()->scenePos(), old.value()))
            {
                new ItemMoveCommand(old.key(), old.value(), target, command);
            }
        }
    }
}

// Makes the commands without running them. With useCursorPosition every record gets the same
// point; otherwise each goes by the position stored in its instance, as for a pasted column.
void HWDesignClipboard::pasteInstances(const HWDesignDiagram::ComponentCollectionCopyData& records,
    GraphicsColumn* column, QUndoCommand* parentCommand, bool useCursorPosition)
{
    for (const ComponentInstanceCopyData& record : records)
    {
        const QPointF position = useCursorPosition ? diagram_->getCursorScenePosition()
                                                   : record.instance->getPosition();
        new ComponentInstancePasteCommand(record.component, record.instance, position, column, diagram_,
            parentCommand);
    }
}
