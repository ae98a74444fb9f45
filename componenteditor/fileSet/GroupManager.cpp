/*
 * Gives the list of group identifiers a delegate that suggests names, installed once the base
 * class has initialized.
 */
#include "GroupManager.h"

#include "GroupManagerDelegate.h"

#include <common/EditableListView.h>

GroupManager::GroupManager(const QString& title, QWidget* parent) : ListManager(title, parent)
{
}

void GroupManager::initialize(const QStringList& items)
{
    ListManager::initialize(items);
    view()->setItemDelegate(new GroupManagerDelegate(this));
}
