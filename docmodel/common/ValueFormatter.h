#pragma once

#include "DocmodelExport.h"

#include <QString>

// Writes the decimal result of an expression as an unsized SystemVerilog literal in base 2, 8
// or 16, element by element for arrays.
class DOCMODEL_EXPORT ValueFormatter
{
public:
    ValueFormatter() = default;
    ~ValueFormatter() = default;

    // "'b", "'o" or "'h" and the number in that base (a minus sign follows the prefix); any
    // other base gives the value unchanged. A text that is no integer counts as 0.
    virtual QString format(const QString& value, int base) const;

private:
    QString formatArray(const QString& value, int& base) const;
};
