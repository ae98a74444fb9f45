/*
 * Keeps a design's scene in step with its model, its undo history and its tab. Loading empties
 * history and scene, has loadDesign() build the content and then adds the stored notes with the
 * same commands that a user's edit uses, without recording them. An edit made here first runs its
 * command's redo() and then hands the command to the edit provider. Drawing an association spans
 * several calls that share the temporary line, the interaction state and the application's
 * override cursor: onBeginAssociation() sets them up, updateAssociationLine() follows the pointer,
 * and endAssociation() or cancelAssociation() takes them down.
 */
#include "DesignDiagram.h"

#include "Associable.h"
#include "Association.h"
#include "AssociationAddCommand.h"
#include "ComponentItem.h"
#include "DesignWidget.h"
#include "GraphicsColumn.h"
#include "GraphicsColumnLayout.h"
#include "StickyNote.h"
#include "StickyNoteAddCommand.h"

#include <common/IEditProvider.h>
#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneWheelEvent>
#include <QMenu>
#include <QPainter>
#include <QSettings>

namespace
{
const int GRID_SIZE = 10;
const qreal SCENE_SIZE = 100000;
const QString NOTE_TYPE = QStringLiteral("corvena:note");
const QString DEFAULT_INSTANCE_NAMES = QStringLiteral("$ComponentName$_$InstanceNumber$");
const QString COMPONENT_NAME = QStringLiteral("$ComponentName$");
const QString INSTANCE_NUMBER = QStringLiteral("$InstanceNumber$");
// A standard wheel notch of 120 changes the zoom by 10 percent.
const int WHEEL_DELTA_PER_PERCENT = 12;
// The scene's index splits the scene into 64 by 64 cells of about 1,500 units, a few boxes wide.
// Left to itself it splits deeper the more items there are, into cells far smaller than a box, and
// each long line of a large design then lies in thousands of them: the index that the first
// frame builds took seconds and gigabytes.
const int INDEX_DEPTH = 12;

// Rounds down to the grid for the coordinates of the scene, which start at 0: 37.8 is truncated to
// 37, and 37 - 7 gives 30.
int gridStart(qreal coordinate)
{
    const int truncated = int(coordinate);
    return truncated - truncated % GRID_SIZE;
}
}

DesignDiagram::DesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
    DesignWidget* parent)
    : QGraphicsScene(parent),
      parentTab_(parent),
      library_(library),
      editProvider_(editProvider),
      layout_(new GraphicsColumnLayout(this))
{
    // A fixed rectangle keeps the scene from growing with its items, and the cell size that
    // INDEX_DEPTH gives depends on it: 100000 / 64 is about 1,560 units.
    setSceneRect(0, 0, SCENE_SIZE, SCENE_SIZE);
    setBspTreeDepth(INDEX_DEPTH);
    // The related documents of the tab follow these two signals, so code that adds or removes an
    // instance must emit them. The slots are virtual, and a subclass's override is the one called.
    connect(this, &DesignDiagram::componentInstantiated, this, &DesignDiagram::onComponentInstanceAdded,
        Qt::UniqueConnection);
    connect(this, &DesignDiagram::componentInstanceRemoved, this, &DesignDiagram::onComponentInstanceRemoved,
        Qt::UniqueConnection);
}

DesignDiagram::~DesignDiagram()
{
    delete associationLine_;
    associationLine_ = nullptr;
    // The columns go with the layout before the scene deletes the rest.
    layout_.clear();
}

bool DesignDiagram::setDesign(QSharedPointer<Component> component, QSharedPointer<Design> design,
    QSharedPointer<DesignConfiguration> configuration)
{
    // Listeners let go of the selected items first, while these still exist.
    emit clearItemSelection();
    clearSelection();
    if (editProvider_)
    {
        // The history goes before the scene is cleared, since its commands were built with
        // pointers to items that clearScene() deletes.
        editProvider_->clear();
    }

    clearScene();

    if (parentTab_)
    {
        // The list of related documents starts again with the top component; those of the
        // instances come in through onComponentInstanceAdded().
        parentTab_->clearRelatedVLNVs();
        if (component)
        {
            parentTab_->addRelatedVLNV(component->getVlnv());
        }
    }

    // Set before loading, because loadStickyNotes() and getUsedInstanceNames() read design_ rather
    // than take it as an argument.
    component_ = component;
    design_ = design;
    configuration_ = configuration;

    loading_ = true;
    // The notes come second: the far end of an association is stored as a position and looked up
    // among the items in the scene, so the boxes must be there already.
    loadDesign(design);
    loadStickyNotes();
    loading_ = false;
    return true;
}

void DesignDiagram::clearScene()
{
    // clear() deletes every item in the scene, the line included. Deleting it here and resetting
    // the pointer keeps a later delete from hitting freed memory.
    delete associationLine_;
    associationLine_ = nullptr;
    if (interactionState_ == STATE_ASSOCIATION)
    {
        interactionState_ = STATE_IDLE;
    }
    // The old layout deletes its columns, which must happen before clear(), or they would be
    // deleted twice. Whoever still holds the pointer from getLayout() keeps the old layout alive,
    // so it should be fetched anew after a load.
    layout_.reset(new GraphicsColumnLayout(this));
    clear();
}

void DesignDiagram::setVisibilityControlState(const QString& name, bool visible)
{
    // The name is compared with the translated text, so the caller must pass the translated one
    // too.
    if (name != tr("Sticky Notes"))
    {
        return;
    }
    // items() without a point also returns hidden items, which is what lets notes be shown again.
    for (QGraphicsItem* item : items())
    {
        if (item->type() == StickyNote::Type || item->type() == Association::Type)
        {
            item->setVisible(visible);
        }
    }
}

void DesignDiagram::setMode(DrawMode mode)
{
    // Setting the current mode again emits nothing.
    if (mode == mode_)
    {
        return;
    }
    mode_ = mode;
    if (mode != MODE_SELECT)
    {
        emit clearItemSelection();
    }
    emit modeChanged(mode);
}

QSharedPointer<IEditProvider> DesignDiagram::getEditProvider() const
{
    return editProvider_;
}

void DesignDiagram::setEditedComponent(QSharedPointer<Component> component)
{
    component_ = component;
    setAdHocData(component, getPortAdHocVisibilities());
}

QSharedPointer<Component> DesignDiagram::getEditedComponent() const
{
    return component_;
}

QSharedPointer<Design> DesignDiagram::getDesign() const
{
    return design_;
}

QSharedPointer<DesignConfiguration> DesignDiagram::getDesignConfiguration() const
{
    return configuration_;
}

QSharedPointer<GraphicsColumnLayout> DesignDiagram::getLayout() const
{
    return layout_;
}

LibraryInterface* DesignDiagram::getLibraryInterface() const
{
    return library_;
}

DrawMode DesignDiagram::getMode() const
{
    return mode_;
}

DesignWidget* DesignDiagram::getParentTab() const
{
    return parentTab_;
}

bool DesignDiagram::isProtected() const
{
    return locked_;
}

void DesignDiagram::setProtection(bool locked)
{
    // Only stores the flag. The notes keep their enabled state until updateNotesProtection() runs.
    locked_ = locked;
}

bool DesignDiagram::isLoading() const
{
    return loading_;
}

int DesignDiagram::getInteractionState() const
{
    return interactionState_;
}

void DesignDiagram::setInteractionState(int state)
{
    interactionState_ = state;
}

QString DesignDiagram::createInstanceName(const QString& componentName) const
{
    return createInstanceName(componentName, QStringList());
}

QString DesignDiagram::createInstanceName(const QString& componentName, const QStringList& alsoUsed) const
{
    // Read for each new name, so a changed setting applies from the next instance on.
    QString pattern = QSettings().value(QStringLiteral("Policies/InstanceNames")).toString();
    if (pattern.isEmpty())
    {
        pattern = DEFAULT_INSTANCE_NAMES;
    }

    const QStringList usedNames = getUsedInstanceNames() + alsoUsed;
    QString base = pattern;
    base.replace(COMPONENT_NAME, componentName);

    // Without a number in the template the name is made unique by appending one.
    const bool numbered = base.contains(INSTANCE_NUMBER);
    // With the template "$ComponentName$" and the component uart, the first name is uart. Once
    // that is taken the base becomes uart_$InstanceNumber$ and the numbers start at 1, giving
    // uart_1.
    if (!numbered)
    {
        if (!usedNames.contains(base))
        {
            return base;
        }
        base += QStringLiteral("_") + INSTANCE_NUMBER;
    }

    // A template that has a number starts at 0: with uart_0 and uart_1 in use, the default
    // template gives uart_2. The search takes the lowest free number, so the name of a removed
    // instance can come back.
    int number = numbered ? 0 : 1;
    QString candidate = QString(base).replace(INSTANCE_NUMBER, QString::number(number));
    // Each round starts from base, which still holds the placeholder; replacing in candidate would
    // find nothing to replace after the first round.
    while (usedNames.contains(candidate))
    {
        ++number;
        candidate = QString(base).replace(INSTANCE_NUMBER, QString::number(number));
    }
    return candidate;
}

ComponentItem* DesignDiagram::getTopmostComponent(const QPointF& scenePoint) const
{
    // Other items lying over the box, such as its labels, fail the cast and are passed over.
    for (QGraphicsItem* item : items(scenePoint))
    {
        if (auto* component = dynamic_cast<ComponentItem*>(item))
        {
            return component;
        }
    }
    return nullptr;
}

QList<ComponentItem*> DesignDiagram::getInstances() const
{
    QList<ComponentItem*> instances;
    for (QGraphicsItem* item : items())
    {
        if (auto* component = dynamic_cast<ComponentItem*>(item))
        {
            instances.append(component);
        }
    }
    return instances;
}

QString DesignDiagram::getActiveViewOf(ComponentItem* item) const
{
    if (!configuration_ || !item || !configuration_->hasActiveView(item->name()))
    {
        return QString();
    }
    return configuration_->getActiveView(item->name());
}

int DesignDiagram::getCommonItemType(const QList<QGraphicsItem*>& items)
{
    if (items.isEmpty())
    {
        return -1;
    }
    const int type = items.first()->type();
    for (const QGraphicsItem* item : items)
    {
        if (item->type() != type)
        {
            return -1;
        }
    }
    return type;
}

bool DesignDiagram::sortByX(const QGraphicsItem* first, const QGraphicsItem* second)
{
    return first->x() < second->x();
}

QGraphicsItem* DesignDiagram::getBaseItemOf(QGraphicsItem* item)
{
    // Climbs through nested labels up to the first item that is neither text nor pixmap. A label
    // without a parent is returned itself, and null gives null.
    while (item && item->parentItem() &&
        (item->type() == QGraphicsTextItem::Type || item->type() == QGraphicsPixmapItem::Type))
    {
        item = item->parentItem();
    }
    return item;
}

void DesignDiagram::ensureOneTypeSelected(const QList<QGraphicsItem*>& previousSelection)
{
    // Works on a copy, since setSelected() changes the scene's own selection. If a box was
    // selected and a note is added, the note leaves; if nothing was selected before, a mixed
    // selection is dropped entirely.
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.size() <= 1 || getCommonItemType(selection) != -1)
    {
        return;
    }
    for (QGraphicsItem* item : selection)
    {
        if (!previousSelection.contains(item))
        {
            item->setSelected(false);
        }
    }
}

void DesignDiagram::updateNotesProtection()
{
    for (QGraphicsItem* item : items())
    {
        if (item->type() == StickyNote::Type)
        {
            // A disabled item receives no mouse or key events, which is how the lock reaches the
            // notes.
            item->setEnabled(!locked_);
        }
    }
}

bool DesignDiagram::isAssociationLineDrawn() const
{
    // The line starts with both ends on the same point, so a click without a move does not count
    // as drawn.
    return interactionState_ == STATE_ASSOCIATION && associationLine_ &&
        associationLine_->line().p1() != associationLine_->line().p2();
}

void DesignDiagram::updateAssociationLine(const QPointF& scenePoint)
{
    updateAssociationCursor(scenePoint);
    if (associationLine_)
    {
        // The first point stays fixed, since endAssociation() finds the start item from it.
        associationLine_->setLine(QLineF(associationLine_->line().p1(), scenePoint));
    }
}

void DesignDiagram::endAssociation(const QPointF& scenePoint)
{
    if (!associationLine_)
    {
        return;
    }
    // Read before the line is deleted: the start item is not stored anywhere, but found again at
    // this point.
    const QPointF startPoint = associationLine_->line().p1();
    removeItem(associationLine_);
    delete associationLine_;
    associationLine_ = nullptr;

    Associable* start = associableAt(startPoint);
    QSharedPointer<QUndoCommand> command =
        createAssociationCommand(start, QSharedPointer<CorvenaPosition>::create(scenePoint));
    // Carried out here, then recorded, as with the commands that onItemModified() receives.
    command->redo();
    if (editProvider_)
    {
        editProvider_->addCommand(command);
    }
    // Takes back the cursor set in onBeginAssociation(). Override cursors form a stack, so each
    // one set needs one restore.
    QApplication::restoreOverrideCursor();
    interactionState_ = STATE_IDLE;
}

void DesignDiagram::cancelAssociation()
{
    // Does nothing when no association is under way, so that a cursor set by another gesture is
    // not taken off the stack.
    if (interactionState_ != STATE_ASSOCIATION)
    {
        return;
    }
    if (associationLine_)
    {
        removeItem(associationLine_);
        delete associationLine_;
        associationLine_ = nullptr;
    }
    QApplication::restoreOverrideCursor();
    interactionState_ = STATE_IDLE;
}

QSharedPointer<QUndoCommand> DesignDiagram::createAssociationCommand(Associable* start,
    QSharedPointer<CorvenaPosition> endPosition)
{
    Associable* target = associableAt(endPosition->position());
    // Checked before the Association is created, so no item is built without two distinct ends.
    // Callers can run redo() on the result without a null check, as the empty command does
    // nothing.
    if (!start || !target || start == target)
    {
        return QSharedPointer<QUndoCommand>(new QUndoCommand());
    }
    auto* association = new Association(start, target, endPosition);
    return QSharedPointer<QUndoCommand>(new AssociationAddCommand(association, this));
}

void DesignDiagram::attach(QObject* editor)
{
    // Connected by name because the editor is known only as a QObject. It must declare the slots
    // onContentChanged() and clear(); a missing one shows up only as a warning at run time.
    // Attaching the same editor twice adds no second connection.
    connect(this, SIGNAL(contentChanged()), editor, SLOT(onContentChanged()), Qt::UniqueConnection);
    connect(this, SIGNAL(destroyed()), editor, SLOT(clear()), Qt::UniqueConnection);
}

void DesignDiagram::detach(QObject* editor)
{
    // Cuts every connection from this diagram to the editor, not just the two made in attach().
    disconnect(this, nullptr, editor, nullptr);
}

QString DesignDiagram::adHocIdentifier() const
{
    return tr("top-level");
}

void DesignDiagram::onVerticalScroll(qreal y)
{
    layout_->setOffsetY(y);
}

void DesignDiagram::onComponentInstanceAdded(ComponentItem* item)
{
    if (parentTab_ && item && item->getComponentModel())
    {
        parentTab_->addRelatedVLNV(item->getComponentModel()->getVlnv());
    }
}

void DesignDiagram::onComponentInstanceRemoved(ComponentItem* item)
{
    if (parentTab_ && item && item->getComponentModel())
    {
        parentTab_->removeRelatedVLNV(item->getComponentModel()->getVlnv());
    }
}

void DesignDiagram::onVendorExtensionAdded(QSharedPointer<VendorExtension> extension)
{
    // Compares the pointers, not the contents: the same extension is not added twice when a
    // command is redone, but two separate extensions with equal contents both stay.
    if (design_ && !design_->getVendorExtensions()->contains(extension))
    {
        design_->getVendorExtensions()->append(extension);
    }
}

void DesignDiagram::onVendorExtensionRemoved(QSharedPointer<VendorExtension> extension)
{
    if (design_)
    {
        design_->getVendorExtensions()->removeAll(extension);
    }
}

void DesignDiagram::createStickyNote(const QPointF& position)
{
    StickyNote* note = createNoteItem();
    note->setPos(position);

    QSharedPointer<QUndoCommand> command = createNoteAddCommand(note);
    command->redo();
    if (editProvider_)
    {
        editProvider_->addCommand(command);
    }

    // The old selection is cleared in the scene and for the listeners before the note is selected,
    // so the clearing does not undo what onSelected() shows.
    clearSelection();
    emit clearItemSelection();
    note->setSelected(true);
    onSelected(note);
    note->setFocus(Qt::OtherFocusReason);
}

void DesignDiagram::onShow()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    // Null stands for an empty selection, so an implementation of onSelected() must accept it.
    onSelected(selection.isEmpty() ? nullptr : selection.first());
}

void DesignDiagram::selectAll()
{
    clearSelection();
    for (GraphicsColumn* column : layout_->getColumns())
    {
        column->setSelected(true);
    }
}

void DesignDiagram::onBeginAssociation(Associable* originator)
{
    if (!originator)
    {
        return;
    }
    // The state and the cursor set here last until endAssociation() or cancelAssociation() resets
    // them.
    interactionState_ = STATE_ASSOCIATION;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const QPointF start = originator->connectionPoint(QPointF());
    delete associationLine_;
    // Starts with no length and grows in updateAssociationLine().
    associationLine_ = new QGraphicsLineItem(QLineF(start, start));
    addItem(associationLine_);
}

void DesignDiagram::onItemModified(QUndoCommand* undoCommand)
{
    if (editProvider_ && undoCommand)
    {
        // The shared pointer takes over the raw one, so the sender must not delete the command or
        // wrap it a second time.
        editProvider_->addCommand(QSharedPointer<QUndoCommand>(undoCommand));
    }
}

QMenu* DesignDiagram::createContextMenu(const QPointF&)
{
    // The base diagram offers no menu; subclasses override this.
    return nullptr;
}

QStringList DesignDiagram::getUsedInstanceNames() const
{
    QStringList names;
    if (design_ && design_->getComponentInstances())
    {
        for (const QSharedPointer<ComponentInstance>& instance : *design_->getComponentInstances())
        {
            names.append(instance->getInstanceName());
        }
    }
    return names;
}

void DesignDiagram::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // exec() returns once the menu is closed, and only then is it deleted. The base class handler
    // is not called, so the items under the pointer do not get the event themselves.
    if (QMenu* menu = createContextMenu(event->scenePos()))
    {
        menu->exec(event->screenPos());
        delete menu;
    }
    event->accept();
}

void DesignDiagram::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // The modifiers must be Ctrl alone; Ctrl with Shift does not zoom. An ignored event goes back
    // to the view, which scrolls with it.
    if (event->modifiers() != Qt::ControlModifier || !parentTab_)
    {
        event->ignore();
        return;
    }
    // One notch forward gives 120 / 12 = 10 and one back gives -10, added to the current zoom
    // level.
    parentTab_->setZoomLevel(parentTab_->getZoomLevel() + event->delta() / WHEEL_DELTA_PER_PERCENT);
    event->accept();
}

void DesignDiagram::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->setWorldMatrixEnabled(true);
    QPen pen(Qt::black, 0, Qt::SolidLine);
    // A cosmetic pen keeps its width at any zoom, so the dots do not grow with the view.
    pen.setCosmetic(true);
    painter->setPen(pen);

    // Starting on a multiple of 10 rather than at the edge of the exposed area keeps the dots in
    // place when parts of the scene are redrawn separately.
    const int left = gridStart(rect.left());
    const int top = gridStart(rect.top());
    const qreal right = rect.left() + rect.width();
    const qreal bottom = rect.top() + rect.height();
    for (int x = left; x < right; x += GRID_SIZE)
    {
        for (int y = top; y < bottom; y += GRID_SIZE)
        {
            painter->drawPoint(x, y);
        }
    }
}

StickyNote* DesignDiagram::createNoteItem()
{
    // New and loaded notes both come from here, so both have their signals connected. The note is
    // not in the scene yet; that is left to the command from createNoteAddCommand().
    auto* note = new StickyNote();
    connect(note, &StickyNote::beginAssociation, this, &DesignDiagram::onBeginAssociation, Qt::UniqueConnection);
    connect(note, &StickyNote::modified, this, &DesignDiagram::onItemModified, Qt::UniqueConnection);
    return note;
}

QSharedPointer<QUndoCommand> DesignDiagram::createNoteAddCommand(StickyNote* note)
{
    auto* command = new StickyNoteAddCommand(note, this);
    // Connected before the command is returned, so that whatever it signals in its first redo()
    // already reaches the design's extensions.
    connect(command, &StickyNoteAddCommand::addVendorExtension, this, &DesignDiagram::onVendorExtensionAdded,
        Qt::UniqueConnection);
    connect(command, &StickyNoteAddCommand::removeVendorExtension, this,
        &DesignDiagram::onVendorExtensionRemoved, Qt::UniqueConnection);
    return QSharedPointer<QUndoCommand>(command);
}

void DesignDiagram::loadStickyNotes()
{
    if (!design_)
    {
        return;
    }
    // A copy, because the loop changes the design's own list: the add command can append to it
    // through onVendorExtensionAdded(), and the stored entry is removed below.
    const QList<QSharedPointer<VendorExtension>> extensions = *design_->getVendorExtensions();
    for (const QSharedPointer<VendorExtension>& extension : extensions)
    {
        if (!extension || extension->type() != NOTE_TYPE)
        {
            continue;
        }
        // A note's own group carries the same name; only a note read from a file is rebuilt.
        const QSharedPointer<GenericVendorExtension> stored = extension.dynamicCast<GenericVendorExtension>();
        if (!stored)
        {
            continue;
        }

        StickyNote* note = createNoteItem();
        note->readFromNode(stored->node());
        // The command is dropped after this line instead of being recorded, so a loaded note
        // cannot be undone.
        createNoteAddCommand(note)->redo();
        loadNoteAssociations(note);
        // The rebuilt note now stands for this entry; keeping both would bring the note up twice
        // at the next load.
        design_->getVendorExtensions()->removeAll(extension);
    }
}

void DesignDiagram::loadNoteAssociations(StickyNote* note)
{
    // A stored end on nothing gives an empty command and stays stored with the note.
    for (const QSharedPointer<CorvenaPosition>& position : note->getAssociationPositions())
    {
        createAssociationCommand(note, position)->redo();
    }
}

void DesignDiagram::updateAssociationCursor(const QPointF& scenePoint)
{
    // Changes the cursor on top of the stack, so it relies on the one set in onBeginAssociation().
    QApplication::changeOverrideCursor(associableAt(scenePoint) ? Qt::CrossCursor : Qt::ArrowCursor);
}

Associable* DesignDiagram::associableAt(const QPointF& scenePoint) const
{
    // Items in columns stack behind them, so the topmost item there may be the column itself.
    for (QGraphicsItem* item : items(scenePoint))
    {
        // The line's free end lies under the pointer and would otherwise be among the items found.
        if (item == associationLine_)
        {
            continue;
        }
        QGraphicsItem* base = getBaseItemOf(item);
        if (auto* associable = dynamic_cast<Associable*>(base))
        {
            return associable;
        }
        // A part that cannot carry an association itself stands for its direct parent. Only one
        // level is tried before the search goes on to the next item below.
        if (auto* parent = dynamic_cast<Associable*>(base->parentItem()))
        {
            return parent;
        }
    }
    return nullptr;
}
