/*
 * Decides what a drop on a table means and, if it fits, writes the dragged document's reference
 * into the cell through the model's setData. The checks run from the drop's position over its
 * payload to the target column and the document type, and the first that fails settles the
 * outcome.
 */
#include "DocumentDrop.h"

#include <QAbstractItemModel>
#include <QMimeData>

namespace DocumentDrop
{
Outcome onReferenceColumn(QAbstractItemModel* model, const QMimeData* data, Qt::DropAction action, int row,
    int column, const QModelIndex& parent, int referenceColumn, VLNV::IPXactType documentType)
{
    if (action == Qt::IgnoreAction)
    {
        return Outcome::Unchanged;
    }
    // Qt reports a drop directly on an item with row and column -1 and the item as parent; other
    // values mean a place between items.
    if (row != -1 || column != -1 || !parent.isValid() || !data)
    {
        return Outcome::Refused;
    }
    // The VLNV travels in the image slot of the mime data, so its variant type is checked before
    // it is unpacked.
    const QVariant image = data->imageData();
    if (!image.isValid() || image.userType() != qMetaTypeId<VLNV>())
    {
        return Outcome::Refused;
    }
    if (parent.column() != referenceColumn)
    {
        return Outcome::Unchanged;
    }

    const VLNV dropped = image.value<VLNV>();
    if (dropped.getType() != documentType)
    {
        return Outcome::Refused;
    }
    model->setData(parent, dropped.toString(QStringLiteral(":")), Qt::EditRole);
    return Outcome::Written;
}
}
