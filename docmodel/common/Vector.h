#pragma once

#include "Range.h"

// The bounds of a vector of bits.
class DOCMODEL_EXPORT Vector : public Range
{
public:
    Vector(const QString& left = QString(), const QString& right = QString());
    Vector(const Vector& other) = default;
    Vector& operator=(const Vector& other) = default;
    ~Vector() override;
};
