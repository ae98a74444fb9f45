/*
 * Presents the parameters of one function as a table and writes edits straight into that function.
 * data() turns stored values into text through displayText() and setData() turns text back through
 * store(), so the two have to agree on the words "any" and "no" and on numbering from one. The COM
 * columns hang on the source column: flags() disables them while the source is empty, and store()
 * resets their values when it is cleared.
 */
#include "ApiFunctionParameterModel.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>

namespace
{
const QString ANY = QStringLiteral("any");
const QString NO_DEPENDENCY = QStringLiteral("no");
}

ApiFunctionParameterModel::ApiFunctionParameterModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void ApiFunctionParameterModel::setFunction(QSharedPointer<ApiFunction> function)
{
    beginResetModel();
    // Shared, not copied: edits in the table change the caller's function at once.
    function_ = function;
    endResetModel();
}

QSharedPointer<ApiFunction> ApiFunctionParameterModel::function() const
{
    return function_;
}

int ApiFunctionParameterModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !function_)
    {
        return 0;
    }
    return function_->getParamCount();
}

int ApiFunctionParameterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ApiFunctionParameterModel::data(const QModelIndex& index, int role) const
{
    // The edit role gets an empty value too, so an editor has to take its starting text from the
    // display role.
    if (!holdsParameter(index) || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    return displayText(*function_->getParam(index.row()), index.column());
}

QVariant ApiFunctionParameterModel::displayText(const ApiFunctionParameter& parameter, int column) const
{
    switch (column)
    {
    case NAME:
        return parameter.name();
    case TYPE:
        return parameter.getType();
    case SOURCE:
        return parameter.getContentSource();
    case TRANSFER_TYPE:
        return parameter.getComTransferType().isEmpty() ? ANY : parameter.getComTransferType();
    case COM_DIRECTION:
        return parameter.getComDirection() == DirectionTypes::DIRECTION_INVALID
            ? ANY
            : DirectionTypes::direction2Str(parameter.getComDirection());
    case DEPENDENT_PARAMETER:
        // Stored from zero with a negative value for none, but shown from one to match the row
        // header: index 0 reads 1 and -1 reads "no".
        return parameter.getDependentParameterIndex() < 0 ? QVariant(NO_DEPENDENCY)
                                                          : QVariant(parameter.getDependentParameterIndex() + 1);
    case DESCRIPTION:
        return parameter.getDescription();
    default:
        return QVariant();
    }
}

QVariant ApiFunctionParameterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (orientation == Qt::Vertical)
    {
        return section + 1;
    }
    // The order has to follow the Column enum, because the section number is used directly as the
    // position in this list. Being static, the list is translated once, on the first call.
    static const QStringList headers{tr("Name"), tr("Type"), tr("Source"), tr("COM transfer type"),
        tr("COM direction"), tr("Dependent parameter"), tr("Description")};
    return section >= 0 && section < headers.size() ? QVariant(headers.at(section)) : QVariant();
}

Qt::ItemFlags ApiFunctionParameterModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    const bool comColumn = index.column() == TRANSFER_TYPE || index.column() == COM_DIRECTION
        || index.column() == DEPENDENT_PARAMETER;
    // Without the enabled flag the cell can be neither edited nor opened until the parameter has a
    // source.
    if (comColumn && (!holdsParameter(index) || function_->getParam(index.row())->getContentSource().isEmpty()))
    {
        return Qt::ItemIsSelectable;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool ApiFunctionParameterModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The column bound matters because store() puts the text of any column it does not name into
    // the description.
    if (!holdsParameter(index) || role != Qt::EditRole || index.column() >= COLUMN_COUNT)
    {
        return false;
    }
    store(*function_->getParam(index.row()), index.column(), value.toString());
    if (index.column() == SOURCE)
    {
        // The COM columns follow the source: a cleared source resets and disables them.
        emit dataChanged(index, index.sibling(index.row(), DEPENDENT_PARAMETER));
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void ApiFunctionParameterModel::store(ApiFunctionParameter& parameter, int column, const QString& text) const
{
    switch (column)
    {
    case NAME:
        parameter.setName(text);
        break;
    case TYPE:
        parameter.setType(text);
        break;
    case SOURCE:
        // Reset together with the source, since the COM cells are then disabled and the user could
        // no longer clear leftover values there.
        if (text.isEmpty())
        {
            parameter.setComDirection(DirectionTypes::DIRECTION_INVALID);
            parameter.setComTransferType(QString());
            parameter.setDependentParameterIndex(-1);
        }
        parameter.setContentSource(text);
        break;
    case TRANSFER_TYPE:
        parameter.setComTransferType(text == ANY ? QString() : text);
        break;
    case COM_DIRECTION:
        parameter.setComDirection(DirectionTypes::str2Direction(text, DirectionTypes::DIRECTION_INVALID));
        break;
    case DEPENDENT_PARAMETER:
        // The text 3 becomes index 2. Text that is no number makes toInt() return 0, which ends up
        // as -1, no dependency.
        parameter.setDependentParameterIndex(text == NO_DEPENDENCY ? -1 : text.toInt() - 1);
        break;
    // DESCRIPTION lands here; setData() has already turned away columns past the last one.
    default:
        parameter.setDescription(text);
        break;
    }
}

void ApiFunctionParameterModel::onAdd()
{
    insertParameter(rowCount());
}

void ApiFunctionParameterModel::onAddItem(const QModelIndex& index)
{
    // A new parameter goes in before the given row; an index that holds no parameter appends it.
    insertParameter(holdsParameter(index) ? index.row() : rowCount());
}

void ApiFunctionParameterModel::insertParameter(int row)
{
    if (!function_)
    {
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    // The function still has its old count at this point, so row equals rowCount() exactly when
    // appending. With three parameters, row 1 is passed on as 1 and row 3 as -1.
    function_->addParam(QSharedPointer<ApiFunctionParameter>::create(), row < rowCount() ? row : -1);
    endInsertRows();
    emit contentChanged();
}

void ApiFunctionParameterModel::onRemove(const QModelIndex& index)
{
    onRemoveItem(index);
}

void ApiFunctionParameterModel::onRemoveItem(const QModelIndex& index)
{
    if (!holdsParameter(index))
    {
        return;
    }
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    function_->removeParam(index.row());
    endRemoveRows();
    emit contentChanged();
}

void ApiFunctionParameterModel::onMoveItem(const QModelIndex& originalPos, const QModelIndex& newPos)
{
    if (!holdsParameter(originalPos) || originalPos == newPos)
    {
        return;
    }
    beginResetModel();
    // This pointer keeps the parameter alive between its removal and its return to the function.
    const QSharedPointer<ApiFunctionParameter> parameter = function_->getParam(originalPos.row());
    function_->removeParam(originalPos.row());
    // The target is tested after the removal, when the count is one lower. With A, B, C, moving
    // row 0 to row 2 finds only rows 0 and 1 left, so A is appended: B, C, A. Moving row 2 to row
    // 0 gives C, A, B.
    function_->addParam(parameter, holdsParameter(newPos) ? newPos.row() : -1);
    endResetModel();
    emit contentChanged();
}

bool ApiFunctionParameterModel::holdsParameter(const QModelIndex& index) const
{
    // The function is tested first because its count is read last; without a function no index
    // holds a parameter.
    return function_ && index.isValid() && index.row() >= 0 && index.row() < function_->getParamCount();
}
