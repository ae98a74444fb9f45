/*
 * Presents the fields of a register as an editable table that works on the register's own field
 * list. Reading goes from data through displayValue or cellValue to the field; writing goes from
 * setData through writeCell, and signals follow only if a cell was written. Rows can be added,
 * removed, copied and pasted, with fieldAdded or fieldRemoved telling listeners the row.
 * References to parameters are released when a field leaves or an expression is cleared, and
 * reported when a field is pasted, which keeps the usage counts in step.
 */
#include "RegisterTableModel.h"

#include "ElementClipboard.h"
#include "FieldExpressionsGatherer.h"
#include "MemoryTableRules.h"

#include <common/UiColors.h>
#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/General.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/Register.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
// Shared by onCopyRows and mimeTypes, so that the type put on the clipboard is also one the model
// lists.
const QString FIELD_MIME_TYPE = QStringLiteral("text/xml/ipxact:field");

bool isExpressionColumn(int column)
{
    // Relies on the column order, and must name the same columns as
    // RegisterDelegate::columnAcceptsExpression.
    return (column >= RegisterTableModel::OFFSET && column <= RegisterTableModel::RESET_MASK) ||
        column == RegisterTableModel::IS_PRESENT;
}

bool changesGraphics(int column)
{
    // Name, position, width and presence are what the drawing of a field depends on; other edits
    // leave it untouched.
    return column == RegisterTableModel::NAME || column == RegisterTableModel::OFFSET ||
        column == RegisterTableModel::WIDTH || column == RegisterTableModel::IS_PRESENT;
}
}

RegisterTableModel::RegisterTableModel(QSharedPointer<Register> targetRegister,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<FieldValidator> validator,
    QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    register_(targetRegister),
    fields_(targetRegister->getFields()),
    expressionFormatter_(expressionFormatter),
    validator_(validator)
{
    setExpressionParser(expressionParser);
    // Registered by name so that Qt can find the types at run time, as queued signals carrying
    // them require.
    qRegisterMetaType<QSharedPointer<Field>>("QSharedPointer<Field>");
    qRegisterMetaType<QList<QSharedPointer<Field>>>("QList<QSharedPointer<Field> >");
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : fields_->size();
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags RegisterTableModel::flags(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return Qt::NoItemFlags;
    }
    // The constraint cell is disabled unless the testable flag reads as true, in line with
    // writeTestable, which drops the constraint when the flag becomes false.
    if (index.column() == TEST_CONSTRAINT && !fields_->at(index.row())->getTestable().toBool())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (orientation == Qt::Vertical)
    {
        // The row header shows the field's name, which is why setData announces a header change
        // after a rename.
        return section >= 0 && section < fields_->size() ? QVariant(fields_->at(section)->name()) : QVariant();
    }

    switch (section)
    {
    case NAME: return tr("Field\nname");
    case OFFSET: return tr("Offset \n[bits]") + getExpressionSymbol();
    case WIDTH: return tr("Width \n[bits]") + getExpressionSymbol();
    case RESET_VALUE: return tr("Reset value") + getExpressionSymbol();
    case RESET_MASK: return tr("Reset mask") + getExpressionSymbol();
    case VOLATILE: return tr("Volatile");
    case ACCESS: return tr("Access");
    case MODIFIED_WRITE: return tr("Modified\nwrite value");
    case READ_ACTION: return tr("Read\naction");
    case TESTABLE: return tr("Testable");
    case TEST_CONSTRAINT: return tr("Test\nconstraint");
    case IS_PRESENT: return tr("Is present") + getExpressionSymbol();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }

    const QSharedPointer<Field> field = fields_->at(index.row());
    const int column = index.column();
    switch (role)
    {
    case Qt::DisplayRole: return displayValue(field, column);
    // The description is edited in full, as its cell displays only the first line; expressions are
    // edited in their stored form with parameter ids.
    case Qt::EditRole: return column == DESCRIPTION ? QVariant(field->description()) : expressionOrValueForIndex(index);
    case Qt::ToolTipRole:
        // An expression's tooltip goes through formatValue; other cells show their full stored
        // text, so a long description can be read here.
        return isExpressionColumn(column) ? formatValue(cellValue(field, column)) : cellValue(field, column);
    // Depends on the column order as well: the columns up to WIDTH count as mandatory.
    case Qt::BackgroundRole: return column <= WIDTH ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    case Qt::ForegroundRole: return foregroundColour(index);
    default: return QVariant();
    }
}

bool RegisterTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // writeCell stands last because it changes the field; it must not run before the role and the
    // index have been accepted.
    if (role != Qt::EditRole || !isValidRow(index) || !writeCell(index, value))
    {
        return false;
    }

    if (index.column() == NAME)
    {
        emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    }
    if (changesGraphics(index.column()))
    {
        emit graphicsChanged();
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

bool RegisterTableModel::writeCell(const QModelIndex& index, const QVariant& value)
{
    const QSharedPointer<Field> field = fields_->at(index.row());
    const int column = index.column();
    const QString text = value.toString();
    // The table's clear action writes an invalid value: the old expression leaves the component.
    if (!value.isValid() && isExpressionColumn(column))
    {
        // Has to come before the switch below, since the ids to release are read from the old
        // expression. A valid new value releases nothing here.
        releaseReferencesInExpression(cellValue(field, column));
    }

    switch (column)
    {
    case NAME: field->setName(text); return true;
    case OFFSET: field->setBitOffset(text); return true;
    case WIDTH: field->setBitWidth(text); return true;
    case RESET_VALUE: field->setResetValue(text); return true;
    case RESET_MASK: field->setResetMask(text); return true;
    case VOLATILE:
        // Three states: the exact words true and false set the flag, and other text, including an
        // empty one, removes it.
        if (text == QLatin1String("true") || text == QLatin1String("false"))
        {
            field->setVolatile(text == QLatin1String("true"));
        }
        else
        {
            field->clearVolatile();
        }
        return true;
    case ACCESS: field->setAccess(AccessTypes::str2Access(text, AccessTypes::ACCESS_COUNT)); return true;
    case MODIFIED_WRITE: field->setModifiedWrite(General::str2ModifiedWrite(text)); return true;
    case READ_ACTION: field->setReadAction(General::str2ReadAction(text)); return true;
    // Takes the index rather than the field, because a change here can also alter the neighbouring
    // constraint cell.
    case TESTABLE: writeTestable(index, text); return true;
    case TEST_CONSTRAINT: field->setTestConstraint(General::str2TestConstraint(text)); return true;
    case IS_PRESENT: field->setIsPresent(text); return true;
    case DESCRIPTION: field->setDescription(text); return true;
    // An unknown column reports failure, so setData emits nothing.
    default: return false;
    }
}

void RegisterTableModel::writeTestable(const QModelIndex& index, const QString& text)
{
    const QSharedPointer<Field> field = fields_->at(index.row());
    if (text == QLatin1String("true"))
    {
        field->setTestable(true);
    }
    else if (text == QLatin1String("false"))
    {
        // A field that cannot be tested has no test constraint.
        field->setTestable(false);
        // TESTCONSTRAINT_COUNT, the count that closes the enumeration, stands for no constraint.
        field->setTestConstraint(General::TESTCONSTRAINT_COUNT);
        const QModelIndex constraint = index.sibling(index.row(), TEST_CONSTRAINT);
        // setData announces only the edited cell, so the constraint cell needs a signal of its own
        // to be redrawn.
        emit dataChanged(constraint, constraint);
    }
    else
    {
        field->clearTestable();
    }
}

QStringList RegisterTableModel::mimeTypes() const
{
    return ReferencingTableModel::mimeTypes() << FIELD_MIME_TYPE;
}

bool RegisterTableModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return isExpressionColumn(index.column());
}

QVariant RegisterTableModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    // Expressions come back with their parameter ids, unlike in displayValue, which puts names in
    // their place.
    const QSharedPointer<Field> field = fields_->at(index.row());
    return isExpressionColumn(index.column()) ? QVariant(cellValue(field, index.column()))
                                              : displayValue(field, index.column());
}

bool RegisterTableModel::validateIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return false;
    }

    const QSharedPointer<Field> field = fields_->at(index.row());
    switch (index.column())
    {
    case NAME: return validator_->hasValidName(field);
    case OFFSET: return validator_->hasValidBitOffset(field);
    case WIDTH: return validator_->hasValidBitWidth(field);
    case RESET_VALUE: return validator_->hasValidResetValue(field);
    case RESET_MASK: return validator_->hasValidResetMask(field);
    case ACCESS: return validator_->hasValidAccess(field);
    case IS_PRESENT: return validator_->hasValidIsPresent(field);
    // Columns without a rule in the validator count as valid and so are not shown in the error
    // colour.
    default: return true;
    }
}

int RegisterTableModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    // value() gives a null pointer for a row outside the list, so the check below covers both
    // negative and too large rows.
    const QSharedPointer<Field> field = fields_->value(row);
    if (!field)
    {
        return 0;
    }

    int references = 0;
    // The gatherer is the one used when pasting, so both cover the same expressions. An id found
    // twice in the offset and once in the width gives 3.
    for (const QString& expression : FieldExpressionsGatherer().getExpressions(field))
    {
        references += ExpressionFormatter::countIdOccurrences(expression, valueID);
    }
    return references;
}

void RegisterTableModel::onAddItem(const QModelIndex& index)
{
    // The new field goes in front of the given row, or at the end without a valid index: with
    // three fields, row 1 stays 1 and no index gives 3.
    const int row = index.isValid() ? qMin(index.row(), fields_->size()) : fields_->size();

    beginInsertRows(QModelIndex(), row, row);
    fields_->insert(row, QSharedPointer<Field>(new Field(QString())));
    endInsertRows();

    emit fieldAdded(row);
    emit contentChanged();
}

void RegisterTableModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }

    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // Must run while the field is still in the list; after removeAt the same row number belongs to
    // the next field or to none.
    releaseReferencesInRow(row);
    fields_->removeAt(row);
    endRemoveRows();

    // Sent after endRemoveRows, so listeners find the list already shortened; the row is the one
    // the field had before.
    emit fieldRemoved(row);
    emit contentChanged();
}

void RegisterTableModel::onCopyRows(const QModelIndexList& indexList)
{
    ElementClipboard<Field>::copyRows(indexList, *fields_, FIELD_MIME_TYPE);
}

void RegisterTableModel::onPasteRows()
{
    const auto pasted = ElementClipboard<Field>::copiedElementsOf<Field>();
    // Nothing to paste must end here, since the row range announced below would otherwise finish
    // before it starts.
    if (pasted.isEmpty())
    {
        return;
    }

    const int first = fields_->size();
    // The whole range is announced at once, so the number of fields appended in the loop must
    // match it: three fields and two pasted ones give rows 3 to 4.
    beginInsertRows(QModelIndex(), first, first + pasted.size() - 1);
    for (const QSharedPointer<Field>& original : pasted)
    {
        // References are counted from the copy that joined the register, not from the clipboard's
        // original.
        const QSharedPointer<Field> copy = MemoryTableRules::appendCopy(*fields_, original);
        MemoryTableRules::reportReferences(this, getParameterFinder(),
            FieldExpressionsGatherer().getExpressions(copy), MemoryTableRules::Direction::ENTERING);
        // The list grows by one in each round, so its last index is the row of the field just
        // added. Unlike in onAddItem, this signal goes out before endInsertRows.
        emit fieldAdded(fields_->size() - 1);
    }
    endInsertRows();

    emit contentChanged();
}

bool RegisterTableModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < fields_->size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

QString RegisterTableModel::cellValue(QSharedPointer<Field> field, int column) const
{
    // The stored text of a cell, with ids still in expressions. Tooltips, display and the release
    // of references all build on it.
    switch (column)
    {
    case NAME: return field->name();
    case OFFSET: return field->getBitOffset();
    case WIDTH: return field->getBitWidth();
    case RESET_VALUE: return field->getResetValue();
    case RESET_MASK: return field->getResetMask();
    case VOLATILE: return field->getVolatile().toString();
    case ACCESS: return AccessTypes::access2Str(field->getAccess());
    case MODIFIED_WRITE: return General::modifiedWrite2Str(field->getModifiedWrite());
    case READ_ACTION: return General::readAction2Str(field->getReadAction());
    case TESTABLE: return field->getTestable().toString();
    case TEST_CONSTRAINT: return General::testConstraint2Str(field->getTestConstraint());
    case IS_PRESENT: return field->getIsPresent();
    case DESCRIPTION: return field->description();
    default: return QString();
    }
}

QVariant RegisterTableModel::displayValue(QSharedPointer<Field> field, int column) const
{
    const QString value = cellValue(field, column);
    if (isExpressionColumn(column))
    {
        // Only what is shown uses parameter names; the ids remain in the field, and the edit role
        // still returns them.
        return expressionFormatter_->replaceIdsWithNames(value);
    }
    return column == DESCRIPTION ? MemoryTableRules::firstLine(value) : value;
}

QVariant RegisterTableModel::foregroundColour(const QModelIndex& index) const
{
    // Errors are tested first, so an invalid cell keeps the error colour even in a field that is
    // greyed out.
    if (!validateIndex(index))
    {
        return UiColors::ERROR_TEXT;
    }
    const QString isPresent = fields_->at(index.row())->getIsPresent();
    // The presence cell is left out of the greying, so the expression that switches the field off
    // keeps the regular colour.
    if (index.column() != IS_PRESENT && MemoryTableRules::isGreyedOut(isPresent, parseExpression(isPresent)))
    {
        return UiColors::DISABLED_TEXT;
    }
    return UiColors::REGULAR_TEXT;
}
