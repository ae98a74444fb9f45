/*
 * Shows the registers of an address block as an editable table, one row per entry of the register
 * data. Entries that are not registers keep their row, but registerOnRow gives null for them, so
 * their cells stay blank and refuse edits. Expressions are stored with parameter IDs, shown with
 * names and checked by the validator. Adding, removing and pasting change the list between the
 * model's begin and end calls. Removing and pasting also report the parameter references that
 * leave or enter, and itemAdded and itemRemoved tell listeners which position changed.
 */
#include "AddressBlockModel.h"

#include "ElementClipboard.h"
#include "MemoryTableRules.h"
#include "RegisterExpressionsGatherer.h"

#include <common/UiColors.h>
#include <docmodel/common/AccessTypes.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterValidator.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
// Names the clipboard format in both onCopyRows and mimeTypes, which have to agree on it.
const QString REGISTER_MIME_TYPE = QStringLiteral("text/xml/ipxact:register");

// Decides for the whole model which cells hold expressions: their display, tooltip, clearing and
// header depend on it. The delegate and the proxy set up in AddressBlockEditor list the same
// columns.
bool isExpressionColumn(int column)
{
    return column == AddressBlockModel::OFFSET || column == AddressBlockModel::SIZE ||
        column == AddressBlockModel::DIMENSION || column == AddressBlockModel::IS_PRESENT;
}

bool changesGraphics(int column)
{
    return column == AddressBlockModel::NAME || isExpressionColumn(column);
}
}

// The block must not be null, as its register data is fetched in the initializer list. That list
// is kept, and the rest of the model works on it.
AddressBlockModel::AddressBlockModel(QSharedPointer<AddressBlock> addressBlock,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<RegisterValidator> validator,
    QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    addressBlock_(addressBlock),
    registerData_(addressBlock->getRegisterData()),
    expressionFormatter_(expressionFormatter),
    validator_(validator)
{
    setExpressionParser(expressionParser);
    // The registered strings are the names under which Qt can look the types up at run time.
    qRegisterMetaType<QSharedPointer<RegisterBase>>("QSharedPointer<RegisterBase>");
    qRegisterMetaType<QList<QSharedPointer<RegisterBase>>>("QList<QSharedPointer<RegisterBase> >");
}

int AddressBlockModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : registerData_->size();
}

int AddressBlockModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags AddressBlockModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant AddressBlockModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (orientation == Qt::Vertical)
    {
        // The row header shows the entry's name, also for entries that are not registers, because
        // it is read through the base type.
        return section >= 0 && section < registerData_->size() ? QVariant(registerData_->at(section)->name())
                                                                : QVariant();
    }

    switch (section)
    {
    case NAME: return tr("Register\nname");
    case OFFSET: return tr("Offset\n[AUB]") + getExpressionSymbol();
    case SIZE: return tr("Size\n[bits]") + getExpressionSymbol();
    case DIMENSION: return tr("Dimension") + getExpressionSymbol();
    case VOLATILE: return tr("Volatile");
    case ACCESS: return tr("Access");
    case IS_PRESENT: return tr("Is present") + getExpressionSymbol();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant AddressBlockModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }

    const QSharedPointer<Register> targetRegister = registerOnRow(index.row());
    const int column = index.column();
    switch (role)
    {
    case Qt::DisplayRole: return displayValue(targetRegister, column);
    case Qt::EditRole:
        // The table shows only the first line of a description, so the editor has to be given the
        // whole text. Taking the displayed text here would lose the other lines on saving.
        return column == DESCRIPTION && targetRegister ? QVariant(targetRegister->description())
                                                       : expressionOrValueForIndex(index);
    case Qt::ToolTipRole:
        if (!targetRegister)
        {
            return QVariant();
        }
        // Expressions go through formatValue, while other cells show their raw text. A description
        // of several lines can therefore be read in full in the tooltip.
        return isExpressionColumn(column) ? formatValue(cellValue(targetRegister, column))
                                          : cellValue(targetRegister, column);
    // The comparison relies on the order of the column enum: columns up to and including SIZE
    // count as mandatory. A column inserted before SIZE would take that colour too.
    case Qt::BackgroundRole: return column <= SIZE ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    case Qt::ForegroundRole: return foregroundColour(index);
    default: return QVariant();
    }
}

bool AddressBlockModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isValidRow(index))
    {
        return false;
    }
    const QSharedPointer<Register> targetRegister = registerOnRow(index.row());
    // Nothing is signalled if the row holds no register or the column is unknown, so listeners
    // hear only of writes that were carried out.
    if (!targetRegister || !writeCell(targetRegister, index.column(), value))
    {
        return false;
    }

    if (index.column() == NAME)
    {
        // The name also appears in the row header, which dataChanged does not cover.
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

// Writes one cell and returns false for a column it does not know. Expressions are stored as
// given, without validation; an invalid one shows up through validateIndex instead.
bool AddressBlockModel::writeCell(QSharedPointer<Register> targetRegister, int column, const QVariant& value)
{
    const QString text = value.toString();
    // The table's clear action writes an invalid value: the old expression leaves the component.
    if (!value.isValid() && isExpressionColumn(column))
    {
        // This must happen before the switch, which overwrites the old expression and with it the
        // IDs to be released.
        releaseReferencesInExpression(cellValue(targetRegister, column));
    }

    switch (column)
    {
    case NAME: targetRegister->setName(text); return true;
    case OFFSET: targetRegister->setAddressOffset(text); return true;
    case SIZE: targetRegister->setSize(text); return true;
    case DIMENSION: targetRegister->setDimension(text); return true;
    case VOLATILE:
        // Volatile has three states: true, false and not given. Any text other than the two words,
        // including an empty one, clears the setting.
        if (text == QLatin1String("true") || text == QLatin1String("false"))
        {
            targetRegister->setVolatile(text == QLatin1String("true"));
        }
        else
        {
            targetRegister->clearVolatile();
        }
        return true;
    case ACCESS: targetRegister->setAccess(AccessTypes::str2Access(text, AccessTypes::ACCESS_COUNT)); return true;
    case IS_PRESENT: targetRegister->setIsPresent(text); return true;
    case DESCRIPTION: targetRegister->setDescription(text); return true;
    default: return false;
    }
}

QStringList AddressBlockModel::mimeTypes() const
{
    return ReferencingTableModel::mimeTypes() << REGISTER_MIME_TYPE;
}

bool AddressBlockModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return isExpressionColumn(index.column());
}

// Expression cells return the stored text with its parameter IDs, unlike the display, where names
// replace them. An editor filled from here works on what is actually stored.
QVariant AddressBlockModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    const QSharedPointer<Register> targetRegister = isValidRow(index) ? registerOnRow(index.row()) : nullptr;
    if (!targetRegister)
    {
        return QVariant();
    }
    return isExpressionColumn(index.column()) ? QVariant(cellValue(targetRegister, index.column()))
                                              : displayValue(targetRegister, index.column());
}

// Returns false for a row without a register as well as for an invalid value. foregroundColour
// depends on the first case, because it dereferences the register once this check has passed.
bool AddressBlockModel::validateIndex(const QModelIndex& index) const
{
    const QSharedPointer<Register> targetRegister = isValidRow(index) ? registerOnRow(index.row()) : nullptr;
    if (!targetRegister)
    {
        return false;
    }

    switch (index.column())
    {
    case NAME: return hasUniqueName(targetRegister) && validator_->hasValidName(targetRegister);
    case OFFSET: return validator_->hasValidAddressOffset(targetRegister);
    case SIZE: return validator_->hasValidSize(targetRegister);
    case DIMENSION: return validator_->hasValidDimension(targetRegister);
    case IS_PRESENT: return validator_->hasValidIsPresent(targetRegister);
    default: return true;
    }
}

// Adds up the occurrences of the ID over the register's four expressions. If the offset uses it
// twice and the size once, the row counts 3. References inside the register's fields are not part
// of this number.
int AddressBlockModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    const QSharedPointer<Register> targetRegister = registerOnRow(row);
    if (!targetRegister)
    {
        return 0;
    }

    int references = 0;
    for (const QString& expression : {targetRegister->getAddressOffset(), targetRegister->getSize(),
             targetRegister->getDimension(), targetRegister->getIsPresent()})
    {
        references += ExpressionFormatter::countIdOccurrences(expression, valueID);
    }
    return references;
}

// Nothing is inserted if the block's usage is memory or reserved, or if no further offset fits;
// both cases are reported as an error message.
void AddressBlockModel::onAddItem(const QModelIndex& index)
{
    const General::Usage usage = addressBlock_->getUsage();
    if (usage == General::MEMORY || usage == General::RESERVED)
    {
        emit errorMessage(tr("Registers can only be added to address blocks with usage register."));
        return;
    }

    // The offset is worked out before the insertion, so the new register does not take part in the
    // search for the highest one.
    const std::optional<QString> offset = nextOffset();
    if (!offset)
    {
        emit errorMessage(tr("No address offset is left above the highest register for a new one."));
        return;
    }

    // A valid index inserts in front of its row, limited to the end of the list, and an invalid
    // one appends.
    const int row = index.isValid() ? qMin(index.row(), registerData_->size()) : registerData_->size();

    QSharedPointer<Register> newRegister(new Register());
    newRegister->setSize(QStringLiteral("32"));
    newRegister->setDimension(QStringLiteral("0"));
    newRegister->setAddressOffset(*offset);

    beginInsertRows(QModelIndex(), row, row);
    registerData_->insert(row, newRegister);
    endInsertRows();

    emit itemAdded(row);
    emit contentChanged();
}

// Finds the register with the highest offset and returns the address just after it as text. With
// 8-bit units, a 32-bit register at offset 16 with dimension 4 takes 32 / 8 * 4 = 16 units, so the
// next offset is 32. A block without registers yields offset 0. The result is empty if
// addressAfter finds no further address.
std::optional<QString> AddressBlockModel::nextOffset() const
{
    const QList<QSharedPointer<Register>> registers = MemoryTableRules::entriesOfKind<Register>(*registerData_);

    quint64 highestOffset = 0;
    int size = 0;
    int dimension = 0;
    for (int i = 0; i < registers.size(); ++i)
    {
        const QSharedPointer<Register> targetRegister = registers.at(i);
        const quint64 offset = MemoryTableRules::toUnsigned(parseExpression(targetRegister->getAddressOffset()));
        // The comparison is strict, so among registers sharing the highest offset the first one
        // counts. If no offset is above 0, the second condition takes the size and dimension from
        // the last register, as otherwise they would stay 0.
        if (offset > highestOffset || (i == registers.size() - 1 && highestOffset == 0))
        {
            highestOffset = offset;
            size = parseExpression(targetRegister->getSize()).toInt();
            dimension = parseExpression(targetRegister->getDimension()).toInt();
        }
    }

    // A register that is no array, dimension 0 or none given, still takes one element's room.
    const qint64 step = addressUnitBits_ == 0 ? 0 : qint64(double(size) / addressUnitBits_ * qMax(dimension, 1));
    // A negative size makes the step negative. The subtraction is unsigned and therefore stops at
    // 0: with a step of -4, offset 16 gives 12 and offset 2 gives 0.
    if (step < 0)
    {
        const quint64 back = quint64(-step);
        return MemoryTableRules::hexAddress(highestOffset > back ? highestOffset - back : 0, false);
    }
    const std::optional<quint64> next = MemoryTableRules::addressAfter(highestOffset, quint64(step));
    if (!next)
    {
        return std::nullopt;
    }
    return MemoryTableRules::hexAddress(*next, false);
}

void AddressBlockModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }

    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // The references are reported while the register is still in the list, since its expressions
    // are needed to find them. An entry that is not a register is removed without such a report.
    if (const QSharedPointer<Register> targetRegister = registerOnRow(row))
    {
        MemoryTableRules::reportReferences(this, getParameterFinder(),
            RegisterExpressionsGatherer().getExpressions(targetRegister), MemoryTableRules::Direction::LEAVING);
    }
    registerData_->removeAt(row);
    endRemoveRows();

    emit itemRemoved(row);
    emit contentChanged();
}

// Affects only the offsets proposed from now on; existing registers keep theirs. With 0 units the
// step becomes 0, and a new register is offered the highest existing offset.
void AddressBlockModel::addressUnitBitsChanged(int newAddressUnitbits)
{
    addressUnitBits_ = newAddressUnitbits;
}

void AddressBlockModel::onCopyRows(const QModelIndexList& indexList)
{
    ElementClipboard<RegisterBase>::copyRows(indexList, *registerData_, REGISTER_MIME_TYPE);
}

void AddressBlockModel::onPasteRows()
{
    const auto pasted = ElementClipboard<RegisterBase>::copiedElementsOf<Register>();
    // An empty paste has to end here, because beginInsertRows needs a last row that is not before
    // the first.
    if (pasted.isEmpty())
    {
        return;
    }

    const int first = registerData_->size();
    // The pasted registers go to the end: with 5 entries and 2 copies, rows 5 to 6 are announced.
    // The loop must append exactly that many.
    beginInsertRows(QModelIndex(), first, first + pasted.size() - 1);
    for (const QSharedPointer<Register>& original : pasted)
    {
        const QSharedPointer<Register> copy = MemoryTableRules::appendCopy(*registerData_, original);
        MemoryTableRules::reportReferences(this, getParameterFinder(),
            RegisterExpressionsGatherer().getExpressions(copy), MemoryTableRules::Direction::ENTERING);
        // The copy has just been appended, so its position is the last index of the list.
        emit itemAdded(registerData_->size() - 1);
    }
    endInsertRows();

    emit contentChanged();
}

// Checks the column as well as the row, so that callers can go on with both.
bool AddressBlockModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < registerData_->size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

QSharedPointer<Register> AddressBlockModel::registerOnRow(int row) const
{
    // QList::value gives a null pointer for a row outside the list, and the cast gives null for an
    // entry that is not a register. Callers handle both with one null check.
    return registerData_->value(row).dynamicCast<Register>();
}

// Returns the stored text of a cell, with IDs in expressions and all lines of a description. The
// register must not be null.
QString AddressBlockModel::cellValue(QSharedPointer<Register> targetRegister, int column) const
{
    switch (column)
    {
    case NAME: return targetRegister->name();
    case OFFSET: return targetRegister->getAddressOffset();
    case SIZE: return targetRegister->getSize();
    case DIMENSION: return targetRegister->getDimension();
    case VOLATILE: return targetRegister->getVolatile();
    case ACCESS: return AccessTypes::access2Str(targetRegister->getAccess());
    case IS_PRESENT: return targetRegister->getIsPresent();
    case DESCRIPTION: return targetRegister->description();
    default: return QString();
    }
}

QVariant AddressBlockModel::displayValue(QSharedPointer<Register> targetRegister, int column) const
{
    if (!targetRegister)
    {
        return QVariant();
    }
    const QString value = cellValue(targetRegister, column);
    if (isExpressionColumn(column))
    {
        return expressionFormatter_->replaceIdsWithNames(value);
    }
    return column == DESCRIPTION ? MemoryTableRules::firstLine(value) : value;
}

QVariant AddressBlockModel::foregroundColour(const QModelIndex& index) const
{
    if (!validateIndex(index))
    {
        return UiColors::ERROR_TEXT;
    }
    // validateIndex has already returned false for rows without a register, so the pointer is not
    // null here.
    const QString isPresent = registerOnRow(index.row())->getIsPresent();
    // A register greyed out because of its presence expression keeps the regular colour in the
    // presence column itself, where the reason can be read.
    if (index.column() != IS_PRESENT && MemoryTableRules::isGreyedOut(isPresent, parseExpression(isPresent)))
    {
        return UiColors::DISABLED_TEXT;
    }
    return UiColors::REGULAR_TEXT;
}

bool AddressBlockModel::hasUniqueName(QSharedPointer<Register> targetRegister) const
{
    // The register's own name is in the list too, so a count of 1 means that no other entry shares
    // it.
    return MemoryTableRules::namesOf(*registerData_).count(targetRegister->name()) == 1;
}
