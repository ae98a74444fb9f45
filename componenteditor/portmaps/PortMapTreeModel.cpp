/*
 * Presents the port maps of one bus interface as a two-level tree, with logical ports on top and
 * their port maps beneath. refresh builds the entries from the abstraction definition and the bus
 * interface; reindex derives from them the pointer tables that index, parent and resolve rely on.
 * Reads and writes turn an index into a Cell through resolve, then treat top-level and child rows
 * apart. Adding or removing a port map changes the entries and the bus interface's list together,
 * with reindex inside the begin and end calls and the other signals after them.
 */
#include "PortMapTreeModel.h"

#include "PortDirectionIcon.h"
#include "PortMapCellChecker.h"

#include <common/UiColors.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <expressions/ExpressionFormatter.h>

#include <QMimeData>
#include <QSize>

namespace
{
// Names the last row, which gathers the port maps that refresh finds without a logical port name.
const QString UNKNOWN_NAME = QStringLiteral("Unknown");
// Stands in a top-level cell whose port maps disagree. It is compared with as well as shown, so it
// must not be translated in one place only.
const QString MULTIPLE = QStringLiteral("[multiple]");

// One filled bound is enough to keep a range; a missing range counts as empty.
bool isEmptyRange(const QSharedPointer<Range>& range)
{
    return !range || (range->getLeft().isEmpty() && range->getRight().isEmpty());
}

// The same rule for the bits of a physical port: a left bound of 3 with no right bound is not
// empty.
bool isEmptyPartSelect(const QSharedPointer<PartSelect>& partSelect)
{
    return !partSelect || (partSelect->getLeftRange().isEmpty() && partSelect->getRightRange().isEmpty());
}
}

// Builds no rows: the tree has not even its Unknown row until setAbstractionDefinition or refresh
// has run.
PortMapTreeModel::PortMapTreeModel(QSharedPointer<BusInterface> busInterface, QSharedPointer<Component> component,
    LibraryInterface* library, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<PortMapValidator> portMapValidator, QObject* parent) :
    QAbstractItemModel(parent),
    ParameterizableTable(parameterFinder),
    busInterface_(busInterface),
    component_(component),
    library_(library),
    formatter_(expressionFormatter),
    validator_(portMapValidator)
{
    setExpressionParser(expressionParser);
}

PortMapTreeModel::~PortMapTreeModel() = default;

// Drops the old definition before looking for the new one, so an unusable reference leaves none.
// The tree is rebuilt either way; without a definition it shows just the names used by existing
// port maps, and the Unknown row.
void PortMapTreeModel::setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode)
{
    mode_ = mode;
    definition_.clear();
    if (library_ && abstractionVLNV.isValid() &&
        library_->getDocumentType(abstractionVLNV) == VLNV::ABSTRACTIONDEFINITION)
    {
        definition_ = library_->getModel(abstractionVLNV).dynamicCast<AbstractionDefinition>();
    }
    refresh();
}

// Takes the definition's ports that have the mode, then hands out the port maps by exact logical
// name, and adds Unknown at the end. With CLK and DATA in the definition and port maps for DATA,
// DATA and RST, the rows are CLK with none, DATA with two, RST with one and an empty Unknown.
void PortMapTreeModel::refresh()
{
    // The old logical ports and lookup tables go away here, so the reset has to enclose the whole
    // rebuild, including reindex.
    beginResetModel();
    entries_.clear();

    Entry unknown;
    unknown.logicalPort = QSharedPointer<PortAbstraction>(new PortAbstraction());
    unknown.logicalPort->setLogicalName(UNKNOWN_NAME);

    if (definition_)
    {
        for (const QSharedPointer<PortAbstraction>& logicalPort : *definition_->getLogicalPorts())
        {
            if (logicalPort && logicalPort->hasMode(mode_))
            {
                entries_.append(Entry{logicalPort, {}});
            }
        }
    }

    QSharedPointer<QList<QSharedPointer<PortMap>>> portMaps = busPortMaps();
    if (portMaps)
    {
        for (const QSharedPointer<PortMap>& portMap : *portMaps)
        {
            if (!portMap)
            {
                continue;
            }
            QSharedPointer<PortMap::LogicalPort> logical = portMap->getLogicalPort();
            // Points into entries_, so it must be used before the next append, which may move the
            // entries.
            Entry* target = nullptr;
            if (logical)
            {
                // The search covers the rows added below for names outside the definition, so a
                // second port map with such a name joins the first one's row.
                for (Entry& entry : entries_)
                {
                    if (entry.logicalPort->getLogicalName() == logical->name)
                    {
                        target = &entry;
                        break;
                    }
                }
            }
            if (target)
            {
                target->portMaps.append(portMap);
            }
            else if (logical && !logical->name.isEmpty())
            {
                QSharedPointer<PortAbstraction> named(new PortAbstraction());
                named->setLogicalName(logical->name);
                entries_.append(Entry{named, {portMap}});
            }
            else
            {
                unknown.portMaps.append(portMap);
            }
        }
    }

    // Added even when empty, and always last: renameLogicalPort sends a port map to the last row
    // when no row has its new name.
    entries_.append(unknown);
    reindex();
    endResetModel();
}

// The internal pointer is the logical port on a top-level row and the port map on a child row,
// which is how parent and resolve tell the levels apart. As is usual for Qt trees, only cells in
// column 0 have children.
QModelIndex PortMapTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= COLUMN_COUNT)
    {
        return QModelIndex();
    }
    if (!parent.isValid())
    {
        return row < entries_.size() ? createIndex(row, column, entries_.at(row).logicalPort.data()) : QModelIndex();
    }
    if (parent.column() != 0 || !isLogicalPortIndex(parent))
    {
        return QModelIndex();
    }
    const Entry& entry = entries_.at(parent.row());
    return row < entry.portMaps.size() ? createIndex(row, column, entry.portMaps.at(row).data()) : QModelIndex();
}

// The pointer serves as a lookup key and is not dereferenced. One found in neither table, such as
// that of a removed port map, gives an invalid parent.
QModelIndex PortMapTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || logicalRows_.contains(child.internalPointer()))
    {
        return QModelIndex();
    }
    const int parentRow = portMapRows_.value(child.internalPointer(), -1);
    if (parentRow < 0)
    {
        return QModelIndex();
    }
    // The parent index is in column 0 whatever the child's column, to agree with index and
    // rowCount.
    return createIndex(parentRow, 0, entries_.at(parentRow).logicalPort.data());
}

int PortMapTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
    {
        return entries_.size();
    }
    // Port map rows fail this test and so have no children, which ends the tree at two levels.
    if (parent.column() == 0 && isLogicalPortIndex(parent))
    {
        return entries_.at(parent.row()).portMaps.size();
    }
    return 0;
}

int PortMapTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return COLUMN_COUNT;
}

QVariant PortMapTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
    {
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
    {
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case LOGICAL_PORT:
        return tr("Logical port");
    case LOGICAL_LEFT:
        return tr("Logical left") + getExpressionSymbol();
    case LOGICAL_RIGHT:
        return tr("Logical right") + getExpressionSymbol();
    case REQUIREMENT:
        return tr("Requirement");
    case PHYSICAL_PORT:
        return tr("Physical port");
    case PHYSICAL_LEFT:
        return tr("Physical left") + getExpressionSymbol();
    case PHYSICAL_RIGHT:
        return tr("Physical right") + getExpressionSymbol();
    case INVERT:
        return tr("Invert");
    case TIEOFF:
        return tr("Tie Off") + getExpressionSymbol();
    default:
        return QVariant();
    }
}

// An index that no longer fits the entries yields an empty value for each role. Most roles then
// depend on the row's level, since a top-level cell sums up its port maps while a child cell shows
// its own.
QVariant PortMapTreeModel::data(const QModelIndex& index, int role) const
{
    Cell cell;
    if (!resolve(index, cell))
    {
        return QVariant();
    }
    const int column = index.column();
    const QSharedPointer<PortAbstraction> logicalPort = entries_.at(cell.entryRow).logicalPort;

    switch (role)
    {
    case Qt::DisplayRole:
        return displayValue(cell, column);
    case Qt::EditRole:
        return rawValue(cell, column);
    case Qt::ToolTipRole:
        if (isValidExpressionColumn(index))
        {
            return formatValue(rawValue(cell, column));
        }
        return displayValue(cell, column).toString();
    case Qt::DecorationRole:
        if (column == LOGICAL_PORT && !cell.isChild)
        {
            return PortDirectionIcon::iconFor(definition_ ?
                definition_->getPortDirection(logicalPort->getLogicalName(), mode_) : DirectionTypes::DIRECTION_INVALID);
        }
        if (column == PHYSICAL_PORT)
        {
            const QString physicalName = physicalDisplayText(cell);
            // An unconnected row or one with several ports gets no icon, whereas a single name the
            // component does not know gets the icon of an invalid direction.
            if (physicalName.isEmpty() || physicalName == MULTIPLE)
            {
                return QVariant();
            }
            QSharedPointer<Port> port = component_->getPort(physicalName);
            return PortDirectionIcon::iconFor(port ? port->getDirection() : DirectionTypes::DIRECTION_INVALID);
        }
        return QVariant();
    case Qt::CheckStateRole:
        // The delegate draws and handles a check box only where this role gives a value, so
        // top-level rows must not return one.
        if (cell.isChild && column == INVERT)
        {
            return cell.portMap->getInvert().toBool() ? Qt::Checked : Qt::Unchecked;
        }
        return QVariant();
    case Qt::BackgroundRole:
        return backgroundFor(cell, column);
    case Qt::ForegroundRole:
        // The requirement is read-only here and keeps the disabled colour even when the row is
        // invalid.
        if (column == REQUIREMENT)
        {
            return UiColors::DISABLED_TEXT;
        }
        return getValidityColor(index);
    case Qt::SizeHintRole:
        return QSize(100, 20);
    case LOGICAL_PORT_IN_DEFINITION_ROLE:
        // An empty value means that there is nothing to judge by, which a caller can tell from a
        // false for a port that the definition lacks.
        if (!definition_)
        {
            return QVariant();
        }
        return hasLogicalPortInMode(logicalPort->getLogicalName());
    default:
        return QVariant();
    }
}

bool PortMapTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Cell cell;
    if (!resolve(index, cell))
    {
        return false;
    }
    if (role == Qt::EditRole)
    {
        return cell.isChild ? setChildData(index, cell, value.toString()) : setTopLevelData(index, cell, value.toString());
    }
    if (role == Qt::CheckStateRole && cell.isChild)
    {
        cell.portMap->setInvert(value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
        // The top-level invert cell sums up its port maps and may now show another text.
        const QModelIndex parentCell = this->index(cell.entryRow, index.column());
        emit dataChanged(parentCell, parentCell);
        emit contentChanged();
        // The delegate's check-box drag relies on the write not being reported as an edit.
        return false;
    }
    return false;
}

// On a top-level row only the physical port can be edited, and doing so adds a port map. On a port
// map's row all but the requirement can, with invert using a check box instead of an editor. Drops
// are allowed on each valid cell because dropMimeData redirects them.
Qt::ItemFlags PortMapTreeModel::flags(const QModelIndex& index) const
{
    Cell cell;
    if (!index.isValid() || !resolve(index, cell))
    {
        return Qt::NoItemFlags;
    }
    const int column = index.column();
    if (cell.isChild && column == INVERT)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
    if (column == PHYSICAL_PORT || (cell.isChild && column != REQUIREMENT))
    {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QStringList PortMapTreeModel::mimeTypes() const
{
    QStringList types = QAbstractItemModel::mimeTypes();
    // dropMimeData reads plain text, so this type has to be offered for such drops to be accepted.
    types.append(QStringLiteral("text/plain"));
    return types;
}

Qt::DropActions PortMapTreeModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// Wherever in a logical port's group the drop lands, the names go to the physical cell of its
// top-level row. A drop on a port map therefore adds another one beside it instead of changing it.
// Dropping "clk;rst" on a row without port maps creates two; an empty piece, as after a trailing
// semicolon, creates none.
bool PortMapTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/, int /*column*/,
    const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction || !data)
    {
        return false;
    }
    Cell cell;
    if (!resolve(parent, cell))
    {
        return false;
    }
    // Each name is written on its own, so that a name already shown makes no second port map.
    const QPersistentModelIndex target = index(cell.entryRow, PHYSICAL_PORT);
    for (const QString& name : data->text().split(QLatin1Char(';')))
    {
        setData(target, name, Qt::EditRole);
    }
    return true;
}

bool PortMapTreeModel::isValidExpressionColumn(const QModelIndex& index) const
{
    // Has to name the same columns as PortMapTreeDelegate::columnAcceptsExpression.
    const int column = index.column();
    return column == LOGICAL_LEFT || column == LOGICAL_RIGHT || column == PHYSICAL_LEFT ||
        column == PHYSICAL_RIGHT || column == TIEOFF;
}

QVariant PortMapTreeModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    Cell cell;
    if (!resolve(index, cell))
    {
        return QVariant();
    }
    switch (index.column())
    {
    case LOGICAL_PORT:
        return displayValue(cell, LOGICAL_PORT);
    case REQUIREMENT:
        return PresenceTypes::presence2Str(entries_.at(cell.entryRow).logicalPort->getPresence(mode_));
    case PHYSICAL_PORT:
        return physicalDisplayText(cell);
    default:
        // The stored expression, without the replacement of ids by names that displayValue makes.
        return rawValue(cell, index.column());
    }
}

bool PortMapTreeModel::validateIndex(const QModelIndex& index) const
{
    Cell cell;
    // The lookup comes first, because isValidCell reads the entry row that resolve fills in.
    return resolve(index, cell) && isValidCell(cell, index.column());
}

bool PortMapTreeModel::isLogicalPortIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
    {
        return false;
    }
    // The row has to agree as well, so callers can use index.row() directly as a position in
    // entries_.
    const int row = logicalRows_.value(index.internalPointer(), -1);
    return row >= 0 && row == index.row();
}

// Accepts a port map's index too and then adds beside it. The new port map has a logical name but
// no physical port, so portConnected is not sent.
void PortMapTreeModel::onAddPortMap(const QModelIndex& itemIndex)
{
    Cell cell;
    if (!resolve(itemIndex, cell) || !busPortMaps())
    {
        return;
    }
    QSharedPointer<PortMap> portMap(new PortMap());
    portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(
        new PortMap::LogicalPort(entries_.at(cell.entryRow).logicalPort->getLogicalName())));
    insertPortMap(cell.entryRow, portMap);
    emit contentChanged();
}

void PortMapTreeModel::onRemovePort(const QModelIndex& itemIndex)
{
    Cell cell;
    if (!resolve(itemIndex, cell) || !cell.isChild)
    {
        return;
    }
    const QModelIndex parentIndex = index(cell.entryRow, 0);
    // Must name the row while it is still there; the entries may change only after this call.
    beginRemoveRows(parentIndex, itemIndex.row(), itemIndex.row());
    entries_[cell.entryRow].portMaps.removeAt(itemIndex.row());
    if (QSharedPointer<QList<QSharedPointer<PortMap>>> portMaps = busPortMaps())
    {
        // Removes the port map from the bus interface itself, so that the next refresh does not
        // bring it back.
        portMaps->removeOne(cell.portMap);
    }
    reindex();
    endRemoveRows();

    // The cell shares ownership of the port map, which is why its name can still be read after
    // both lists have let it go. The signals wait for endRemoveRows so that a listener finds the
    // tree already updated.
    if (cell.portMap->getPhysicalPort())
    {
        emit portDisconnected(cell.portMap->getPhysicalPort()->name);
    }
    emitRowChanged(cell.entryRow);
    emit contentChanged();
}

void PortMapTreeModel::onRemoveAllChildItemsFrom(const QModelIndex& itemIndex)
{
    Cell cell;
    // The check for an empty list matters because the last row to remove is the size minus one,
    // which would be -1.
    if (!resolve(itemIndex, cell) || cell.isChild || entries_.at(cell.entryRow).portMaps.isEmpty())
    {
        return;
    }
    // A copy, since the entry's own list is cleared before the bus interface is updated and the
    // disconnected names are reported.
    const QList<QSharedPointer<PortMap>> removed = entries_.at(cell.entryRow).portMaps;
    beginRemoveRows(index(cell.entryRow, 0), 0, removed.size() - 1);
    entries_[cell.entryRow].portMaps.clear();
    QSharedPointer<QList<QSharedPointer<PortMap>>> portMaps = busPortMaps();
    for (const QSharedPointer<PortMap>& portMap : removed)
    {
        if (portMaps)
        {
            portMaps->removeOne(portMap);
        }
    }
    reindex();
    endRemoveRows();

    for (const QSharedPointer<PortMap>& portMap : removed)
    {
        if (portMap->getPhysicalPort())
        {
            emit portDisconnected(portMap->getPhysicalPort()->name);
        }
    }
    emitRowChanged(cell.entryRow);
    emit contentChanged();
}

// The logical rows stay and only their children go, so the row numbers hold throughout the loop.
// contentChanged is sent once for each row that had port maps, not once for the whole call.
void PortMapTreeModel::onRemoveAllPortMappings()
{
    for (int row = 0; row < entries_.size(); ++row)
    {
        onRemoveAllChildItemsFrom(index(row, 0));
    }
}

// Needs both ends of the mapping and a row with exactly that logical name. Without one the port
// map is dropped silently: nothing is added and no signal is sent. Port maps already in the row
// stay, so calling this twice adds two.
void PortMapTreeModel::onAddConnectedPortMap(QSharedPointer<PortMap> newPortMap)
{
    if (!newPortMap || !newPortMap->getLogicalPort() || !newPortMap->getPhysicalPort() || !busPortMaps())
    {
        return;
    }
    for (int row = 0; row < entries_.size(); ++row)
    {
        if (entries_.at(row).logicalPort->getLogicalName() == newPortMap->getLogicalPort()->name)
        {
            insertPortMap(row, newPortMap);
            emit portConnected(newPortMap->getPhysicalPort()->name);
            emit contentChanged();
            return;
        }
    }
}

// Fills the cell from an index and rejects one that is foreign or outdated. A child must still
// stand at its own row number: when the first of two port maps is removed, a plain index kept for
// the second still says row 1, but the list now ends at row 0, so it fails. On false the cell must
// not be used.
bool PortMapTreeModel::resolve(const QModelIndex& index, Cell& cell) const
{
    if (!index.isValid() || index.model() != this || index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return false;
    }
    const void* pointer = index.internalPointer();
    const int logicalRow = logicalRows_.value(pointer, -1);
    if (logicalRow >= 0)
    {
        if (logicalRow != index.row())
        {
            return false;
        }
        cell.entryRow = logicalRow;
        cell.isChild = false;
        cell.portMap.clear();
        return true;
    }
    const int parentRow = portMapRows_.value(pointer, -1);
    if (parentRow < 0)
    {
        return false;
    }
    const QList<QSharedPointer<PortMap>>& portMaps = entries_.at(parentRow).portMaps;
    if (index.row() >= portMaps.size() || portMaps.at(index.row()).data() != pointer)
    {
        return false;
    }
    cell.entryRow = parentRow;
    cell.isChild = true;
    cell.portMap = portMaps.at(index.row());
    return true;
}

// Null without a bus interface. The methods that add port maps check this before they create or
// announce anything.
QSharedPointer<QList<QSharedPointer<PortMap>>> PortMapTreeModel::busPortMaps() const
{
    return busInterface_ ? busInterface_->getPortMaps() : QSharedPointer<QList<QSharedPointer<PortMap>>>();
}

// Must follow each change to the content or order of entries_ and precede the matching end call,
// because views may ask for index and parent as soon as that call signals the change. With old
// tables, resolve would refuse the new rows or find wrong parents.
void PortMapTreeModel::reindex()
{
    logicalRows_.clear();
    portMapRows_.clear();
    for (int row = 0; row < entries_.size(); ++row)
    {
        logicalRows_.insert(entries_.at(row).logicalPort.data(), row);
        for (const QSharedPointer<PortMap>& portMap : entries_.at(row).portMaps)
        {
            portMapRows_.insert(portMap.data(), row);
        }
    }
}

// The port map a row speaks for: a child's own, or the only one of a top-level row. With none or
// several there is no such port map, and rawValue then gives an empty text.
QSharedPointer<PortMap> PortMapTreeModel::cellPortMap(const Cell& cell) const
{
    if (cell.isChild)
    {
        return cell.portMap;
    }
    const QList<QSharedPointer<PortMap>>& portMaps = entries_.at(cell.entryRow).portMaps;
    return portMaps.size() == 1 ? portMaps.first() : QSharedPointer<PortMap>();
}

QString PortMapTreeModel::logicalName(const Cell& cell) const
{
    return entries_.at(cell.entryRow).logicalPort->getLogicalName();
}

QString PortMapTreeModel::physicalDisplayText(const Cell& cell) const
{
    QSharedPointer<PortMap> portMap = cellPortMap(cell);
    if (portMap)
    {
        return portMap->getPhysicalPort() ? portMap->getPhysicalPort()->name : QString();
    }
    // Reached by top-level rows with no port map or several. Repeated names count once and
    // unconnected port maps not at all: data and data show data, while data and clk show the
    // multiple text.
    QStringList names;
    for (const QSharedPointer<PortMap>& rowPortMap : entries_.at(cell.entryRow).portMaps)
    {
        if (rowPortMap->getPhysicalPort() && !names.contains(rowPortMap->getPhysicalPort()->name))
        {
            names.append(rowPortMap->getPhysicalPort()->name);
        }
    }
    if (names.isEmpty())
    {
        return QString();
    }
    return names.size() == 1 ? names.first() : MULTIPLE;
}

QString PortMapTreeModel::rawValue(const Cell& cell, int column) const
{
    // A top-level row takes its bounds from the definition's width in this mode, even when its
    // only port map has a range of its own. A width of 8 gives 7 on the left and 0 on the right.
    if (!cell.isChild && (column == LOGICAL_LEFT || column == LOGICAL_RIGHT))
    {
        QSharedPointer<WireAbstraction> wire = entries_.at(cell.entryRow).logicalPort->getWire();
        const QString width = wire ? wire->getWidth(mode_) : QString();
        if (width.isEmpty())
        {
            return QString();
        }
        // A width that gives no number shows nothing rather than a made-up bound.
        bool isNumber = false;
        const qlonglong value = parseExpression(width).toLongLong(&isNumber);
        if (!isNumber)
        {
            return QString();
        }
        return column == LOGICAL_LEFT ? QString::number(value - 1) : QStringLiteral("0");
    }

    QSharedPointer<PortMap> portMap = cellPortMap(cell);
    if (!portMap)
    {
        return QString();
    }
    QSharedPointer<PortMap::LogicalPort> logical = portMap->getLogicalPort();
    QSharedPointer<PortMap::PhysicalPort> physical = portMap->getPhysicalPort();
    switch (column)
    {
    case LOGICAL_LEFT:
        // The range is optional, so a port map may name its logical port and still have no bounds
        // to show.
        return logical && logical->range ? logical->range->getLeft() : QString();
    case LOGICAL_RIGHT:
        return logical && logical->range ? logical->range->getRight() : QString();
    case PHYSICAL_LEFT:
        return physical && physical->partSelect ? physical->partSelect->getLeftRange() : QString();
    case PHYSICAL_RIGHT:
        return physical && physical->partSelect ? physical->partSelect->getRightRange() : QString();
    case TIEOFF:
        return portMap->getLogicalTieOff();
    // Names, requirement and invert have no raw text, so their edit role is empty and the delegate
    // fills its boxes by other means.
    default:
        return QString();
    }
}

// The special cases come first; whatever they leave, mainly the range and tie-off expressions,
// ends in the raw text at the bottom. A top-level invert or tie-off cell without port maps also
// gets there and stays empty.
QVariant PortMapTreeModel::displayValue(const Cell& cell, int column) const
{
    const Entry& entry = entries_.at(cell.entryRow);
    if (column == LOGICAL_PORT)
    {
        if (!cell.isChild)
        {
            return entry.logicalPort->getLogicalName();
        }
        QSharedPointer<PortMap::LogicalPort> logical = cell.portMap->getLogicalPort();
        const QString name = (!logical || logical->name.isEmpty()) ? tr("Undefined") : logicalName(cell);
        // The number is the position among the row's port maps: two under DATA show as "DATA (0)"
        // and "DATA (1)". It is worked out on each call, so later ones count down when an earlier
        // one is removed.
        return QStringLiteral("%1 (%2)").arg(name).arg(entry.portMaps.indexOf(cell.portMap));
    }
    if (column == PHYSICAL_PORT)
    {
        return physicalDisplayText(cell);
    }
    if (!cell.isChild && column == REQUIREMENT)
    {
        const PresenceTypes::Presence presence = entry.logicalPort->getPresence(mode_);
        const QString text = PresenceTypes::presence2Str(presence);
        // A presence without a text of its own is shown as optional.
        return text.isEmpty() ? PresenceTypes::presence2Str(PresenceTypes::OPTIONAL) : text;
    }
    if (!cell.isChild && column == INVERT && !entry.portMaps.isEmpty())
    {
        // Compares the values as texts with that of the first port map; a single difference is
        // enough for the multiple text.
        const QString first = entry.portMaps.first()->getInvert().toString();
        for (const QSharedPointer<PortMap>& portMap : entry.portMaps)
        {
            if (portMap->getInvert().toString() != first)
            {
                return MULTIPLE;
            }
        }
        return entry.portMaps.first()->getInvert().toBool();
    }
    if (!cell.isChild && column == TIEOFF && !entry.portMaps.isEmpty())
    {
        QString tieOff;
        for (const QSharedPointer<PortMap>& portMap : entry.portMaps)
        {
            const QString current = portMap->getLogicalTieOff();
            // Port maps without a tie-off do not count as a difference: an empty one and two with
            // 1 show 1, while 0 and 1 show the multiple text.
            if (current.isEmpty())
            {
                continue;
            }
            if (tieOff.isEmpty())
            {
                tieOff = current;
            }
            else if (current != tieOff)
            {
                return MULTIPLE;
            }
        }
        return tieOff;
    }
    // The check box shows a port map's invert value, and the requirement belongs to the logical
    // port's row.
    if (cell.isChild && (column == REQUIREMENT || column == INVERT))
    {
        return QVariant();
    }
    const QString raw = rawValue(cell, column);
    // Without a formatter the ids stay in the text.
    return formatter_ ? formatter_->replaceIdsWithNames(raw) : raw;
}

// On a port map's row, physical port and tie-off are alternatives: while both are missing, both
// cells are marked mandatory, and filling one turns the other into a regular field.
// PortMapCellChecker has the matching rule that both together are invalid.
QVariant PortMapTreeModel::backgroundFor(const Cell& cell, int column) const
{
    if (cell.isChild)
    {
        if (column == LOGICAL_PORT)
        {
            return UiColors::MANDATORY_FIELD;
        }
        if (column == PHYSICAL_PORT)
        {
            return cell.portMap->getLogicalTieOff().isEmpty() ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
        }
        if (column == TIEOFF)
        {
            return cell.portMap->getPhysicalPort() ? UiColors::REGULAR_FIELD : UiColors::MANDATORY_FIELD;
        }
        return UiColors::REGULAR_FIELD;
    }
    if (column == PHYSICAL_PORT &&
        entries_.at(cell.entryRow).logicalPort->getPresence(mode_) == PresenceTypes::REQUIRED)
    {
        return UiColors::MANDATORY_FIELD;
    }
    return UiColors::ALTERNATE_ROW;
}

bool PortMapTreeModel::isValidCell(const Cell& cell, int column) const
{
    const PortMapCellChecker checker = cellChecker();
    const Entry& entry = entries_.at(cell.entryRow);
    const QString physicalName = physicalDisplayText(cell);
    return cell.isChild ? checker.isValidPortMapRow(entry.logicalPort, cell.portMap, physicalName, column) :
        checker.isValidLogicalRow(entry.logicalPort, entry.portMaps, physicalName, column);
}

PortMapCellChecker PortMapTreeModel::cellChecker() const
{
    // Built anew for each question, so a changed definition or mode takes effect at once and no
    // second copy has to be kept in step.
    return PortMapCellChecker(component_, validator_, definition_, mode_);
}

bool PortMapTreeModel::hasLogicalPortInMode(const QString& logicalName) const
{
    return cellChecker().hasLogicalPortInMode(logicalName);
}

// Writing a name to a logical port's row adds a port map instead of renaming one: a row that shows
// clk and is given rst then has two port maps and shows the multiple text. An empty text, or the
// text already shown, adds nothing but still counts as handled.
bool PortMapTreeModel::setTopLevelData(const QModelIndex& index, const Cell& cell, const QString& text)
{
    if (index.column() != PHYSICAL_PORT)
    {
        return false;
    }
    if (!text.isEmpty() && text != physicalDisplayText(cell) && busPortMaps())
    {
        QSharedPointer<PortMap> portMap(new PortMap());
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>(new PortMap::PhysicalPort(text)));
        // For a row outside the definition, the port map gets no logical port, and the next
        // refresh will place it under Unknown.
        if (hasLogicalPortInMode(logicalName(cell)))
        {
            portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(new PortMap::LogicalPort(logicalName(cell))));
        }
        insertPortMap(cell.entryRow, portMap);
        emit portConnected(text);
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

bool PortMapTreeModel::setChildData(const QModelIndex& index, const Cell& cell, const QString& text)
{
    // Renaming the logical port can move the row under another parent. A persistent index follows
    // that move, whereas the plain one would point to the old place.
    const QPersistentModelIndex changed(index);
    switch (index.column())
    {
    case LOGICAL_PORT:
        renameLogicalPort(index, cell, text);
        break;
    case LOGICAL_LEFT:
    case LOGICAL_RIGHT:
        setLogicalRange(cell, index.column(), text);
        break;
    case PHYSICAL_PORT:
    case PHYSICAL_LEFT:
    case PHYSICAL_RIGHT:
        // Clearing a physical port that was never set changes nothing, so no signals are sent.
        if (!setPhysicalPort(cell, index.column(), text))
        {
            return false;
        }
        break;
    case TIEOFF:
    {
        cell.portMap->setLogicalTieOff(text);
        // The top-level tie-off cell sums up its port maps and has to be shown again as well.
        const QModelIndex parentCell = this->index(cell.entryRow, TIEOFF);
        emit dataChanged(parentCell, parentCell);
        break;
    }
    default:
        break;
    }
    if (changed.isValid())
    {
        emit dataChanged(changed, changed);
    }
    emit contentChanged();
    return true;
}

// Gives the port map another logical name and moves it to the end of that name's row. Names are
// compared without regard to case, so a change of case alone is ignored. The bus interface's list
// keeps its order, since only the place in the tree changes.
void PortMapTreeModel::renameLogicalPort(const QModelIndex& index, const Cell& cell, const QString& name)
{
    QSharedPointer<PortMap> portMap = cell.portMap;
    if (!portMap->getLogicalPort())
    {
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(new PortMap::LogicalPort()));
    }
    QSharedPointer<PortMap::LogicalPort> logical = portMap->getLogicalPort();

    if (logical->name.compare(name, Qt::CaseInsensitive) != 0)
    {
        logical->name = name;
        // Starts from the Unknown row, which takes the port map if the search finds no row for the
        // new name.
        int targetRow = entries_.size() - 1;
        for (int row = 0; row < entries_.size(); ++row)
        {
            if (entries_.at(row).logicalPort->getLogicalName().compare(name, Qt::CaseInsensitive) == 0)
            {
                targetRow = row;
                break;
            }
        }

        const int sourceRow = index.row();
        const int targetEnd = entries_.at(targetRow).portMaps.size();
        // Qt does not allow a move to the place a row already has. The last of two port maps is at
        // row 1 and its target would be 2, right behind itself, so beginMoveRows would refuse it.
        const bool ownPlace = targetRow == cell.entryRow && sourceRow == targetEnd - 1;
        if (!ownPlace)
        {
            // The target is given as the place behind the last port map, counted before anything
            // is removed.
            beginMoveRows(this->index(cell.entryRow, 0), sourceRow, sourceRow, this->index(targetRow, 0), targetEnd);
            entries_[cell.entryRow].portMaps.removeAt(sourceRow);
            entries_[targetRow].portMaps.append(portMap);
            reindex();
            endMoveRows();
            // Both top-level rows sum up a different set of port maps now.
            emitRowChanged(cell.entryRow);
            emitRowChanged(targetRow);
        }
    }

    // An empty name alone does not remove the logical port; it stays as long as it still has a
    // bound.
    if (logical->name.isEmpty() && isEmptyRange(logical->range))
    {
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>());
    }
}

// Creates the logical port and its range when a bound is first written and drops the port again
// once neither name nor bounds are left. For a named port the range object stays even with both
// bounds empty.
void PortMapTreeModel::setLogicalRange(const Cell& cell, int column, const QString& text)
{
    QSharedPointer<PortMap> portMap = cell.portMap;
    if (!portMap->getLogicalPort())
    {
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>(new PortMap::LogicalPort()));
    }
    QSharedPointer<PortMap::LogicalPort> logical = portMap->getLogicalPort();
    // An empty text needs no range object, so clearing a bound that never existed creates none.
    if (!text.isEmpty() && !logical->range)
    {
        logical->range = QSharedPointer<Range>(new Range());
    }
    if (logical->range)
    {
        if (column == LOGICAL_LEFT)
        {
            logical->range->setLeft(text);
        }
        else
        {
            logical->range->setRight(text);
        }
    }
    if (logical->name.isEmpty() && isEmptyRange(logical->range))
    {
        logical->range.clear();
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>());
    }
}

// Handles the name and both bounds. Returns false only when there is no physical port and the text
// is empty, so that setChildData reports no change.
bool PortMapTreeModel::setPhysicalPort(const Cell& cell, int column, const QString& text)
{
    QSharedPointer<PortMap> portMap = cell.portMap;
    if (!portMap->getPhysicalPort())
    {
        if (text.isEmpty())
        {
            return false;
        }
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>(new PortMap::PhysicalPort()));
    }
    QSharedPointer<PortMap::PhysicalPort> physical = portMap->getPhysicalPort();

    if (column == PHYSICAL_PORT)
    {
        // Kept before it is overwritten, because the old port is reported after the change. Going
        // from clk to rst sends portDisconnected for clk and then portConnected for rst.
        const QString oldName = physical->name;
        physical->name = text;
        if (!oldName.isEmpty())
        {
            emit portDisconnected(oldName);
        }
        emit portConnected(text);
    }
    else
    {
        if (!physical->partSelect)
        {
            physical->partSelect = QSharedPointer<PartSelect>(new PartSelect());
        }
        if (column == PHYSICAL_LEFT)
        {
            physical->partSelect->setLeftRange(text);
        }
        else
        {
            physical->partSelect->setRightRange(text);
        }
        // With both bounds cleared the part select goes too, which leaves the port without a
        // selection rather than with an empty one.
        if (isEmptyPartSelect(physical->partSelect))
        {
            physical->partSelect.clear();
        }
    }

    // A port without a name is kept while it still has a bound; once both are gone, the port map
    // counts as unconnected, which backgroundFor and the checker go by.
    if (physical->name.isEmpty() && isEmptyPartSelect(physical->partSelect))
    {
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>());
    }
    return true;
}

// Adds the port map at the end of its row and of the bus interface's list. Sending portConnected
// and contentChanged is left to the callers, because not each new port map has a physical port.
void PortMapTreeModel::insertPortMap(int entryRow, QSharedPointer<PortMap> portMap)
{
    QSharedPointer<QList<QSharedPointer<PortMap>>> portMaps = busPortMaps();
    if (!portMaps)
    {
        return;
    }
    // The old size is the new row's number: a row with two port maps gets the third at 2.
    const int childRow = entries_.at(entryRow).portMaps.size();
    beginInsertRows(index(entryRow, 0), childRow, childRow);
    entries_[entryRow].portMaps.append(portMap);
    portMaps->append(portMap);
    reindex();
    endInsertRows();
    // A row shown only while it has port maps needs its filter looked at again.
    emitRowChanged(entryRow);
}

void PortMapTreeModel::emitRowChanged(int entryRow)
{
    // Covers all columns of the logical port's own row but none of its port maps.
    emit dataChanged(index(entryRow, 0), index(entryRow, COLUMN_COUNT - 1));
}
