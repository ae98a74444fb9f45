#pragma once

#include "DocmodelExport.h"

#include <QString>

// True, false or not given.
class DOCMODEL_EXPORT BooleanValue
{
public:
    enum State
    {
        BOOL_TRUE = 0,
        BOOL_FALSE,
        BOOL_UNSPECIFIED
    };

    BooleanValue() = default;

    void setValue(bool value);
    void setUnspecified();
    bool toBool() const;
    // "true", "false" or, when not given, the empty text.
    QString toString() const;

private:
    State state_ = BOOL_UNSPECIFIED;
};
