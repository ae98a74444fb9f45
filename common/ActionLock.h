#pragma once

class QAction;
class QObject;

// The lock of a view's own actions. Locked, every action the view owns is switched off except
// those marked as reading (copying, exporting, opening), so an action a derived view adds
// follows the lock without a word of its own; unlocking gives back only what the lock took.
namespace ActionLock
{
// Keeps the action on while its owner is locked.
void keepWhileLocked(QAction& action);
// Switches the owner's actions, its QAction children, off or back on.
void apply(QObject& owner, bool locked);
}
