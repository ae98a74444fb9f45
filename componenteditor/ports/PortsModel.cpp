/*
 * Presents a component's ports as a flat table and writes edits straight into the port objects.
 * Reads go through data() to valueForIndex(), writes through setData(), and both find the port
 * with portOnRow(), which gives null for a row outside the list. Bounds, defaults and array limits
 * are stored as expressions: the display swaps ids for names, the editor gets the stored text, and
 * the width is computed from the evaluated bounds. A change of width can switch the port's type
 * between scalar and vector. Locks are kept as persistent indexes, so they follow their port when
 * rows are inserted or removed.
 */
#include "PortsModel.h"

#include <common/UiColors.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortValidator.h>
#include <docmodel/component/Wire.h>
#include <expressions/ExpressionFormatter.h>
#include <generators/vhdl/VhdlGeneral.h>

#include <QRegularExpression>

namespace
{
// updateTypeByWidth() compares type names with these exactly, so a type spelled in another case is
// not switched.
const QString STD_LOGIC = QStringLiteral("std_logic");
const QString STD_LOGIC_VECTOR = QStringLiteral("std_logic_vector");
const QString NOT_AVAILABLE = QStringLiteral("n/a");

// A port without a vector is scalar: its bounds are not written, and the cells show none.
QString leftBoundOf(const QSharedPointer<Port>& port)
{
    return port->getWire() && port->getWire()->getVector() ? port->getLeftBound() : QString();
}

QString rightBoundOf(const QSharedPointer<Port>& port)
{
    return port->getWire() && port->getWire()->getVector() ? port->getRightBound() : QString();
}

// True only for a literal such as "7" or "-1". An expression such as "WIDTH-1" and an empty text
// give false, even when the expression would evaluate to a number.
bool isDecimalInteger(const QString& text)
{
    bool number = false;
    text.toLongLong(&number, 10);
    return number;
}
}

PortsModel::PortsModel(QSharedPointer<Model> model, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<PortValidator> portValidator, QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    model_(model),
    expressionParser_(expressionParser),
    expressionFormatter_(expressionFormatter),
    portValidator_(portValidator)
{
    // The inherited table code gets the same parser that evaluatedInteger() uses for the width.
    setExpressionParser(expressionParser);
}

int PortsModel::rowCount(const QModelIndex& parent) const
{
    // The table has no child rows, and a missing model or port list shows as an empty table.
    if (parent.isValid() || !ports())
    {
        return 0;
    }
    return ports()->size();
}

int PortsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant PortsModel::data(const QModelIndex& index, int role) const
{
    // An index that is invalid or out of range ends with a null port, so the roles below can use
    // the port without checking it.
    const QSharedPointer<Port> port = index.isValid() ? portOnRow(index.row()) : QSharedPointer<Port>();
    if (!port || index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }

    const int column = index.column();
    if (role == Qt::DisplayRole)
    {
        if (isValidExpressionColumn(index))
        {
            // Stored expressions refer to parameters by id. Only the displayed text shows names;
            // the edit role returns the ids.
            return expressionFormatter_->replaceIdsWithNames(valueForIndex(index).toString());
        }
        if (column == DESCRIPTION)
        {
            // Cuts the text at its first line break, since the dot also matches line breaks here:
            // "Clock\nActive high\nFast" is shown as "Clock...". A text of one line stays whole.
            // The tooltip and the editor get the full description.
            return port->description().replace(
                QRegularExpression(QStringLiteral("\n.*$"), QRegularExpression::DotMatchesEverythingOption),
                QStringLiteral("..."));
        }
        return valueForIndex(index);
    }
    if (role == Qt::EditRole)
    {
        return column == DESCRIPTION ? QVariant(port->description()) : expressionOrValueForIndex(index);
    }
    if (role == Qt::ToolTipRole)
    {
        if (isValidExpressionColumn(index))
        {
            return formatValue(valueForIndex(index).toString());
        }
        return valueForIndex(index);
    }
    if (role == Qt::TextAlignmentRole && column == ROW_NUMBER)
    {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::ForegroundRole)
    {
        // The disabled colour wins over the validity colour, so a locked name is not marked even
        // when it is invalid.
        return isLocked(index) ? QVariant(UiColors::DISABLED_TEXT) : getValidityColor(index);
    }
    if (role == Qt::BackgroundRole)
    {
        return backgroundFor(index, port);
    }
    if (role == Qt::CheckStateRole && column == ADHOC_VISIBILITY)
    {
        return port->isAdHocVisible() ? Qt::Checked : Qt::Unchecked;
    }
    return QVariant();
}

QVariant PortsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    // The row header is the port's name, which is why renaming a port in setData() also has to
    // announce a header change.
    if (orientation == Qt::Vertical)
    {
        const QSharedPointer<Port> port = portOnRow(section);
        return port ? QVariant(port->name()) : QVariant();
    }

    const QString suffix = getExpressionSymbol();
    switch (section)
    {
    case ROW_NUMBER: return QStringLiteral("#");
    case NAME: return tr("Name");
    case DIRECTION: return tr("Direction");
    case LEFT_BOUND: return tr("Left (higher)\nbound") + suffix;
    case RIGHT_BOUND: return tr("Right (lower)\nbound") + suffix;
    case WIDTH: return tr("Width");
    case TYPE_NAME: return tr("Type");
    case TYPE_DEFINITION: return tr("Type\ndefinition");
    case DEFAULT_VALUE: return tr("Default\nvalue") + suffix;
    case ARRAY_LEFT: return tr("Array\nleft") + suffix;
    case ARRAY_RIGHT: return tr("Array\nright") + suffix;
    case TAGS: return tr("Port\ntags");
    case ADHOC_VISIBILITY: return tr("Ad-hoc");
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

// Writes one cell and announces it. Cases that only break out of the switch share the dataChanged
// at the end; bounds, width and type name send their own signals and return early because they can
// touch the type cells too. False means that nothing was written.
bool PortsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QSharedPointer<Port> port = index.isValid() ? portOnRow(index.row()) : QSharedPointer<Port>();
    if (!port)
    {
        return false;
    }

    const int column = index.column();
    // A click on the check box arrives with this role, ahead of the lock test. That test concerns
    // only name, direction and type, the columns lockPort() fixes.
    if (role == Qt::CheckStateRole)
    {
        if (column != ADHOC_VISIBILITY)
        {
            return false;
        }
        port->setAdHocVisible(value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
        return true;
    }
    if (role != Qt::EditRole || isLocked(index))
    {
        return false;
    }

    switch (column)
    {
    case NAME:
        port->setName(value.toString());
        emit headerDataChanged(Qt::Vertical, index.row(), index.row());
        break;
    case DIRECTION:
        port->setDirection(DirectionTypes::str2Direction(value.toString(), DirectionTypes::DIRECTION_INVALID));
        break;
    case LEFT_BOUND:
    case RIGHT_BOUND:
        writeExpression(port, column, value);
        emit dataChanged(index, index);
        // The type is checked after the new bound is stored, because the width is computed from
        // the stored bounds. Setting the left bound of a std_logic port to 7 with a right bound of
        // 0 gives width 8 and makes it a std_logic_vector.
        if (updateTypeByWidth(port))
        {
            reportTypeChanged(index.row());
        }
        return true;
    case WIDTH:
        // The same rule makes the cell read-only in flags(): once a bound is a literal number, the
        // width follows from the bounds and is not entered by hand.
        if (hasNumericBound(port))
        {
            return false;
        }
        port->setPortSize(value.toInt());
        emit dataChanged(index, index);
        if (updateTypeByWidth(port))
        {
            reportTypeChanged(index.row());
        }
        return true;
    case TYPE_NAME:
        port->setTypeName(value.toString());
        // A new type name brings its matching library along and replaces the previous type
        // definition, so both type cells are reported.
        port->setTypeDefinition(value.toString(), getVhdlTypeLibrary(value.toString()));
        reportTypeChanged(index.row());
        return true;
    case TYPE_DEFINITION:
        port->setTypeDefinition(port->getTypeName(), value.toString());
        break;
    case DEFAULT_VALUE:
    case ARRAY_LEFT:
    case ARRAY_RIGHT:
        writeExpression(port, column, value);
        break;
    case TAGS:
        port->setPortTags(value.toString());
        break;
    case ADHOC_VISIBILITY:
        port->setAdHocVisible(value.toBool());
        break;
    case DESCRIPTION:
        port->setDescription(value.toString());
        break;
    default:
        return false;
    }

    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags PortsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() == ROW_NUMBER)
    {
        return Qt::NoItemFlags;
    }
    const QSharedPointer<Port> port = portOnRow(index.row());
    // Such cells stay selectable, so their content can still be read and copied, but no editor
    // opens on them.
    if (isLocked(index) || (index.column() == WIDTH && port && hasNumericBound(port)))
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    if (index.column() == ADHOC_VISIBILITY)
    {
        // The ad-hoc cell is toggled by its check box and has no editor.
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool PortsModel::isValidExpressionColumn(const QModelIndex& index) const
{
    const int column = index.column();
    return column == LEFT_BOUND || column == RIGHT_BOUND || column == DEFAULT_VALUE || column == ARRAY_LEFT ||
        column == ARRAY_RIGHT;
}

// Expression columns return the stored text with its ids. The others fall back on the display
// role, which does not call this method, so data() and this method cannot call each other without
// end.
QVariant PortsModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    const QSharedPointer<Port> port = portOnRow(index.row());
    if (port && index.column() == DESCRIPTION)
    {
        return port->description();
    }
    if (isValidExpressionColumn(index))
    {
        return valueForIndex(index);
    }
    return data(index, Qt::DisplayRole);
}

// A row without a port, or a model without a validator, counts as valid. Columns without a rule of
// their own are valid too.
bool PortsModel::validateIndex(const QModelIndex& index) const
{
    const QSharedPointer<Port> port = portOnRow(index.row());
    if (!port || !portValidator_)
    {
        return true;
    }

    switch (index.column())
    {
    case NAME: return portValidator_->hasValidName(port->name());
    case LEFT_BOUND:
    case RIGHT_BOUND:
    {
        // A port with no bounds at all is a valid scalar. As soon as one bound is filled, each
        // cell is checked by itself, so the empty one goes to the validator as well.
        if (leftBoundOf(port).isEmpty() && rightBoundOf(port).isEmpty())
        {
            return true;
        }
        return portValidator_->portBoundIsValid(
            index.column() == LEFT_BOUND ? leftBoundOf(port) : rightBoundOf(port));
    }
    case DEFAULT_VALUE: return portValidator_->hasValidDefaultValue(port);
    case ARRAY_LEFT: return portValidator_->arrayValueIsValid(port->getArrayLeft());
    case ARRAY_RIGHT: return portValidator_->arrayValueIsValid(port->getArrayRight());
    default: return true;
    }
}

int PortsModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    const QSharedPointer<Port> port = portOnRow(row);
    if (!port)
    {
        return 0;
    }
    int count = 0;
    // These are the same five values that isValidExpressionColumn() names; a new expression column
    // has to be added in both places, or its references are not counted. An id used twice in the
    // left bound and once in the default value gives 3.
    for (const QString& expression : {leftBoundOf(port), rightBoundOf(port), port->getDefaultValue(),
             port->getArrayLeft(), port->getArrayRight()})
    {
        count += ExpressionFormatter::countIdOccurrences(expression, valueID);
    }
    return count;
}

void PortsModel::setModelAndLockPorts(QSharedPointer<Model> model)
{
    beginResetModel();
    // Old locks point at rows of the previous model, so they go before the new ports are locked.
    lockedIndexes_.clear();
    model_ = model;
    endResetModel();

    if (ports())
    {
        // Locking waits until the reset has ended, because a reset invalidates persistent indexes
        // and would drop locks made earlier. Phantom ports are left open to editing.
        for (const QSharedPointer<Port>& port : *ports())
        {
            if (port && port->getDirection() != DirectionTypes::PHANTOM)
            {
                lockPort(port);
            }
        }
    }
    emit contentChanged();
}

void PortsModel::lockPort(QSharedPointer<Port> port)
{
    const QModelIndex rowIndex = indexOfPort(port);
    if (!rowIndex.isValid())
    {
        return;
    }
    for (int column : {NAME, DIRECTION, TYPE_NAME})
    {
        // A persistent index moves with its row: a port locked on row 2 is still locked on row 3
        // after a row is inserted above it. This relies on every change of the list being wrapped
        // in the begin and end calls.
        const QPersistentModelIndex cell(index(rowIndex.row(), column));
        // Locking a port a second time adds nothing.
        if (!lockedIndexes_.contains(cell))
        {
            lockedIndexes_.append(cell);
        }
    }
}

bool PortsModel::isLocked(const QModelIndex& index) const
{
    return index.isValid() && lockedIndexes_.contains(QPersistentModelIndex(index));
}

// Looks for the same port object, not for an equal name, so ports that share a name are told
// apart.
QModelIndex PortsModel::indexOfPort(QSharedPointer<Port> port) const
{
    const int row = (port && ports()) ? ports()->indexOf(port) : -1;
    return row < 0 ? QModelIndex() : index(row, ROW_NUMBER);
}

// Inserts the new port before the given row, or at the end when the index is invalid or out of
// range. The port starts unnamed, as an input, and unlocked.
void PortsModel::onAddItem(const QModelIndex& index)
{
    if (!ports())
    {
        return;
    }
    int row = ports()->size();
    if (index.isValid() && index.row() >= 0 && index.row() < row)
    {
        row = index.row();
    }

    // The view has to hear of the row before the list changes, and the end call has to follow the
    // change at once; otherwise views, proxy and locks disagree with the list.
    beginInsertRows(QModelIndex(), row, row);
    ports()->insert(row, QSharedPointer<Port>(new Port(QString(), DirectionTypes::IN)));
    endInsertRows();
    emit contentChanged();
}

void PortsModel::onRemoveItem(const QModelIndex& index)
{
    // A locked port cannot be removed, since its name is fixed.
    if (!index.isValid() || !portOnRow(index.row()) || isRowLocked(index.row()))
    {
        return;
    }

    beginRemoveRows(QModelIndex(), index.row(), index.row());
    // References are released while the port is still listed. After the removal the same row
    // number would mean the next port, or none.
    releaseReferencesInRow(index.row());
    ports()->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

void PortsModel::onAddRow()
{
    onAddItem(QModelIndex());
}

void PortsModel::onRemoveRow(int row)
{
    if (!portOnRow(row) || isRowLocked(row))
    {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    ports()->removeAt(row);
    endRemoveRows();
    emit contentChanged();
}

// Appends a finished port and fixes its name, direction and type, unlike onAddItem(), whose port
// can be edited freely. A null port is ignored.
void PortsModel::addPort(QSharedPointer<Port> port)
{
    if (!port || !ports())
    {
        return;
    }
    const int row = ports()->size();
    beginInsertRows(QModelIndex(), row, row);
    ports()->append(port);
    endInsertRows();
    // The lock needs the index of the new row, so it follows the end of the insertion.
    lockPort(port);
    emit contentChanged();
}

// The list belongs to the component's model and is edited in place. It is null when no model is
// set, and callers check for that.
QSharedPointer<QList<QSharedPointer<Port>>> PortsModel::ports() const
{
    return model_ ? model_->getPorts() : QSharedPointer<QList<QSharedPointer<Port>>>();
}

QSharedPointer<Port> PortsModel::portOnRow(int row) const
{
    const auto list = ports();
    if (!list || row < 0 || row >= list->size())
    {
        return QSharedPointer<Port>();
    }
    return list->at(row);
}

QVariant PortsModel::valueForIndex(const QModelIndex& index) const
{
    const QSharedPointer<Port> port = portOnRow(index.row());
    if (!port)
    {
        return QVariant();
    }

    switch (index.column())
    {
    // Numbered from 1 by position, so the number belongs to the row and not to the port.
    case ROW_NUMBER: return index.row() + 1;
    case NAME: return port->name();
    case DIRECTION: return DirectionTypes::direction2Str(port->getDirection());
    case LEFT_BOUND:
    case RIGHT_BOUND:
    {
        // A bound that an import could not read is stored as "n/a": the cell offers it empty.
        const bool left = index.column() == LEFT_BOUND;
        const QString bound = left ? leftBoundOf(port) : rightBoundOf(port);
        if (bound == NOT_AVAILABLE)
        {
            if (left)
            {
                port->setLeftBound(QString());
            }
            else
            {
                port->setRightBound(QString());
            }
            return QString();
        }
        return bound;
    }
    case WIDTH: return portWidth(port);
    case TYPE_NAME: return port->getTypeName();
    case TYPE_DEFINITION: return port->getTypeDefinition(port->getTypeName());
    case DEFAULT_VALUE: return port->getDefaultValue();
    case ARRAY_LEFT: return port->getArrayLeft();
    case ARRAY_RIGHT: return port->getArrayRight();
    case TAGS: return port->getPortTags();
    case ADHOC_VISIBILITY: return port->isAdHocVisible();
    case DESCRIPTION: return port->description();
    default: return QVariant();
    }
}

// Tests for cells that do not apply come first, so a width fixed by its bounds is shown as not
// applicable and not as mandatory. A default value applies only to ports with direction in or
// inout.
QVariant PortsModel::backgroundFor(const QModelIndex& index, QSharedPointer<Port> port) const
{
    const int column = index.column();
    if (column == ROW_NUMBER ||
        (column == DEFAULT_VALUE && port->getDirection() != DirectionTypes::IN &&
            port->getDirection() != DirectionTypes::INOUT) ||
        (column == WIDTH && hasNumericBound(port)) || (column == TYPE_DEFINITION && !port->hasType()))
    {
        return UiColors::NOT_APPLICABLE_FIELD;
    }
    if (column == NAME || column == DIRECTION || column == WIDTH)
    {
        return UiColors::MANDATORY_FIELD;
    }
    return UiColors::REGULAR_FIELD;
}

// The order of the bounds does not matter: 7 and 0 give 8, and so do 0 and 7. A scalar has two
// empty bounds, which both count as 0 and give 1.
int PortsModel::portWidth(QSharedPointer<Port> port) const
{
    const int left = evaluatedInteger(leftBoundOf(port));
    const int right = evaluatedInteger(rightBoundOf(port));
    return qAbs(left - right) + 1;
}

// An empty expression, a missing parser or a result that is not a whole decimal number counts as
// 0. A left bound that cannot be evaluated, with 0 on the right, therefore shows width 1.
int PortsModel::evaluatedInteger(const QString& expression) const
{
    if (expression.isEmpty() || !expressionParser_)
    {
        return 0;
    }
    bool number = false;
    const int value = expressionParser_->parseExpression(expression).toInt(&number, 10);
    return number ? value : 0;
}

// Looks at the text of the bounds, not at their value, and one literal is enough: "WIDTH-1" and
// "0" count as numeric because of the "0", while "A" and "B" do not.
bool PortsModel::hasNumericBound(QSharedPointer<Port> port) const
{
    const QString left = leftBoundOf(port);
    const QString right = rightBoundOf(port);
    return (!left.isEmpty() || !right.isEmpty()) && (isDecimalInteger(left) || isDecimalInteger(right));
}

// lockPort() locks the name cell together with the others, so the name alone answers for the row.
bool PortsModel::isRowLocked(int row) const
{
    return isLocked(index(row, NAME));
}

// Only the two std_logic types are switched; any other type stays whatever the width is. A
// std_logic_vector with bounds 0 and 0 has width 1 and becomes std_logic.
bool PortsModel::updateTypeByWidth(QSharedPointer<Port> port)
{
    const int size = portWidth(port);
    const QString typeName = port->getTypeName();
    QString newType;
    if (size > 1 && typeName == STD_LOGIC)
    {
        newType = STD_LOGIC_VECTOR;
    }
    else if (size <= 1 && typeName == STD_LOGIC_VECTOR)
    {
        newType = STD_LOGIC;
    }
    if (newType.isEmpty())
    {
        return false;
    }
    port->setTypeName(newType);
    // The definition is stored under the new type name, so it changes together with the name.
    port->setTypeDefinition(newType, getVhdlTypeLibrary(newType));
    return true;
}

void PortsModel::reportTypeChanged(int row)
{
    // One signal covers both cells because the two type columns are neighbours in the enum; a
    // column placed between them would be reported as well.
    emit dataChanged(index(row, TYPE_NAME), index(row, TYPE_DEFINITION));
}

// Stores an expression in one of the five expression columns; any other column returns false and
// changes nothing. The old text is read first because the setter overwrites it.
bool PortsModel::writeExpression(QSharedPointer<Port> port, int column, const QVariant& value)
{
    QString oldValue;
    switch (column)
    {
    case LEFT_BOUND: oldValue = leftBoundOf(port); break;
    case RIGHT_BOUND: oldValue = rightBoundOf(port); break;
    case DEFAULT_VALUE: oldValue = port->getDefaultValue(); break;
    case ARRAY_LEFT: oldValue = port->getArrayLeft(); break;
    case ARRAY_RIGHT: oldValue = port->getArrayRight(); break;
    default: return false;
    }
    // An invalid value means that the cell is cleared: the references in the old text are
    // released, and the conversion below yields an empty string to store. A valid value, even an
    // empty text, releases nothing here.
    if (!value.isValid())
    {
        releaseReferencesInExpression(oldValue);
    }

    const QString text = value.toString();
    switch (column)
    {
    case LEFT_BOUND: port->setLeftBound(text); break;
    case RIGHT_BOUND: port->setRightBound(text); break;
    case DEFAULT_VALUE: port->setDefaultValue(text); break;
    case ARRAY_LEFT:
        port->setArrayLeft(text);
        // An array needs both limits, so filling one side completes an empty other side with 0: a
        // left limit of "3" alone gives 3 and 0. Clearing a cell or writing an empty text leaves
        // the other side as it is.
        if (value.isValid() && port->getArrayRight().isEmpty() && !text.isEmpty())
        {
            port->setArrayRight(QStringLiteral("0"));
        }
        break;
    case ARRAY_RIGHT:
        port->setArrayRight(text);
        if (value.isValid() && port->getArrayLeft().isEmpty() && !text.isEmpty())
        {
            port->setArrayLeft(QStringLiteral("0"));
        }
        break;
    default: break;
    }
    return true;
}
