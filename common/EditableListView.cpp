/*
 * Turns mouse, keyboard and menu input on a list into signals to add, remove and move items,
 * leaving the change itself to the receivers. A press, a context menu or a drag step sets
 * pressedPoint_, from which adding and dragging take their item. The editing lock covers edit
 * triggers and actions through helpers, while the mouse handlers test it themselves.
 */
#include "EditableListView.h"

#include "ActionLock.h"
#include "CellEditorSnapshot.h"
#include "EditTriggerLock.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

EditableListView::EditableListView(QWidget* parent)
    : QListView(parent), addItemAction_(tr("Add new"), this), removeItemAction_(tr("Remove"), this)
{
    setMovement(QListView::Free);
    setToolTip(tr("Double click to add new item."));

    const auto setup = [this](QAction& action, const QString& tip, QKeySequence::StandardKey key) {
        addAction(&action);
        action.setEnabled(true);
        action.setToolTip(tip);
        action.setStatusTip(tip);
        action.setShortcut(key);
        // The shortcut fires only while this list has the focus, so several views in one window
        // can use the same keys.
        action.setShortcutContext(Qt::WidgetShortcut);
    };
    setup(addItemAction_, tr("Add a new item to list"), QKeySequence::InsertLineSeparator);
    setup(removeItemAction_, tr("Remove an item from the list"), QKeySequence::Delete);
    // Shift+Return as well as the keypad's Shift+Enter.
    addItemAction_.setShortcuts(QKeySequence::InsertLineSeparator);
    connect(&addItemAction_, &QAction::triggered, this, &EditableListView::onAddAction);
    connect(&removeItemAction_, &QAction::triggered, this, &EditableListView::onRemoveAction);
}

QMenu* EditableListView::createContextMenu(const QPoint& position)
{
    pressedPoint_ = position;
    auto* menu = new QMenu(this);
    menu->addAction(&addItemAction_);
    menu->addAction(&removeItemAction_);
    removeItemAction_.setEnabled(!editingLocked_ && selectionModel() && selectionModel()->hasSelection());
    // A disabled action ignores its shortcut too. Without this, a menu opened with nothing
    // selected would leave the Delete key dead after it closed.
    connect(menu, &QMenu::aboutToHide, this, [this]() { removeItemAction_.setEnabled(!editingLocked_); });
    return menu;
}

void EditableListView::setEditingLocked(bool locked)
{
    if (locked == editingLocked_)
    {
        return;
    }
    editingLocked_ = locked;
    EditTriggerLock::apply(*this, locked);
    ActionLock::apply(*this, locked);
}

bool EditableListView::isEditingLocked() const
{
    return editingLocked_;
}

void EditableListView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void EditableListView::onAddAction()
{
    // The index is invalid when the last press hit empty space, so receivers must accept that as
    // "no position".
    emit addItem(indexAt(pressedPoint_));
}

void EditableListView::onRemoveAction()
{
    emit removeItem(currentIndex());
}

void EditableListView::mousePressEvent(QMouseEvent* event)
{
    pressedPoint_ = event->pos();
    QListView::mousePressEvent(event);
}

void EditableListView::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QListView::mouseReleaseEvent(event);
}

void EditableListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (indexAt(event->pos()).isValid())
    {
        QListView::mouseDoubleClickEvent(event);
        return;
    }
    if (!editingLocked_)
    {
        emit addItem(QModelIndex());
    }
    event->accept();
}

void EditableListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!editingLocked_ && (event->buttons() & Qt::LeftButton))
    {
        const QModelIndex start = indexAt(pressedPoint_);
        const QModelIndex target = indexAt(event->pos());
        // Each step restarts from the new place, so dragging row 2 to row 4 emits (2, 3) and then
        // (3, 4). Past the last item the target is invalid; the drag then emits nothing more,
        // since its start is no longer an item.
        if (start.isValid() && start != target)
        {
            setCursor(Qt::ClosedHandCursor);
            emit moveItem(start, target);
            pressedPoint_ = event->pos();
        }
    }
    QListView::mouseMoveEvent(event);
}

void EditableListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    // The signal follows the current item, however it changed, and not the set of selected items.
    emit selectionChanged(current);
}

bool EditableListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The base edit() is protected and so reachable only from inside the class; it is handed on as
    // a lambda.
    return CellEditorSnapshot::edit(this, index, trigger, event,
        [&] { return QListView::edit(index, trigger, event); });
}

void EditableListView::commitData(QWidget* editor)
{
    CellEditorSnapshot::commit(editor, [&] { QListView::commitData(editor); });
}
