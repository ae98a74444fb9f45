/*
 * Evaluates expressions into integers through the parser and QString's conversions, and holds the
 * range, name, presence and access rules for memory elements.
 */
#include "MemoryValues.h"

#include <QRegularExpression>

#include <limits>

namespace MemoryValues
{

quint64 toUnsigned(const ExpressionParser& parser, const QString& expression, bool* ok)
{
    return parser.parseExpression(expression).toULongLong(ok, 10);
}

qint64 toSigned(const ExpressionParser& parser, const QString& expression)
{
    // Failure cannot be told from a real 0 here.
    return parser.parseExpression(expression).toLongLong(nullptr, 10);
}

int toInt(const ExpressionParser& parser, const QString& expression, bool* ok)
{
    return parser.parseExpression(expression).toInt(ok, 10);
}

bool lastAddress(qint64 first, qint64 count, qint64* last)
{
    // For this value count - 1 would itself overflow, before the checked addition sees it.
    if (count == std::numeric_limits<qint64>::min())
        return false;
    // From 4096, 16 units end at 4111; a count of 0 gives first - 1. On overflow *last gets a
    // wrapped value, so use it only after true.
    return !__builtin_add_overflow(first, count - 1, last);
}

bool endsWithin(qint64 first, qint64 count, qint64 limit)
{
    qint64 end = 0;
    // The limit is the address after the last permitted one: 8 units from 8 fit a limit of 16, but
    // not 15.
    return !__builtin_add_overflow(first, count, &end) && end <= limit;
}

bool isValidName(const QString& name)
{
    static const QRegularExpression blank(QStringLiteral("^\\s*$"));
    return !name.isEmpty() && !blank.match(name).hasMatch();
}

bool isValidIsPresent(const ExpressionParser& parser, const QString& isPresent)
{
    if (isPresent.isEmpty())
    {
        return true;
    }

    bool ok = false;
    const int value = toInt(parser, isPresent, &ok);
    return ok && (value == 0 || value == 1);
}

bool accessFitsWithin(AccessTypes::Access inner, AccessTypes::Access outer)
{
    // An element without an access of its own has that of its container.
    if (inner == AccessTypes::ACCESS_COUNT)
    {
        return true;
    }
    switch (outer)
    {
    case AccessTypes::READ_ONLY:
        return inner == AccessTypes::READ_ONLY;
    case AccessTypes::WRITE_ONLY:
        return inner == AccessTypes::WRITE_ONLY || inner == AccessTypes::WRITEONCE;
    // WRITE_ONLY is refused here, since it permits repeated writes.
    case AccessTypes::READ_WRITEONCE:
        return inner == AccessTypes::READ_ONLY || inner == AccessTypes::READ_WRITEONCE ||
            inner == AccessTypes::WRITEONCE;
    case AccessTypes::WRITEONCE:
        return inner == AccessTypes::WRITEONCE;
    // Outer accesses not listed above, ACCESS_COUNT among them, restrict nothing.
    default:
        return true;
    }
}

QString addressUnitBitsOf(const QString& given)
{
    return given.isEmpty() ? QStringLiteral("8") : given;
}

}
