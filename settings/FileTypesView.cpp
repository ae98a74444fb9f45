/*
 * Adds protection for the IP-XACT file types to the editable table and builds a context menu to
 * match. A row counts as protected by the text in its name column, so the same row can gain or
 * lose protection when it is renamed. The menu leaves out what is not allowed, and the remove,
 * clear and cut slots check again, because they can also be reached without the menu.
 */
#include "FileTypesView.h"

#include "FileTypesModel.h"

#include <common/ActionLock.h>
#include <docmodel/common/FileTypes.h>

#include <QMenu>

FileTypesView::FileTypesView(QWidget* parent)
    : EditableTableView(parent),
      addAction_(tr("Add row"), this),
      removeAction_(tr("Remove row"), this),
      clearAction_(tr("Clear"), this),
      copyAction_(tr("Copy"), this),
      pasteAction_(tr("Paste"), this),
      importAction_(tr("Import csv-file"), this),
      exportAction_(tr("Export csv-file"), this)
{
    connect(&addAction_, &QAction::triggered, this, &FileTypesView::onAddAction);
    connect(&removeAction_, &QAction::triggered, this, &FileTypesView::onRemoveAction);
    connect(&clearAction_, &QAction::triggered, this, &FileTypesView::onClearAction);
    connect(&copyAction_, &QAction::triggered, this, &FileTypesView::onCopyAction);
    connect(&pasteAction_, &QAction::triggered, this, &FileTypesView::onPasteAction);
    // The lambdas drop the checked flag that triggered() carries, so it is not passed on as an
    // argument.
    connect(&importAction_, &QAction::triggered, this, [this]() { onCSVImport(); });
    connect(&exportAction_, &QAction::triggered, this, [this]() { onCSVExport(); });
    // Copying and exporting only read the table; the actions that change it are not registered
    // here.
    ActionLock::keepWhileLocked(copyAction_);
    ActionLock::keepWhileLocked(exportAction_);
}

void FileTypesView::setImportExportEnabled(bool enabled)
{
    // The flag is kept here as well because createContextMenu() needs it for its own menu.
    importExportEnabled_ = enabled;
    EditableTableView::setImportExportEnabled(enabled);
}

bool FileTypesView::isIpXactRow(const QModelIndex& index) const
{
    // The name is read from the same row whichever column the index is in.
    return index.isValid() &&
        FileTypes::isIpXactFileType(index.sibling(index.row(), FileTypesModel::NAME_COLUMN).data().toString());
}

bool FileTypesView::isProtectedCell(const QModelIndex& index) const
{
    return index.column() == FileTypesModel::NAME_COLUMN && isIpXactRow(index);
}

QMenu* FileTypesView::createContextMenu(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    // The actions are members of the view and only lent to the menu, so deleting the menu leaves
    // them intact.
    auto* menu = new QMenu(this);
    menu->addAction(&addAction_);
    if (index.isValid())
    {
        // An ordinary row can be removed and cleared. An IP-XACT row cannot be removed, and
        // clearing is offered in its other columns but not on its name.
        if (!isIpXactRow(index))
        {
            menu->addAction(&removeAction_);
            menu->addAction(&clearAction_);
        }
        else if (index.column() != FileTypesModel::NAME_COLUMN)
        {
            menu->addAction(&clearAction_);
        }
        menu->addAction(&copyAction_);
    }
    menu->addAction(&pasteAction_);
    if (importExportEnabled_)
    {
        menu->addSeparator();
        menu->addAction(&importAction_);
        menu->addAction(&exportAction_);
    }
    return menu;
}

void FileTypesView::onRemoveAction()
{
    // One IP-XACT row in the selection stops the whole removal: of three selected rows with one
    // such among them, none goes.
    for (const QModelIndex& index : selectedIndexes())
    {
        if (isIpXactRow(index))
        {
            return;
        }
    }
    EditableTableView::onRemoveAction();
}

void FileTypesView::onClearAction()
{
    if (!isProtectedCell(currentIndex()))
    {
        EditableTableView::onClearAction();
    }
}

void FileTypesView::onCutAction()
{
    if (isProtectedCell(currentIndex()))
    {
        // Cutting a protected name comes down to copying it; the cell keeps its text.
        onCopyAction();
        return;
    }
    EditableTableView::onCutAction();
}
