/*
 * Locks and unlocks the widgets of a tab, each by the means that suits its type, and notes on the
 * widget what was taken from it. apply finds or creates the tab's one ViewingLock child and sends
 * the widgets below the tab through applyTo, where turn decides from the notes whether a state has
 * to change. The same object filters the events of locked combo boxes, so it stays alive as the
 * tab's child between calls.
 */
#include "ViewingLock.h"

#include <common/ActionLock.h>
#include <common/EditTriggerLock.h>
#include <common/EditableListView.h>
#include <common/EditableTableView.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace
{
// What the lock took from a widget, so that unlocking gives back that and nothing else.
const char* const READ_ONLY_BY_LOCK = "viewingLockReadOnly";
const char* const DISABLED_BY_LOCK = "viewingLockDisabled";
const char* const DROPS_BY_LOCK = "viewingLockDrops";
// Marks the combo boxes that have the lock as their event filter.
const char* const FILTERED_BY_LOCK = "viewingLockFiltered";

// Marks or unmarks the widget; true when its state must change: locking what the lock may take
// and has not taken yet, or unlocking what it took.
bool turn(QWidget* widget, const char* mark, bool locked, bool lockable)
{
    // A property that was never set reads as false, so a new widget counts as not taken.
    const bool taken = widget->property(mark).toBool();
    if (locked && !taken && lockable)
    {
        widget->setProperty(mark, true);
        return true;
    }
    if (!locked && taken)
    {
        // An invalid QVariant removes the dynamic property, so the next lock judges the widget
        // afresh.
        widget->setProperty(mark, QVariant());
        return true;
    }
    // Locking twice ends here the second time, so a read-only state set by the lock is not
    // mistaken for the editor's own.
    return false;
}

template <typename Edit>
void lockText(Edit* edit, bool locked)
{
    // The last argument counts only when locking: a text that is read-only already gets no mark,
    // and unlocking then passes it by.
    if (turn(edit, READ_ONLY_BY_LOCK, locked, !edit->isReadOnly()))
    {
        edit->setReadOnly(locked);
    }
}
}

ViewingLock::ViewingLock(QWidget* tab) : QObject(tab)
{
}

void ViewingLock::apply(QWidget* tab, bool locked)
{
    // Only direct children are searched, so a lock that belongs to a widget further down is not
    // taken for this tab's.
    auto* lock = tab->findChild<ViewingLock*>(QString(), Qt::FindDirectChildrenOnly);
    if (!lock)
    {
        lock = new ViewingLock(tab);
    }
    // The search is recursive: widgets inside other widgets, such as the line edit of a spin box,
    // are visited as well.
    for (QWidget* widget : tab->findChildren<QWidget*>())
    {
        lock->applyTo(widget, locked);
    }
}

void ViewingLock::applyTo(QWidget* widget, bool locked)
{
    // The first matching type decides, so the special views are tested before the general
    // QAbstractItemView.
    if (auto* table = qobject_cast<EditableTableView*>(widget))
    {
        table->setEditingLocked(locked);
    }
    else if (auto* list = qobject_cast<EditableListView*>(widget))
    {
        list->setEditingLocked(locked);
    }
    else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
    {
        EditTriggerLock::apply(*view, locked);
        ActionLock::apply(*view, locked);
    }
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
    {
        lockText(line, locked);
    }
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
    {
        lockText(plain, locked);
    }
    else if (auto* text = qobject_cast<QTextEdit*>(widget))
    {
        lockText(text, locked);
    }
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
    {
        lockText(spin, locked);
    }
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
    {
        // Its editor enables it by what it shows; the lock only keeps its choices closed.
        if (turn(combo, FILTERED_BY_LOCK, locked, true))
        {
            locked ? combo->installEventFilter(this) : combo->removeEventFilter(this);
        }
    }
    else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
    {
        // WA_ForceDisabled tells that the box itself was switched off. isEnabled would also be
        // false below a disabled parent, and the box would then escape the lock.
        if (turn(widget, DISABLED_BY_LOCK, locked, !widget->testAttribute(Qt::WA_ForceDisabled)))
        {
            widget->setEnabled(!locked);
        }
    }

    // Drops are handled apart from the branches above and under their own mark, since a widget can
    // lose both its editing and its drops.
    if (turn(widget, DROPS_BY_LOCK, locked, widget->acceptDrops()))
    {
        widget->setAcceptDrops(!locked);
    }
}

bool ViewingLock::eventFilter(QObject* watched, QEvent* event)
{
    if (!qobject_cast<QComboBox*>(watched))
    {
        return false;
    }
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Returning true swallows the event, so the box neither opens its list nor steps to
        // another choice.
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        // Moving the focus on stays possible.
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    default:
        return false;
    }
}
