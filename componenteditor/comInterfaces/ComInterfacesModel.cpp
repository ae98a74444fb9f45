/*
 * Serves a flat table from a list of ComInterface pointers taken from the component at
 * construction. An edit in setData() changes the object behind the pointer and leaves the list
 * alone, while onAddItem() and onRemoveItem() change the list itself and then pass it to the
 * component. A drop is turned into text by dropMimeData() and stored by setData(), so both ways of
 * changing a definition share one parser. Index checks go through isRow() before the list is read.
 */
#include "ComInterfacesModel.h"

#include <common/UiColors.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/common/LibraryInterface.h>

#include <QMimeData>

ComInterfacesModel::ComInterfacesModel(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QObject* parent) :
    QAbstractTableModel(parent),
    libHandler_(libHandler),
    component_(component),
    comInterfaces_(component->getComInterfaces())
{
}

int ComInterfacesModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children, so a valid parent has zero rows; the same holds for columns.
    return parent.isValid() ? 0 : comInterfaces_.size();
}

int ComInterfacesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ComInterfacesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME:
        return tr("Name");
    case COM_DEFINITION:
        return tr("COM definition");
    case TRANSFER_TYPE:
        return tr("Transfer type");
    case DIRECTION:
        return tr("Direction");
    case DESCRIPTION:
        return tr("Description");
    default:
        return QVariant();
    }
}

QVariant ComInterfacesModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index))
    {
        return QVariant();
    }
    const ComInterface& comInterface = *comInterfaces_.at(index.row());
    switch (role)
    {
    case Qt::DisplayRole:
        return displayValue(comInterface, index.column());
    case Qt::ForegroundRole:
        // Validity belongs to the interface as a whole, so one bad field gives the error colour to
        // every cell of the row.
        return comInterface.isValid() ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT;
    case Qt::BackgroundRole:
        return index.column() == NAME || index.column() == DIRECTION ? UiColors::MANDATORY_FIELD
                                                                     : UiColors::REGULAR_FIELD;
    case Qt::UserRole:
        // The answer is the same whichever column is asked; it depends on the row's COM definition
        // alone.
        return transferTypesOf(comInterface);
    default:
        return QVariant();
    }
}

QVariant ComInterfacesModel::displayValue(const ComInterface& comInterface, int column) const
{
    switch (column)
    {
    case NAME:
        return comInterface.name();
    case COM_DEFINITION:
        // The colon form shown here is the one setData() splits again, so the two separators must
        // stay the same.
        return comInterface.getComType().toString(QStringLiteral(":"));
    case TRANSFER_TYPE:
        return comInterface.getTransferType();
    case DIRECTION:
        return DirectionTypes::direction2Str(comInterface.getDirection());
    case DESCRIPTION:
        return comInterface.description();
    default:
        return QVariant();
    }
}

// Looks up the transfer types that the referenced COM definition declares. The library is asked
// for the document only once the reference is valid, known and of the right type, and the cast
// gives null for a document of another class. An empty list can therefore mean no definition as
// well as a definition without types.
QStringList ComInterfacesModel::transferTypesOf(const ComInterface& comInterface) const
{
    const VLNV& comType = comInterface.getComType();
    if (!libHandler_ || !comType.isValid() || !libHandler_->contains(comType) ||
        libHandler_->getDocumentType(comType) != VLNV::COMDEFINITION)
    {
        return QStringList();
    }
    const auto definition = libHandler_->getModelReadOnly(comType).dynamicCast<const ComDefinition>();
    if (!definition || !definition->getTransferTypes())
    {
        return QStringList();
    }
    return *definition->getTransferTypes();
}

bool ComInterfacesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    ComInterface& comInterface = *comInterfaces_.at(index.row());
    const QString text = value.toString();
    switch (index.column())
    {
    case NAME:
        comInterface.setName(text);
        break;
    case COM_DEFINITION:
    {
        const QStringList fields = text.split(QLatin1Char(':'));
        VLNV comType;
        // Four fields make a reference: "v:l:n:1.0" splits into v, l, n and 1.0. Other counts,
        // such as 3 for "v:l:n" or 1 for an empty text, store a reference with empty fields, which
        // is how the cell is cleared.
        if (fields.size() == 4)
        {
            comType = VLNV(VLNV::COMDEFINITION, fields.at(0), fields.at(1), fields.at(2), fields.at(3));
        }
        else
        {
            comType = VLNV(VLNV::COMDEFINITION, QString(), QString(), QString(), QString());
        }
        comInterface.setComType(comType);
        break;
    }
    case TRANSFER_TYPE:
        comInterface.setTransferType(text);
        break;
    case DIRECTION:
        comInterface.setDirection(DirectionTypes::str2Direction(text, DirectionTypes::IN));
        break;
    case DESCRIPTION:
        comInterface.setDescription(text);
        break;
    default:
        return false;
    }
    // Both signals go out even when the new text equals the old one.
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags ComInterfacesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    if (index.column() == COM_DEFINITION)
    {
        // Without the editable flag a view opens no editor here, so the definition is set by
        // dropping one on the cell.
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QStringList ComInterfacesModel::mimeTypes() const
{
    QStringList types = QAbstractTableModel::mimeTypes();
    // Views turn away a drag with no format from this list. This one is the format behind
    // QMimeData::hasImage() and imageData(), which dropMimeData() reads.
    types.append(QStringLiteral("application/x-qt-image"));
    return types;
}

Qt::DropActions ComInterfacesModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool ComInterfacesModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
    const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
    {
        return true;
    }
    // A drop lands on a cell, never between rows.
    if (row != -1 || column != -1 || !parent.isValid() || !data || !data->hasImage())
    {
        return false;
    }
    const QVariant image = data->imageData();
    // The image slot of the mime data is used as a carrier for a VLNV; a real picture does not
    // convert and is refused.
    if (!image.canConvert<VLNV>())
    {
        return false;
    }
    const VLNV vlnv = image.value<VLNV>();
    if (parent.column() == COM_DEFINITION)
    {
        // The type has to be checked before the text is made, because setData() labels whatever
        // four fields it gets as a COM definition.
        if (vlnv.getType() != VLNV::COMDEFINITION)
        {
            return false;
        }
        setData(parent, vlnv.toString(QStringLiteral(":")), Qt::EditRole);
        emit contentChanged();
    }
    return true;
}

// Inserts an empty interface before the given row, or at the end for an invalid index. With 3
// rows, an index on row 1 inserts at 1 and an invalid one at 3.
void ComInterfacesModel::onAddItem(const QModelIndex& index)
{
    const int row = index.isValid() && index.row() >= 0 && index.row() <= comInterfaces_.size()
        ? index.row()
        : comInterfaces_.size();
    beginInsertRows(QModelIndex(), row, row);
    comInterfaces_.insert(row, QSharedPointer<ComInterface>::create());
    endInsertRows();
    // The component gets the new list before the signals go out, so that listeners already find
    // the interface there.
    component_->setComInterfaces(comInterfaces_);
    emit comIfAdded(row);
    emit contentChanged();
}

void ComInterfacesModel::onRemoveItem(const QModelIndex& index)
{
    if (!isRow(index))
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    comInterfaces_.removeAt(row);
    endRemoveRows();
    component_->setComInterfaces(comInterfaces_);
    // The number is the row the interface had; by now the list no longer holds it.
    emit comIfRemoved(row);
    emit contentChanged();
}

// QList::at() must not be called with a row out of range. With 3 interfaces rows 0 to 2 pass, and
// row 3 fails.
bool ComInterfacesModel::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < comInterfaces_.size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}
