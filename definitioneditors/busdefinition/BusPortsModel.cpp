/*
 * Presents the wire ports of an abstraction definition as a table with one row for each port and
 * mode, so a port with a master and a slave side takes two rows. setAbsDef splits the ports into
 * rows, and save puts the rows back together. Names, descriptions, default values, drivers and
 * qualifiers belong to the port and change in the definition at once; modes, and the wire ports of
 * added rows, get there only through save. The row colours are cached, so a change of rows or
 * names has to call invalidateRuns.
 */
#include "BusPortsModel.h"

#include <common/UiColors.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <QSet>

#include <algorithm>

// Neither pointer may stay null: copying a row dereferences the wire port, and reading a cell
// dereferences the abstraction.
BusPortsModel::SignalRow::SignalRow()
    : abstraction(QSharedPointer<PortAbstraction>::create()),
      wirePort(QSharedPointer<WirePort>::create())
{
}

// Keeps both pointers as given, without copying what they point to; neither may be null.
BusPortsModel::SignalRow::SignalRow(QSharedPointer<PortAbstraction> port, General::InterfaceMode mode,
    QSharedPointer<WirePort> wirePort)
    : abstraction(port), mode(mode), wirePort(wirePort)
{
}

// A copy shares the port abstraction but gets a wire port of its own: a new name shows in both
// rows, a new width only in the row where it was set.
BusPortsModel::SignalRow::SignalRow(const SignalRow& other)
    : abstraction(other.abstraction),
      mode(other.mode),
      wirePort(QSharedPointer<WirePort>::create(*other.wirePort))
{
}

BusPortsModel::SignalRow& BusPortsModel::SignalRow::operator=(const SignalRow& other)
{
    if (this != &other)
    {
        abstraction = other.abstraction;
        mode = other.mode;
        wirePort = QSharedPointer<WirePort>::create(*other.wirePort);
    }
    return *this;
}

// Rows count as equal by what they stand for, not by all their cells. Two master rows named clk
// are equal even with widths 1 and 8, while two system rows of clk with the groups A and B are
// not. Both the red marking of repeated modes and the search for missing options rest on this.
bool BusPortsModel::SignalRow::operator==(const SignalRow& other) const
{
    return abstraction->getLogicalName() == other.abstraction->getLogicalName() && mode == other.mode
        && (mode != General::SYSTEM || wirePort->getSystemGroup() == other.wirePort->getSystemGroup());
}

BusPortsModel::BusPortsModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void BusPortsModel::setAbsDef(QSharedPointer<AbstractionDefinition> absDef)
{
    beginResetModel();
    absDef_ = absDef;
    rows_.clear();
    invalidateRuns();
    if (absDef_)
    {
        for (const QSharedPointer<PortAbstraction>& port : *absDef_->getLogicalPorts())
        {
            if (!port->hasWire())
            {
                // A port without a wire gets no row, and since save goes by the rows, it leaves
                // such a port untouched.
                continue;
            }
            const QSharedPointer<WireAbstraction> wire = port->getWire();
            if (wire->hasMasterPort())
            {
                rows_.emplace_back(port, General::MASTER, wire->getMasterPort());
            }
            if (wire->hasSlavePort())
            {
                rows_.emplace_back(port, General::SLAVE, wire->getSlavePort());
            }
            for (const QSharedPointer<WirePort>& systemPort : *wire->getSystemPorts())
            {
                rows_.emplace_back(port, General::SYSTEM, systemPort);
            }
            if (!wire->hasMasterPort() && !wire->hasSlavePort() && wire->getSystemPorts()->isEmpty())
            {
                // A port that has no mode yet still gets a row, or the user could not see or
                // complete it. INTERFACE_MODE_COUNT stands for the missing mode.
                rows_.emplace_back(port, General::INTERFACE_MODE_COUNT, QSharedPointer<WirePort>::create());
            }
        }
    }
    endResetModel();
}

void BusPortsModel::setBusDef(QSharedPointer<BusDefinition> busDef)
{
    busDef_ = busDef;
}

void BusPortsModel::save()
{
    // Ports are told apart by address, not by name, because several new signals can be unnamed at
    // the same time.
    QSet<const PortAbstraction*> handled;
    for (const SignalRow& row : rows_)
    {
        const QSharedPointer<WireAbstraction> wire = row.abstraction->getWire();
        if (!wire)
        {
            continue;
        }
        // The first row of a port clears its modes; it and the later rows then add theirs.
        if (!handled.contains(row.abstraction.data()))
        {
            handled.insert(row.abstraction.data());
            // The rows hold shared pointers of their own, so clearing the wire does not lose the
            // wire ports that are still to be written.
            wire->setMasterPort(QSharedPointer<WirePort>());
            wire->setSlavePort(QSharedPointer<WirePort>());
            wire->getSystemPorts()->clear();
        }
        // The definition gets a copy, so later edits of the row stay out of it until the next
        // save.
        const auto copy = QSharedPointer<WirePort>::create(*row.wirePort);
        // A row without a mode matches none of the branches and adds no wire port.
        if (row.mode == General::MASTER)
        {
            // A port has room for one master side: of two master rows of the same port, which the
            // table marks red, the later one stays.
            wire->setMasterPort(copy);
        }
        else if (row.mode == General::SLAVE)
        {
            wire->setSlavePort(copy);
        }
        else if (row.mode == General::SYSTEM)
        {
            wire->getSystemPorts()->append(copy);
        }
    }
}

int BusPortsModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int BusPortsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant BusPortsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()) || index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }
    const SignalRow& row = rows_.at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole)
    {
        if (column == NAME && row.abstraction->getLogicalName().isEmpty())
        {
            return tr("unnamed");
        }
        return cellText(row, column);
    }
    // The stored text, so that copying cells takes what they hold.
    if (role == Qt::EditRole)
    {
        return cellText(row, column);
    }
    if (role == Qt::BackgroundRole)
    {
        if (column == NAME || (column == SYSTEM_GROUP && row.mode == General::SYSTEM))
        {
            // The name, and the group of a system signal, have to be filled in; this colour takes
            // precedence over that of the run.
            return UiColors::MANDATORY_FIELD;
        }
        return runColour(index.row());
    }
    if (role == Qt::ForegroundRole)
    {
        // Red marks a missing name, a missing or repeated mode, and a group that does not fit.
        // With the groups A and B on the bus, a system row with C is red; in a master row any
        // group is.
        const bool red = (column == NAME && row.abstraction->getLogicalName().isEmpty())
            || (column == MODE && (row.mode == General::INTERFACE_MODE_COUNT || hasEqualRow(index.row())))
            || (column == SYSTEM_GROUP
                && !(row.mode == General::SYSTEM && busDef_
                     && busDef_->getSystemGroupNames().contains(row.wirePort->getSystemGroup())));
        if (red)
        {
            return UiColors::ERROR_TEXT;
        }
    }
    return QVariant();
}

QVariant BusPortsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case MODE: return tr("Mode");
    case PRESENCE: return tr("Presence");
    case DIRECTION: return tr("Direction");
    case WIDTH: return tr("Width");
    case DEFAULT_VALUE: return tr("Default value");
    case DRIVER: return tr("Driver");
    case QUALIFIER: return tr("Qualifier");
    case SYSTEM_GROUP: return tr("System group");
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

Qt::ItemFlags BusPortsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
    {
        return Qt::NoItemFlags;
    }
    const SignalRow& row = rows_.at(index.row());
    // A group outside system mode is an error to clear, not a value to enter.
    if (index.column() == SYSTEM_GROUP && row.mode != General::SYSTEM && row.wirePort->getSystemGroup().isEmpty())
    {
        // A master row without a group cannot be given one here, but a master row that still has
        // group A can be opened to clear it. Once it is empty, the cell closes.
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool BusPortsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= int(rows_.size())
        || index.column() >= COLUMN_COUNT)
    {
        return false;
    }
    // The reference stays valid through the edit, because neither rename nor setCellText adds or
    // removes rows.
    SignalRow& row = rows_[index.row()];
    // Taken before the edit, since a rename can move the row to another port; the check further
    // down has to tell that from a change of the port itself.
    const QSharedPointer<PortAbstraction> portBefore = row.abstraction;
    const QString textBefore = cellText(row, index.column());
    if (index.column() == NAME)
    {
        rename(row, value.toString());
    }
    else
    {
        setCellText(row, index.column(), value.toString());
    }
    // A name moved onto another signal shows that signal's description too.
    const QModelIndex last = index.column() == NAME ? this->index(index.row(), COLUMN_COUNT - 1) : index;
    emit dataChanged(index, last);
    // Names, modes and groups decide the colours of the other rows too.
    if (index.column() == NAME || index.column() == MODE || index.column() == SYSTEM_GROUP)
    {
        invalidateRuns();
        announceColours();
    }
    // A signal's name and description show in all of its rows, which change their sort key
    // together: announced row by row, a sorted view would misplace them.
    const bool signalText = index.column() == NAME || index.column() == DESCRIPTION;
    // A row that moved to another port changed alone, and the dataChanged above covers it. The
    // wider announcement is for a text that really changed in a port with several rows.
    if (signalText && row.abstraction == portBefore && cellText(row, index.column()) != textBefore
        && isShared(row.abstraction.data()))
    {
        // These signals make a sorting proxy order its rows anew. The model's own order stays the
        // same, so no persistent index has to be updated between them.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    return true;
}

QString BusPortsModel::qualifierText(const Qualifier& qualifier)
{
    // The pair is tested first, or a qualifier that is both data and address would be shown as
    // data.
    if (qualifier.isData() && qualifier.isAddress())
    {
        return QStringLiteral("data/address");
    }
    if (qualifier.isData())
    {
        return QStringLiteral("data");
    }
    if (qualifier.isAddress())
    {
        return QStringLiteral("address");
    }
    if (qualifier.isClock())
    {
        return QStringLiteral("clock");
    }
    if (qualifier.isReset())
    {
        return QStringLiteral("reset");
    }
    return QString();
}

// The way back from qualifierText; a text without a case here, the empty one included, gives
// Qualifier::NONE.
Qualifier::Type BusPortsModel::qualifierType(const QString& text)
{
    if (text == QLatin1String("address"))
    {
        return Qualifier::ADDRESS;
    }
    if (text == QLatin1String("data"))
    {
        return Qualifier::DATA;
    }
    if (text == QLatin1String("data/address"))
    {
        return Qualifier::DATA_ADDRESS;
    }
    if (text == QLatin1String("clock"))
    {
        return Qualifier::CLOCK;
    }
    if (text == QLatin1String("reset"))
    {
        return Qualifier::RESET;
    }
    return Qualifier::NONE;
}

void BusPortsModel::addSignal()
{
    if (!absDef_)
    {
        return;
    }
    auto port = QSharedPointer<PortAbstraction>::create();
    // The wire is needed from the start: save passes over a port without one, and setAbsDef would
    // give it no row.
    port->setWire(QSharedPointer<WireAbstraction>::create());
    // The port joins the definition at once, before it has a name or a mode.
    absDef_->getLogicalPorts()->append(port);

    const int row = int(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    rows_.emplace_back(port, General::INTERFACE_MODE_COUNT, QSharedPointer<WirePort>::create());
    // Must come before endInsertRows: views may ask for colours as soon as that signals, and the
    // old cache has no entry for the new row.
    invalidateRuns();
    endInsertRows();
    emit contentChanged();
}

// Gives each selected signal a row for the modes it lacks, with the selected row's wire port
// values as a start. From the master row of clk come a slave and a system row of the same width,
// unless clk has them already.
void BusPortsModel::addSignalOptions(const QModelIndexList& indexes)
{
    // Holds copies, not references, because rows_ grows below and may move its rows in memory.
    std::vector<SignalRow> targets;
    for (const QModelIndex& index : indexes)
    {
        if (index.row() < 0 || index.row() >= int(rows_.size()))
        {
            continue;
        }
        const SignalRow& candidate = rows_.at(index.row());
        // Several selected cells of one row lead to the same candidate, which is taken once.
        if (std::find(targets.begin(), targets.end(), candidate) == targets.end())
        {
            targets.push_back(candidate);
        }
    }

    beginResetModel();
    for (const SignalRow& target : targets)
    {
        for (General::InterfaceMode mode : {General::MASTER, General::SLAVE, General::SYSTEM})
        {
            SignalRow option(target.abstraction, mode, QSharedPointer<WirePort>::create(*target.wirePort));
            // A group copied from a system row would be an error in the master and slave rows, and
            // the new system row is to get its own.
            option.wirePort->setSystemGroup(QString());
            // The search also sees rows added by this loop: with the master and slave rows of clk
            // selected, the system row is added once.
            if (std::find(rows_.begin(), rows_.end(), option) == rows_.end())
            {
                rows_.push_back(std::move(option));
            }
        }
    }
    invalidateRuns();
    endResetModel();
    emit contentChanged();
}

void BusPortsModel::onRemoveItem(const QModelIndex& index)
{
    if (index.row() < 0 || index.row() >= int(rows_.size()))
    {
        return;
    }
    // Port, mode and name are taken before the row is erased, as they are still needed for the
    // clean-up and the signal.
    const QSharedPointer<PortAbstraction> port = rows_.at(index.row()).abstraction;
    const General::InterfaceMode mode = rows_.at(index.row()).mode;
    const QString name = port->getLogicalName();

    beginRemoveRows(QModelIndex(), index.row(), index.row());
    rows_.erase(rows_.begin() + index.row());
    invalidateRuns();
    endRemoveRows();

    // The port leaves the definition with its last row. If clk has a master and a slave row,
    // removing the master row keeps the port, and its master side goes at the next save.
    if (!isReferenced(port.data()))
    {
        removeFromDefinition(port);
    }
    emit contentChanged();
    emit portRemoved(name, mode);
}

QString BusPortsModel::cellText(const SignalRow& row, int column) const
{
    // The wire belongs to the port, so default value, driver and qualifier are the same in all
    // rows of a signal, while presence, direction, width and group are read from the row's own
    // wire port.
    const QSharedPointer<WireAbstraction> wire = row.abstraction->getWire();
    switch (column)
    {
    case NAME: return row.abstraction->getLogicalName();
    case MODE: return General::interfaceMode2Str(row.mode);
    case PRESENCE: return PresenceTypes::presence2Str(row.wirePort->getPresence());
    case DIRECTION: return DirectionTypes::direction2Str(row.wirePort->getDirection());
    case WIDTH: return row.wirePort->getWidth();
    case DEFAULT_VALUE: return wire ? wire->getDefaultValue() : QString();
    case DRIVER: return wire ? General::driverType2Str(wire->getDriverType()) : QString();
    case QUALIFIER: return wire ? qualifierText(wire->getQualifier()) : QString();
    case SYSTEM_GROUP: return row.wirePort->getSystemGroup();
    case DESCRIPTION: return row.abstraction->description();
    default: return QString();
    }
}

void BusPortsModel::setCellText(SignalRow& row, int column, const QString& text)
{
    QSharedPointer<WireAbstraction> wire = row.abstraction->getWire();
    if (!wire)
    {
        // A port without a wire gets one here, since the default value, driver and qualifier are
        // stored in it.
        wire = QSharedPointer<WireAbstraction>::create();
        row.abstraction->setWire(wire);
    }
    switch (column)
    {
    case MODE:
        // The second argument is the result for a text that names no mode, which leaves the row
        // without one; presence, direction and driver have such a fallback too.
        row.mode = General::str2Interfacemode(text, General::INTERFACE_MODE_COUNT);
        break;
    case PRESENCE:
        row.wirePort->setPresence(PresenceTypes::str2Presence(text, PresenceTypes::UNSPECIFIED));
        break;
    case DIRECTION:
        row.wirePort->setDirection(DirectionTypes::str2Direction(text, DirectionTypes::DIRECTION_INVALID));
        break;
    case WIDTH:
        row.wirePort->setWidth(text);
        break;
    case DEFAULT_VALUE:
        // Setting a default value drops the driver: only a changed value may do that.
        if (text != wire->getDefaultValue())
        {
            wire->setDefaultValue(text);
        }
        break;
    case DRIVER:
        wire->setDriverType(General::str2DriverType(text, General::NO_DRIVER));
        break;
    case QUALIFIER:
        wire->setQualifier(qualifierType(text));
        break;
    case SYSTEM_GROUP:
        row.wirePort->setSystemGroup(text);
        break;
    case DESCRIPTION:
        row.abstraction->setDescription(text);
        break;
    default:
        break;
    }
}

// A name another wire signal has moves the row to that signal; any other name renames the
// row's signal in all of its rows.
void BusPortsModel::rename(SignalRow& row, const QString& newName)
{
    const QString oldName = row.abstraction->getLogicalName();
    QSharedPointer<PortAbstraction> existing;
    // An unchanged name is not looked up, because the search would find the row's own port and
    // take it for another signal.
    if (newName != oldName && absDef_)
    {
        for (const QSharedPointer<PortAbstraction>& port : *absDef_->getLogicalPorts())
        {
            // Ports without a wire have no rows here, so a name they use does not draw the row to
            // them.
            if (port->hasWire() && port->getLogicalName() == newName)
            {
                existing = port;
                break;
            }
        }
    }
    if (!existing)
    {
        row.abstraction->setLogicalName(newName);
        emit portRenamed(oldName, newName);
        return;
    }

    const QSharedPointer<PortAbstraction> previous = row.abstraction;
    // Only the port changes; the row keeps its mode and wire port. A master row moved to clk,
    // which has a master row already, makes two equal rows, and both modes turn red.
    row.abstraction = existing;
    // Decided by the rows, as removal does: a port still shown by another row stays.
    if (!isReferenced(previous.data()))
    {
        removeFromDefinition(previous);
    }
}

bool BusPortsModel::hasEqualRow(int row) const
{
    const SignalRow& subject = rows_.at(row);
    for (int i = 0; i < int(rows_.size()); ++i)
    {
        // The row itself is left out, since it would always equal itself.
        if (i != row && rows_.at(i) == subject)
        {
            return true;
        }
    }
    return false;
}

bool BusPortsModel::isReferenced(const PortAbstraction* port) const
{
    return std::any_of(rows_.begin(), rows_.end(),
        [port](const SignalRow& row) { return row.abstraction.data() == port; });
}

bool BusPortsModel::isShared(const PortAbstraction* port) const
{
    return std::count_if(rows_.begin(), rows_.end(),
               [port](const SignalRow& row) { return row.abstraction.data() == port; }) > 1;
}

void BusPortsModel::removeFromDefinition(const QSharedPointer<PortAbstraction>& port)
{
    if (absDef_)
    {
        // removeOne compares the pointers, so it takes out this very port and not another one of
        // the same name.
        absDef_->getLogicalPorts()->removeOne(port);
    }
}

// Consecutive rows of one logical name form a run; runs alternate white and aliceblue.
QColor BusPortsModel::runColour(int row) const
{
    if (!runsValid_)
    {
        // Built for all rows at once when a colour is first asked for. Rows named clk, clk, data,
        // rst give false, false, true, false, so only data gets the alternate colour.
        alternateRuns_.resize(int(rows_.size()));
        bool alternate = false;
        for (int i = 0; i < int(rows_.size()); ++i)
        {
            if (i > 0 && rows_.at(i).abstraction->getLogicalName() != rows_.at(i - 1).abstraction->getLogicalName())
            {
                alternate = !alternate;
            }
            alternateRuns_[i] = alternate;
        }
        runsValid_ = true;
    }
    // The row must lie within the cache, which holds as long as each change in the number of rows
    // invalidates it.
    return alternateRuns_.at(row) ? UiColors::ALTERNATE_ROW : UiColors::REGULAR_FIELD;
}

// Once per turn of the event loop: an import sets thousands of cells, and a sorted view maps
// every row of each announcement.
void BusPortsModel::announceColours()
{
    // Further changes before the queued call runs are covered by it, as it announces the whole
    // table.
    if (coloursPending_)
    {
        return;
    }
    coloursPending_ = true;
    // With the model as context, the queued call is dropped if the model is deleted first.
    QMetaObject::invokeMethod(this, [this]() {
        // Reset before the signal, so that a change made in answer to it can queue a new
        // announcement.
        coloursPending_ = false;
        // The rows may have gone between queueing and this call, and an empty table has no last
        // row to name.
        if (!rows_.empty())
        {
            emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, COLUMN_COUNT - 1),
                {Qt::BackgroundRole, Qt::ForegroundRole});
        }
    }, Qt::QueuedConnection);
}

void BusPortsModel::invalidateRuns()
{
    // Only marks the cache as stale; runColour rebuilds it on demand, so many changes in a row
    // cost one rebuild.
    runsValid_ = false;
}
