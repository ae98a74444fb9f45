/*
 * Switches an owner's direct child actions off and on, keeping all state in dynamic properties on
 * the actions, so nothing has to be registered or cleaned up here.
 */
#include "ActionLock.h"

#include <QAction>
#include <QVariant>

namespace
{
const char* const READING = "actionLockReading";
const char* const TAKEN_BY_LOCK = "actionLockTaken";
}

namespace ActionLock
{
void keepWhileLocked(QAction& action)
{
    action.setProperty(READING, true);
}

void apply(QObject& owner, bool locked)
{
    for (QAction* action : owner.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
    {
        const bool taken = action->property(TAKEN_BY_LOCK).toBool();
        // An action that was already off gets no mark, so unlocking leaves it off.
        if (locked && !taken && action->isEnabled() && !action->property(READING).toBool())
        {
            action->setProperty(TAKEN_BY_LOCK, true);
            action->setEnabled(false);
        }
        else if (!locked && taken)
        {
            // Setting an invalid QVariant removes the dynamic property.
            action->setProperty(TAKEN_BY_LOCK, QVariant());
            action->setEnabled(true);
        }
    }
}
}
