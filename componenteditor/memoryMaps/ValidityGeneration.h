#pragma once

#include <QObject>

class QAbstractItemModel;

// Counts the changes a navigation tree model announces. A memory row's validator judges its
// whole map, block or register, so the rows keep their last answer until the count moves on:
// every edit reaches the model as a changed, inserted, removed or moved row, or a reset.
class ValidityGeneration : public QObject
{
    Q_OBJECT

public:
    // The count of the model, made at the first request; null for no model.
    static ValidityGeneration* of(QAbstractItemModel* model);

    quint64 current() const { return generation_; }

public slots:
    void advance();

private:
    explicit ValidityGeneration(QAbstractItemModel* model);

    quint64 generation_ = 0;
};
