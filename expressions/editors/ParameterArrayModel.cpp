/*
 * Presents the elements of one array value as a table, with an index column to read and a value
 * column to edit. setArrayData cuts the text into values_, one element per row, and getArrayData
 * joins them again. The stored elements stay raw: enumeration texts and parameter names are put in
 * only for display, while editing, validation and reference counting use values_ directly.
 */
#include "ParameterArrayModel.h"

#include <common/UiColors.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
constexpr int INDEX_COLUMN = 0;
constexpr int VALUE_COLUMN = 1;
}

// A negative size counts as 0, and a missing choice is replaced by an empty one, so
// selectedChoice_ can be used without a null test.
ParameterArrayModel::ParameterArrayModel(int arraySize, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<Choice> selectedChoice, QColor valueBackgroundColor, int arrayStartIndex, QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    arraySize_(qMax(arraySize, 0)),
    expressionFormatter_(expressionFormatter),
    selectedChoice_(selectedChoice ? selectedChoice : QSharedPointer<Choice>(new Choice())),
    valueBackgroundColor_(valueBackgroundColor),
    arrayStartIndex_(arrayStartIndex)
{
    setExpressionParser(expressionParser);

    QSharedPointer<QList<QSharedPointer<Choice>>> choices(new QList<QSharedPointer<Choice>>());
    choices->append(selectedChoice_);
    validator_.reset(new ParameterValidator2014(expressionParser, choices));

    // Splitting n - 1 commas gives n empty elements: size 3 splits ",," into three. Sizes 0 and 1
    // both split an empty string, which still gives one element.
    values_ = QString(qMax(arraySize_ - 1, 0), QLatin1Char(',')).split(QLatin1Char(','));
}

ParameterArrayModel::~ParameterArrayModel() = default;

void ParameterArrayModel::setArrayData(const QString& arrayValue)
{
    edited_ = false;
    if (!arrayValue.contains(QLatin1Char('{')) || !arrayValue.contains(QLatin1Char('}')))
    {
        // A text without both braces is a single value and goes whole into the first element,
        // which exists even for size 0.
        values_[0] = arrayValue;
        return;
    }

    QStringList parts = arrayElements(arrayValue);
    // With parts 1, 2 and 3 and two rows, the rows take 1 and 2 and surplus_ keeps 3, so
    // getArrayData still returns "{1,2,3}".
    const int loaded = qMin(parts.size(), values_.size());
    for (int i = 0; i < loaded; ++i)
    {
        values_[i] = parts.at(i);
    }
    // Opening and closing the editor must not lose elements the rows cannot show.
    surplus_ = parts.mid(loaded);
}

QString ParameterArrayModel::getArrayData() const
{
    // Empty elements keep their commas: three rows with only the first filled give "{5,,}".
    return QLatin1Char('{') + (values_ + surplus_).join(QLatin1Char(',')) + QLatin1Char('}');
}

QStringList ParameterArrayModel::getArrayValues() const
{
    // Only the elements held for rows; surplus_ is left out.
    return values_;
}

void ParameterArrayModel::setParameterType(const QString& type)
{
    parameterType_ = type;
}

int ParameterArrayModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : arraySize_;
}

int ParameterArrayModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ParameterArrayModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (section == INDEX_COLUMN)
    {
        return tr("Index");
    }
    if (section == VALUE_COLUMN)
    {
        return tr("Value") + getExpressionSymbol();
    }
    return QVariant();
}

QVariant ParameterArrayModel::data(const QModelIndex& index, int role) const
{
    if (!isCellIndex(index))
    {
        return QVariant();
    }

    const bool valueCell = index.column() == VALUE_COLUMN;
    switch (role)
    {
    case Qt::DisplayRole:
        // An enumeration's text is looked up first, then ids in the result become names. Without a
        // formatter the value is shown with its ids.
        return valueCell && expressionFormatter_ ?
            QVariant(expressionFormatter_->replaceIdsWithNames(valueForIndex(index).toString())) :
            valueForIndex(index);
    case Qt::ToolTipRole:
        if (!valueCell)
        {
            return valueForIndex(index);
        }
        // With a named choice the cell may show an enumeration's text, so the tip gives the stored
        // element behind it.
        return selectedChoice_->name().isEmpty() ? formatValue(valueForIndex(index).toString()) :
                                                   values_.at(index.row());
    // The editor gets the stored element with its ids, not the text shown in the cell.
    case Qt::EditRole: return valueCell ? QVariant(values_.at(index.row())) : data(index, Qt::DisplayRole);
    case Qt::TextAlignmentRole:
        return valueCell ? QVariant() : QVariant(static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter));
    case Qt::BackgroundRole: return valueCell ? valueBackgroundColor_ : UiColors::REGULAR_FIELD;
    case Qt::ForegroundRole: return valueCell ? getValidityColor(index) : QVariant();
    default: return QVariant();
    }
}

bool ParameterArrayModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isCellIndex(index) || role != Qt::EditRole || index.column() != VALUE_COLUMN)
    {
        return false;
    }
    // Writing the same text again is accepted and announced but does not mark the array as edited.
    if (values_.at(index.row()) != value.toString())
    {
        values_[index.row()] = value.toString();
        edited_ = true;
    }
    emit dataChanged(index, index);
    return true;
}

bool ParameterArrayModel::isEdited() const
{
    return edited_;
}

Qt::ItemFlags ParameterArrayModel::flags(const QModelIndex& index) const
{
    if (!isCellIndex(index) || index.column() != VALUE_COLUMN)
    {
        // Index cells can be neither selected nor edited.
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

int ParameterArrayModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    // The bound is arraySize_, so for size 0 the one element still held is not counted.
    if (row < 0 || row >= arraySize_)
    {
        return 0;
    }
    return ExpressionFormatter::countIdOccurrences(values_.at(row), valueID);
}

bool ParameterArrayModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return index.column() == VALUE_COLUMN;
}

QVariant ParameterArrayModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isCellIndex(index))
    {
        return QVariant();
    }
    return index.column() == VALUE_COLUMN ? QVariant(values_.at(index.row())) : data(index, Qt::DisplayRole);
}

bool ParameterArrayModel::validateIndex(const QModelIndex& index) const
{
    if (!isCellIndex(index) || index.column() != VALUE_COLUMN)
    {
        // Index cells hold no expression and always count as valid.
        return true;
    }
    return validator_->hasValidValueForType(values_.at(index.row()), parameterType_);
}

bool ParameterArrayModel::isCellIndex(const QModelIndex& index) const
{
    // Rows beyond the elements cannot happen with a size of 0 or 1, which still hold one element.
    return index.isValid() && index.row() >= 0 && index.row() < arraySize_ && index.row() < values_.size() &&
        index.column() >= 0 && index.column() < 2;
}

// Reads values_ without a range check, so the index must have passed isCellIndex.
QVariant ParameterArrayModel::valueForIndex(const QModelIndex& index) const
{
    if (index.column() == INDEX_COLUMN)
    {
        // Signed: bounds below zero give negative indexes.
        return static_cast<qlonglong>(arrayStartIndex_) + index.row();
    }

    const QString element = values_.at(index.row());
    // An empty name means that no choice is selected, and the element is returned as stored.
    if (!selectedChoice_->name().isEmpty())
    {
        for (const QSharedPointer<Enumeration>& enumeration : *selectedChoice_->enumerations())
        {
            // For an enumeration with value "2" and text "Two", the stored "2" is shown as "Two".
            // One without a text is passed over, and the element itself is shown if no other
            // matches.
            if (enumeration->getValue() == element && !enumeration->getText().isEmpty())
            {
                return enumeration->getText();
            }
        }
    }
    return element;
}
