/*
 * Carries selected columns, software instances, ports and interfaces over the clipboard and builds
 * new items from them. Copying turns the selection into records with their own copies of the model
 * objects, wrapped in a QVariant in the image slot of the mime data. Pasting chooses by the kind
 * of record and the current selection, gives new names and gathers the commands under one parent.
 * The helpers differ in who runs them: port and interface commands run inside their helper as they
 * are made, while pasteInstances builds its commands and leaves running them to the caller.
 */
#include "SystemDesignClipboard.h"

#include "HWMappingItem.h"
#include "SWComponentItem.h"
#include "SWInterfaceAddCommand.h"
#include "SWInterfaceItem.h"
#include "SWPortAddCommand.h"
#include "SWPortItem.h"
#include "SWPortMoveCommand.h"
#include "SystemColumn.h"
#include "SystemComponentAddCommand.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/ClipboardData.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsColumnAddCommand.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsColumnMoveCommand.h>
#include <designeditors/framework/ItemMoveCommand.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QMimeData>
#include <QUndoCommand>
#include <QUuid>
#include <QVector2D>

#include <algorithm>

namespace
{
void registerCopyTypes()
{
    // The static initialiser runs once, at the first clipboard made, however many diagrams follow.
    static const bool registered = [] {
        qRegisterMetaType<SystemDesignDiagram::PortCollectionCopyData>("SystemDesignDiagram::PortCollectionCopyData");
        qRegisterMetaType<SystemDesignDiagram::ComponentCollectionCopyData>(
            "SystemDesignDiagram::ComponentCollectionCopyData");
        qRegisterMetaType<SystemDesignDiagram::ColumnCollectionCopyData>(
            "SystemDesignDiagram::ColumnCollectionCopyData");
        return true;
    }();
    Q_UNUSED(registered);
}

using ClipboardData::dataOf;
using ClipboardData::holds;

// The cursor position in the tab's coordinates, taken as a scene point without the view's
// transformation.
QPointF cursorWidgetPosition(const SystemDesignDiagram* diagram)
{
    // Without a view or a tab there is nothing to map through, and the caller gets (0, 0), which
    // it cannot tell from a real position.
    if (diagram->views().isEmpty() || !diagram->getParentTab())
    {
        return QPointF();
    }
    QGraphicsView* view = diagram->views().first();
    const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(diagram->getCursorScenePosition()));
    return diagram->getParentTab()->mapFromGlobal(global);
}

// These are the types copy() has a branch for, and the two must stay in step. A mapping box is
// missing because it serves as a paste target but is not copied itself.
bool isCopyableType(int type)
{
    return type == SystemColumn::TYPE || type == SWComponentItem::TYPE || type == SWPortItem::TYPE ||
        type == SWInterfaceItem::TYPE;
}
}

SystemDesignClipboard::SystemDesignClipboard(SystemDesignDiagram* diagram) : diagram_(diagram)
{
    registerCopyTypes();
}

// Both objects are copied, so later edits in the design do not reach the clipboard. Boxes without
// a component, or whose instance is not an SWInstance, are left out, so the collection can be
// shorter than the selection.
void SystemDesignClipboard::copyInstances(const QList<QGraphicsItem*>& items,
    SystemDesignDiagram::ComponentCollectionCopyData& collection)
{
    for (QGraphicsItem* item : items)
    {
        if (item->type() != SWComponentItem::TYPE)
        {
            continue;
        }
        auto* box = static_cast<SWComponentItem*>(item);
        const auto instance = qSharedPointerDynamicCast<SWInstance>(box->getComponentInstance());
        if (!box->getComponentModel() || !instance)
        {
            continue;
        }
        collection.append({QSharedPointer<Component>::create(*box->getComponentModel()),
            QSharedPointer<SWInstance>::create(*instance)});
    }
}

// A record with neither interface set stands for an untyped port or interface, and the paste
// helpers read it that way.
void SystemDesignClipboard::copyInterfaces(const QList<QGraphicsItem*>& items,
    SystemDesignDiagram::PortCollectionCopyData& collection)
{
    for (QGraphicsItem* item : items)
    {
        if (item->type() != SWPortItem::TYPE && item->type() != SWInterfaceItem::TYPE)
        {
            continue;
        }
        auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item);
        if (!endpoint)
        {
            continue;
        }
        SystemDesignDiagram::PortCopyData record;
        record.name = endpoint->name();
        if (endpoint->getApiInterface())
        {
            record.apiInterface = QSharedPointer<ApiInterface>::create(*endpoint->getApiInterface());
        }
        if (endpoint->getComInterface())
        {
            record.comInterface = QSharedPointer<ComInterface>::create(*endpoint->getComInterface());
        }
        // The position is relative to the item's parent. It is used again when a whole column is
        // pasted; the other pastes place the item at the cursor.
        record.position = item->pos();
        collection.append(record);
    }
}

bool SystemDesignClipboard::canCopy() const
{
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    return !selection.isEmpty() && !diagram_->isProtected() &&
        isCopyableType(DesignDiagram::getCommonItemType(selection));
}

// Tells whether paste() would find a fitting target, so its rules and the branches there must
// change together. The image slot is tested first because copy() puts the records there.
bool SystemDesignClipboard::canPaste() const
{
    const QMimeData* mimeData = ClipboardData::current();
    if (diagram_->isProtected() || !mimeData || !mimeData->hasImage())
    {
        return false;
    }
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    if (selection.isEmpty())
    {
        // With nothing selected the cursor picks the place. Loose ports can then become top-level
        // interfaces, which is offered in software-only diagrams.
        return holds<SystemDesignDiagram::ComponentCollectionCopyData>(mimeData) ||
            holds<SystemDesignDiagram::ColumnCollectionCopyData>(mimeData) ||
            (diagram_->isOnlySW() && holds<SystemDesignDiagram::PortCollectionCopyData>(mimeData));
    }
    const int firstType = selection.first()->type();
    // A mixed selection names no single target, so one item of another type rules out pasting.
    for (QGraphicsItem* item : selection)
    {
        if (item->type() != firstType)
        {
            return false;
        }
    }
    if (firstType == SWComponentItem::TYPE)
    {
        // Ports can be added to one draft box at a time; a packaged component gets none by
        // pasting.
        return selection.count() == 1 && diagram_->draftSelected() &&
            holds<SystemDesignDiagram::PortCollectionCopyData>(mimeData);
    }
    if (firstType == SystemColumn::TYPE)
    {
        // Several selected columns are accepted, since pasted columns are placed by the cursor and
        // the selection is not their target.
        return holds<SystemDesignDiagram::ColumnCollectionCopyData>(mimeData);
    }
    if (firstType == HWMappingItem::TYPE)
    {
        return selection.count() == 1 && holds<SystemDesignDiagram::ComponentCollectionCopyData>(mimeData);
    }
    return false;
}

void SystemDesignClipboard::copy()
{
    if (diagram_->isProtected())
    {
        return;
    }
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    const int commonType = DesignDiagram::getCommonItemType(selection);
    QVariant data;
    if (commonType == SystemColumn::TYPE)
    {
        // Qt returns the selection in no particular order. Sorting a copy by x makes the records,
        // and so the pasted columns, follow the order on screen.
        QList<QGraphicsItem*> columns = selection;
        std::sort(columns.begin(), columns.end(), &DesignDiagram::sortByX);
        SystemDesignDiagram::ColumnCollectionCopyData collection;
        for (QGraphicsItem* item : columns)
        {
            auto* column = static_cast<SystemColumn*>(item);
            SystemDesignDiagram::ColumnCopyData record;
            record.desc = column->getColumnDesc();
            // Both helpers get the column's full item list, and each skips the types that belong
            // to the other.
            copyInstances(column->getItems(), record.instances);
            copyInterfaces(column->getItems(), record.interfaces);
            collection.append(record);
        }
        data = QVariant::fromValue(collection);
    }
    else if (commonType == SWComponentItem::TYPE)
    {
        SystemDesignDiagram::ComponentCollectionCopyData collection;
        copyInstances(selection, collection);
        data = QVariant::fromValue(collection);
    }
    else if (commonType == SWPortItem::TYPE || commonType == SWInterfaceItem::TYPE)
    {
        SystemDesignDiagram::PortCollectionCopyData collection;
        copyInterfaces(selection, collection);
        data = QVariant::fromValue(collection);
    }
    else
    {
        // Leaves before any mime data is made, so the clipboard keeps what it held.
        return;
    }
    auto* mimeData = new QMimeData();
    // The image slot takes any QVariant, so the collection travels as a typed object without being
    // written out as text or bytes. The clipboard takes ownership of the mime data.
    mimeData->setImageData(data);
    QApplication::clipboard()->setMimeData(mimeData);
}

void SystemDesignClipboard::paste()
{
    if (diagram_->isProtected())
    {
        return;
    }
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    const int commonType = DesignDiagram::getCommonItemType(selection);
    const QMimeData* mimeData = ClipboardData::current();
    if (commonType == SWComponentItem::TYPE)
    {
        auto* target = static_cast<SWComponentItem*>(selection.first());
        const QSharedPointer<Component> component = target->getComponentModel();
        // An invalid VLNV marks the component as a draft. A selected box ends the paste here in
        // either case, so nothing else on the clipboard can land beside it.
        if (component && !component->getVlnv().isValid() &&
            holds<SystemDesignDiagram::PortCollectionCopyData>(mimeData))
        {
            QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
            // The helper has run each port command by the time it returns, so no redo follows
            // addCommand here as it does for instances.
            pastePortsToDraftComponent(dataOf<SystemDesignDiagram::PortCollectionCopyData>(mimeData), target,
                parentCommand.data());
            diagram_->getEditProvider()->addCommand(parentCommand);
            emit diagram_->componentSelected(target);
            emit diagram_->helpUrlRequested(QStringLiteral("swsysdesign/swinstance.html"));
        }
        return;
    }
    if (!mimeData || !mimeData->hasImage())
    {
        return;
    }
    if (holds<SystemDesignDiagram::PortCollectionCopyData>(mimeData) && selection.isEmpty())
    {
        GraphicsColumn* column = diagram_->getLayout()->findColumnAt(cursorWidgetPosition(diagram_));
        // Interfaces belong in an IO column, so one of another kind under the cursor gives way to
        // the layout's first IO column. If there is none, the column under the cursor is kept.
        // With no column under the cursor nothing is pasted.
        if (column && column->getContentType() != ColumnTypes::IO)
        {
            for (GraphicsColumn* candidate : diagram_->getLayout()->getColumns())
            {
                if (candidate->getContentType() == ColumnTypes::IO)
                {
                    column = candidate;
                    break;
                }
            }
        }
        if (!column)
        {
            return;
        }
        QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
        pasteTopLevelInterfaces(dataOf<SystemDesignDiagram::PortCollectionCopyData>(mimeData), column,
            parentCommand.data(), true);
        diagram_->getEditProvider()->addCommand(parentCommand);
    }
    else if (holds<SystemDesignDiagram::ComponentCollectionCopyData>(mimeData) &&
        (selection.isEmpty() || commonType == HWMappingItem::TYPE))
    {
        IGraphicsItemStack* target = nullptr;
        // A selected mapping box takes the instances itself; otherwise the column under the cursor
        // does.
        if (commonType == HWMappingItem::TYPE)
        {
            target = static_cast<HWMappingItem*>(selection.first());
        }
        else
        {
            target = diagram_->getLayout()->findColumnAt(diagram_->getCursorScenePosition());
        }
        if (!target)
        {
            return;
        }
        QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
        pasteInstances(dataOf<SystemDesignDiagram::ComponentCollectionCopyData>(mimeData), target,
            parentCommand.data(), true);
        diagram_->getEditProvider()->addCommand(parentCommand);
        // pasteInstances has only built the commands, so this is where the boxes enter the design.
        parentCommand->redo();
    }
    else if (holds<SystemDesignDiagram::ColumnCollectionCopyData>(mimeData) &&
        (selection.isEmpty() || commonType == SystemColumn::TYPE))
    {
        pasteColumns(dataOf<SystemDesignDiagram::ColumnCollectionCopyData>(mimeData));
    }
}

void SystemDesignClipboard::pasteColumns(const SystemDesignDiagram::ColumnCollectionCopyData& records)
{
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    GraphicsColumnLayout* layout = diagram_->getLayout().data();
    // The names come from the design as it was before the paste.
    QStringList names;
    for (const SystemDesignDiagram::ColumnCopyData& record : records)
    {
        names.append(diagram_->createColumnName(record.desc->name()));
    }
    for (int i = 0; i < records.size(); ++i)
    {
        const SystemDesignDiagram::ColumnCopyData& record = records.at(i);
        // The description is copied before it is renamed, so the record on the clipboard stays as
        // it was and can be pasted again.
        auto desc = QSharedPointer<ColumnDesc>::create(*record.desc);
        desc->setName(names.at(i));
        auto* column = new SystemColumn(desc, layout);
        // Each step runs as it is made: the interfaces run their own commands at once and need
        // their column in the layout, so running the whole parent afterwards would run them twice.
        auto* columnCommand = new GraphicsColumnAddCommand(layout, column, diagram_->getDesign(),
            parentCommand.data());
        columnCommand->redo();
        // Marks where this column's instance commands begin among the parent's children. For the
        // first column the add command is child 0, so two instances become children 1 and 2 and
        // the loop runs just those, not the column command again.
        const int firstInstance = parentCommand->childCount();
        pasteInstances(record.instances, column, parentCommand.data(), false);
        for (int i = firstInstance; i < parentCommand->childCount(); ++i)
        {
            // child() hands out a const pointer, so the cast is needed to run the command.
            const_cast<QUndoCommand*>(parentCommand->child(i))->redo();
        }
        pasteTopLevelInterfaces(record.interfaces, column, parentCommand.data(), false);
        // The old position comes from the description, before the column is put at the cursor, so
        // the move command knows both ends. It is a child of the column's add command and so
        // belongs to that step.
        const QPointF oldPosition(desc->getPosition(), 0);
        column->setPos(diagram_->getCursorScenePosition());
        auto* moveCommand = new GraphicsColumnMoveCommand(layout, column, oldPosition, columnCommand);
        moveCommand->redo();
    }
    diagram_->getEditProvider()->addCommand(parentCommand);
}

// Builds one add command per record under the parent and runs none of them; the caller has to.
// Without the cursor position each box starts at the place its instance had in the source, as a
// pasted column needs.
void SystemDesignClipboard::pasteInstances(const SystemDesignDiagram::ComponentCollectionCopyData& records,
    IGraphicsItemStack* target, QUndoCommand* parentCommand, bool useCursorPosition)
{
    for (const SystemDesignDiagram::ComponentCopyData& record : records)
    {
        auto instance = QSharedPointer<SWInstance>::create(*record.instance);
        instance->setInstanceName(diagram_->createInstanceName(record.instance->getInstanceName()));
        // The copy constructor keeps the source's UUID; two instances sharing one would make the
        // mapping and the connections ambiguous.
        instance->setUuid(QUuid::createUuid().toString());

        QSharedPointer<Component> component = record.component;
        // A draft has no library identity, so each paste gets a component of its own and editing
        // one box does not change another. A component with a valid VLNV is shared with the
        // record.
        if (!component->getVlnv().isValid())
        {
            component = QSharedPointer<Component>::create(*component);
        }
        auto* item = new SWComponentItem(diagram_->getLibraryInterface(), component, instance);
        item->setPos(useCursorPosition ? diagram_->getCursorScenePosition() : instance->getPosition());
        if (instance->isDraft())
        {
            item->setDraft();
        }

        // The target has first choice. If it refuses the item, the first column in layout order
        // that allows it is taken; the test of stack in the loop keeps later columns from
        // replacing it.
        IGraphicsItemStack* stack = target->isItemAllowed(item) ? target : nullptr;
        for (GraphicsColumn* column : diagram_->getLayout()->getColumns())
        {
            if (!stack && column->isItemAllowed(item))
            {
                stack = column;
            }
        }
        if (!stack)
        {
            // No command has taken the item over yet, so it is deleted here, and the remaining
            // records are still pasted.
            delete item;
            continue;
        }
        auto* command = new SystemComponentAddCommand(stack, item, diagram_->getDesign(), parentCommand);
        diagram_->connectInstanceSignals(command);
    }
}

void SystemDesignClipboard::pastePortsToDraftComponent(const SystemDesignDiagram::PortCollectionCopyData& records,
    SystemComponentItem* target, QUndoCommand* parentCommand)
{
    for (const SystemDesignDiagram::PortCopyData& record : records)
    {
        QString name = record.name;
        // The number is added to the record's name, not to the last try: with "data" and "data_1"
        // taken the result is "data_2". Each port is in the box before the next record is named,
        // so two records of one name also end up apart.
        for (int number = 1; target->getSWPort(name, ConnectionEndpoint::ENDPOINT_TYPE_COM) ||
             target->getSWPort(name, ConnectionEndpoint::ENDPOINT_TYPE_API);
             ++number)
        {
            name = record.name + QLatin1Char('_') + QString::number(number);
        }

        SWPortItem* port = nullptr;
        if (record.apiInterface)
        {
            // The interface is copied once more because it gets the new name, and the record must
            // remain usable for another paste.
            auto apiInterface = QSharedPointer<ApiInterface>::create(*record.apiInterface);
            apiInterface->setName(name);
            port = new SWPortItem(apiInterface, target);
        }
        else if (record.comInterface)
        {
            auto comInterface = QSharedPointer<ComInterface>::create(*record.comInterface);
            comInterface->setName(name);
            port = new SWPortItem(comInterface, target);
        }
        else
        {
            port = new SWPortItem(name, target);
        }
        port->setPos(snapPointToGrid(target->mapFromScene(diagram_->getCursorScenePosition())));

        // Taken before the command runs, because stacking the new port can push its neighbours
        // away. The new port is already a child of the target and has to be left out.
        QMap<SWPortItem*, QPointF> oldPositions;
        for (QGraphicsItem* child : target->childItems())
        {
            if (child->type() == SWPortItem::TYPE && child != port)
            {
                oldPositions.insert(static_cast<SWPortItem*>(child), child->pos());
            }
        }
        auto* command = new SWPortAddCommand(target, port, parentCommand);
        command->redo();
        for (auto old = oldPositions.cbegin(); old != oldPositions.cend(); ++old)
        {
            if (positionsDiffer(old.key()->pos(), old.value()))
            {
                // The neighbour has already moved, so this command is not run here. It hangs below
                // the add command with the old position, so that undoing the paste can put the
                // neighbour back.
                new SWPortMoveCommand(old.key(), old.value(), command);
            }
        }
    }
}

// Does for a column what pastePortsToDraftComponent does for a box: one command per record, run at
// once, with the moves of displaced neighbours below it. The caller must not run the parent again.
void SystemDesignClipboard::pasteTopLevelInterfaces(const SystemDesignDiagram::PortCollectionCopyData& records,
    GraphicsColumn* column, QUndoCommand* parentCommand, bool useCursorPosition)
{
    for (const SystemDesignDiagram::PortCopyData& record : records)
    {
        const QString name = diagram_->createInterfaceName(record.name);
        // The new interface starts with a layout record of its own, at zero under the new name;
        // the source's layout data is not carried over.
        auto layoutRecord = QSharedPointer<InterfaceGraphicsData>::create(name, QPointF(0, 0), QVector2D(0, 0));
        const QSharedPointer<Component> topComponent = diagram_->getEditedComponent();
        SWInterfaceItem* item = nullptr;
        if (record.apiInterface)
        {
            auto apiInterface = QSharedPointer<ApiInterface>::create(*record.apiInterface);
            apiInterface->setName(name);
            item = new SWInterfaceItem(topComponent, apiInterface, layoutRecord);
        }
        else if (record.comInterface)
        {
            auto comInterface = QSharedPointer<ComInterface>::create(*record.comInterface);
            comInterface->setName(name);
            item = new SWInterfaceItem(topComponent, comInterface, layoutRecord);
        }
        else
        {
            item = new SWInterfaceItem(topComponent, name, layoutRecord);
        }
        item->setPos(useCursorPosition ? cursorWidgetPosition(diagram_) : record.position);

        // Kept in scene coordinates, which is also how they are compared below. The new item is
        // not yet a child of the column, so it needs no exception here.
        QMap<QGraphicsItem*, QPointF> oldPositions;
        for (QGraphicsItem* child : column->childItems())
        {
            if (child->type() == SWInterfaceItem::TYPE)
            {
                oldPositions.insert(child, child->scenePos());
            }
        }
        auto* command = new SWInterfaceAddCommand(column, item, diagram_->getDesign(), parentCommand);
        command->redo();
        for (auto old = oldPositions.cbegin(); old != oldPositions.cend(); ++old)
        {
            // Just the interfaces that were really displaced get a move command; the others would
            // add steps without effect.
            if (positionsDiffer(old.key()->scenePos(), old.value()))
            {
                new ItemMoveCommand(old.key(), old.value(), column, command);
            }
        }
    }
}
