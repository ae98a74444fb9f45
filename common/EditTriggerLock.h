#pragma once

class QAbstractItemView;

// Takes a view's edit triggers while it is locked and gives back the ones it had.
namespace EditTriggerLock
{
void apply(QAbstractItemView& view, bool locked);
}
