/*
 * Builds the CSV path from the component's library folder and applies one fixed set of options to
 * a table view.
 */
#include "MemoryTableSetup.h"

#include <common/EditableTableView.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

namespace MemoryTableSetup
{
QString csvFilePath(LibraryInterface* library, QSharedPointer<Component> component, const QString& fileName)
{
    // Both pointers are tested before the library is asked; if either is null, the folder part
    // stays empty.
    const QString folder = library && component ? library->getDirectoryPath(component->getVlnv()) : QString();
    return QStringLiteral("%1/").arg(folder) + fileName;
}

void setUpView(EditableTableView* view, const QString& csvFilePath)
{
    view->setDefaultImportExportPath(csvFilePath);
    view->setImportExportEnabled(true);
    view->setElementCopyEnabled(true);
    view->setItemsDraggable(false);
    view->setSortingEnabled(true);
}
}
