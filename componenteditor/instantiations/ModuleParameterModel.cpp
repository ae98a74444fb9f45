/*
 * Presents a shared list of module parameters as a flat, editable table. The data type and the
 * usage type are read and written here, while the other columns go to AbstractParameterModel,
 * which reaches the parameters through getParameterOnRow and the column overrides. Rows are
 * inserted into and removed from the shared list directly, between the begin and end calls that
 * keep views and proxies in step. The read-only flag is checked in each path that edits a cell,
 * adds a row or removes one.
 */
#include "ModuleParameterModel.h"

#include "ModuleParameterColumns.h"

#include <common/UiColors.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/ParameterValidator2014.h>

using namespace ModuleParameterColumns;

// A null list is replaced by an empty one, here and in setModuleParameters, so the other methods
// can dereference moduleParameters_ without a check. The validator is built from the same parser
// and choices that the base class receives.
ModuleParameterModel::ModuleParameterModel(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters,
    QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QObject* parent) :
    AbstractParameterModel(choices, QSharedPointer<ParameterValidator2014>(
        new ParameterValidator2014(expressionParser, choices)), expressionParser, parameterFinder,
        expressionFormatter, parent),
    moduleParameters_(moduleParameters ? moduleParameters :
        QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create())
{
}

int ModuleParameterModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means that the children of a cell are asked for. A flat table has none, hence
    // 0.
    return parent.isValid() ? 0 : moduleParameters_->size();
}

int ModuleParameterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ModuleParameterModel::data(const QModelIndex& index, int role) const
{
    if (!holdsRow(index) || index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }

    const int column = index.column();
    const QSharedPointer<ModuleParameter> parameter = moduleParameters_->at(index.row());
    // These two columns have no column method in the base class, so their text has to be served
    // before delegating. Display, editing and tooltip use the same unformatted string.
    if ((role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) &&
        (column == DATA_TYPE || column == USAGE_TYPE))
    {
        return column == DATA_TYPE ? parameter->getDataType() : parameter->getUsageType();
    }
    if (role == Qt::ForegroundRole)
    {
        // The error check comes before the read-only check, so an invalid cell keeps its error
        // colour even in a locked table. A valid cell of an editable table falls through to the
        // base class.
        if (!validateIndex(index))
        {
            return UiColors::ERROR_TEXT;
        }
        if (readOnly_)
        {
            return UiColors::DISABLED_TEXT;
        }
    }
    return AbstractParameterModel::data(index, role);
}

QVariant ModuleParameterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    {
        if (section == DATA_TYPE)
        {
            return tr("Data\ntype");
        }
        if (section == USAGE_TYPE)
        {
            return tr("OO usage");
        }
    }
    return AbstractParameterModel::headerData(section, orientation, role);
}

// Refuses the write, returning false, for a row outside the list, a locked table or a role other
// than EditRole. Returning early also keeps the base class from writing in those cases.
bool ModuleParameterModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holdsRow(index) || readOnly_ || role != Qt::EditRole)
    {
        return false;
    }

    const QSharedPointer<ModuleParameter> parameter = moduleParameters_->at(index.row());
    if (index.column() == DATA_TYPE || index.column() == USAGE_TYPE)
    {
        if (index.column() == DATA_TYPE)
        {
            parameter->setDataType(value.toString());
        }
        else
        {
            parameter->setUsageType(value.toString());
        }
        // The box turns this into its one contentChanged.
        emit dataChanged(index, index);
        return true;
    }
    return AbstractParameterModel::setData(index, value, role);
}

Qt::ItemFlags ModuleParameterModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    if (readOnly_)
    {
        // Locked cells can still be selected, but without the editable flag the view opens no
        // editor on them.
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void ModuleParameterModel::setModuleParameters(
    QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters)
{
    beginResetModel();
    // The replacement happens between the begin and end of the reset, because indexes into the old
    // list mean nothing for the new one.
    moduleParameters_ = moduleParameters ? moduleParameters :
        QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    endResetModel();
}

void ModuleParameterModel::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
}

bool ModuleParameterModel::isReadOnly() const
{
    return readOnly_;
}

void ModuleParameterModel::onAddItem(const QModelIndex& index)
{
    if (readOnly_)
    {
        return;
    }
    // A valid index puts the new parameter in front of that row, an invalid one at the end. With 3
    // parameters, index row 1 gives row 1, and no index gives row 3.
    const int row = index.isValid() ? qBound(0, index.row(), moduleParameters_->size()) : moduleParameters_->size();
    beginInsertRows(QModelIndex(), row, row);
    moduleParameters_->insert(row, QSharedPointer<ModuleParameter>(new ModuleParameter()));
    endInsertRows();
    emit contentChanged();
}

void ModuleParameterModel::onRemoveItem(const QModelIndex& index)
{
    // The order matters: canRemoveRow is asked about a row only once holdsRow has confirmed that
    // the row exists.
    if (readOnly_ || !holdsRow(index) || !canRemoveRow(index.row()))
    {
        return;
    }
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    moduleParameters_->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

QSharedPointer<Parameter> ModuleParameterModel::getParameterOnRow(int row) const
{
    // QList::at does no range handling, so the row must already be known to lie in the list. The
    // result points to the same object as the list entry, so writes through it change the listed
    // parameter.
    return moduleParameters_->at(row);
}

bool ModuleParameterModel::holdsRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < moduleParameters_->size();
}

int ModuleParameterModel::nameColumn() const { return NAME; }
int ModuleParameterModel::displayNameColumn() const { return DISPLAY_NAME; }
int ModuleParameterModel::typeColumn() const { return TYPE; }
int ModuleParameterModel::vectorLeftColumn() const { return BITWIDTH_LEFT; }
int ModuleParameterModel::vectorRightColumn() const { return BITWIDTH_RIGHT; }
int ModuleParameterModel::minimumColumn() const { return MINIMUM; }
int ModuleParameterModel::maximumColumn() const { return MAXIMUM; }
int ModuleParameterModel::choiceColumn() const { return CHOICE; }
int ModuleParameterModel::valueColumn() const { return VALUE; }
int ModuleParameterModel::resolveColumn() const { return RESOLVE; }
int ModuleParameterModel::arrayLeftColumn() const { return ARRAY_LEFT; }
int ModuleParameterModel::arrayRightColumn() const { return ARRAY_RIGHT; }
int ModuleParameterModel::descriptionColumn() const { return DESCRIPTION; }
int ModuleParameterModel::idColumn() const { return ID; }
int ModuleParameterModel::usageCountColumn() const { return USAGE_COUNT; }
