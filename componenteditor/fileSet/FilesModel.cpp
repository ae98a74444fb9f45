/*
 * Presents the files of one file set as a table and edits them in the set's shared list. The
 * stored path is the source of both the name and the path column, and its colour and tooltip
 * depend on a check against the component's location. Browsed and dropped files enter through the
 * same slot, which makes the path relative and skips duplicates, and every insertion ends in
 * insertFile(). Structural changes first update the list and the views and then emit the signal
 * with the row, followed by contentChanged.
 */
#include "FilesModel.h"

#include "FileLocation.h"
#include "FileSetReferences.h"

#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <QColor>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

FilesModel::FilesModel(LibraryInterface* handler, QSharedPointer<Component> component,
    QSharedPointer<FileSet> fileSet, QObject* parent) :
    QAbstractTableModel(parent),
    handler_(handler),
    component_(component),
    fileSet_(fileSet),
    files_(fileSet->getFiles())
{
}

void FilesModel::setParameterFinder(QSharedPointer<ParameterFinder> parameterFinder)
{
    parameterFinder_ = parameterFinder;
}

int FilesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : files_->size();
}

int FilesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant FilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME:
        return tr("File name");
    case PATH:
        return tr("File path");
    case TYPES:
        return tr("File types");
    case DESCRIPTION:
        return tr("Description");
    default:
        return QVariant();
    }
}

QVariant FilesModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const QSharedPointer<File> file = files_->at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        switch (column)
        {
        case NAME:
        {
            // The name is the last part of the stored path: "hdl/top.v" gives "top.v", while an
            // empty path or one ending in a slash gives the placeholder.
            const QString fileName = QFileInfo(file->name()).fileName();
            return fileName.isEmpty() ? tr("unnamed") : fileName;
        }
        case PATH:
            // The placeholder is for display alone. An editor gets the real, empty path, so the
            // hint cannot be committed as a file's path.
            if (role == Qt::DisplayRole && file->name().isEmpty())
            {
                return tr("no path or URI defined");
            }
            return file->name();
        case TYPES:
            return file->getFileTypes()->join(QLatin1Char(' '));
        case DESCRIPTION:
            // The editor needs the full text, because what it holds replaces the whole description
            // on commit.
            if (role == Qt::EditRole)
            {
                return file->getDescription();
            }
            return MemoryTableRules::firstLine(file->getDescription());
        default:
            return QVariant();
        }
    }
    if (role == Qt::ToolTipRole)
    {
        if (column == DESCRIPTION)
        {
            return file->getDescription();
        }
        if (FileLocation::isBroken(xmlPath(), file->name()))
        {
            return tr("File path is not found or defines an invalid URI.");
        }
        return QVariant();
    }
    if (role == Qt::ForegroundRole)
    {
        if (column == NAME)
        {
            return file->name().isEmpty() ? QColor("red") : QColor("black");
        }
        // The check runs on each request and nothing is cached, so the colour follows the current
        // state at the next repaint.
        if (column == PATH && FileLocation::isBroken(xmlPath(), file->name()))
        {
            return QColor("red");
        }
        return QVariant();
    }
    if (role == Qt::BackgroundRole && (column == PATH || column == TYPES))
    {
        return QColor("LemonChiffon");
    }
    return QVariant();
}

bool FilesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isValidRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    const QSharedPointer<File> file = files_->at(index.row());
    switch (index.column())
    {
    case PATH:
        // A path of blanks names no file any more than an empty one.
        if (value.toString().trimmed().isEmpty())
        {
            return false;
        }
        file->setName(value.toString());
        break;
    case TYPES:
        file->setFileTypes(QSharedPointer<QStringList>(
            new QStringList(value.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))));
        break;
    case DESCRIPTION:
        file->setDescription(value.toString());
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags FilesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        // The invalid index stands for the table itself. Drops are accepted there and not on
        // single cells, since dropMimeData() ignores the position anyway.
        return Qt::ItemIsDropEnabled;
    }
    if (index.column() == NAME)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QStringList FilesModel::mimeTypes() const
{
    // Qt's default canDropMimeData() compares a drop with this list and with
    // supportedDropActions(), so data without URLs is turned down before dropMimeData().
    return QStringList({QStringLiteral("text/uri-list")});
}

Qt::DropActions FilesModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

bool FilesModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex&)
{
    if (action == Qt::IgnoreAction || !data)
    {
        return true;
    }
    for (const QUrl& url : data->urls())
    {
        // A folder is no file of a file set; folders are the dependent directories' business.
        if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isDir())
        {
            // Passing no index appends the file wherever it was dropped.
            onAddItem(QModelIndex(), url.toLocalFile());
        }
    }
    return true;
}

void FilesModel::onAddItem(const QModelIndex& index)
{
    const int row = index.isValid() ? qBound(0, index.row(), files_->size()) : files_->size();
    insertFile(row, QSharedPointer<File>(new File()));
}

void FilesModel::onAddItem(const QModelIndex& index, const QString& filePath)
{
    // The row is fixed before the checks below, which leave the list untouched, so it is still
    // valid at the insertion.
    const int row = index.isValid() ? qBound(0, index.row(), files_->size()) : files_->size();
    const QString name = General::getRelativePath(xmlPath(), filePath);
    if (name.isEmpty())
    {
        return;
    }
    for (const QSharedPointer<File>& file : *files_)
    {
        // The comparison is exact and uses the relative name, as that is what the list stores.
        // Adding a listed file again is silently ignored.
        if (file->name() == name)
        {
            return;
        }
    }
    QSharedPointer<File> file(new File(name));
    QSettings settings;
    file->setFileTypes(settings);
    insertFile(row, file);
}

void FilesModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // The build command's expression leaves with the file, and so do its references.
    FileSetReferences::release(*files_->at(row), parameterFinder_,
        [this](const QString& id) { emit decreaseReferences(id); });
    // The file leaves the list only after the release above, which still needs the object.
    files_->removeAt(row);
    endRemoveRows();
    emit fileRemoved(row);
    emit contentChanged();
}

void FilesModel::onMoveItem(const QModelIndex& originalPos, const QModelIndex& newPos)
{
    if (!originalPos.isValid() || originalPos == newPos || originalPos.row() < 0
        || originalPos.row() >= files_->size())
    {
        return;
    }
    const int source = originalPos.row();
    int target = 0;
    bool swapped = false;
    // The order can change in two places at once, so the views are reset instead of being told
    // about a single row move.
    beginResetModel();
    if (!newPos.isValid() || newPos.row() < 0 || newPos.row() >= files_->size())
    {
        // Without a valid target the file goes to the end and the files behind it move up: A B C
        // with source 0 becomes B C A.
        files_->append(files_->takeAt(source));
        target = files_->size() - 1;
    }
    else
    {
        target = newPos.row();
        files_->swapItemsAt(source, target);
        swapped = true;
    }
    endResetModel();
    // The order is unchanged when the last file is sent to the end, or when both indexes are in
    // the same row but in different columns.
    if (source == target)
    {
        return;
    }
    emit fileMoved(source, target);
    // The list exchanged two files, while a listener moves one: a jump over other rows needs the
    // second file carried back to where the first one was.
    if (swapped && target > source + 1)
    {
        // With A B C D E, source 1 and target 4, the list is now A E C D B. The first signal takes
        // a listener to A C D E B, and moving 3 to 1 then gives A E C D B.
        emit fileMoved(target - 1, source);
    }
    else if (swapped && target < source - 1)
    {
        // The mirrored case, with source 4 and target 1: the first signal gives A E B C D, and
        // moving 2 to 4 then gives A E C D B.
        emit fileMoved(target + 1, source);
    }
    emit contentChanged();
}

bool FilesModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < files_->size() && index.column() >= 0
        && index.column() < COLUMN_COUNT;
}

QString FilesModel::xmlPath() const
{
    // Without a library handler there is no base path, and callers work with an empty string.
    return handler_ ? handler_->getPath(component_->getVlnv()) : QString();
}

void FilesModel::insertFile(int row, QSharedPointer<File> file)
{
    beginInsertRows(QModelIndex(), row, row);
    files_->insert(row, file);
    endInsertRows();
    // Sent after endInsertRows(), so a listener already finds the file at this row.
    emit fileAdded(row);
    emit contentChanged();
}
