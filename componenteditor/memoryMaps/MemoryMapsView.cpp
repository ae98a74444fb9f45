/*
 * Turns mouse, keyboard and menu input on the memory maps tree into signals or direct cell writes.
 * Adding, removing, copying and pasting whole rows go out as signals, with indexes that toSource()
 * has mapped from the view's model to the source model. Cell text is written with setData(). Text
 * paste and CSV import do both: they emit addItem() and at once fill the new row, so the connected
 * receiver must have inserted it before the emit returns. Adding, removing and copying start from
 * sortedSelection(), whose row order rowCountOf() depends on.
 */
#include "MemoryMapsView.h"

#include "MemoryMapsModel.h"

#include <common/CsvFile.h>
#include <common/CsvFileChooser.h>
#include <common/ProxyMapping.h>
#include <common/WaitCursor.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

MemoryMapsView::MemoryMapsView(QWidget* parent) :
    ConfigurableElementsView(parent),
    addRemapAction_(new QAction(tr("Add memory remap"), this)),
    addAction_(new QAction(tr("Add memory map"), this)),
    copyAction_(new QAction(tr("Copy"), this)),
    pasteAction_(new QAction(tr("Paste"), this)),
    clearAction_(new QAction(tr("Clear"), this)),
    importAction_(new QAction(tr("Import csv-file"), this)),
    exportAction_(new QAction(tr("Export csv-file"), this)),
    copyRowsAction_(new QAction(tr("Copy elements"), this)),
    pasteRowsAction_(new QAction(tr("Paste elements"), this))
{
    removeAction()->setText(tr("Remove row"));

    setAlternatingRowColors(false);
    // onCopyAction() takes the first and last sorted index as the corners of a rectangle, which
    // needs a selection without gaps.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setToolTip(tr("Double click to add a new memory map."));

    setUpAction(addAction_, tr("Add a new row to the table."));
    setUpAction(removeAction(), tr("Remove a row from the table."));
    setUpAction(addRemapAction_, tr("Add a new memory remap to the selected memory map."));
    setUpAction(copyAction_, tr("Copy the contents of a cell from the table."));
    setUpAction(pasteAction_, tr("Paste the contents of a cell to the table."));
    setUpAction(clearAction_, tr("Clear the contents of a cell."));
    setUpAction(importAction_, tr("Import a csv-file to the table."));
    setUpAction(exportAction_, tr("Export table to a csv-file."));
    setUpAction(copyRowsAction_, tr("Copy a row from the table"));
    setUpAction(pasteRowsAction_, tr("Paste a row from the table"));

    connect(addAction_, &QAction::triggered, this, &MemoryMapsView::onAddAction, Qt::UniqueConnection);
    // Removing rows here removes every selected row, not the one clicked.
    disconnect(removeAction(), &QAction::triggered, this, &ConfigurableElementsView::onRemoveItem);
    connect(removeAction(), &QAction::triggered, this, &MemoryMapsView::onRemoveAction, Qt::UniqueConnection);
    connect(addRemapAction_, &QAction::triggered, this, &MemoryMapsView::onAddMemoryRemapAction,
        Qt::UniqueConnection);
    connect(copyAction_, &QAction::triggered, this, &MemoryMapsView::onCopyAction, Qt::UniqueConnection);
    connect(pasteAction_, &QAction::triggered, this, &MemoryMapsView::onPasteAction, Qt::UniqueConnection);
    connect(clearAction_, &QAction::triggered, this, &MemoryMapsView::onClearAction, Qt::UniqueConnection);
    // The slot is overloaded, so qOverload<>() picks the version without a path, which then passes
    // on an empty one.
    connect(importAction_, &QAction::triggered, this, qOverload<>(&MemoryMapsView::onCSVImport),
        Qt::UniqueConnection);
    connect(exportAction_, &QAction::triggered, this, qOverload<>(&MemoryMapsView::onCSVExport),
        Qt::UniqueConnection);
    connect(copyRowsAction_, &QAction::triggered, this, &MemoryMapsView::onCopyRowsAction, Qt::UniqueConnection);
    connect(pasteRowsAction_, &QAction::triggered, this, &MemoryMapsView::onPasteRowsAction, Qt::UniqueConnection);
}

// The flag affects just the menu entries; onCSVImport() and onCSVExport() don't look at it and
// still run when called directly.
void MemoryMapsView::setAllowImportExport(bool allow)
{
    importExportAllowed_ = allow;
}

void MemoryMapsView::setDefaultImportExportPath(const QString& path)
{
    defaultImportExportPath_ = path;
}

// Returns a new menu that has the view as its parent, so it lives as long as the view unless it is
// deleted earlier, as contextMenuEvent() arranges.
QMenu* MemoryMapsView::createContextMenu(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    const bool onRow = index.isValid();
    // Maps are top-level rows and remaps sit under a map, so a valid parent marks a remap, which
    // gets no entry for adding a remap below it.
    const bool onRemap = onRow && index.parent().isValid();

    auto* menu = new QMenu(this);
    menu->addAction(addAction_);
    if (onRow && !onRemap)
    {
        menu->addAction(addRemapAction_);
    }
    if (onRow)
    {
        menu->addAction(removeAction());
    }
    menu->addAction(pasteAction_);
    if (onRow)
    {
        menu->addAction(clearAction_);
        menu->addAction(copyAction_);
    }

    const bool copyAllowed = onRow;
    const bool pasteAllowed = clipboardAllowsPaste(onRow);
    if (copyAllowed || pasteAllowed)
    {
        menu->addSeparator();
        if (copyAllowed)
        {
            menu->addAction(copyRowsAction_);
        }
        if (pasteAllowed)
        {
            menu->addAction(pasteRowsAction_);
        }
    }
    if (importExportAllowed_)
    {
        menu->addSeparator();
        menu->addAction(importAction_);
        menu->addAction(exportAction_);
    }
    return menu;
}

void MemoryMapsView::contextMenuEvent(QContextMenuEvent* event)
{
    // Kept for onPasteRowsAction(), which runs later from the menu and needs the place that was
    // clicked.
    pressedPoint_ = event->pos();
    QMenu* menu = createContextMenu(pressedPoint_);
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    // Without the attribute each right click would leave one more menu with the view.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void MemoryMapsView::keyPressEvent(QKeyEvent* event)
{
    // The base class goes first because it handles the copy shortcut too and puts just the current
    // cell on the clipboard; onCopyAction() then replaces that with the whole selection.
    QTreeView::keyPressEvent(event);

    if (event->matches(QKeySequence::Copy))
    {
        onCopyAction();
    }
    if (event->matches(QKeySequence::Paste))
    {
        onPasteAction();
    }
    if (event->matches(QKeySequence::Delete))
    {
        onClearAction();
    }
    if (event->matches(QKeySequence::InsertLineSeparator))
    {
        onAddAction();
    }
    if (event->matches(QKeySequence::Cut))
    {
        onRemoveAction();
    }
}

void MemoryMapsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on empty space adds an item without a target row and stops here, while one on
    // a row goes to the base class, which may open the cell's editor.
    if (!indexAt(event->pos()).isValid())
    {
        emit addItem(QModelIndex());
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void MemoryMapsView::onAddAction()
{
    const QModelIndexList selection = sortedSelection();
    const QModelIndex target = selection.isEmpty() ? QModelIndex() : toSource(selection.first());
    // An empty selection counts as 1, so one item is added with an invalid target. With rows 2, 3
    // and 4 selected, three items are requested, each with the index of the first selected cell.
    const int count = rowCountOf(selection);
    for (int i = 0; i < count; ++i)
    {
        emit addItem(target);
    }
}

void MemoryMapsView::onRemoveAction()
{
    QModelIndexList selection = sortedSelection();
    if (selection.isEmpty())
    {
        return;
    }
    WaitCursor wait;
    // The count is taken once and bounds the loop. If the receiver refused a removal, the row
    // would stay selected and a loop on the selection alone would not end.
    const int count = rowCountOf(selection);
    for (int i = 0; i < count && !selection.isEmpty(); ++i)
    {
        // Each removal shifts the rows below it, so the selection is read again instead of walking
        // the old indexes. With rows 2, 3 and 4 selected, removing 2 turns the others into 2 and
        // 3, and the next pass again takes the first.
        emit removeItem(toSource(selection.first()));
        selection = sortedSelection();
    }
    clearSelection();
    setCurrentIndex(QModelIndex());
}

void MemoryMapsView::onAddMemoryRemapAction()
{
    const QModelIndex current = currentIndex();
    const QModelIndex sourceIndex = toSource(current);
    if (!sourceIndex.isValid())
    {
        return;
    }
    // The remap belongs to the row, so the signal names its column 0 whichever cell is current. It
    // carries a source index, while expand() below needs the view's own index.
    emit addMemoryRemapItem(sourceIndex.sibling(sourceIndex.row(), 0));
    expand(current.sibling(current.row(), 0));
}

void MemoryMapsView::onCopyRowsAction()
{
    if (!currentIndex().isValid())
    {
        return;
    }
    WaitCursor wait;
    QModelIndexList sourceIndexes;
    // One index is sent per selected cell, not per row: two rows with three selected columns give
    // six, so the receiver must cope with repeated rows.
    for (const QModelIndex& index : sortedSelection())
    {
        sourceIndexes.append(toSource(index));
    }
    emit copyRows(sourceIndexes);
}

void MemoryMapsView::onPasteRowsAction()
{
    // The target is the row under the last context menu click, not the current one. A remap is
    // replaced by its parent map, and empty space gives an invalid index.
    QModelIndex target = toSource(indexAt(pressedPoint_));
    if (target.parent().isValid())
    {
        target = target.parent();
    }
    emit pasteRows(target);
}

void MemoryMapsView::onCopyAction()
{
    // A click below the rows clears the selection but keeps the current index.
    const QModelIndexList selection = sortedSelection();
    if (!currentIndex().isValid() || !model() || selection.isEmpty())
    {
        return;
    }
    WaitCursor wait;
    const int firstRow = selection.first().row();
    const int lastRow = selection.last().row();
    const int firstColumn = selection.first().column();
    const int lastColumn = selection.last().column();

    QString copyText;
    for (int row = firstRow; row <= lastRow; ++row)
    {
        for (int column = firstColumn; column <= lastColumn; ++column)
        {
            copyText.append(model()->index(row, column).data(Qt::DisplayRole).toString());
            // A tab follows each cell but the last, and a newline ends every row, the final one
            // included. Two rows of two cells thus give two lines that onPasteAction() can split
            // back.
            copyText.append(column == lastColumn ? QLatin1Char('\n') : QLatin1Char('\t'));
        }
    }
    QApplication::clipboard()->setText(copyText);
}

void MemoryMapsView::onPasteAction()
{
    QAbstractItemModel* target = sourceModel();
    if (!target)
    {
        return;
    }
    WaitCursor wait;
    const QModelIndexList selection = sortedSelection();
    const QModelIndex start = selection.isEmpty() ? QModelIndex() : toSource(selection.first());
    // A row of -1 means that nothing is selected. It makes every index built from it invalid, so
    // addItem() gets no position.
    int row = start.isValid() ? start.row() : -1;
    const int startColumn = start.isValid() ? start.column() : -1;

    // This overload of QClipboard::text() takes the subtype as a non-const reference, so it needs
    // a named variable.
    QString subtype = QStringLiteral("plain");
    const QStringList lines = QApplication::clipboard()->text(subtype).split(QLatin1Char('\n'));
    for (const QString& line : lines)
    {
        // Text from onCopyAction() ends with a newline, so the split leaves an empty last entry,
        // which would otherwise add a map of its own.
        if (line.isEmpty())
        {
            continue;
        }
        int column = qMax(0, startColumn);
        emit addItem(target->index(row, column));
        for (QString part : line.split(QLatin1Char('\t')))
        {
            QModelIndex cell = target->index(row, column);
            // The lookup fails when no row was selected or the row number lies past the end; the
            // cell is then taken from the last row, where the new item is expected.
            if (!cell.isValid())
            {
                cell = target->index(target->rowCount() - 1, column);
            }
            if (column == 0 && !part.isEmpty())
            {
                part = uniqueTopLevelName(target, part);
            }
            target->setData(cell, part, Qt::EditRole);
            ++column;
        }
        // A real start row moves down with the lines: starting at 2, three lines go to rows 2, 3
        // and 4. A row of -1 must stay as it is, or the second line would be aimed at row 0.
        if (row >= 0)
        {
            ++row;
        }
    }
}

void MemoryMapsView::onClearAction()
{
    if (!model())
    {
        return;
    }
    for (const QModelIndex& index : selectedIndexes())
    {
        // The indexes come from the view's selection and so belong to model(); passing them to the
        // source model would mix indexes of two models.
        model()->setData(index, QVariant(), Qt::EditRole);
    }
}

void MemoryMapsView::onCSVExport()
{
    onCSVExport(QString());
}

void MemoryMapsView::onCSVExport(const QString& filePath)
{
    const QString path = CsvFileChooser::exportPath(this, filePath, defaultImportExportPath_);
    if (path.isEmpty())
    {
        return;
    }
    QAbstractItemModel* viewModel = model();
    if (!viewModel)
    {
        return;
    }

    // The wait cursor is set up after the file chooser, so it covers just the collecting and
    // writing of the rows.
    WaitCursor wait;
    const QStringList headers = CsvFileChooser::headerOf(viewModel);
    // The memory maps only, in the view's order; the description goes whole, since quoting keeps
    // its lines in one cell.
    QList<QStringList> rows;
    for (int row = 0; row < viewModel->rowCount(); ++row)
    {
        QStringList cells;
        for (int column = 0; column < viewModel->columnCount(); ++column)
        {
            const int role = column == MemoryMapsModel::DESCRIPTION ? Qt::EditRole : Qt::DisplayRole;
            cells.append(viewModel->index(row, column).data(role).toString());
        }
        rows.append(cells);
    }
    QString reason;
    if (!CsvFile::write(path, headers, rows, reason))
    {
        CsvFileChooser::reportUnwritable(this, path, reason);
    }
}

void MemoryMapsView::onCSVImport()
{
    onCSVImport(QString());
}

void MemoryMapsView::onCSVImport(const QString& filePath)
{
    const QString path = CsvFileChooser::importPath(this, filePath, defaultImportExportPath_);
    if (path.isEmpty())
    {
        return;
    }
    QList<QStringList> records;
    if (!CsvFile::read(path, records))
    {
        CsvFileChooser::reportUnreadable(this, path);
        return;
    }
    QAbstractItemModel* target = sourceModel();
    if (!target)
    {
        return;
    }

    WaitCursor wait;
    const int columns = target->columnCount();
    for (const QStringList& parts : records)
    {
        // An empty line is no memory map.
        if (parts.join(QString()).isEmpty())
        {
            continue;
        }
        emit addItem(QModelIndex());
        // The item was requested without a target, so it is expected at the end. Working on the
        // source model keeps this row number valid even if the proxy sorts the view anew after a
        // cell changes.
        const int row = target->rowCount() - 1;
        // Surplus cells are dropped, and a short record leaves the other columns as addItem() made
        // them. With six columns, a record of four cells fills columns 0 to 3.
        for (int column = 0; column < columns && column < parts.size(); ++column)
        {
            target->setData(target->index(row, column), parts.at(column), Qt::EditRole);
        }
    }
}

void MemoryMapsView::setUpAction(QAction* action, const QString& tip)
{
    action->setToolTip(tip);
    action->setStatusTip(tip);
}

QModelIndexList MemoryMapsView::sortedSelection() const
{
    QModelIndexList selection = selectedIndexes();
    // QModelIndex compares by row first and then by column, so the cells of a row stand next to
    // each other from left to right.
    std::sort(selection.begin(), selection.end());
    return selection;
}

int MemoryMapsView::rowCountOf(const QModelIndexList& sortedIndexes)
{
    // Rows 2, 2, 3 and 5 give 3. An empty list gives 1, which onAddAction() relies on and
    // onRemoveAction() avoids by returning early.
    int count = 1;
    for (int i = 1; i < sortedIndexes.size(); ++i)
    {
        if (sortedIndexes.at(i).row() != sortedIndexes.at(i - 1).row())
        {
            ++count;
        }
    }
    return count;
}

QModelIndex MemoryMapsView::toSource(const QModelIndex& index) const
{
    return ProxyMapping::toSource(model(), index);
}

QAbstractItemModel* MemoryMapsView::sourceModel() const
{
    return ProxyMapping::sourceModel(model());
}

bool MemoryMapsView::clipboardAllowsPaste(bool onRow) const
{
    const QMimeData* mimeData = QApplication::clipboard()->mimeData();
    if (!mimeData || !mimeData->hasImage() || !model())
    {
        return false;
    }
    const QStringList types = model()->mimeTypes();
    if (types.size() < 2)
    {
        return false;
    }
    // The two types are found by position from the end, so the model must keep the map type second
    // to last and the remap type last in mimeTypes().
    const QString memoryMapType = types.at(types.size() - 2);
    const QString memoryRemapType = types.last();
    return mimeData->hasFormat(memoryMapType) || (onRow && mimeData->hasFormat(memoryRemapType));
}

QString MemoryMapsView::uniqueTopLevelName(QAbstractItemModel* model, const QString& name)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        names.append(model->index(row, 0).data(Qt::DisplayRole).toString());
    }
    // The bare name is tried first, then numbered ones: with "map" and "map_1" taken, "map"
    // becomes "map_2". The loop ends because the list of names is finite and each number gives a
    // new candidate.
    QString candidate = name;
    for (int counter = 1; names.contains(candidate); ++counter)
    {
        candidate = name + QLatin1Char('_') + QString::number(counter);
    }
    return candidate;
}
