#pragma once

#include "ListComparator.h"

#include <docmodel/common/Parameter.h>

// Parameters are equal when their values are; the other fields show only in the difference.
class ParameterComparator : public ListComparator<Parameter>
{
public:
    using ListComparator<Parameter>::compare;

    bool compareFields(QSharedPointer<Parameter> first, QSharedPointer<Parameter> second) const override;
    DiffList diffFields(QSharedPointer<Parameter> reference, QSharedPointer<Parameter> subject) const override;
    QString elementType() const override;

    // For callers that hold read-only parameters.
    virtual bool compare(QSharedPointer<const Parameter> first, QSharedPointer<const Parameter> second) const;
};
