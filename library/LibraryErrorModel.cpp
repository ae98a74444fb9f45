/*
 * Keeps the messages of an error listing and serves them to Qt views as a read-only table. Rows
 * are only added, through addErrors, and views read them back through data.
 */
#include "LibraryErrorModel.h"

LibraryErrorModel::LibraryErrorModel(QObject* parent):
    QAbstractTableModel(parent)
{
}

void LibraryErrorModel::addErrors(const QVector<QString>& errors, const QString& documentName)
{
    // The reset makes attached views read everything again; both lists grow inside it, so no view
    // is told of a message without its document.
    beginResetModel();
    for (const QString& error : errors)
    {
        errors_.append(error);
        documents_.append(documentName);
    }
    endResetModel();
}

int LibraryErrorModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : errors_.size();
}

int LibraryErrorModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant LibraryErrorModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= errors_.size())
    {
        return QVariant();
    }
    switch (index.column())
    {
    case 0:
        return index.row();
    case 1:
        return errors_.at(index.row());
    case 2:
        return documents_.at(index.row());
    default:
        return QVariant();
    }
}

QVariant LibraryErrorModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    const QStringList headers = {tr("#"), tr("Description"), tr("Document")};
    // A section past the last title gives an empty string, as value() checks the range.
    return headers.value(section);
}

Qt::ItemFlags LibraryErrorModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
