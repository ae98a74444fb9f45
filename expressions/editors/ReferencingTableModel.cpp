/*
 * Turns the removal of an expression into one decreaseReferences signal per parameter use in it.
 * Both public methods supply only a way to count an id, and the shared loop runs it over the ids
 * known to the finder.
 */
#include "ReferencingTableModel.h"

#include <expressions/ExpressionFormatter.h>
#include <expressions/ParameterFinder.h>

#include <QSet>

ReferencingTableModel::ReferencingTableModel(QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    QAbstractTableModel(parent),
    parameterFinder_(parameterFinder)
{
}

void ReferencingTableModel::releaseReferencesInRow(int row)
{
    // The count is read from the row itself, so the row must still hold its old content.
    releaseReferences([this, row](const QString& id) { return getAllReferencesToIdInItemOnRow(row, id); });
}

void ReferencingTableModel::releaseReferencesInExpression(const QString& expression)
{
    releaseReferences(
        [&expression](const QString& id) { return ExpressionFormatter::countIdOccurrences(expression, id); });
}

void ReferencingTableModel::releaseReferences(const std::function<int(const QString&)>& countReferences)
{
    if (!parameterFinder_)
    {
        return;
    }
    // A finder may list an id more than once (found in several places); it is released once.
    QSet<QString> visited;
    for (const QString& id : parameterFinder_->getAllParameterIds())
    {
        if (id.isEmpty() || visited.contains(id))
        {
            continue;
        }
        visited.insert(id);
        const int count = countReferences(id);
        // An id used twice in an expression gives two signals, matching two counted uses.
        for (int i = 0; i < count; ++i)
        {
            emit decreaseReferences(id);
        }
    }
}
