#pragma once

#include <QPointer>

#include <functional>

class QAbstractItemModel;
class ValidityGeneration;

// The validity of one memory row, asked of its validator once per change of the tree model.
// Without a model every request asks the validator.
class CachedValidity
{
public:
    explicit CachedValidity(QAbstractItemModel* model);

    bool value(const std::function<bool()>& validate) const;

    // Forgets the answer, for changes that reach the row before the model hears of them.
    void forget() { known_ = false; }

    // The validator runs of all rows so far, for measurements.
    static quint64 validations() { return validations_; }

private:
    QPointer<ValidityGeneration> generation_;
    mutable quint64 seen_ = 0;
    mutable bool known_ = false;
    mutable bool valid_ = false;

    static quint64 validations_;
};
