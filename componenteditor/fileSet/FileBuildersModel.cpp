/*
 * Presents the shared list of file builders as a flat, editable table with one builder per row.
 * Reads go through expressionOrValueForIndex, and data then shapes the value for the role asked
 * for. Writes go straight to the builder and are followed by contentChanged. The replace-default
 * column holds an expression with parameter ids, so its references have to be released when a row
 * is removed or the cell is cleared.
 */
#include "FileBuildersModel.h"

#include "FileSetReferences.h"

#include <docmodel/common/FileBuilder.h>
#include <expressions/ExpressionFormatter.h>

#include <QColor>

FileBuildersModel::FileBuildersModel(QSharedPointer<QList<QSharedPointer<FileBuilder>>> fileBuilders,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    fileBuilders_(fileBuilders),
    parameterFinder_(parameterFinder),
    expressionFormatter_(expressionFormatter)
{
    setExpressionParser(expressionParser);
}

int FileBuildersModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no rows, as cells have no children; a null list gives an empty table.
    return parent.isValid() || !fileBuilders_ ? 0 : fileBuilders_->size();
}

int FileBuildersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags FileBuildersModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant FileBuildersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case FILE_TYPE:
        return tr("File type");
    case COMMAND:
        return tr("Command");
    case FLAGS:
        return tr("Flags");
    case REPLACE_DEFAULT:
        return tr("Replace default flags") + getExpressionSymbol();
    default:
        return QVariant();
    }
}

QVariant FileBuildersModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const QString value = expressionOrValueForIndex(index).toString();
    if (role == Qt::DisplayRole)
    {
        // Ids are turned into parameter names for display only. The edit role returns the stored
        // text with its ids, so an editor works on the real expression.
        return index.column() == REPLACE_DEFAULT && expressionFormatter_
            ? expressionFormatter_->replaceIdsWithNames(value) : value;
    }
    if (role == Qt::EditRole)
    {
        return value;
    }
    if (role == Qt::ToolTipRole)
    {
        // The tool tip of the expression column shows the formatted value, so the cell gives the
        // formula and the tip its result.
        return index.column() == REPLACE_DEFAULT ? formatValue(value) : value;
    }
    if (role == Qt::BackgroundRole)
    {
        return index.column() == FILE_TYPE ? QColor("LemonChiffon") : QColor("white");
    }
    if (role == Qt::ForegroundRole)
    {
        return QColor("black");
    }
    return QVariant();
}

bool FileBuildersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Roles other than EditRole are refused, so nothing is stored or signalled for them.
    if (!isValidRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    const QSharedPointer<FileBuilder> builder = fileBuilders_->at(index.row());
    switch (index.column())
    {
    case FILE_TYPE:
        builder->setFileType(value.toString());
        break;
    case COMMAND:
        builder->setCommand(value.toString());
        break;
    case FLAGS:
        builder->setFlags(value.toString());
        break;
    case REPLACE_DEFAULT:
        // The view's "Clear" writes a null value; typed references are counted by the editor.
        if (value.isNull())
        {
            // The old expression is needed to know which references to release, so this must run
            // before the overwrite below.
            releaseReferencesInExpression(builder->getReplaceDefaultFlags());
        }
        builder->setReplaceDefaultFlags(value.toString());
        break;
    default:
        return false;
    }
    emit contentChanged();
    // Naming no roles marks all of them as changed, so the tool tip is renewed with the text, and
    // the sorting proxy can move the row if its file type changed.
    emit dataChanged(index, index);
    return true;
}

int FileBuildersModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    if (!fileBuilders_ || row < 0 || row >= fileBuilders_->size())
    {
        return 0;
    }
    // The other columns hold plain text, so the expression is the one place in a row where a
    // parameter id is counted. A row outside the list counts as 0.
    return ExpressionFormatter::countIdOccurrences(fileBuilders_->at(row)->getReplaceDefaultFlags(), valueID);
}

void FileBuildersModel::onAddItem(const QModelIndex& index)
{
    // A valid index puts the new builder before that row, an invalid one appends it. With three
    // builders, row 1 moves the old second one to position 2, and an invalid index gives row 3.
    const int row = index.isValid() ? qBound(0, index.row(), fileBuilders_->size()) : fileBuilders_->size();
    beginInsertRows(QModelIndex(), row, row);
    fileBuilders_->insert(row, QSharedPointer<FileBuilder>(new FileBuilder()));
    endInsertRows();
    emit contentChanged();
}

void FileBuildersModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // The references are released while the builder is still in the list, because its expression
    // is read from there. The callback turns each reported id into a decreaseReferences signal.
    FileSetReferences::release(QStringList({fileBuilders_->at(row)->getReplaceDefaultFlags()}), parameterFinder_,
        [this](const QString& id) { emit decreaseReferences(id); });
    fileBuilders_->removeAt(row);
    endRemoveRows();
    emit contentChanged();
}

bool FileBuildersModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return index.column() == REPLACE_DEFAULT;
}

QVariant FileBuildersModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const QSharedPointer<FileBuilder> builder = fileBuilders_->at(index.row());
    switch (index.column())
    {
    case FILE_TYPE:
        // The type "user" is a marker that the real name is in a second field: a builder with type
        // "user" and user type "myType" shows myType.
        return builder->getFileType() == QLatin1String("user") ? builder->getUserFileType() : builder->getFileType();
    case COMMAND:
        return builder->getCommand();
    case FLAGS:
        return builder->getFlags();
    case REPLACE_DEFAULT:
        return builder->getReplaceDefaultFlags();
    default:
        return QVariant();
    }
}

bool FileBuildersModel::validateIndex(const QModelIndex&) const
{
    // True for every cell, whatever it holds, so an unfinished expression is not marked as an
    // error here.
    return true;
}

// Guards the list accesses made through an index: a null list, a row past the end after a removal
// or a column outside the table all give false, and the callers then return without touching a
// builder.
bool FileBuildersModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && fileBuilders_ && index.row() >= 0 && index.row() < fileBuilders_->size()
        && index.column() >= 0 && index.column() < COLUMN_COUNT;
}
