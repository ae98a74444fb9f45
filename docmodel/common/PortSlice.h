#pragma once

#include "DocmodelExport.h"

#include <QSharedPointer>
#include <QString>

class ExpressionParser;
class PartSelect;
class Range;

// The bits of a port that one connection takes, evaluated. Generators of every language slice
// ports by the same rule, so that a part select means the same bits in each of their files.
struct DOCMODEL_EXPORT PortSlice
{
    qlonglong left = 0;
    qlonglong right = 0;

    qlonglong high() const;
    qlonglong low() const;
    // At most the largest qlonglong, which a slice of more bits, up to every 64-bit integer,
    // counts as.
    qlonglong width() const;

    // The part select's range when both of its bounds are given, otherwise the port's own
    // bounds. A bound that does not evaluate to an integer counts as 0.
    static PortSlice ofPort(const QSharedPointer<PartSelect>& partSelect, const QString& portLeft,
                            const QString& portRight, const ExpressionParser& parser);

    // The logical range when given, otherwise as wide as the physical slice and ending at 0.
    static PortSlice ofLogical(const QSharedPointer<Range>& range, const PortSlice& physical,
                               const ExpressionParser& parser);

    // An expression's value as an integer; 0 when it has none.
    static qlonglong evaluate(const QString& expression, const ExpressionParser& parser);
};
