/*
 * Serves and edits a component's address spaces as table rows. Reads go through data(), which
 * takes the raw value of a cell from expressionOrValueForIndex() and adapts it to the role; writes
 * go through setData(), which stores the text and then signals the change. The row slots change
 * the list between the begin and end calls Qt requires, and report parameter references: those of
 * a removed space as leaving, those of a pasted copy as entering. Cell access relies on
 * isValidRow() to keep bad indexes away from the list.
 */
#include "AddressSpacesModel.h"

#include "AddressSpaceExpressionGatherer.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/ElementClipboard.h>
#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <docmodel/component/AddressSpaceValidator.h>
#include <docmodel/component/Component.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
using AddressSpaceList = QList<QSharedPointer<AddressSpace>>;

// Decides whether data() swaps parameter ids for names, whether the tooltip passes through
// formatValue(), and what isValidExpressionColumn() answers.
bool isExpressionColumn(int column)
{
    return column == AddressSpacesModel::RANGE || column == AddressSpacesModel::WIDTH ||
        column == AddressSpacesModel::IS_PRESENT;
}
}

AddressSpacesModel::AddressSpacesModel(QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<AddressSpaceValidator> validator, QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    component_(component),
    addressSpaces_(component->getAddressSpaces()),
    expressionFormatter_(expressionFormatter),
    validator_(validator)
{
    qRegisterMetaType<QSharedPointer<AddressSpace>>("QSharedPointer<AddressSpace>");
    qRegisterMetaType<AddressSpaceList>("QList<QSharedPointer<AddressSpace> >");
}

QString AddressSpacesModel::addressSpaceMimeType()
{
    return QStringLiteral("text/xml/ipxact:addressSpace");
}

int AddressSpacesModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children: Qt passes a valid parent to ask for rows below a cell, and the
    // answer must be 0.
    return parent.isValid() ? 0 : addressSpaces_->size();
}

int AddressSpacesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags AddressSpacesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Bindings are looked up from the component's master interfaces, so the cell can be selected
    // but not edited.
    return index.column() == MASTER_BINDING ? shown : shown | Qt::ItemIsEditable;
}

QVariant AddressSpacesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case ADDRESS_UNIT_BITS: return tr("Addressable\nunit bits (AUB)");
    case RANGE: return tr("Range\n[AUB]") + getExpressionSymbol();
    case WIDTH: return tr("Width\n [bits]") + getExpressionSymbol();
    case MASTER_BINDING: return tr("Master interface\nbinding(s)");
    case IS_PRESENT: return tr("Is present") + getExpressionSymbol();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant AddressSpacesModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const int column = index.column();
    switch (role)
    {
    case Qt::DisplayRole:
        if (isExpressionColumn(column))
        {
            // Expressions are stored with parameter ids. The reader sees names, while Qt::EditRole
            // below hands out the stored text with its ids.
            return expressionFormatter_->replaceIdsWithNames(expressionOrValueForIndex(index).toString());
        }
        if (column == DESCRIPTION)
        {
            return MemoryTableRules::firstLine(expressionOrValueForIndex(index).toString());
        }
        return expressionOrValueForIndex(index);
    case Qt::EditRole: return expressionOrValueForIndex(index);
    case Qt::ToolTipRole:
        return isExpressionColumn(column) ? formatValue(expressionOrValueForIndex(index).toString())
                                          : expressionOrValueForIndex(index);
    // Depends on the order of the Column enum: name, unit bits, range and width (0 to 3) get the
    // mandatory color, the binding (4) and later columns the regular one.
    case Qt::BackgroundRole: return column <= WIDTH ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    case Qt::ForegroundRole:
        return column == MASTER_BINDING ? QVariant(UiColors::DISABLED_TEXT) : getValidityColor(index);
    // Answered for whichever column is asked; AddressSpacesEditor reads it on a double click in
    // the binding column.
    case Qt::UserRole: return boundInterfaces(index.row());
    default: return QVariant();
    }
}

bool AddressSpacesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isValidRow(index))
    {
        return false;
    }
    const QSharedPointer<AddressSpace> space = addressSpaces_->at(index.row());
    const QString text = value.toString();
    // An invalid QVariant marks a cleared cell. An empty string is a valid QVariant, so it is
    // stored without releasing references here.
    const bool cleared = !value.isValid();
    switch (index.column())
    {
    case NAME: space->setName(text); break;
    case ADDRESS_UNIT_BITS:
        space->setAddressUnitBits(text);
        // Sent after the new unit bits are stored, so a listener that reads the space sees the new
        // value.
        emit aubChangedOnRow(index.row());
        break;
    case RANGE:
        if (cleared)
        {
            // The old expression must be read before setRange() overwrites it, or the ids it
            // referred to could no longer be released. Width and presence follow the same order.
            releaseReferencesInExpression(space->getRange());
        }
        space->setRange(text);
        break;
    case WIDTH:
        if (cleared)
        {
            releaseReferencesInExpression(space->getWidth());
        }
        space->setWidth(text);
        break;
    case IS_PRESENT:
        if (cleared)
        {
            releaseReferencesInExpression(space->getIsPresent());
        }
        space->setIsPresent(text);
        break;
    case DESCRIPTION: space->setDescription(text); break;
    default: return false;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

QStringList AddressSpacesModel::mimeTypes() const
{
    return ReferencingTableModel::mimeTypes() << addressSpaceMimeType();
}

int AddressSpacesModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    if (row < 0 || row >= addressSpaces_->size())
    {
        return 0;
    }
    const QSharedPointer<AddressSpace> space = addressSpaces_->at(row);
    // Occurrences are summed, not cells: an id found twice in the range and once in the width
    // gives 3.
    return ExpressionFormatter::countIdOccurrences(space->getRange(), valueID) +
        ExpressionFormatter::countIdOccurrences(space->getWidth(), valueID) +
        ExpressionFormatter::countIdOccurrences(space->getIsPresent(), valueID);
}

void AddressSpacesModel::onAddItem(const QModelIndex& index)
{
    // The new space goes in at the given row, pushing that row down, or at the end without a valid
    // index. With 3 spaces, row 1 gives 1 and no index gives 3.
    const int row = index.isValid() ? qMin(index.row(), addressSpaces_->size()) : addressSpaces_->size();
    beginInsertRows(QModelIndex(), row, row);
    addressSpaces_->insert(row, QSharedPointer<AddressSpace>(new AddressSpace()));
    endInsertRows();
    emit addrSpaceAdded(row);
    emit contentChanged();
}

void AddressSpacesModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }
    const int row = index.row();
    // Has to come before removeAt(), while the space can still be reached by its row to collect
    // its texts.
    MemoryTableRules::reportReferences(this, getParameterFinder(), referencingTextsOf(addressSpaces_->at(row)),
        MemoryTableRules::Direction::LEAVING);
    beginRemoveRows(QModelIndex(), row, row);
    addressSpaces_->removeAt(row);
    endRemoveRows();
    emit addrSpaceRemoved(row);
    emit contentChanged();
}

void AddressSpacesModel::onCopyRows(const QModelIndexList& indexList)
{
    ElementClipboard<AddressSpace>::copyRows(indexList, *addressSpaces_, addressSpaceMimeType());
}

void AddressSpacesModel::onPasteRows()
{
    const AddressSpaceList pasted = ElementClipboard<AddressSpace>::copiedElementsOf<AddressSpace>();
    if (pasted.isEmpty())
    {
        return;
    }
    const int first = addressSpaces_->size();
    // Qt wants the first and last new row, both inclusive: 3 copies pasted after 2 existing spaces
    // make rows 2 to 4. An empty paste has returned above, as it would put the last row before the
    // first.
    beginInsertRows(QModelIndex(), first, first + pasted.size() - 1);
    for (const QSharedPointer<AddressSpace>& original : pasted)
    {
        const QSharedPointer<AddressSpace> copy = MemoryTableRules::appendCopy(*addressSpaces_, original);
        MemoryTableRules::reportReferences(this, getParameterFinder(), referencingTextsOf(copy),
            MemoryTableRules::Direction::ENTERING);
        emit addrSpaceAdded(addressSpaces_->size() - 1);
    }
    endInsertRows();
    emit contentChanged();
}

bool AddressSpacesModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return isExpressionColumn(index.column());
}

QVariant AddressSpacesModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const QSharedPointer<AddressSpace> space = addressSpaces_->at(index.row());
    switch (index.column())
    {
    case NAME: return space->name();
    case ADDRESS_UNIT_BITS: return space->getAddressUnitBits();
    case RANGE: return space->getRange();
    case WIDTH: return space->getWidth();
    case MASTER_BINDING:
    {
        const QStringList interfaces = boundInterfaces(index.row());
        return interfaces.isEmpty() ? tr("No binding") : interfaces.join(QStringLiteral(", "));
    }
    case IS_PRESENT: return space->getIsPresent();
    case DESCRIPTION: return space->description();
    default: return QVariant();
    }
}

bool AddressSpacesModel::validateIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return false;
    }
    const QSharedPointer<AddressSpace> space = addressSpaces_->at(index.row());
    switch (index.column())
    {
    case NAME: return validator_->hasValidName(space->name());
    case ADDRESS_UNIT_BITS: return validator_->hasValidAddressUnitBits(space);
    case RANGE: return validator_->hasValidRange(space);
    case WIDTH: return validator_->hasValidWidth(space);
    case IS_PRESENT: return validator_->hasValidIsPresent(space->getIsPresent());
    // Binding and description have no rule to break, so they count as valid.
    default: return true;
    }
}

bool AddressSpacesModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < addressSpaces_->size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

QStringList AddressSpacesModel::boundInterfaces(int row) const
{
    // Interfaces are found by the name of the space, so renaming a space can change which ones are
    // listed. The row is not checked here; callers do that first.
    return component_->getMasterInterfaces(addressSpaces_->at(row)->name());
}

QStringList AddressSpacesModel::referencingTextsOf(QSharedPointer<AddressSpace> space)
{
    // With two segments the list holds the gathered expressions, the presence of the space and two
    // segment presences. Removal and paste both use it, so they report the same set of texts for
    // the same space.
    QStringList texts = AddressSpaceExpressionGatherer().getExpressions(space);
    texts << space->getIsPresent();
    for (const QSharedPointer<Segment>& segment : *space->getSegments())
    {
        texts << segment->getIsPresent();
    }
    return texts;
}
