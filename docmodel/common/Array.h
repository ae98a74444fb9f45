#pragma once

#include "Range.h"

// The bounds of one array dimension.
class DOCMODEL_EXPORT Array : public Range
{
public:
    Array(const QString& left = QString(), const QString& right = QString());
    ~Array() override;
};
