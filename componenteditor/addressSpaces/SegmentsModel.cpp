/*
 * Presents the segments of an address space as an editable table. The model works on the space's
 * own list, so an edit takes effect at once and there is no separate save. Cells are read through
 * expressionOrValueForIndex() and written through setData(), and signals tell the rest of the page
 * which segment was added, removed, renamed or changed. References to parameters are kept in
 * balance along the way: pasted rows report theirs, while cleared cells and removed rows release
 * theirs before the expression is lost.
 */
#include "SegmentsModel.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/ElementClipboard.h>
#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <docmodel/component/AddressSpace.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
using SegmentList = QList<QSharedPointer<Segment>>;

// Display, tooltip and validity checks share this test, so they agree on which cells hold
// expressions.
bool isExpressionColumn(int column)
{
    return column == SegmentsModel::OFFSET || column == SegmentsModel::RANGE || column == SegmentsModel::IS_PRESENT;
}
}

SegmentsModel::SegmentsModel(QSharedPointer<AddressSpace> addressSpace, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    addressSpace_(addressSpace),
    segments_(addressSpace->getSegments()),
    expressionFormatter_(expressionFormatter)
{
    // Queued connections look up argument types by name at run time, so the types used in signals
    // are registered under these spellings.
    qRegisterMetaType<QSharedPointer<Segment>>("QSharedPointer<Segment>");
    qRegisterMetaType<SegmentList>("QList<QSharedPointer<Segment> >");
}

QString SegmentsModel::segmentMimeType()
{
    return QStringLiteral("text/xml/ipxact:segment");
}

int SegmentsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no rows below them.
    return parent.isValid() ? 0 : segments_->size();
}

int SegmentsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags SegmentsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant SegmentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case OFFSET: return tr("Offset [AUB]") + getExpressionSymbol();
    case RANGE: return tr("Range [AUB]") + getExpressionSymbol();
    case IS_PRESENT: return tr("Is present") + getExpressionSymbol();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant SegmentsModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const int column = index.column();
    switch (role)
    {
    case Qt::DisplayRole:
        // Stored expressions refer to parameters by id, so the ids are replaced with names for
        // display. The edit role below returns the stored text with its ids.
        return isExpressionColumn(column)
            ? QVariant(expressionFormatter_->replaceIdsWithNames(expressionOrValueForIndex(index).toString()))
            : expressionOrValueForIndex(index);
    case Qt::EditRole: return expressionOrValueForIndex(index);
    case Qt::ToolTipRole:
        return isExpressionColumn(column) ? formatValue(expressionOrValueForIndex(index).toString())
                                          : expressionOrValueForIndex(index);
    // Relies on the column order: the mandatory columns come first and RANGE is the last of them.
    case Qt::BackgroundRole: return column <= RANGE ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    case Qt::ForegroundRole: return getValidityColor(index);
    default: return QVariant();
    }
}

bool SegmentsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isValidRow(index))
    {
        return false;
    }
    const QSharedPointer<Segment> segment = segments_->at(index.row());
    const QString text = value.toString();
    // An invalid variant means the cell was cleared, which is not the same as an empty string.
    // Only clearing releases references here; the delegate has reference signals of its own for
    // typed edits.
    const bool cleared = !value.isValid();
    switch (index.column())
    {
    case NAME:
    {
        // Kept before the change, because listeners to segmentRenamed get both names.
        const QString oldName = segment->name();
        segment->setName(text);
        emit segmentRenamed(oldName, text);
        break;
    }
    case OFFSET:
        if (cleared)
        {
            // Has to run before the new text is stored, since the references are read from the old
            // expression. The same order holds for range and presence.
            releaseReferencesInExpression(segment->getAddressOffset());
        }
        segment->setOffset(text);
        emit segmentChanged(segment);
        break;
    case RANGE:
        if (cleared)
        {
            releaseReferencesInExpression(segment->getRange());
        }
        segment->setRange(text);
        emit segmentChanged(segment);
        break;
    case IS_PRESENT:
        if (cleared)
        {
            releaseReferencesInExpression(segment->getIsPresent());
        }
        segment->setIsPresent(text);
        emit segmentChanged(segment);
        break;
    case DESCRIPTION: segment->setDescription(text); break;
    default: return false;
    }
    // Reached for each known column, so the views always hear of a stored value. A description
    // edit is announced by this signal alone.
    emit dataChanged(index, index);
    return true;
}

QStringList SegmentsModel::mimeTypes() const
{
    return ReferencingTableModel::mimeTypes() << segmentMimeType();
}

int SegmentsModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    if (row < 0 || row >= segments_->size())
    {
        return 0;
    }
    const QSharedPointer<Segment> segment = segments_->at(row);
    // Counts occurrences, not cells: an id used twice in the offset and once in the range gives 3.
    return ExpressionFormatter::countIdOccurrences(segment->getAddressOffset(), valueID) +
        ExpressionFormatter::countIdOccurrences(segment->getRange(), valueID) +
        ExpressionFormatter::countIdOccurrences(segment->getIsPresent(), valueID);
}

void SegmentsModel::onAddItem(const QModelIndex& index)
{
    // Worked out before anything is changed, so that a failure leaves the table as it was.
    const std::optional<QString> offset = nextOffset();
    if (!offset)
    {
        emit errorMessage(tr("No address offset is left above the highest segment for a new one."));
        return;
    }
    // With a valid index the new row goes above that row, otherwise to the end: with three rows,
    // index 1 inserts at 1 and no index at 3. The offset lies above the existing segments in
    // either case.
    const int row = index.isValid() ? qMin(index.row(), segments_->size()) : segments_->size();
    QSharedPointer<Segment> segment(new Segment(QString(), *offset));
    beginInsertRows(QModelIndex(), row, row);
    segments_->insert(row, segment);
    endInsertRows();
    emit contentChanged();
    emit segmentAdded(segment);
}

void SegmentsModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }
    const int row = index.row();
    // The expressions are read from the row, so the release has to come before the removal. The
    // name sent in the next line is needed before it as well.
    releaseReferencesInRow(row);
    emit segmentRemoved(segments_->at(row)->name());
    beginRemoveRows(QModelIndex(), row, row);
    segments_->removeAt(row);
    endRemoveRows();
    emit contentChanged();
}

void SegmentsModel::onCopyRows(const QModelIndexList& indexList)
{
    ElementClipboard<Segment>::copyRows(indexList, *segments_, segmentMimeType());
}

void SegmentsModel::onPasteRows()
{
    const SegmentList pasted = ElementClipboard<Segment>::copiedElementsOf<Segment>();
    // An empty paste must stop here, because the last row passed to beginInsertRows() would come
    // before the first.
    if (pasted.isEmpty())
    {
        return;
    }
    const int first = segments_->size();
    // With four rows and two pasted segments, the new rows are 4 to 5.
    beginInsertRows(QModelIndex(), first, first + pasted.size() - 1);
    for (const QSharedPointer<Segment>& original : pasted)
    {
        const QSharedPointer<Segment> copy = MemoryTableRules::appendCopy(*segments_, original);
        // The presence is counted too: the copy keeps it, and its removal releases it.
        MemoryTableRules::reportReferences(this, getParameterFinder(),
            QStringList({copy->getAddressOffset(), copy->getRange(), copy->getIsPresent()}),
            MemoryTableRules::Direction::ENTERING);
        emit segmentAdded(copy);
    }
    endInsertRows();
    emit contentChanged();
}

bool SegmentsModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return isExpressionColumn(index.column());
}

QVariant SegmentsModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const QSharedPointer<Segment> segment = segments_->at(index.row());
    switch (index.column())
    {
    case NAME: return segment->name();
    case OFFSET: return segment->getAddressOffset();
    case RANGE: return segment->getRange();
    case IS_PRESENT: return segment->getIsPresent();
    case DESCRIPTION: return segment->description();
    default: return QVariant();
    }
}

bool SegmentsModel::validateIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return false;
    }
    const QSharedPointer<Segment> segment = segments_->at(index.row());
    switch (index.column())
    {
    case NAME:
    {
        // The loop also meets the segment itself, so a unique name counts 1. Two segments with the
        // same name both count 2, and both cells are marked invalid.
        int sameName = 0;
        for (const QSharedPointer<Segment>& other : *segments_)
        {
            if (other->name() == segment->name())
            {
                ++sameName;
            }
        }
        return sameName == 1;
    }
    case OFFSET:
    case RANGE:
    {
        return isValuePlainOrExpression(expressionOrValueForIndex(index).toString());
    }
    case IS_PRESENT:
    {
        const QString isPresent = segment->getIsPresent();
        // Presence is optional, so an empty cell is valid and is not evaluated.
        if (isPresent.isEmpty())
        {
            return true;
        }
        // The result counts, not the text: 1 - 1 is accepted as 0, while 1 + 1 gives 2 and is
        // refused.
        const int value = parseExpression(isPresent).toInt();
        return value == 0 || value == 1;
    }
    default: return true;
    }
}

bool SegmentsModel::isValidRow(const QModelIndex& index) const
{
    // The column is checked as well as the row, so the callers can use both without further tests.
    return index.isValid() && index.row() >= 0 && index.row() < segments_->size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

quint64 SegmentsModel::evaluated(const QString& expression) const
{
    return MemoryTableRules::toUnsigned(parseExpression(expression));
}

std::optional<QString> SegmentsModel::nextOffset() const
{
    // Stays 0 for an empty list, so the first segment starts at address 0.
    quint64 highestNext = 0;
    for (const QSharedPointer<Segment>& segment : *segments_)
    {
        // A range of 0 counts as one unit, so that a new segment does not get the same offset as
        // an unfinished one: offset 0x20 with range 0 leads to 0x21.
        const quint64 range = qMax<quint64>(1, evaluated(segment->getRange()));
        const std::optional<quint64> next =
            MemoryTableRules::addressAfter(evaluated(segment->getAddressOffset()), range);
        // One segment with no address after it is enough to give up. Free gaps lower down are not
        // searched.
        if (!next)
        {
            return std::nullopt;
        }
        // Taking the largest value makes the result independent of the list order. Segments at
        // 0x400 with range 0x80 and at 0 with range 0x100 give 0x480 and 0x100, so the new one
        // starts at 0x480.
        highestNext = qMax(highestNext, *next);
    }
    return MemoryTableRules::hexAddress(highestNext, true);
}
