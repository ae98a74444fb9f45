/*
 * Gives the list manager a model that checks its entries against the base directory; initialize()
 * creates and installs that model.
 */
#include "DirListManager.h"

#include "DirListManagerModel.h"

DirListManager::DirListManager(const QString& title, const QString& baseDirectory, QWidget* parent)
    : ListManager(title, parent), baseDirectory_(baseDirectory)
{
}

void DirListManager::initialize(const QStringList& items)
{
    install(new DirListManagerModel(baseDirectory_, items, this));
}
