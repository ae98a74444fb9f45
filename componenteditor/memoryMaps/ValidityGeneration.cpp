#include "ValidityGeneration.h"

#include <QAbstractItemModel>

ValidityGeneration* ValidityGeneration::of(QAbstractItemModel* model)
{
    if (!model)
    {
        return nullptr;
    }
    if (auto* existing = model->findChild<ValidityGeneration*>(QString(), Qt::FindDirectChildrenOnly))
    {
        return existing;
    }
    return new ValidityGeneration(model);
}

ValidityGeneration::ValidityGeneration(QAbstractItemModel* model) : QObject(model)
{
    // Made while the memory rows are built, so connected before any view or proxy: a view that
    // reads the rows on a change already finds the count moved on and judges them once.
    connect(model, &QAbstractItemModel::dataChanged, this, &ValidityGeneration::advance);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ValidityGeneration::advance);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ValidityGeneration::advance);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ValidityGeneration::advance);
    connect(model, &QAbstractItemModel::modelReset, this, &ValidityGeneration::advance);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ValidityGeneration::advance);
}

void ValidityGeneration::advance()
{
    ++generation_;
}
