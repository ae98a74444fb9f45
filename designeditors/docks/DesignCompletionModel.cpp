/*
 * Puts an icon on the first column of rows whose parameter id, read from column 2 of the same row,
 * is known to topFinder_; other requests go to the base model. The ids sit in a set that is filled
 * at the first icon question after a reset.
 */
#include "DesignCompletionModel.h"

#include <expressions/ParameterFinder.h>

#include <QIcon>

DesignCompletionModel::DesignCompletionModel(QSharedPointer<ParameterFinder> topFinder,
    QSharedPointer<ParameterFinder> finder, QObject* parent) :
    ComponentParameterModel(finder, parent),
    topFinder_(topFinder)
{
    // Connected before a view can attach, so the flag has dropped by the time that view reacts to
    // the reset.
    connect(this, &QAbstractItemModel::modelReset, this, [this]() { topIdsRead_ = false; });
}

QVariant DesignCompletionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
    {
        return QVariant();
    }
    if (role == Qt::DecorationRole && index.column() == 0)
    {
        const QString id = index.sibling(index.row(), 2).data(Qt::DisplayRole).toString();
        if (isTopId(id))
        {
            return QIcon(QStringLiteral(":icons/common/graphics/external.png"));
        }
        return QVariant();
    }
    return ComponentParameterModel::data(index, role);
}

bool DesignCompletionModel::isTopId(const QString& id) const
{
    if (!topFinder_)
    {
        return false;
    }
    if (!topIdsRead_)
    {
        const QStringList ids = topFinder_->getAllParameterIds();
        topIds_ = QSet<QString>(ids.cbegin(), ids.cend());
        topIdsRead_ = true;
    }
    return topIds_.contains(id);
}
