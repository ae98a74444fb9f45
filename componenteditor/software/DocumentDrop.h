#pragma once

#include <docmodel/common/VLNV.h>

#include <Qt>

class QAbstractItemModel;
class QMimeData;
class QModelIndex;

// Documents dragged from the library's views onto the reference column of a table.
namespace DocumentDrop
{
enum class Outcome
{
    Refused,
    Unchanged,
    Written
};

// A drop onto a cell of the reference column writes the document's VLNV, fields joined by ":",
// when it is of the column's document type; other types are refused. A drop beside the cells or
// without a VLNV is refused; one onto another column changes nothing.
Outcome onReferenceColumn(QAbstractItemModel* model, const QMimeData* data, Qt::DropAction action, int row,
    int column, const QModelIndex& parent, int referenceColumn, VLNV::IPXactType documentType);
}
