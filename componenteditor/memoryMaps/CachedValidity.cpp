/*
 * Runs a validator again only when the generation has moved on, no answer is held, or there is no
 * generation to compare with.
 */
#include "CachedValidity.h"

#include "ValidityGeneration.h"

quint64 CachedValidity::validations_ = 0;

CachedValidity::CachedValidity(QAbstractItemModel* model) : generation_(ValidityGeneration::of(model))
{
}

bool CachedValidity::value(const std::function<bool()>& validate) const
{
    if (!generation_ || !known_ || seen_ != generation_->current())
    {
        ++validations_;
        valid_ = validate();
        known_ = true;
        // Read after the validation, so a change made during it counts as seen.
        seen_ = generation_ ? generation_->current() : 0;
    }
    return valid_;
}
