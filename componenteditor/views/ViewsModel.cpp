/*
 * Presents the component's list of views as a flat table and writes edits straight into the shared
 * View objects. Each change goes through the usual Qt notifications first and then through the
 * model's own signals, with contentChanged() last, so listeners find the list in its final state.
 * The kind of a view is derived from the view and cannot be edited here.
 */
#include "ViewsModel.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/component/ViewValidator.h>

ViewsModel::ViewsModel(QSharedPointer<Component> component, QSharedPointer<ViewValidator> viewValidator,
    QObject* parent) :
    QAbstractTableModel(parent),
    component_(component),
    views_(component->getViews()),
    viewValidator_(viewValidator)
{
}

int ViewsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invalid root index has rows, a cell has no children.
    return parent.isValid() ? 0 : views_->size();
}

int ViewsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ViewsModel::data(const QModelIndex& index, int role) const
{
    // Indexes past the end of the list are rejected here, before the list is accessed.
    if (!holdsRow(index) || index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }

    const QSharedPointer<View> view = views_->at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        if (column == NAME)
        {
            // A fixed text: it becomes the name when the cell is committed unchanged.
            return view->name().isEmpty() ? QStringLiteral("unnamed") : view->name();
        }
        if (column == TYPE)
        {
            return view->isHierarchical() ? tr("hierarchical") : tr("non-hierarchical");
        }
        // Only the description is left at this point. The cell shows its first line, while the
        // editor gets the full text, so committing does not cut it down.
        return role == Qt::DisplayRole ? MemoryTableRules::firstLine(view->description()) : view->description();
    }
    if (role == Qt::ForegroundRole)
    {
        if (column == TYPE)
        {
            return UiColors::DISABLED_TEXT;
        }
        // The stored name is checked, not the "unnamed" shown for an empty one. Without a
        // validator no name is marked as an error.
        const bool invalidName = column == NAME && viewValidator_ && !viewValidator_->hasValidName(view->name());
        return invalidName ? UiColors::ERROR_TEXT : UiColors::REGULAR_TEXT;
    }
    if (role == Qt::BackgroundRole)
    {
        return column == NAME ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    }
    return QVariant();
}

QVariant ViewsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case TYPE: return tr("View type");
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

bool ViewsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holdsRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    const QSharedPointer<View> view = views_->at(index.row());
    if (index.column() == NAME)
    {
        view->setName(value.toString());
    }
    else if (index.column() == DESCRIPTION)
    {
        view->setDescription(value.toString());
    }
    else
    {
        // The kind follows from the view's content, so there is nothing to store and no signal is
        // sent.
        return false;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags ViewsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    if (index.column() == TYPE)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void ViewsModel::onAddItem(const QModelIndex& index)
{
    // An invalid index appends: with three views the new one gets row 3. An index in row 1 puts
    // the new view at row 1 and moves the former one to row 2.
    const int row = index.isValid() ? qBound(0, index.row(), views_->size()) : views_->size();
    beginInsertRows(QModelIndex(), row, row);
    views_->insert(row, QSharedPointer<View>::create());
    endInsertRows();
    // Sent after endInsertRows(), when the row already exists for whoever looks it up.
    emit viewAdded(row);
    emit contentChanged();
}

void ViewsModel::onRemoveItem(const QModelIndex& index)
{
    // Nothing is removed and no signal is sent for an index without a view, such as one from a
    // click on empty space.
    if (!holdsRow(index))
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // Drops only the list's reference; a page that still holds the view keeps the object alive.
    views_->removeAt(row);
    endRemoveRows();
    emit viewRemoved(row);
    emit contentChanged();
}

bool ViewsModel::holdsRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < views_->size();
}
