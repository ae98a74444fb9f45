/*
 * Extends the editable table with an action for adding files by browsing and builds its own
 * context menu. The action merely emits addItemByBrowsing, so the choice of files is left to
 * whoever listens.
 */
#include "FilesView.h"

#include <QMenu>

// The action is a value member that also has this view as parent. It is destroyed before the
// QObject base deletes its children, so it is not deleted twice.
FilesView::FilesView(LibraryInterface* handler, QSharedPointer<Component> component, QWidget* parent) :
    EditableTableView(parent),
    handler_(handler),
    component_(component),
    addFilesAction_(tr("Add file(s)..."), this)
{
    addFilesAction_.setToolTip(tr("Add files to the file set"));
    connect(&addFilesAction_, &QAction::triggered, this, &FilesView::addItemByBrowsing, Qt::UniqueConnection);
}

void FilesView::setImportExportEnabled(bool enabled)
{
    // Kept here as well, because createContextMenu() needs it to decide on the import and export
    // entries.
    importExport_ = enabled;
    EditableTableView::setImportExportEnabled(enabled);
}

QMenu* FilesView::createContextMenu(const QPoint& position)
{
    // The base remembers the position for its actions; its own entries are replaced.
    QMenu* menu = EditableTableView::createContextMenu(position);
    menu->clear();
    menu->addAction(&addFilesAction_);
    menu->addSeparator();
    menu->addAction(tableAction(TableAction::AddRow));
    // On empty space there is no row to act on, so these entries are left out.
    if (indexAt(position).isValid())
    {
        menu->addAction(tableAction(TableAction::RemoveRow));
        menu->addAction(tableAction(TableAction::Clear));
        menu->addAction(tableAction(TableAction::Copy));
        menu->addAction(tableAction(TableAction::Paste));
    }
    if (importExport_)
    {
        menu->addSeparator();
        menu->addAction(tableAction(TableAction::Import));
        menu->addAction(tableAction(TableAction::Export));
    }
    return menu;
}
