/*
 * Keeps a view's edit triggers in a dynamic property of the view itself; the property being set
 * marks the view as locked.
 */
#include "EditTriggerLock.h"

#include <QAbstractItemView>
#include <QVariant>

namespace
{
const char* const TRIGGERS_BEFORE_LOCK = "editTriggersBeforeLock";
}

namespace EditTriggerLock
{
void apply(QAbstractItemView& view, bool locked)
{
    const QVariant before = view.property(TRIGGERS_BEFORE_LOCK);
    // A second lock must not save NoEditTriggers over the triggers to be restored.
    if (locked && !before.isValid())
    {
        view.setProperty(TRIGGERS_BEFORE_LOCK, int(view.editTriggers()));
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    else if (!locked && before.isValid())
    {
        view.setEditTriggers(QAbstractItemView::EditTriggers(before.toInt()));
        // An invalid QVariant removes the property, so the next lock saves afresh.
        view.setProperty(TRIGGERS_BEFORE_LOCK, QVariant());
    }
}
}
