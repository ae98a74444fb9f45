/*
 * Presents memory maps and their remaps as a two-level tree over the list obtained from the
 * component, so an edit changes the component's objects at once. Each index carries the address of
 * its map or remap, and memoryMapOf() and memoryRemapOf() turn it back into an object only while
 * that address still matches the row. Values are read through valueForIndex() and written through
 * setData(). Adding, removing and pasting rows change the lists between the begin and end calls
 * that views rely on, and reportReferences() announces the parameter references that come and go
 * with them.
 */
#include "MemoryMapsModel.h"

#include "MemoryMapExpressionGatherer.h"
#include "MemoryRemapExpressionGatherer.h"
#include "MemoryTableRules.h"
#include "ReferenceCalculator.h"

#include <common/UiColors.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryRemap.h>
#include <expressions/ExpressionFormatter.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{
using MemoryMapBaseList = QList<QSharedPointer<MemoryMapBase>>;

// Both levels carry their object as the MemoryMapBase part, so that an internal pointer is
// compared to the same address whatever the object's kind.
void* pointerOf(const QSharedPointer<MemoryMapBase>& element)
{
    return static_cast<void*>(element.data());
}
}

MemoryMapsModel::MemoryMapsModel(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<MemoryMapValidator> memoryMapValidator, QObject* parent) :
    QAbstractItemModel(parent),
    ParameterizableTable(parameterFinder),
    component_(component),
    memoryMaps_(component->getMemoryMaps()),
    expressionFormatter_(expressionFormatter),
    memoryMapValidator_(memoryMapValidator)
{
    setExpressionParser(expressionParser);
    qRegisterMetaType<QSharedPointer<MemoryMapBase>>("QSharedPointer<MemoryMapBase>");
    // onCopyRows() puts this list type into a QVariant for the clipboard, and onPasteRows()
    // recognizes it there by its type id.
    qRegisterMetaType<MemoryMapBaseList>("QList<QSharedPointer<MemoryMapBase> >");
}

QString MemoryMapsModel::memoryMapMimeType()
{
    return QStringLiteral("text/xml/ipxact:memoryMap");
}

QString MemoryMapsModel::memoryRemapMimeType()
{
    return QStringLiteral("text/xml/ipxact:memoryRemap");
}

QModelIndex MemoryMapsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= COLUMN_COUNT)
    {
        return QModelIndex();
    }
    if (!parent.isValid())
    {
        return row < memoryMaps_->size() ? createIndex(row, column, pointerOf(memoryMaps_->at(row)))
                                         : QModelIndex();
    }
    // Only the first column of a map row holds remaps; a remap holds nothing.
    if (parent.column() != 0)
    {
        return QModelIndex();
    }
    // Under a remap this finds nothing, because memoryMapOf() rejects the parent, so the tree ends
    // at the second level.
    const QSharedPointer<MemoryRemap> remap = getIndexedMemoryRemap(parent, row);
    return remap ? createIndex(row, column, pointerOf(remap)) : QModelIndex();
}

// Finds the parent by searching, since an index holds only the address of its own object. The maps
// are tried first, as their parent is the root; then the remaps of each map. A remap of the map at
// row 2 gets the index of row 2, column 0. An address found in neither list gives an invalid
// index, just as a map does.
QModelIndex MemoryMapsModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
    {
        return QModelIndex();
    }
    // The pointer is compared but not dereferenced, so even an index to an object that has been
    // removed can be looked up.
    void* pointer = child.internalPointer();
    for (int row = 0; row < memoryMaps_->size(); ++row)
    {
        if (pointerOf(memoryMaps_->at(row)) == pointer)
        {
            return QModelIndex();
        }
    }
    for (int row = 0; row < memoryMaps_->size(); ++row)
    {
        for (const QSharedPointer<MemoryRemap>& remap : *memoryMaps_->at(row)->getMemoryRemaps())
        {
            if (pointerOf(remap) == pointer)
            {
                return createIndex(row, 0, pointerOf(memoryMaps_->at(row)));
            }
        }
    }
    return QModelIndex();
}

int MemoryMapsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
    {
        return memoryMaps_->size();
    }
    // Has to agree with index(), which gives children to the first column only; otherwise a view
    // would be promised rows it can't get.
    if (parent.column() != 0)
    {
        return 0;
    }
    const QSharedPointer<MemoryMap> memoryMap = memoryMapOf(parent);
    return memoryMap ? memoryMap->getMemoryRemaps()->size() : 0;
}

int MemoryMapsModel::columnCount(const QModelIndex&) const
{
    return COLUMN_COUNT;
}

Qt::ItemFlags MemoryMapsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return isEditable(index) ? shown | Qt::ItemIsEditable : shown;
}

QVariant MemoryMapsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
    {
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
    {
        return int(Qt::AlignCenter);
    }
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Memory map\nname");
    case REMAP_STATE: return tr("Remap state");
    case ADDRESS_UNIT_BITS: return tr("Address unit\nbits (AUB)");
    case SLAVE_BINDING: return tr("Slave interface\nbinding");
    case IS_PRESENT: return tr("Is present") + getExpressionSymbol();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant MemoryMapsModel::data(const QModelIndex& index, int role) const
{
    if (!isIndexInRange(index))
    {
        return QVariant();
    }
    const int column = index.column();
    switch (role)
    {
    case Qt::DisplayRole:
        if (column == IS_PRESENT)
        {
            // The stored expression refers to parameters by id. Names are put in for display only,
            // and the edit role below hands out the stored text.
            return expressionFormatter_->replaceIdsWithNames(valueForIndex(index).toString());
        }
        if (column == DESCRIPTION)
        {
            // A description may span several lines. The cell shows the first, and the tooltip has
            // the whole text.
            return MemoryTableRules::firstLine(valueForIndex(index).toString());
        }
        return valueForIndex(index);
    case Qt::EditRole: return valueForIndex(index);
    case Qt::ToolTipRole:
        return column == IS_PRESENT ? formatValue(valueForIndex(index).toString()) : valueForIndex(index).toString();
    // Depends on the order of the column numbers: a column placed before REMAP_STATE would get the
    // mandatory colour too.
    case Qt::BackgroundRole: return column <= REMAP_STATE ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    // A cell that can't be edited is greyed without being validated.
    case Qt::ForegroundRole: return isEditable(index) ? getValidityColor(index) : QVariant(UiColors::DISABLED_TEXT);
    // The same list comes back for every column of a row; the editor uses it to find the interface
    // behind a double-clicked binding.
    case Qt::UserRole: return boundInterfaces(index);
    default: return QVariant();
    }
}

bool MemoryMapsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isIndexInRange(index))
    {
        return false;
    }
    const QSharedPointer<MemoryMap> memoryMap = memoryMapOf(index);
    const QSharedPointer<MemoryRemap> memoryRemap = memoryRemapOf(index);
    // The range check has passed, so exactly one of the two pointers is set and element is never
    // null.
    const QSharedPointer<MemoryMapBase> element =
        memoryMap ? memoryMap.staticCast<MemoryMapBase>() : memoryRemap.staticCast<MemoryMapBase>();
    const QString text = value.toString();

    switch (index.column())
    {
    case NAME:
        element->setName(text);
        emit graphicsChanged();
        break;
    case REMAP_STATE:
        // On a map row this column shows a fixed text, so there is nothing to store.
        if (memoryRemap)
        {
            memoryRemap->setRemapState(text);
        }
        break;
    case ADDRESS_UNIT_BITS:
        if (memoryMap)
        {
            memoryMap->setAddressUnitBits(text);
            // Only a map gets here, so the row is also the map's position in the list.
            emit aubChangedOnRow(index.row());
        }
        break;
    case IS_PRESENT:
        // An invalid value clears the cell. The references of the old expression are given back
        // before setIsPresent() overwrites it, since they couldn't be counted afterwards.
        if (!value.isValid())
        {
            reportReferences(QStringList(element->getIsPresent()), false);
        }
        element->setIsPresent(text);
        emit graphicsChanged();
        break;
    case DESCRIPTION: element->setDescription(text); break;
    default: break;
    }

    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

QStringList MemoryMapsModel::mimeTypes() const
{
    return QAbstractItemModel::mimeTypes() << memoryMapMimeType() << memoryRemapMimeType();
}

void MemoryMapsModel::onAddItem(const QModelIndex& index)
{
    // Without a valid index the new map goes to the end, so with three maps it becomes row 3.
    int row = index.isValid() ? index.row() : memoryMaps_->size();
    // The list takes an insertion at its size at most, so row 5 with two maps becomes 2.
    row = qMin(row, memoryMaps_->size());

    beginInsertRows(QModelIndex(), row, row);
    memoryMaps_->insert(row, QSharedPointer<MemoryMap>(new MemoryMap()));
    endInsertRows();

    // Emitted after endInsertRows(), when the list and the rows known to the views agree again.
    emit memoryMapAdded(row);
    emit contentChanged();
}

void MemoryMapsModel::onRemoveItem(const QModelIndex& index)
{
    if (!isIndexInRange(index))
    {
        return;
    }
    const int row = index.row();
    if (const QSharedPointer<MemoryMap> memoryMap = memoryMapOf(index))
    {
        // Removing a map removes its remaps with it, so texts from both levels are given back. The
        // local shared pointer keeps the map alive until the end of this branch.
        reportReferences(referencingTextsOf(memoryMap), false);
        beginRemoveRows(QModelIndex(), row, row);
        memoryMaps_->removeAt(row);
        endRemoveRows();
        emit memoryMapRemoved(row);
    }
    else
    {
        const QSharedPointer<MemoryRemap> memoryRemap = memoryRemapOf(index);
        // Looked up before the removal, because the search goes through the remap lists and would
        // find nothing afterwards, while the signal below still needs the map.
        const QSharedPointer<MemoryMap> parentMap = getParentMemoryMap(memoryRemap);
        reportReferences(referencingTextsOf(memoryRemap), false);
        beginRemoveRows(index.parent(), row, row);
        parentMap->getMemoryRemaps()->removeAt(row);
        endRemoveRows();
        emit memoryRemapRemoved(row, parentMap);
    }
    emit contentChanged();
}

void MemoryMapsModel::onAddMemoryRemap(const QModelIndex& index)
{
    // A remap can't have remaps of its own, so a remap row is refused.
    if (!isIndexInRange(index) || index.parent().isValid())
    {
        return;
    }
    const QSharedPointer<MemoryMap> memoryMap = memoryMaps_->at(index.row());
    const int row = memoryMap->getMemoryRemaps()->size();

    // The new remap starts with clones of the map's blocks, so the parameters used in them are
    // referenced once more.
    reportReferences(MemoryRemapExpressionGatherer().getExpressions(memoryMap), true);

    QSharedPointer<MemoryRemap> memoryRemap(new MemoryRemap());
    for (const QSharedPointer<MemoryBlockBase>& block : *memoryMap->getMemoryBlocks())
    {
        // Appending the block itself would make the map and the remap share one object, and an
        // edit in one would change the other.
        memoryRemap->getMemoryBlocks()->append(block->clone());
    }

    // Children hang under the first column only, so the parent is moved there whichever cell the
    // command came from.
    beginInsertRows(index.sibling(index.row(), 0), row, row);
    memoryMap->getMemoryRemaps()->append(memoryRemap);
    endInsertRows();

    emit memoryRemapAdded(row, memoryMap);
    emit contentChanged();
}

void MemoryMapsModel::onCopyRows(const QModelIndexList& indexList)
{
    MemoryMapBaseList copied;
    bool memoryMapCopied = false;
    bool memoryRemapCopied = false;
    for (const QModelIndex& index : indexList)
    {
        if (!isIndexInRange(index))
        {
            continue;
        }
        // Held as the common base so that maps and remaps fit into one list, in the order of the
        // selection.
        QSharedPointer<MemoryMapBase> element;
        if (const QSharedPointer<MemoryMap> memoryMap = memoryMapOf(index))
        {
            element = memoryMap;
            memoryMapCopied = true;
        }
        else
        {
            element = memoryRemapOf(index);
            memoryRemapCopied = true;
        }
        // A selection has one index for each cell, so a row selected across several columns would
        // otherwise be copied several times.
        if (!copied.contains(element))
        {
            copied.append(element);
        }
    }

    auto* mimeData = new QMimeData();
    // These two formats carry no bytes. They only mark which kinds of row are on the clipboard,
    // while the objects travel as image data.
    if (memoryMapCopied)
    {
        mimeData->setData(memoryMapMimeType(), QByteArray());
    }
    if (memoryRemapCopied)
    {
        mimeData->setData(memoryRemapMimeType(), QByteArray());
    }
    // The list holds shared pointers, not copies. A copied row that is then removed from the table
    // stays alive here and can still be pasted.
    mimeData->setImageData(QVariant::fromValue(copied));
    // The clipboard takes ownership of mimeData, so it isn't deleted here.
    QGuiApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
}

void MemoryMapsModel::onPasteRows(const QModelIndex& index)
{
    const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mimeData || !mimeData->hasImage())
    {
        return;
    }
    const QVariant imageData = mimeData->imageData();
    // A real picture also arrives as image data; comparing the type id keeps it out.
    if (imageData.userType() != qMetaTypeId<MemoryMapBaseList>())
    {
        return;
    }
    // A remap row aims at its map, which takes the pasted remaps.
    QModelIndex target = index.parent().isValid() ? index.parent() : index;
    if (target.isValid())
    {
        // pasteMemoryRemap() inserts under this index, and rows can be inserted only under the
        // first column.
        target = target.sibling(target.row(), 0);
    }

    // Pasted maps are appended at the end, so the row of target stays right throughout the loop
    // even when maps and remaps are mixed.
    for (const QSharedPointer<MemoryMapBase>& entry : imageData.value<MemoryMapBaseList>())
    {
        if (const QSharedPointer<MemoryMap> memoryMap = entry.dynamicCast<MemoryMap>())
        {
            pasteMemoryMap(memoryMap);
        }
        else if (const QSharedPointer<MemoryRemap> memoryRemap = entry.dynamicCast<MemoryRemap>())
        {
            pasteMemoryRemap(memoryRemap, target);
        }
    }
    emit contentChanged();
}

bool MemoryMapsModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return index.column() == IS_PRESENT;
}

QVariant MemoryMapsModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    return valueForIndex(index);
}

bool MemoryMapsModel::validateIndex(const QModelIndex& index) const
{
    // A remap is settled here: of its columns, only the remap state can be found invalid.
    if (const QSharedPointer<MemoryRemap> memoryRemap = memoryRemapOf(index))
    {
        return index.column() != REMAP_STATE || !memoryMapValidator_->remapStateIsNotValid(memoryRemap);
    }
    const QSharedPointer<MemoryMap> memoryMap = memoryMapOf(index);
    if (!memoryMap)
    {
        // An index that fits neither a map nor a remap counts as invalid.
        return false;
    }
    switch (index.column())
    {
    case NAME: return memoryMapValidator_->hasValidName(memoryMap);
    case ADDRESS_UNIT_BITS: return memoryMapValidator_->hasValidAddressUnitBits(memoryMap);
    case IS_PRESENT: return memoryMapValidator_->hasValidIsPresent(memoryMap);
    default: return true;
    }
}

// The row picks a candidate and the address confirms it. A remap at row 0 picks the first map, the
// addresses differ, and the result is null.
QSharedPointer<MemoryMap> MemoryMapsModel::memoryMapOf(const QModelIndex& index) const
{
    // A remap never shares the address of a map, so the pointer alone tells the level.
    if (!index.isValid() || index.row() >= memoryMaps_->size())
    {
        return QSharedPointer<MemoryMap>();
    }
    const QSharedPointer<MemoryMap> memoryMap = memoryMaps_->at(index.row());
    return pointerOf(memoryMap) == index.internalPointer() ? memoryMap : QSharedPointer<MemoryMap>();
}

QSharedPointer<MemoryRemap> MemoryMapsModel::memoryRemapOf(const QModelIndex& index) const
{
    // parent() searches the lists by address, so a remap that has been removed has no parent and
    // ends up as null below.
    const QModelIndex parentIndex = index.parent();
    if (!index.isValid() || !parentIndex.isValid())
    {
        return QSharedPointer<MemoryRemap>();
    }
    const QSharedPointer<MemoryRemap> memoryRemap = getIndexedMemoryRemap(parentIndex, index.row());
    // The row may be out of date: once the remap at row 0 is removed, an old index with row 1
    // points at a different remap or past the end, and null is returned instead of the wrong
    // object.
    return memoryRemap && pointerOf(memoryRemap) == index.internalPointer() ? memoryRemap
                                                                           : QSharedPointer<MemoryRemap>();
}

// Returns null if the parent is no map or the row lies outside its remaps, so callers have to test
// the result instead of checking the row themselves.
QSharedPointer<MemoryRemap> MemoryMapsModel::getIndexedMemoryRemap(const QModelIndex& parentMemoryMapIndex,
    int row) const
{
    const QSharedPointer<MemoryMap> memoryMap = memoryMapOf(parentMemoryMapIndex);
    if (!memoryMap || row < 0 || row >= memoryMap->getMemoryRemaps()->size())
    {
        return QSharedPointer<MemoryRemap>();
    }
    return memoryMap->getMemoryRemaps()->at(row);
}

QSharedPointer<MemoryMap> MemoryMapsModel::getParentMemoryMap(QSharedPointer<MemoryRemap> memoryRemap) const
{
    for (const QSharedPointer<MemoryMap>& memoryMap : *memoryMaps_)
    {
        // Shared pointers compare by address, so two remaps with equal contents are still told
        // apart.
        if (memoryMap->getMemoryRemaps()->contains(memoryRemap))
        {
            return memoryMap;
        }
    }
    return QSharedPointer<MemoryMap>();
}

bool MemoryMapsModel::isIndexInRange(const QModelIndex& index) const
{
    return memoryMapOf(index) || memoryRemapOf(index);
}

QVariant MemoryMapsModel::valueForIndex(const QModelIndex& index) const
{
    const QSharedPointer<MemoryRemap> memoryRemap = memoryRemapOf(index);
    // A remap row needs both objects: its map answers for the address unit bits and the binding,
    // the remap itself for the name, presence and description.
    const QSharedPointer<MemoryMap> memoryMap =
        memoryRemap ? getParentMemoryMap(memoryRemap) : memoryMapOf(index);
    if (!memoryMap)
    {
        return QVariant();
    }
    const QSharedPointer<MemoryMapBase> element =
        memoryRemap ? memoryRemap.staticCast<MemoryMapBase>() : memoryMap.staticCast<MemoryMapBase>();

    switch (index.column())
    {
    case NAME: return element->name();
    case REMAP_STATE:
        if (!memoryRemap)
        {
            return tr("Default");
        }
        // The delegate compares the cell's text with this phrase to open its selector empty, so a
        // change of wording has to be made in both places.
        return memoryRemap->getRemapState().isEmpty() ? tr("No remap state selected.") : memoryRemap->getRemapState();
    case ADDRESS_UNIT_BITS: return memoryMap->getAddressUnitBits();
    case SLAVE_BINDING:
    {
        const QStringList interfaces = boundInterfaces(index);
        return interfaces.isEmpty() ? tr("No binding") : interfaces.join(QStringLiteral(", "));
    }
    case IS_PRESENT: return element->getIsPresent();
    case DESCRIPTION: return element->description();
    default: return QVariant();
    }
}

bool MemoryMapsModel::isEditable(const QModelIndex& index) const
{
    const bool remapRow = index.parent().isValid();
    const int column = index.column();
    // The binding is looked up rather than stored in the row. The remap state can be edited only
    // on a remap row and the address unit bits only on a map row, where setData() stores them.
    return column != SLAVE_BINDING && !(column == REMAP_STATE && !remapRow) &&
        !(column == ADDRESS_UNIT_BITS && remapRow);
}

QStringList MemoryMapsModel::boundInterfaces(const QModelIndex& index) const
{
    const QSharedPointer<MemoryRemap> memoryRemap = memoryRemapOf(index);
    const QSharedPointer<MemoryMap> memoryMap = memoryRemap ? getParentMemoryMap(memoryRemap) : memoryMapOf(index);
    // Interfaces are looked up by the map's name, so renaming a map can change the list. A remap
    // is given the interfaces of its parent map.
    return memoryMap ? component_->getSlaveInterfaces(memoryMap->name()) : QStringList();
}

void MemoryMapsModel::pasteMemoryMap(QSharedPointer<MemoryMap> pasted)
{
    // Taken before the copy is appended, when the size is still the position the copy will get:
    // with two maps, row 2.
    const int row = memoryMaps_->size();
    beginInsertRows(QModelIndex(), row, row);
    const QSharedPointer<MemoryMap> copy = MemoryTableRules::appendCopy(*memoryMaps_, pasted);
    reportReferences(referencingTextsOf(copy), true);
    emit memoryMapAdded(row);
    // The copy brings its own address unit bits, which are announced as if they had been edited.
    emit aubChangedOnRow(row);
    endInsertRows();
}

void MemoryMapsModel::pasteMemoryRemap(QSharedPointer<MemoryRemap> pasted, const QModelIndex& targetIndex)
{
    const QSharedPointer<MemoryMap> targetMap = memoryMapOf(targetIndex);
    // With no row chosen there is no map to take the remap, so it is skipped.
    if (!targetMap)
    {
        return;
    }
    const int row = targetMap->getMemoryRemaps()->size();
    beginInsertRows(targetIndex, row, row);
    MemoryTableRules::appendCopy(*targetMap->getMemoryRemaps(), pasted);
    reportReferences(referencingTextsOf(pasted), true);
    emit memoryRemapAdded(row, targetMap);
    endInsertRows();
}

QStringList MemoryMapsModel::referencingTextsOf(QSharedPointer<MemoryMap> memoryMap)
{
    QStringList texts = MemoryMapExpressionGatherer().getExpressions(memoryMap);
    // The presence expressions of the map and its remaps are added to what the gatherer returns,
    // as they refer to parameters too.
    texts.append(memoryMap->getIsPresent());
    for (const QSharedPointer<MemoryRemap>& memoryRemap : *memoryMap->getMemoryRemaps())
    {
        texts.append(memoryRemap->getIsPresent());
    }
    return texts;
}

QStringList MemoryMapsModel::referencingTextsOf(QSharedPointer<MemoryRemap> memoryRemap)
{
    return MemoryRemapExpressionGatherer().getExpressions(memoryRemap) << memoryRemap->getIsPresent();
}

// Announces each parameter reference in the expressions, as an increase if entering is true and as
// a decrease otherwise. When expressions are removed or overwritten, this has to be called with
// the old texts.
void MemoryMapsModel::reportReferences(const QStringList& expressions, bool entering)
{
    const QMap<QString, int> references =
        ReferenceCalculator(getParameterFinder()).countParameterReferences(expressions);
    for (auto reference = references.cbegin(); reference != references.cend(); ++reference)
    {
        // The signals carry an id but no count, so one is sent for each occurrence: a parameter
        // used twice and another used once make three signals.
        for (int i = 0; i < reference.value(); ++i)
        {
            if (entering)
            {
                emit increaseReferences(reference.key());
            }
            else
            {
                emit decreaseReferences(reference.key());
            }
        }
    }
}
