/*
 * Turns bound expressions into integer slices: ofPort and ofLogical choose which texts apply,
 * evaluate converts them, and width measures the result. Bounds keep their given order, so high
 * and low sort them on demand.
 */
#include "PortSlice.h"

#include "ExpressionParser.h"
#include "PartSelect.h"
#include "Range.h"

#include <QtGlobal>

#include <limits>

qlonglong PortSlice::high() const
{
    return qMax(left, right);
}

qlonglong PortSlice::low() const
{
    return qMin(left, right);
}

qlonglong PortSlice::width() const
{
    // Exact in unsigned arithmetic, as high is never below low.
    const quint64 span = quint64(high()) - quint64(low());
    // Bounds 7 and 0 give span 7 and width 8. A span equal to the largest value is capped too,
    // because adding 1 would overflow.
    const qlonglong largest = std::numeric_limits<qlonglong>::max();
    return span < quint64(largest) ? qlonglong(span) + 1 : largest;
}

PortSlice PortSlice::ofPort(const QSharedPointer<PartSelect>& partSelect, const QString& portLeft,
                            const QString& portRight, const ExpressionParser& parser)
{
    // Both bounds are needed: a part select with left 3 and an empty right on a port 7 to 0 gives
    // 7 to 0, not a mix.
    const bool selects = partSelect && !partSelect->getLeftRange().isEmpty() && !partSelect->getRightRange().isEmpty();
    PortSlice slice;
    slice.left = evaluate(selects ? partSelect->getLeftRange() : portLeft, parser);
    slice.right = evaluate(selects ? partSelect->getRightRange() : portRight, parser);
    return slice;
}

PortSlice PortSlice::ofLogical(const QSharedPointer<Range>& range, const PortSlice& physical,
                               const ExpressionParser& parser)
{
    PortSlice slice;
    if (range && !range->getLeft().isEmpty() && !range->getRight().isEmpty())
    {
        slice.left = evaluate(range->getLeft(), parser);
        slice.right = evaluate(range->getRight(), parser);
    }
    else
    {
        // The right bound keeps its default 0, so a physical slice 11 to 4, width 8, gives 7 to 0.
        slice.left = physical.width() - 1;
    }
    return slice;
}

qlonglong PortSlice::evaluate(const QString& expression, const ExpressionParser& parser)
{
    bool ok = false;
    // Only whole decimal text converts; a result such as 2.5 fails and becomes 0, which callers
    // cannot tell from a real 0.
    const qlonglong value = parser.parseExpression(expression).toLongLong(&ok);
    return ok ? value : 0;
}
