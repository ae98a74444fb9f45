/*
 * Shows and edits memory blocks as table rows, working directly on the map's list. Reads go
 * through cellValue(), which gives the stored text, and displayValue(), which makes it readable;
 * setData() changes the block first and then signals the change. Adding, removing and pasting rows
 * change the list between Qt's begin and end calls. Parameter references are reported when
 * expressions are cleared, removed or pasted, so that usage counts can follow the list. The cells
 * from range to volatile exist just for address blocks and stay empty for other kinds.
 */
#include "MemoryMapModel.h"

#include "AddressBlockExpressionGatherer.h"
#include "ElementClipboard.h"
#include "MemoryTableRules.h"

#include <common/UiColors.h>
#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/General.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/MemoryMapBase.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
const QString BLOCK_MIME_TYPE = QStringLiteral("text/xml/ipxact:addressBlock");

// Cells of these columns show parameter names in place of ids and have their expressions counted
// as references.
bool isExpressionColumn(int column)
{
    return column == MemoryMapModel::BASE_ADDRESS || column == MemoryMapModel::RANGE ||
        column == MemoryMapModel::WIDTH || column == MemoryMapModel::IS_PRESENT;
}

// The cells only an address block has.
bool needsAddressBlock(int column)
{
    // Relies on the order of the Column enum: RANGE, WIDTH, USAGE, ACCESS and VOLATILE must stay
    // next to each other.
    return column >= MemoryMapModel::RANGE && column <= MemoryMapModel::VOLATILE;
}

// An edit of usage, access, volatile or description leaves the drawing as it is, so it does not
// cause graphicsChanged.
bool changesGraphics(int column)
{
    return column == MemoryMapModel::NAME || isExpressionColumn(column);
}
}

MemoryMapModel::MemoryMapModel(QSharedPointer<MemoryMapBase> memoryMapBase,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<AddressBlockValidator> validator,
    const QString& addressUnitBits, QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    memoryMapBase_(memoryMapBase),
    memoryBlocks_(memoryMapBase->getMemoryBlocks()),
    expressionFormatter_(expressionFormatter),
    validator_(validator),
    addressUnitBits_(addressUnitBits)
{
    setExpressionParser(expressionParser);
    // Registration by name lets queued signal connections carry these types.
    qRegisterMetaType<QSharedPointer<MemoryBlockBase>>("QSharedPointer<MemoryBlockBase>");
    qRegisterMetaType<QList<QSharedPointer<MemoryBlockBase>>>("QList<QSharedPointer<MemoryBlockBase> >");
}

int MemoryMapModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : memoryBlocks_->size();
}

int MemoryMapModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags MemoryMapModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant MemoryMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }

    switch (section)
    {
    case NAME: return tr("Address block\nname");
    case BASE_ADDRESS: return tr("Base address\n [AUB]") + getExpressionSymbol();
    case RANGE: return tr("Range\n [AUB]") + getExpressionSymbol();
    case WIDTH: return tr("Width\n [bits]") + getExpressionSymbol();
    case USAGE: return tr("Usage");
    case ACCESS: return tr("Access");
    case VOLATILE: return tr("Volatile");
    case IS_PRESENT: return tr("Is present") + getExpressionSymbol();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant MemoryMapModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }

    const QSharedPointer<MemoryBlockBase> block = memoryBlocks_->at(index.row());
    const int column = index.column();
    switch (role)
    {
    case Qt::DisplayRole: return displayValue(block, column);
    // The description is returned whole for editing, because displayValue() cuts it to its first
    // line and saving that back would lose the rest.
    case Qt::EditRole: return column == DESCRIPTION ? QVariant(block->description()) : expressionOrValueForIndex(index);
    case Qt::ToolTipRole:
        return isExpressionColumn(column) ? formatValue(cellValue(block, column)) : cellValue(block, column);
    // Name, base address, range and width get the mandatory colour because they are the first four
    // columns of the enum.
    case Qt::BackgroundRole: return column <= WIDTH ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    case Qt::ForegroundRole: return foregroundColour(index);
    default: return QVariant();
    }
}

// Returns false and emits nothing when the role is not EditRole, the index is outside the table or
// the block has no such cell. The block is changed before the signals go out, so receivers read
// the new value.
bool MemoryMapModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isValidRow(index))
    {
        return false;
    }

    const QSharedPointer<MemoryBlockBase> block = memoryBlocks_->at(index.row());
    const int column = index.column();
    const QString text = value.toString();
    // The table's clear action writes an invalid value: the old expression leaves the component.
    const bool cleared = !value.isValid();

    if (needsAddressBlock(column))
    {
        if (!writeAddressBlockCell(block.dynamicCast<AddressBlock>(), column, value))
        {
            return false;
        }
    }
    else if (column == NAME)
    {
        block->setName(text);
    }
    else if (column == BASE_ADDRESS)
    {
        // The references have to be released before the new text is stored, since the old
        // expression is read from the block. An invalid value turns into an empty text, so
        // clearing leaves an empty base address.
        if (cleared)
        {
            releaseReferencesInExpression(block->getBaseAddress());
        }
        block->setBaseAddress(text);
    }
    else if (column == IS_PRESENT)
    {
        if (cleared)
        {
            releaseReferencesInExpression(block->getIsPresent());
        }
        block->setIsPresent(text);
    }
    else if (column == DESCRIPTION)
    {
        block->setDescription(text);
    }
    else
    {
        return false;
    }

    if (changesGraphics(column))
    {
        emit graphicsChanged();
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

// The caller passes the result of a cast, so block is null for other kinds of memory block; false
// then makes setData() stop before it signals a change.
bool MemoryMapModel::writeAddressBlockCell(QSharedPointer<AddressBlock> block, int column, const QVariant& value)
{
    if (!block)
    {
        return false;
    }

    const QString text = value.toString();
    const bool cleared = !value.isValid();
    switch (column)
    {
    case RANGE:
        if (cleared)
        {
            releaseReferencesInExpression(block->getRange());
        }
        block->setRange(text);
        return true;
    case WIDTH:
        if (cleared)
        {
            releaseReferencesInExpression(block->getWidth());
        }
        block->setWidth(text);
        return true;
    case USAGE: block->setUsage(General::str2Usage(text, General::USAGE_COUNT)); return true;
    case ACCESS: block->setAccess(AccessTypes::str2Access(text, AccessTypes::ACCESS_COUNT)); return true;
    // Volatile has three states: the exact texts "true" and "false" set it, and any other text, an
    // empty one included, makes it unset.
    case VOLATILE:
        if (text == QLatin1String("true") || text == QLatin1String("false"))
        {
            block->setVolatile(text == QLatin1String("true"));
        }
        else
        {
            block->clearVolatile();
        }
        return true;
    default: return false;
    }
}

QStringList MemoryMapModel::mimeTypes() const
{
    return ReferencingTableModel::mimeTypes() << BLOCK_MIME_TYPE;
}

bool MemoryMapModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return isExpressionColumn(index.column());
}

QVariant MemoryMapModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const QSharedPointer<MemoryBlockBase> block = memoryBlocks_->at(index.row());
    if (!block.dynamicCast<AddressBlock>())
    {
        return QVariant();
    }
    // Expression columns hand out the stored expression with its ids, not the names shown in the
    // table, so that an editor works on what is saved.
    return isExpressionColumn(index.column()) ? QVariant(cellValue(block, index.column()))
                                              : displayValue(block, index.column());
}

// Access, volatile and description have no check here and count as valid for an address block.
bool MemoryMapModel::validateIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return false;
    }
    const QSharedPointer<AddressBlock> block = memoryBlocks_->at(index.row()).dynamicCast<AddressBlock>();
    if (!block)
    {
        return false;
    }

    switch (index.column())
    {
    case NAME: return validator_->hasValidName(block);
    case BASE_ADDRESS: return validator_->hasValidBaseAddress(block);
    case RANGE: return validator_->hasValidRange(block);
    case WIDTH: return validator_->hasValidWidth(block);
    case USAGE: return validator_->hasValidUsage(block);
    case IS_PRESENT: return validator_->hasValidIsPresent(block);
    default: return true;
    }
}

int MemoryMapModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    // value() gives a null pointer for a row outside the list, where at() must not be called, so
    // such a row counts 0 references.
    const QSharedPointer<AddressBlock> block = memoryBlocks_->value(row).dynamicCast<AddressBlock>();
    if (!block)
    {
        return 0;
    }

    int references = 0;
    // Occurrences add up over the four expressions: an id found twice in the range and once in the
    // width gives 3.
    for (const QString& expression :
        {block->getBaseAddress(), block->getRange(), block->getWidth(), block->getIsPresent()})
    {
        references += ExpressionFormatter::countIdOccurrences(expression, valueID);
    }
    return references;
}

// The base address is worked out before anything changes, so when no address is left the table
// stays as it was and an error is reported. A new block goes in at the row of a valid index,
// pushing that row down, or at the end for an invalid one.
void MemoryMapModel::onAddItem(const QModelIndex& index)
{
    const std::optional<quint64> base = nextBaseAddress();
    if (!base)
    {
        emit errorMessage(tr("No address is left above the highest address block for a new one."));
        return;
    }

    const int row = index.isValid() ? qMin(index.row(), memoryBlocks_->size()) : memoryBlocks_->size();

    QSharedPointer<AddressBlock> block(new AddressBlock());
    block->setWidth(QStringLiteral("32"));
    block->setRange(QStringLiteral("4"));
    block->setBaseAddress(MemoryTableRules::hexAddress(*base, true));

    beginInsertRows(QModelIndex(), row, row);
    memoryBlocks_->insert(row, block);
    endInsertRows();

    emit itemAdded(row);
    emit contentChanged();
}

std::optional<quint64> MemoryMapModel::nextBaseAddress() const
{
    // Addresses are read as the validators read them, unsigned 64-bit, so that a block above
    // 2 GiB is not taken for one at 0.
    const QList<QSharedPointer<AddressBlock>> blocks = MemoryTableRules::entriesOfKind<AddressBlock>(*memoryBlocks_);

    quint64 highestBase = 0;
    quint64 range = 0;
    for (int i = 0; i < blocks.size(); ++i)
    {
        const QSharedPointer<AddressBlock> block = blocks.at(i);
        const quint64 base = MemoryTableRules::toUnsigned(parseExpression(block->getBaseAddress()));
        // The second condition covers lists whose blocks are all at 0, where no base is ever
        // greater than the starting value. A single block at 0 with range 4 is then picked as the
        // last one, and 0 and 4 go on to addressAfter(); without it the range would stay 0. Among
        // equal highest bases above 0 the first block gives the range.
        if (base > highestBase || (i == blocks.size() - 1 && highestBase == 0))
        {
            highestBase = base;
            range = MemoryTableRules::toUnsigned(parseExpression(block->getRange()));
        }
    }

    return MemoryTableRules::addressAfter(highestBase, range);
}

void MemoryMapModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }

    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // The expressions are gathered while the block is still in the list; after removeAt() the same
    // row would be the next block or past the end.
    if (const QSharedPointer<AddressBlock> block = memoryBlocks_->at(row).dynamicCast<AddressBlock>())
    {
        MemoryTableRules::reportReferences(this, getParameterFinder(),
            AddressBlockExpressionGatherer().getExpressions(block), MemoryTableRules::Direction::LEAVING);
    }
    memoryBlocks_->removeAt(row);
    endRemoveRows();

    emit itemRemoved(row);
    emit contentChanged();
}

void MemoryMapModel::addressUnitBitsUpdated(const QString& newAddressUnitBits)
{
    addressUnitBits_ = newAddressUnitBits;
}

void MemoryMapModel::onCopyRows(const QModelIndexList& indexList)
{
    ElementClipboard<MemoryBlockBase>::copyRows(indexList, *memoryBlocks_, BLOCK_MIME_TYPE);
}

void MemoryMapModel::onPasteRows()
{
    const auto pasted = ElementClipboard<MemoryBlockBase>::copiedElementsOf<AddressBlock>();
    // beginInsertRows() needs a last row that is not before the first, which an empty paste would
    // break.
    if (pasted.isEmpty())
    {
        return;
    }

    const int first = memoryBlocks_->size();
    // With five rows and two pasted blocks the new rows are 5 to 6. The pasted blocks go to the
    // end, whatever is selected.
    beginInsertRows(QModelIndex(), first, first + pasted.size() - 1);
    for (const QSharedPointer<AddressBlock>& original : pasted)
    {
        const QSharedPointer<AddressBlock> copy = MemoryTableRules::appendCopy(*memoryBlocks_, original);
        // The copy's expressions add references to the parameters they use, the counterpart of
        // LEAVING in onRemoveItem().
        MemoryTableRules::reportReferences(this, getParameterFinder(),
            AddressBlockExpressionGatherer().getExpressions(copy), MemoryTableRules::Direction::ENTERING);
        emit itemAdded(memoryBlocks_->size() - 1);
    }
    endInsertRows();

    emit contentChanged();
}

// Tests the column as well as the row, so callers can use both without a further check.
bool MemoryMapModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < memoryBlocks_->size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

QString MemoryMapModel::cellValue(QSharedPointer<MemoryBlockBase> block, int column) const
{
    const QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>();
    // This guard lets the switch below use addressBlock for range to volatile without testing it
    // for null.
    if (needsAddressBlock(column) && !addressBlock)
    {
        return QString();
    }

    switch (column)
    {
    case NAME: return block->name();
    case BASE_ADDRESS: return block->getBaseAddress();
    case RANGE: return addressBlock->getRange();
    case WIDTH: return addressBlock->getWidth();
    case USAGE: return General::usage2Str(addressBlock->getUsage());
    case ACCESS: return AccessTypes::access2Str(addressBlock->getAccess());
    case VOLATILE: return addressBlock->getVolatile();
    case IS_PRESENT: return block->getIsPresent();
    case DESCRIPTION: return block->description();
    default: return QString();
    }
}

QVariant MemoryMapModel::displayValue(QSharedPointer<MemoryBlockBase> block, int column) const
{
    const QString value = cellValue(block, column);
    if (isExpressionColumn(column))
    {
        return expressionFormatter_->replaceIdsWithNames(value);
    }
    return column == DESCRIPTION ? MemoryTableRules::firstLine(value) : value;
}

QVariant MemoryMapModel::foregroundColour(const QModelIndex& index) const
{
    const QString isPresent = memoryBlocks_->at(index.row())->getIsPresent();
    // The "is present" cell is left out of the greying and keeps its validity colour, so the
    // expression that disables a row still shows whether it is valid.
    if (index.column() != IS_PRESENT && MemoryTableRules::isGreyedOut(isPresent, parseExpression(isPresent)))
    {
        return UiColors::DISABLED_TEXT;
    }
    return getValidityColor(index);
}
