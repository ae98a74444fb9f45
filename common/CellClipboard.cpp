/*
 * Joins the cells' texts in one pass and then sets the clipboard once.
 */
#include "CellClipboard.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>

void CellClipboard::copyCells(QAbstractItemModel& model, const QModelIndexList& cells, bool clearCells)
{
    if (cells.isEmpty())
    {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Assumes cells sorted row by row with the last one in the rightmost column: a, b over c, d
    // gives "a\tb\nc\td\n".
    const int rightEdge = cells.last().column();
    QString text;
    for (const QModelIndex& index : cells)
    {
        // A model that shows a cell without offering it for editing is copied as shown.
        const QVariant value = index.data(Qt::EditRole);
        text += (value.isValid() ? value : index.data(Qt::DisplayRole)).toString();
        text += index.column() < rightEdge ? QLatin1Char('\t') : QLatin1Char('\n');
        if (clearCells)
        {
            // The indexes are not persistent, so the model must not move or remove rows when a
            // cell is emptied.
            model.setData(index, QVariant(), Qt::EditRole);
        }
    }
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QApplication::restoreOverrideCursor();
}
