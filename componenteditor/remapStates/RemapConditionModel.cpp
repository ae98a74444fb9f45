/*
 * Presents a list of remap ports as table rows and writes every edit back to it. buildRows()
 * gathers the single-bit entries of a port into one row whose value is an array text such as
 * {1,,0,}, with the lowest bit first; storeRows() splits it into entries again. Entries that do
 * not fit such a text keep a row of their own with their index. The bounds are not stored in the
 * rows but looked up from the component's ports when needed, so they follow a change of port.
 * Display turns the array round, while editing and storing use the stored order.
 */
#include "RemapConditionModel.h"

#include <common/UiColors.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapPort.h>
#include <expressions/ExpressionFormatter.h>

#include <algorithm>
#include <limits>

namespace
{
bool isArrayText(const QString& value)
{
    return value.contains(QLatin1Char('{')) && value.contains(QLatin1Char('}'));
}

// Empty parts keep their place: 1, nothing and 0 become {1,,0}, so the position still tells the
// bit.
QString joinArray(const QStringList& parts)
{
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

// A bound read as a decimal integer; 0 when it is not one.
qint64 decimalOf(const QString& text)
{
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber, 10);
    return isNumber ? value : 0;
}
}

// The distance between the bounds, one less than the width: 7 and 0 give 7. A difference that
// overflows, or the smallest qint64, whose absolute value cannot be represented, gives the largest
// qint64 instead.
qint64 RemapConditionModel::Bounds::span() const
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(left, right, &difference) || difference == std::numeric_limits<qint64>::min())
    {
        return std::numeric_limits<qint64>::max();
    }
    return qAbs(difference);
}

// The offset counts from the lowest bit: in bounds 7 and 4, bit 6 has offset 2, while bit 3 gives
// -1 and is refused. The offset is meaningful only when the result is true.
bool RemapConditionModel::Bounds::holds(qint64 bit, qint64* offset) const
{
    return !__builtin_sub_overflow(bit, lowest(), offset) && *offset >= 0 && *offset <= span();
}

// The width is span() + 1, so a port of exactly MAXIMUM_ARRAY_WIDTH bits still passes.
bool RemapConditionModel::hasArrayWidth(qint64 left, qint64 right)
{
    Bounds bounds;
    bounds.left = left;
    bounds.right = right;
    return bounds.span() < MAXIMUM_ARRAY_WIDTH;
}

RemapConditionModel::RemapConditionModel(QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts,
    QSharedPointer<QList<QSharedPointer<Port>>> componentPorts, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    remapPorts_(remapPorts),
    componentPorts_(componentPorts),
    expressionParser_(expressionParser),
    expressionFormatter_(expressionFormatter)
{
    // buildRows() parses the bounds of the ports, so the parser has to be set first.
    setExpressionParser(expressionParser);
    buildRows();
}

int RemapConditionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

int RemapConditionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant RemapConditionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME:
        return tr("Port");
    case LEFT_BOUND:
        return tr("Left bound");
    case RIGHT_BOUND:
        return tr("Right bound");
    case VALUE:
        return tr("Value") + getExpressionSymbol();
    default:
        return QVariant();
    }
}

QVariant RemapConditionModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index))
    {
        return QVariant();
    }
    const int column = index.column();
    if (role == Qt::DisplayRole)
    {
        if (column == NAME)
        {
            return rows_.at(index.row()).portName;
        }
        return expressionFormatter_->replaceIdsWithNames(expressionOrValueForIndex(index).toString());
    }
    if (role == Qt::EditRole)
    {
        // The value is handed to editors in stored order, lowest bit first, because setData()
        // stores the text as it comes back. Using the displayed, reversed text here would swap the
        // bits on every edit.
        return column == VALUE ? QVariant(rows_.at(index.row()).value) : expressionOrValueForIndex(index);
    }
    if (role == Qt::ToolTipRole)
    {
        const Row& row = rows_.at(index.row());
        if (column == NAME)
        {
            return row.portName;
        }
        Bounds bounds;
        if (column == VALUE && keptBitOutOfBounds(row, &bounds))
        {
            return tr("Bit %1 lies outside the bounds [%2:%3] of port %4.")
                .arg(row.keptIndex)
                .arg(bounds.left)
                .arg(bounds.right)
                .arg(row.portName);
        }
        return formatValue(expressionOrValueForIndex(index).toString());
    }
    if (role == KEPT_INDEX_ROLE)
    {
        return rows_.at(index.row()).keptIndex;
    }
    if (role == Qt::BackgroundRole)
    {
        return column == NAME || column == VALUE ? QVariant(UiColors::MANDATORY_FIELD) : QVariant();
    }
    if (role == Qt::ForegroundRole)
    {
        return column == LEFT_BOUND || column == RIGHT_BOUND ? QVariant(QColor(Qt::darkGray))
                                                             : getValidityColor(index);
    }
    return QVariant();
}

bool RemapConditionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    Row& row = rows_[index.row()];
    if (index.column() == NAME)
    {
        row.portName = value.toString();
        // The name has to be in the row already, since the free ports are worked out from the
        // names in rows_.
        announceAvailablePorts();
    }
    else if (index.column() == VALUE)
    {
        // An invalid value clears the cell. The references in the old expression are released
        // while its text is still there; edits made in the delegate's editors are counted through
        // the delegate's own signals.
        if (!value.isValid())
        {
            releaseReferencesInExpression(row.value);
        }
        row.value = value.toString();
    }
    else
    {
        return false;
    }
    // The shared list is updated before the signals go out, so a listener that reads it sees the
    // new state.
    storeRows();
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags RemapConditionModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    if (index.column() == LEFT_BOUND || index.column() == RIGHT_BOUND)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

int RemapConditionModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    if (row < 0 || row >= rows_.size() || valueID.isEmpty())
    {
        return 0;
    }
    return rows_.at(row).value.count(valueID, Qt::CaseSensitive);
}

// Emits nothing by itself: the caller has to follow with announceAvailablePorts() and a repaint,
// as the editor's refresh() does.
void RemapConditionModel::setComponentPorts(QSharedPointer<QList<QSharedPointer<Port>>> componentPorts)
{
    componentPorts_ = componentPorts;
}

QStringList RemapConditionModel::availablePortNames() const
{
    QStringList used;
    for (const Row& row : rows_)
    {
        used.append(row.portName);
    }
    QStringList available;
    if (componentPorts_)
    {
        for (const QSharedPointer<Port>& port : *componentPorts_)
        {
            if (!used.contains(port->name()))
            {
                available.append(port->name());
            }
        }
    }
    return available;
}

void RemapConditionModel::announceAvailablePorts()
{
    emit newAvailablePorts(availablePortNames());
}

void RemapConditionModel::onAddItem(const QModelIndex& index)
{
    // A row equal to rows_.size() is accepted and appends, as does an invalid index. The new row
    // has no port name yet, so the free ports stay the same and need no announcement.
    const int row = index.isValid() && index.row() >= 0 && index.row() <= rows_.size() ? index.row() : rows_.size();
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(row, Row());
    endInsertRows();
    storeRows();
    emit contentChanged();
}

void RemapConditionModel::onRemoveItem(const QModelIndex& index)
{
    if (!isRow(index))
    {
        return;
    }
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    // The references have to be released while the row still exists, because it is addressed by
    // its number.
    releaseReferencesInRow(index.row());
    rows_.removeAt(index.row());
    endRemoveRows();
    storeRows();
    emit contentChanged();
    announceAvailablePorts();
}

bool RemapConditionModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return index.column() == LEFT_BOUND || index.column() == RIGHT_BOUND || index.column() == VALUE;
}

QVariant RemapConditionModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isRow(index))
    {
        return QVariant();
    }
    const Row& row = rows_.at(index.row());
    switch (index.column())
    {
    case NAME:
        return row.portName;
    case LEFT_BOUND:
    case RIGHT_BOUND:
    {
        // A row without a known port gives an invalid value, which leaves both bound cells empty.
        QSharedPointer<Port> port = row.portName.isEmpty() ? QSharedPointer<Port>() : findPort(row.portName);
        if (!port)
        {
            return QVariant();
        }
        return index.column() == LEFT_BOUND ? port->getLeftBound() : port->getRightBound();
    }
    case VALUE:
        return displayedValue(row);
    default:
        return QVariant();
    }
}

bool RemapConditionModel::validateIndex(const QModelIndex& index) const
{
    if (!isRow(index))
    {
        return false;
    }
    const Row& row = rows_.at(index.row());
    if (index.column() == NAME)
    {
        return findPort(row.portName) != nullptr;
    }
    if (index.column() != VALUE)
    {
        return true;
    }
    if (keptBitOutOfBounds(row, nullptr))
    {
        return false;
    }
    if (row.value.contains(QLatin1Char('{')) || row.value.contains(QLatin1Char('}')))
    {
        const Bounds bounds = boundsOf(row.portName);
        // An array text needs one element for each bit, so its commas must equal the span: a port
        // with bounds 3 and 0 takes three commas, as in {1,,0,}.
        if (bounds.span() != row.value.count(QLatin1Char(',')))
        {
            return false;
        }
        const QStringList parts = arrayElements(row.value);
        for (const QString& part : parts)
        {
            // An empty element is valid: it sets no condition on its bit.
            if (!part.isEmpty() && !isValuePlainOrExpression(part))
            {
                return false;
            }
        }
        return true;
    }
    return isValuePlainOrExpression(row.value);
}

// For a port with bounds 3 and 0, an entry for bit 0 with value 1 starts the row {1,,,}; a later
// entry for bit 2 with value 0 turns it into {1,,0,}. Entries without an index, or whose index has
// no place in an array, get a row each.
void RemapConditionModel::buildRows()
{
    rows_.clear();
    if (!remapPorts_)
    {
        return;
    }
    for (const QSharedPointer<RemapPort>& remapPort : *remapPorts_)
    {
        const QString name = remapPort->getPortNameRef();
        const QString index = remapPort->getPortIndex();
        bool hasOffset = false;
        qint64 offset = 0;
        const Bounds bounds = boundsOf(name);
        if (!index.isEmpty())
        {
            const qint64 bit = index.toLongLong(&hasOffset, 10);
            // A bit outside the port's range, one of a port that is not there or of a port too
            // wide for an array text, cannot take a place in one; it keeps a row and its index.
            hasOffset = hasOffset && bounds.found && hasArrayWidth(bounds.left, bounds.right) &&
                bounds.holds(bit, &offset);
        }

        if (hasOffset)
        {
            auto arrayRow = std::find_if(rows_.begin(), rows_.end(), [&name](const Row& row) {
                return row.portName == name && isArrayText(row.value);
            });
            if (arrayRow != rows_.end())
            {
                QStringList parts = arrayElements(arrayRow->value);
                if (offset < parts.size() && parts.at(offset).isEmpty())
                {
                    parts[offset] = remapPort->getValue();
                    arrayRow->value = joinArray(parts);
                    // What the entry carried besides its value is kept under its offset, so that
                    // storeRows() can give it back to the same bit.
                    arrayRow->bitRetained.insert(offset, remapPort->getRetainedElements());
                    continue;
                }
                // A second value for one bit: kept on its own rather than overwritten.
            }
            else
            {
                Row row;
                row.portName = name;
                QStringList parts;
                // hasArrayWidth() has already limited the span here, so neither the addition nor
                // the length of the list can run away.
                const qint64 width = bounds.span() + 1;
                for (qint64 j = 0; j < width; ++j)
                {
                    parts.append(j == offset ? remapPort->getValue() : QString());
                }
                row.value = joinArray(parts);
                row.bitRetained.insert(offset, remapPort->getRetainedElements());
                rows_.append(row);
                continue;
            }
        }

        Row row;
        row.portName = name;
        row.value = remapPort->getValue();
        row.keptIndex = index;
        row.retained = remapPort->getRetainedElements();
        rows_.append(row);
    }
}

// The reverse of buildRows(). The list is emptied and refilled in place, so whoever shares it sees
// the change, but its entries are new objects: a RemapPort pointer taken earlier no longer belongs
// to the list.
void RemapConditionModel::storeRows()
{
    if (!remapPorts_)
    {
        return;
    }
    remapPorts_->clear();
    for (const Row& row : rows_)
    {
        if (isArrayText(row.value))
        {
            // Positions become bit numbers again by adding the lowest bit: for bounds 7 and 4,
            // {1,,0,} gives entries for bit 4 with value 1 and bit 6 with value 0. Empty elements
            // give no entry.
            const qint64 lowest = boundsOf(row.portName).lowest();
            const QStringList parts = arrayElements(row.value);
            for (int j = 0; j < parts.size(); ++j)
            {
                if (parts.at(j).isEmpty())
                {
                    continue;
                }
                auto remapPort = QSharedPointer<RemapPort>::create(row.portName);
                remapPort->setValue(parts.at(j));
                remapPort->setPortIndex(QString::number(lowest + j));
                remapPort->getRetainedElements() = row.bitRetained.value(j);
                remapPorts_->append(remapPort);
            }
        }
        else
        {
            auto remapPort = QSharedPointer<RemapPort>::create(row.portName);
            remapPort->setValue(row.value);
            // The kept index is empty for a value of the whole port; otherwise it goes back
            // exactly as it was read.
            remapPort->setPortIndex(row.keptIndex);
            remapPort->getRetainedElements() = row.retained;
            remapPorts_->append(remapPort);
        }
    }
}

bool RemapConditionModel::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < rows_.size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

// Returns the first port of that name, or null when there is none or no port list is set.
QSharedPointer<Port> RemapConditionModel::findPort(const QString& name) const
{
    if (componentPorts_)
    {
        for (const QSharedPointer<Port>& port : *componentPorts_)
        {
            if (port->name() == name)
            {
                return port;
            }
        }
    }
    return QSharedPointer<Port>();
}

// The found flag tells a missing port from one whose bounds are both 0. A bound that does not
// parse to a decimal integer counts as 0.
RemapConditionModel::Bounds RemapConditionModel::boundsOf(const QString& portName) const
{
    Bounds bounds;
    QSharedPointer<Port> port = findPort(portName);
    if (port)
    {
        bounds.found = true;
        bounds.left = decimalOf(parseExpression(port->getLeftBound()));
        bounds.right = decimalOf(parseExpression(port->getRightBound()));
    }
    return bounds;
}

// True only for a row with a kept index on an existing port, when that index is not a number or
// lies outside the bounds. A row kept because its bit already had a value is therefore not
// reported. The bounds argument may be null and is written only when the result is true.
bool RemapConditionModel::keptBitOutOfBounds(const Row& row, Bounds* bounds) const
{
    if (row.keptIndex.isEmpty())
    {
        return false;
    }
    const Bounds portBounds = boundsOf(row.portName);
    // A missing port shows in its name.
    if (!portBounds.found)
    {
        return false;
    }
    bool isNumber = false;
    const qint64 bit = row.keptIndex.toLongLong(&isNumber, 10);
    qint64 offset = 0;
    const bool inside = isNumber && portBounds.holds(bit, &offset);
    if (!inside && bounds)
    {
        *bounds = portBounds;
    }
    return !inside;
}

QString RemapConditionModel::displayedValue(const Row& row) const
{
    if (!isArrayText(row.value))
    {
        return row.value;
    }
    QStringList parts = arrayElements(row.value);
    // Shows the highest bit first, as a number is written: the stored {1,,0,} appears as {,0,,1}.
    // The row itself stays unchanged, since only the copied parts are reversed.
    std::reverse(parts.begin(), parts.end());
    return joinArray(parts);
}
