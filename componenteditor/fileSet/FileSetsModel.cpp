/*
 * Presents the file sets of a component as a flat, editable table with one row for each set. Reads
 * and edits go straight to the shared list taken from the component at construction, so there is
 * no copy to write back. Cell edits emit dataChanged and contentChanged, while adding and removing
 * rows wrap the list change in Qt's begin and end calls and report the row afterwards. Changes
 * made to the list from outside reach the views through a model reset.
 */
#include "FileSetsModel.h"

#include "FileSetReferences.h"

#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>

#include <QColor>

FileSetsModel::FileSetsModel(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
    QObject* parent) :
    QAbstractTableModel(parent),
    component_(component),
    fileSets_(component->getFileSets()),
    parameterFinder_(parameterFinder)
{
}

int FileSetsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets zero.
    return parent.isValid() ? 0 : fileSets_->size();
}

int FileSetsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags FileSetsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant FileSetsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME:
        return tr("Name");
    case GROUPS:
        return tr("Group identifiers");
    case DESCRIPTION:
        return tr("Description");
    default:
        return QVariant();
    }
}

QVariant FileSetsModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const QSharedPointer<FileSet> fileSet = fileSets_->at(index.row());
    // Editors and tooltips need the whole text, so they are answered before the general branch,
    // which passes the description through firstLine(). An editor filled from that form would
    // write it back over the full text.
    if (index.column() == DESCRIPTION && (role == Qt::EditRole || role == Qt::ToolTipRole))
    {
        return fileSet->description();
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        switch (index.column())
        {
        case NAME:
            return fileSet->name();
        case GROUPS:
            return fileSet->getGroups()->join(QLatin1Char(' '));
        case DESCRIPTION:
            return MemoryTableRules::firstLine(fileSet->description());
        default:
            return QVariant();
        }
    }
    if (role == Qt::BackgroundRole)
    {
        return index.column() == NAME ? QColor("LemonChiffon") : QColor("white");
    }
    return QVariant();
}

bool FileSetsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isValidRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    const QSharedPointer<FileSet> fileSet = fileSets_->at(index.row());
    switch (index.column())
    {
    case NAME:
        fileSet->setName(value.toString());
        break;
    case GROUPS:
    {
        // Spaces separate the identifiers and empty parts are dropped, so "a  b " gives the two
        // groups a and b.
        const QStringList groups = value.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        fileSet->getGroups()->clear();
        fileSet->getGroups()->append(groups);
        break;
    }
    case DESCRIPTION:
        fileSet->setDescription(value.toString());
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void FileSetsModel::beginReset()
{
    beginResetModel();
}

void FileSetsModel::endReset()
{
    endResetModel();
}

void FileSetsModel::onAddItem(const QModelIndex& index)
{
    // A valid index puts the new set in front of that row and an invalid one appends: with 3 sets,
    // row 1 inserts at 1 and no index inserts at 3.
    const int row = index.isValid() ? qBound(0, index.row(), fileSets_->size()) : fileSets_->size();
    beginInsertRows(QModelIndex(), row, row);
    fileSets_->insert(row, QSharedPointer<FileSet>(new FileSet()));
    endInsertRows();
    emit fileSetAdded(row);
    emit contentChanged();
}

void FileSetsModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // The references are released while the list still holds the set, since removeAt() may drop
    // its last owner.
    FileSetReferences::release(*fileSets_->at(row), parameterFinder_,
        [this](const QString& id) { emit decreaseReferences(id); });
    fileSets_->removeAt(row);
    endRemoveRows();
    emit fileSetRemoved(row);
    emit contentChanged();
}

void FileSetsModel::onFileSetAdded(FileSet* fileSet)
{
    // The set is expected to be in the list already, so the reset just makes the views read it
    // again. The loop then finds its row by address; a set that is not in the list gets no
    // signals.
    beginResetModel();
    endResetModel();
    for (int row = 0; row < fileSets_->size(); ++row)
    {
        if (fileSets_->at(row).data() == fileSet)
        {
            emit fileSetAdded(row);
            emit contentChanged();
            return;
        }
    }
}

bool FileSetsModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < fileSets_->size() && index.column() >= 0
        && index.column() < COLUMN_COUNT;
}
