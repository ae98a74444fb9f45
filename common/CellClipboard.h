#pragma once

#include <QModelIndexList>

class QAbstractItemModel;

// Cell texts of the tables and trees on the clipboard.
namespace CellClipboard
{
// Puts the cells' edit texts on the clipboard as plain text, in the order given: "\t" after a
// cell left of the last cell's column, "\n" after the others. With clearCells each cell is
// emptied once its text is taken.
void copyCells(QAbstractItemModel& model, const QModelIndexList& cells, bool clearCells);
}
