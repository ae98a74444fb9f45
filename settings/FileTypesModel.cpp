/*
 * Holds the file types as a list of entries, one for each row, and moves them between the table
 * and the settings group "FileTypes". The constructor reads the group once; after that setData()
 * and the slots change only the list, until apply() writes it back whole. A type's name doubles as
 * the name of its settings group, which is why setData() passes new names through acceptsName()
 * before it takes them.
 */
#include "FileTypesModel.h"

#include <QSettings>

namespace
{
const QString FILE_TYPES_GROUP = QStringLiteral("FileTypes");
const QString EDIT_KEY = QStringLiteral("EditInCorvena");
const QString EXTENSIONS_KEY = QStringLiteral("Extensions");
const QString EXECUTABLE_KEY = QStringLiteral("Executable");
}

FileTypesModel::FileTypesModel(QSettings& settings, QObject* parent) : QAbstractTableModel(parent)
{
    beginResetModel();
    settings.beginGroup(FILE_TYPES_GROUP);
    // The list of names is fetched once, before the loop enters the first subgroup. Plain values
    // of the group, such as the ignored extensions, are not child groups and are passed over.
    for (const QString& name : settings.childGroups())
    {
        settings.beginGroup(name);
        Entry entry;
        entry.name = name;
        entry.editInCorvena = settings.value(EDIT_KEY, false).toBool();
        entry.extensions = settings.value(EXTENSIONS_KEY).toString();
        entry.executable = settings.value(EXECUTABLE_KEY).toString();
        entries_.append(entry);
        settings.endGroup();
    }
    settings.endGroup();
    endResetModel();
}

int FileTypesModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : entries_.size();
}

int FileTypesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QStringList FileTypesModel::names() const
{
    QStringList list;
    for (const Entry& entry : entries_)
    {
        list.append(entry.name);
    }
    return list;
}

QVariant FileTypesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= entries_.size())
    {
        return QVariant();
    }
    // The role gives the names of all rows whatever the cell, for the name editor to leave out
    // those in use.
    if (role == Qt::UserRole)
    {
        return names();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
    {
        return QVariant();
    }
    const Entry& entry = entries_.at(index.row());
    switch (index.column())
    {
    case NAME_COLUMN:
        return entry.name;
    case EXTENSIONS_COLUMN:
        return entry.extensions;
    case EXECUTABLE_COLUMN:
        return entry.executable;
    case EDIT_IN_CORVENA_COLUMN:
        return entry.editInCorvena;
    }
    return QVariant();
}

QVariant FileTypesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME_COLUMN:
        return tr("File type");
    case EXTENSIONS_COLUMN:
        return tr("Extensions");
    case EXECUTABLE_COLUMN:
        return tr("Execute with");
    case EDIT_IN_CORVENA_COLUMN:
        return tr("Edit in Corvena");
    }
    return QVariant();
}

Qt::ItemFlags FileTypesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// A type's name is the name of its settings group: a separator in it would nest groups, and a
// second type of the same name, in any case, would share one.
bool FileTypesModel::acceptsName(const QString& name) const
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
    {
        return false;
    }
    for (const Entry& entry : entries_)
    {
        // The edited row is compared too, so its own unchanged name is refused; that leaves the
        // row as it was.
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
        {
            return false;
        }
    }
    return true;
}

bool FileTypesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= entries_.size())
    {
        return false;
    }
    Entry& entry = entries_[index.row()];
    switch (index.column())
    {
    case NAME_COLUMN:
        // A refusal returns before dataChanged is emitted, since nothing has changed.
        if (!acceptsName(value.toString()))
        {
            return false;
        }
        entry.name = value.toString();
        break;
    case EXTENSIONS_COLUMN:
        entry.extensions = value.toString();
        break;
    case EXECUTABLE_COLUMN:
        entry.executable = value.toString();
        break;
    case EDIT_IN_CORVENA_COLUMN:
        entry.editInCorvena = value.toBool();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

void FileTypesModel::onAddRow()
{
    beginInsertRows(QModelIndex(), entries_.size(), entries_.size());
    // The new row has an empty name and does not pass through acceptsName(), so several unnamed
    // rows can stand side by side until they are named.
    entries_.append(Entry());
    endInsertRows();
}

void FileTypesModel::onRemoveRow(int row)
{
    if (row < 0 || row >= entries_.size())
    {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    entries_.removeAt(row);
    endRemoveRows();
}

void FileTypesModel::onAddItem(const QModelIndex& index)
{
    // The row goes in before the given one, or at the end without a valid index. With three rows,
    // an index in row 1 makes the new row 1 and moves the old one to 2; an invalid index makes it
    // row 3.
    const int row = index.isValid() ? qMin(index.row(), entries_.size()) : entries_.size();
    beginInsertRows(QModelIndex(), row, row);
    entries_.insert(row, Entry());
    endInsertRows();
}

void FileTypesModel::onRemoveItem(const QModelIndex& index)
{
    if (index.isValid())
    {
        // The upper bound of the row is checked in onRemoveRow().
        onRemoveRow(index.row());
    }
}

void FileTypesModel::apply(QSettings& settings) const
{
    // Everything is removed first, as the groups of types that were deleted or renamed would
    // otherwise stay and come back as rows at the next reading.
    settings.remove(FILE_TYPES_GROUP);
    for (const Entry& entry : entries_)
    {
        if (entry.name.isEmpty())
        {
            continue;
        }
        // The path is entered in one step, for example "FileTypes/abc" for a type "abc", so a
        // single endGroup() leaves it again.
        settings.beginGroup(FILE_TYPES_GROUP + QLatin1Char('/') + entry.name);
        settings.setValue(EDIT_KEY, entry.editInCorvena);
        settings.setValue(EXTENSIONS_KEY, entry.extensions);
        settings.setValue(EXECUTABLE_KEY, entry.executable);
        settings.endGroup();
    }
}
