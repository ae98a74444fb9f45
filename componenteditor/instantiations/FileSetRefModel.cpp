/*
 * Shows the referenced file set names and colours each by looking it up in the component whenever
 * the view asks, so nothing has to be stored about validity.
 */
#include "FileSetRefModel.h"

#include <common/UiColors.h>
#include <docmodel/component/Component.h>

FileSetRefModel::FileSetRefModel(QSharedPointer<Component> component, const QStringList& items, QObject* parent) :
    ListManagerModel(items, parent),
    component_(component)
{
}

QVariant FileSetRefModel::data(const QModelIndex& index, int role) const
{
    // An empty list is left to the base class to present.
    if (!index.isValid() || items_.isEmpty())
    {
        return ListManagerModel::data(index, role);
    }
    if (index.row() < 0 || index.row() >= items_.size())
    {
        return QVariant();
    }
    if (role == Qt::DisplayRole)
    {
        return items_.at(index.row());
    }
    if (role == Qt::ForegroundRole)
    {
        return component_->hasFileSet(items_.at(index.row())) ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT;
    }
    return QVariant();
}
