/*
 * Presents a component's views as rows without keeping a copy: row n is view n of the component's
 * list. Changes to the number of views should go through addView() and removeView(), which notify
 * the attached list widgets. Until setComponent() is called the model is empty.
 */
#include "ViewListModel.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>

#include <QColor>
#include <QIcon>

ViewListModel::ViewListModel(QObject* parent) : QAbstractListModel(parent)
{
}

void ViewListModel::setComponent(QSharedPointer<Component> component)
{
    beginResetModel();
    component_ = component;
    endResetModel();
}

int ViewListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a list item, and items of a flat list have no children.
    if (parent.isValid() || !component_)
    {
        return 0;
    }
    return component_->getViews()->size();
}

QVariant ViewListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !component_ || index.row() >= component_->getViews()->size())
    {
        return QVariant();
    }
    const QStringList names = component_->getViewNames();
    const QString name = names.at(index.row());
    if (role == Qt::DisplayRole)
    {
        return name.isEmpty() ? tr("<unnamed>") : name;
    }
    if (role == Qt::DecorationRole)
    {
        if (component_->getHierViews().contains(name))
        {
            return QIcon(QStringLiteral(":icons/common/graphics/hierarchy.png"));
        }
        return QVariant();
    }
    if (role == Qt::ForegroundRole)
    {
        // With the names a, b, a the count is 2 for rows 0 and 2, which turn red, while b stays
        // black.
        if (name.isEmpty() || names.count(name) > 1)
        {
            return QColor(Qt::red);
        }
        return QColor(Qt::black);
    }
    return QVariant();
}

void ViewListModel::addView()
{
    if (!component_)
    {
        return;
    }
    const int row = component_->getViews()->size();
    // The two numbers are the first and last new row, both inclusive: with three views, 3 and 3
    // announce a single row at the end.
    beginInsertRows(QModelIndex(), row, row);
    component_->getViews()->append(QSharedPointer<View>::create(QString(), QString(), QString()));
    endInsertRows();
}

void ViewListModel::removeView(const QModelIndex& index)
{
    if (!index.isValid() || !component_ || index.row() >= component_->getViews()->size())
    {
        return;
    }
    // A reset also clears the selection of attached list widgets, so the user has to select again
    // before removing another view.
    beginResetModel();
    component_->getViews()->removeAt(index.row());
    endResetModel();
}
