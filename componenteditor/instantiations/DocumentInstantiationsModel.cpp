/*
 * Adds a document reference as the third column of an instantiation table and lets it be filled by
 * dropping a VLNV on the cell. A drop is turned into colon-separated text and passed through
 * setData(), which calls setKindText() to parse it back into the reference and then announces the
 * change.
 */
#include "DocumentInstantiationsModel.h"

#include <docmodel/common/ConfigurableVLNVReference.h>

#include <QMimeData>

namespace
{
const QString SEPARATOR = QStringLiteral(":");
}

DocumentInstantiationsModel::DocumentInstantiationsModel(VLNV::IPXactType documentType,
    QSharedPointer<InstantiationsValidator> validator, QObject* parent) :
    InstantiationTableModel(validator, parent),
    documentType_(documentType)
{
}

QStringList DocumentInstantiationsModel::mimeTypes() const
{
    return InstantiationTableModel::mimeTypes() << QStringLiteral("application/x-qt-image");
}

Qt::DropActions DocumentInstantiationsModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool DocumentInstantiationsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
    const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
    {
        return true;
    }
    // Only a drop onto a cell names the cell to fill.
    if (row != -1 || column != -1 || !parent.isValid() || !data)
    {
        return false;
    }
    // The dragged VLNV travels as the image payload of the mime data, which is why mimeTypes()
    // adds an image type.
    const QVariant image = data->imageData();
    if (!image.isValid() || image.userType() != qMetaTypeId<VLNV>())
    {
        return false;
    }

    const VLNV dropped = image.value<VLNV>();
    if (parent.column() == KIND_COLUMN && dropped.getType() == documentType_)
    {
        setData(parent, dropped.toString(SEPARATOR), Qt::EditRole);
    }
    return true;
}

QString DocumentInstantiationsModel::kindText(int row) const
{
    return referenceAt(row)->toString(SEPARATOR);
}

void DocumentInstantiationsModel::setKindText(int row, const QString& text)
{
    // For example, the text a:b:c:1.0 gives vendor a, library b, name c and version 1.0; the
    // document type comes from this model, not from the text.
    referenceAt(row)->setVLNV(VLNV(documentType_, text, SEPARATOR));
}

bool DocumentInstantiationsModel::kindColumnIsMandatory() const
{
    return true;
}

Qt::ItemFlags DocumentInstantiationsModel::kindColumnFlags() const
{
    return Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}
