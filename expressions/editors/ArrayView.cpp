/*
 * Sets up a compact element table and passes its editing calls through CellEditorSnapshot.
 */
#include "ArrayView.h"

#include <common/CellEditorSnapshot.h>

#include <QEvent>
#include <QHeaderView>

ArrayView::ArrayView(QWidget* parent) : QTableView(parent)
{
    setAlternatingRowColors(false);
    // Row height follows the font: a font height of 16 pixels gives rows of 24.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
}

bool ArrayView::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Returning true stops the key press from reaching the watched object; other events pass on.
    return event->type() == QEvent::KeyPress;
}

bool ArrayView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return CellEditorSnapshot::edit(this, index, trigger, event,
        [&] { return QTableView::edit(index, trigger, event); });
}

void ArrayView::commitData(QWidget* editor)
{
    CellEditorSnapshot::commit(editor, [&] { QTableView::commitData(editor); });
}
