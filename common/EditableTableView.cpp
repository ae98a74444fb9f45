/*
 * Offers a table's row, cell, clipboard and CSV operations as actions with shortcuts and a context
 * menu. Cells are written through the model, while adding, removing, moving and copying whole rows
 * go out as signals for others to carry out. The view may show a proxy: indexes are mapped to the
 * source model before they are emitted, and back when they are to be selected. Operations on a
 * selection sort it first, so that its first index is the top left cell. While editing is locked,
 * the mouse handlers emit no changes.
 */
#include "EditableTableView.h"

#include "ActionLock.h"
#include "CellClipboard.h"
#include "CellEditorSnapshot.h"
#include "CsvFile.h"
#include "CsvFileChooser.h"
#include "EditTriggerLock.h"
#include "ProxyMapping.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>

namespace
{
// The wait cursor for the length of one operation over many cells.
class WaitCursor
{
public:
    // Override cursors form a stack, so each set needs its restore; the destructor also covers
    // loops and functions left early.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Needs indexes ordered by row, as it only compares neighbours: rows 2, 2, 3, 3 count as 2, but 2,
// 3, 2, 3 would count as 4.
int distinctRows(const QModelIndexList& sorted)
{
    int rows = 0;
    int previous = -1;
    for (const QModelIndex& index : sorted)
    {
        if (rows == 0 || index.row() != previous)
        {
            ++rows;
        }
        previous = index.row();
    }
    return rows;
}
}

EditableTableView::EditableTableView(QWidget* parent)
    : QTableView(parent),
      addRowAction_(tr("Add row"), this),
      removeRowAction_(tr("Remove row"), this),
      cutAction_(tr("Cut"), this),
      copyAction_(tr("Copy"), this),
      pasteAction_(tr("Paste"), this),
      clearAction_(tr("Clear"), this),
      importAction_(tr("Import csv-file"), this),
      exportAction_(tr("Export csv-file"), this),
      copyElementAction_(tr("Copy element"), this),
      pasteElementAction_(tr("Paste element"), this)
{
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    // QTableView has no accessor for its corner button, so it is found by type. The filter lets
    // eventFilter() paint it with a text.
    if (auto* corner = findChild<QAbstractButton*>())
    {
        corner->setText(tr("Name"));
        corner->setToolTip(tr("Click to select all"));
        corner->installEventFilter(this);
    }

    setAlternatingRowColors(true);
    setWordWrap(true);
    // onRemoveAction() and onPasteAction() count on this: they work from the first selected cell
    // and treat the selection as one unbroken block.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setToolTip(tr("Double click to add a new item."));
    setupActions();
    setMinimumHeight(100);
}

void EditableTableView::setupAction(QAction& action, const QString& tip, const QKeySequence& shortcut)
{
    // A shortcut works only once its action belongs to a widget. With WidgetShortcut it fires
    // while this table has the focus, so two tables in one window do not compete for a key.
    addAction(&action);
    action.setToolTip(tip);
    action.setStatusTip(tip);
    action.setShortcut(shortcut);
    action.setShortcutContext(Qt::WidgetShortcut);
}

void EditableTableView::setupActions()
{
    setupAction(addRowAction_, tr("Add a new row to table"), QKeySequence::InsertLineSeparator);
    setupAction(removeRowAction_, tr("Remove a row from the table"), QKeySequence(Qt::SHIFT + Qt::Key_Delete));
    setupAction(cutAction_, tr("Cut the contents of a cell from the table"), QKeySequence::Cut);
    setupAction(copyAction_, tr("Copy the contents of a cell from the table"), QKeySequence::Copy);
    setupAction(pasteAction_, tr("Paste the contents of a cell to the table"), QKeySequence::Paste);
    setupAction(clearAction_, tr("Clear the contents of a cell"), QKeySequence::Delete);
    setupAction(importAction_, tr("Import a csv-file to table"), QKeySequence());
    setupAction(exportAction_, tr("Export table to a csv-file"), QKeySequence());
    setupAction(copyElementAction_, tr("Copy a row from the table"), QKeySequence());
    setupAction(pasteElementAction_, tr("Paste a row from the table"), QKeySequence());
    // Every binding of the key, Shift+Return as well as the keypad's Shift+Enter; the other
    // standard keys keep their first, so that Cut's Shift+Delete stays the remove key's.
    addRowAction_.setShortcuts(QKeySequence::InsertLineSeparator);
    // These three change nothing in the table, so they are marked to stay usable under
    // setEditingLocked().
    for (QAction* reading : {&copyAction_, &exportAction_, &copyElementAction_})
    {
        ActionLock::keepWhileLocked(*reading);
    }

    connect(&addRowAction_, &QAction::triggered, this, &EditableTableView::onAddAction);
    connect(&removeRowAction_, &QAction::triggered, this, &EditableTableView::onRemoveAction);
    connect(&cutAction_, &QAction::triggered, this, &EditableTableView::onCutAction);
    connect(&copyAction_, &QAction::triggered, this, &EditableTableView::onCopyAction);
    connect(&pasteAction_, &QAction::triggered, this, &EditableTableView::onPasteAction);
    connect(&clearAction_, &QAction::triggered, this, &EditableTableView::onClearAction);
    // The lambdas drop the checked flag of triggered() and let the file path take its default.
    connect(&importAction_, &QAction::triggered, this, [this]() { onCSVImport(); });
    connect(&exportAction_, &QAction::triggered, this, [this]() { onCSVExport(); });
    connect(&copyElementAction_, &QAction::triggered, this, &EditableTableView::onCopyElementAction);
    connect(&pasteElementAction_, &QAction::triggered, this, &EditableTableView::pasteRows);
}

bool EditableTableView::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && event->type() == QEvent::Paint)
    {
        paintCornerButton(button);
        // True stops the event here; otherwise the button would paint itself over the header drawn
        // above.
        return true;
    }
    return false;
}

void EditableTableView::paintCornerButton(QAbstractButton* button)
{
    QStyleOptionHeader option;
    option.initFrom(button);
    QStyle::State state = QStyle::State_None;
    if (button->isEnabled())
    {
        state |= QStyle::State_Enabled;
    }
    if (button->isActiveWindow())
    {
        state |= QStyle::State_Active;
    }
    if (button->isDown())
    {
        state |= QStyle::State_Sunken;
    }
    // Replaces the flags initFrom() took from the widget, such as focus and hover, so only the
    // three states above affect the look.
    option.state = state;
    option.rect = button->rect();
    option.text = button->text();
    option.textAlignment = Qt::AlignCenter;
    option.fontMetrics = horizontalHeader()->fontMetrics();
    option.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter painter(button);
    painter.drawControl(QStyle::CE_Header, option);
}

void EditableTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (!model)
    {
        return;
    }
    for (int i = 0; i < model->columnCount(); ++i)
    {
        const QStringList lines = model->headerData(i, Qt::Horizontal, Qt::DisplayRole)
                                      .toString()
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int headerWidth = 0;
        for (const QString& line : lines)
        {
            headerWidth = qMax(headerWidth, fontMetrics().horizontalAdvance(line));
        }
        setColumnWidth(i, qMax(headerWidth + 45, sizeHintForColumn(i)));
    }
}

void EditableTableView::widenColumnsToContents()
{
    if (!model())
    {
        return;
    }
    for (int i = 0; i < model()->columnCount(); ++i)
    {
        // Columns only grow here, so a width the user has enlarged is kept, whereas setModel()
        // sets widths anew.
        setColumnWidth(i, qMax(columnWidth(i), sizeHintForColumn(i)));
    }
}

void EditableTableView::setImportExportEnabled(bool enabled)
{
    // Read when createContextMenu() builds a menu, so a change shows in the next menu opened.
    importExportEnabled_ = enabled;
}

void EditableTableView::setElementCopyEnabled(bool enabled)
{
    elementCopyEnabled_ = enabled;
}

void EditableTableView::setEditingLocked(bool locked)
{
    if (locked == editingLocked_)
    {
        return;
    }
    // The mouse handlers read this flag themselves, because they emit signals without passing
    // through an action or an edit trigger.
    editingLocked_ = locked;
    EditTriggerLock::apply(*this, locked);
    ActionLock::apply(*this, locked);
}

bool EditableTableView::isEditingLocked() const
{
    return editingLocked_;
}

void EditableTableView::setItemsDraggable(bool draggable)
{
    itemsDraggable_ = draggable;
}

void EditableTableView::setDefaultImportExportPath(const QString& path)
{
    defaultImportExportPath_ = path;
}

QModelIndex EditableTableView::toSource(const QModelIndex& index) const
{
    // Receivers of the signals get source indexes and need not know about sorting or filtering.
    // Calls on the view itself, such as setCurrentIndex(), need fromSource() to go back.
    return ProxyMapping::toSource(model(), index);
}

QModelIndex EditableTableView::fromSource(const QModelIndex& index) const
{
    return ProxyMapping::fromSource(model(), index);
}

QAbstractItemModel* EditableTableView::sourceModel() const
{
    return ProxyMapping::sourceModel(model());
}

QModelIndexList EditableTableView::sortedSelection() const
{
    QModelIndexList indexes = selectedIndexes();
    // selectedIndexes() promises no order. QModelIndex compares by row and then by column, which
    // puts the top left cell first and keeps the cells of a row together, as distinctRows() needs.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

void EditableTableView::onAddAction()
{
    const QModelIndexList selection = sortedSelection();
    QModelIndex position;
    if (!selection.isEmpty())
    {
        position = toSource(selection.first());
    }
    // Adds as many rows as are selected, each at the same position: with rows 2 to 4 selected,
    // addItem() is emitted three times for row 2. With no selection, one row is requested with an
    // invalid index.
    const int count = qMax(1, distinctRows(selection));
    for (int i = 0; i < count; ++i)
    {
        emit addItem(position);
    }

    QModelIndex cell;
    if (position.isValid())
    {
        // Makes the row at the insert position current, in column 0 or, where that cell cannot be
        // edited, in column 1, so that typing can start there.
        const QModelIndex first = position.sibling(position.row(), 0);
        const int column = (first.flags() & Qt::ItemIsEditable) ? 0 : 1;
        cell = fromSource(position.sibling(position.row(), column));
    }
    else if (auto* proxy = qobject_cast<QSortFilterProxyModel*>(model()))
    {
        cell = proxy->mapFromSource(proxy->sourceModel()->index(model()->rowCount() - 1, 0));
    }
    else if (model())
    {
        cell = model()->index(model()->rowCount() - 1, 0);
    }
    clearSelection();
    setCurrentIndex(cell);
}

void EditableTableView::onRemoveAction()
{
    const QModelIndexList selection = sortedSelection();
    if (selection.isEmpty())
    {
        return;
    }
    WaitCursor wait;
    // The selection is one block: removing its first row once per row removes the block.
    const QModelIndex first = toSource(selection.first());
    // Counted before the first removal, since the selection changes as rows disappear.
    const int count = distinctRows(selection);
    for (int i = 0; i < count; ++i)
    {
        emit removeItem(first);
    }
    clearSelection();
    setCurrentIndex(QModelIndex());
}

void EditableTableView::onCopyAction()
{
    if (currentIndex().isValid())
    {
        // The last argument tells a copy from a cut, for which onCutAction() passes true.
        CellClipboard::copyCells(*model(), sortedSelection(), false);
    }
}

void EditableTableView::onCutAction()
{
    CellClipboard::copyCells(*model(), sortedSelection(), true);
}

void EditableTableView::onClearAction()
{
    for (const QModelIndex& index : selectedIndexes())
    {
        model()->setData(index, QVariant(), Qt::EditRole);
    }
}

QString EditableTableView::uniqueName(const QString& text) const
{
    QAbstractItemModel* viewModel = model();
    if (viewModel->rowCount() == 0)
    {
        return text;
    }
    QString candidate = text;
    int counter = 1;
    bool found = true;
    // A new candidate may match a row already passed, so rows are scanned until a whole pass finds
    // no match. With "clk" and "clk_1" present, "clk" becomes "clk_1" at the first row and "clk_2"
    // at the second; the next pass finds nothing and "clk_2" is returned.
    while (found)
    {
        found = false;
        for (int row = 0; row < viewModel->rowCount(); ++row)
        {
            if (viewModel->index(row, 0).data(Qt::DisplayRole).toString() == candidate)
            {
                candidate = text + QLatin1Char('_') + QString::number(counter);
                ++counter;
                found = true;
            }
        }
    }
    return candidate;
}

void EditableTableView::onPasteAction()
{
    if (!model())
    {
        return;
    }
    WaitCursor wait;
    const QModelIndexList selection = sortedSelection();
    // With nothing selected the row stays -1, for which the model has no valid cell, so nothing is
    // written.
    int row = selection.isEmpty() ? -1 : selection.first().row();
    const int startColumn = selection.isEmpty() ? -1 : selection.first().column();

    // text() takes the subtype by reference and may write to it, so it needs a variable.
    QString subtype = QStringLiteral("plain");
    const QStringList rows = QApplication::clipboard()->text(subtype).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    auto* proxy = qobject_cast<QSortFilterProxyModel*>(model());
    const bool dynamicSorting = proxy && proxy->dynamicSortFilter();
    // Sorting has to rest while cells are written. Otherwise a value written to a sorted column
    // could move its row at once, and the next value would land in another row. The former setting
    // is restored at the end.
    if (proxy)
    {
        proxy->setDynamicSortFilter(false);
    }
    for (const QString& rowText : rows)
    {
        int column = qMax(0, startColumn);
        for (QString part : rowText.split(QLatin1Char('\t')))
        {
            const QModelIndex cell = model()->index(row, column);
            // Parts that reach past the last column or row have no valid cell and are dropped;
            // pasting adds no rows.
            if (cell.isValid())
            {
                // Column 0 holds the names, so a pasted one is made unique; an empty part is
                // written as it is.
                if (column == 0 && !part.isEmpty())
                {
                    part = uniqueName(part);
                }
                model()->setData(cell, part, Qt::EditRole);
            }
            ++column;
        }
        if (row >= 0)
        {
            ++row;
        }
    }
    if (proxy)
    {
        proxy->setDynamicSortFilter(dynamicSorting);
    }
}

void EditableTableView::onCopyElementAction()
{
    if (!currentIndex().isValid())
    {
        return;
    }
    WaitCursor wait;
    QModelIndexList rows;
    QList<int> keptRows;
    // Keeps one index per row: cells (1, 0), (1, 1), (2, 0) and (2, 1) give the two indexes (1, 0)
    // and (2, 0). The order is that of the view, though the indexes belong to the source.
    for (const QModelIndex& index : sortedSelection())
    {
        const QModelIndex source = toSource(index);
        if (!keptRows.contains(source.row()))
        {
            keptRows.append(source.row());
            rows.append(source);
        }
    }
    emit copyRows(rows);
}

void EditableTableView::onCSVExport(const QString& filePath)
{
    const QString path = CsvFileChooser::exportPath(this, filePath, defaultImportExportPath_);
    if (path.isEmpty())
    {
        return;
    }

    // Set only after the path is chosen, so that a file dialog does not show the wait cursor.
    WaitCursor wait;
    QAbstractItemModel* viewModel = model();
    const QStringList headers = CsvFileChooser::headerOf(viewModel);
    QList<QStringList> rows;
    // Reads through the view's model, so the file holds the rows as shown: filtered, sorted and
    // with their display texts.
    for (int row = 0; row < viewModel->rowCount(); ++row)
    {
        QStringList cells;
        for (int column = 0; column < viewModel->columnCount(); ++column)
        {
            cells.append(viewModel->index(row, column).data(Qt::DisplayRole).toString());
        }
        rows.append(cells);
    }
    QString reason;
    if (!CsvFile::write(path, headers, rows, reason))
    {
        CsvFileChooser::reportUnwritable(this, path, reason);
    }
}

void EditableTableView::onCSVImport(const QString& filePath)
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

    // Import works on the source model, where a new row can be found at the end; a sorting or
    // filtering proxy might place it elsewhere or hide it.
    auto* table = qobject_cast<QAbstractTableModel*>(sourceModel());
    if (!table)
    {
        return;
    }
    WaitCursor wait;
    const int columns = table->columnCount();
    for (const QStringList& parts : records)
    {
        // The row count is compared right after the signal, so the receiver has to add the row
        // during the emit, through a direct connection, and at the end of the table.
        const int rowsBefore = table->rowCount();
        emit addItem(QModelIndex());
        // A model that refused the row must not have its last row written over.
        if (table->rowCount() == rowsBefore)
        {
            break;
        }
        const int row = table->rowCount() - 1;
        // Surplus values are ignored, and missing ones leave the new row's cells as they are:
        // three values in a table of five columns fill columns 0 to 2.
        for (int i = 0; i < columns && i < parts.size(); ++i)
        {
            table->setData(table->index(row, i), parts.at(i), Qt::EditRole);
        }
    }
}

bool EditableTableView::clipboardHoldsElements() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !model() || !data->hasImage())
    {
        return false;
    }
    const QStringList types = model()->mimeTypes();
    // The model has to list its own element format last in mimeTypes(), as only that one is looked
    // for, and the clipboard must carry an image beside it.
    return !types.isEmpty() && data->hasFormat(types.last());
}

QAction* EditableTableView::tableAction(TableAction which)
{
    switch (which)
    {
    case TableAction::AddRow: return &addRowAction_;
    case TableAction::RemoveRow: return &removeRowAction_;
    case TableAction::Cut: return &cutAction_;
    case TableAction::Copy: return &copyAction_;
    case TableAction::Paste: return &pasteAction_;
    case TableAction::Clear: return &clearAction_;
    case TableAction::Import: return &importAction_;
    // Any value without a case gives the export action, so a new TableAction needs a case of its
    // own.
    default: return &exportAction_;
    }
}

QMenu* EditableTableView::createContextMenu(const QPoint& position)
{
    pressedPoint_ = position;
    const QModelIndex index = indexAt(position);
    auto* menu = new QMenu(this);
    menu->addAction(&addRowAction_);
    // Actions on cells are offered only over a cell; over empty space the menu still allows adding
    // a row, and pasting elements if the clipboard holds them.
    if (index.isValid())
    {
        menu->addAction(&removeRowAction_);
        menu->addAction(&clearAction_);
        menu->addAction(&cutAction_);
        menu->addAction(&copyAction_);
        menu->addAction(&pasteAction_);
    }
    if (elementCopyEnabled_)
    {
        const bool elements = clipboardHoldsElements();
        if (index.isValid() || elements)
        {
            menu->addSeparator();
            if (index.isValid())
            {
                menu->addAction(&copyElementAction_);
            }
            if (elements)
            {
                menu->addAction(&pasteElementAction_);
            }
        }
    }
    if (importExportEnabled_)
    {
        menu->addSeparator();
        menu->addAction(&importAction_);
        menu->addAction(&exportAction_);
    }
    return menu;
}

void EditableTableView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    // popup() returns at once, so the menu has to delete itself on closing. Its actions are
    // members of the table and outlive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void EditableTableView::mousePressEvent(QMouseEvent* event)
{
    pressedPoint_ = event->pos();
    if (!indexAt(pressedPoint_).isValid())
    {
        // A press outside the cells drops the current cell; copying then does nothing until a cell
        // is chosen again.
        setCurrentIndex(QModelIndex());
    }
    QTableView::mousePressEvent(event);
}

void EditableTableView::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QTableView::mouseReleaseEvent(event);
}

void EditableTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (indexAt(event->pos()).isValid())
    {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (!editingLocked_)
    {
        emit addItem(QModelIndex());
    }
    // Accepted even when locked, so the double click does not travel on to the parent widget.
    event->accept();
}

void EditableTableView::mouseMoveEvent(QMouseEvent* event)
{
    // A locked table's drag selects cells to copy, as any table's does.
    if (editingLocked_)
    {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (itemsDraggable_ && leftHeld)
    {
        const QModelIndex start = toSource(indexAt(pressedPoint_));
        const QModelIndex target = toSource(indexAt(event->pos()));
        // Source indexes are compared by cell, so crossing into another column also emits a move.
        // Resetting pressedPoint_ makes the next step start from here, and a drag from row 1 to
        // row 3 becomes (1, 2) and (2, 3). Over empty space the target is invalid.
        if (start.isValid() && start != target)
        {
            setCursor(Qt::ClosedHandCursor);
            emit moveItem(start, target);
            pressedPoint_ = event->pos();
        }
    }
    QTableView::mouseMoveEvent(event);
    // The base handler extends the selection during a drag. When items are dragged instead, that
    // selection is undone afterwards and only the cell under the cursor is current.
    if (itemsDraggable_)
    {
        clearSelection();
        setCurrentIndex(leftHeld ? indexAt(event->pos()) : QModelIndex());
    }
}

bool EditableTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return CellEditorSnapshot::edit(this, index, trigger, event,
        [&] { return QTableView::edit(index, trigger, event); });
}

void EditableTableView::commitData(QWidget* editor)
{
    // The base commit is handed over, not called here, so that an editor left unchanged can be
    // kept from writing to the model.
    CellEditorSnapshot::commit(editor, [&] { QTableView::commitData(editor); });
}
