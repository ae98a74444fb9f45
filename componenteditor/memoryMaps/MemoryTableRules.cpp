/*
 * Works out names, shortened texts, addresses and reference counts for the memory tables in free
 * functions that carry nothing over from one call to the next. Values arrive as already evaluated
 * strings. Only reportReferences() acts on another object, by emitting the model's own signals.
 */
#include "MemoryTableRules.h"

#include "ReferenceCalculator.h"

#include <expressions/editors/ReferencingTableModel.h>

#include <QRegularExpression>

namespace MemoryTableRules
{

QString uniqueName(const QString& name, const QStringList& names)
{
    QString candidate = name;
    int counter = 1;
    bool replaced = true;
    // One pass is not enough when the list is out of order: for blk in the list blk_1, blk the
    // first pass yields blk_1, and the second finds that taken and moves on to blk_2.
    while (replaced)
    {
        replaced = false;
        for (const QString& existing : names)
        {
            if (existing == candidate)
            {
                candidate = name + QLatin1Char('_') + QString::number(counter);
                ++counter;
                replaced = true;
            }
        }
    }
    return candidate;
}

QString firstLine(const QString& description)
{
    static const QRegularExpression rest(QStringLiteral("\n.*$"), QRegularExpression::DotMatchesEverythingOption);
    QString shown = description;
    return shown.replace(rest, QStringLiteral("..."));
}

bool isGreyedOut(const QString& isPresent, const QString& presenceValue)
{
    // toInt() gives 0 for text that is no integer, so an unreadable presence value greys the row
    // as well.
    return !isPresent.isEmpty() && presenceValue.toInt() != 1;
}

quint64 toUnsigned(const QString& value)
{
    return value.toULongLong(nullptr, 10);
}

QString hexAddress(quint64 value, bool upperCase)
{
    const QString digits = QString::number(value, 16);
    return QStringLiteral("'h") + (upperCase ? digits.toUpper() : digits);
}

std::optional<quint64> addressAfter(quint64 first, quint64 span)
{
    quint64 next = 0;
    // With first at 2^64 - 16, a span of 15 gives 2^64 - 1, while a span of 16 would wrap to 0 and
    // gives none.
    if (__builtin_add_overflow(first, span, &next))
    {
        return std::nullopt;
    }
    return next;
}

void reportReferences(ReferencingTableModel* model, QSharedPointer<ParameterFinder> finder,
    const QStringList& expressions, Direction direction)
{
    // Without a finder the count comes back empty and nothing is emitted.
    const QMap<QString, int> references = ReferenceCalculator(finder).countParameterReferences(expressions);
    for (auto reference = references.cbegin(); reference != references.cend(); ++reference)
    {
        for (int i = 0; i < reference.value(); ++i)
        {
            if (direction == Direction::ENTERING)
            {
                emit model->increaseReferences(reference.key());
            }
            else
            {
                emit model->decreaseReferences(reference.key());
            }
        }
    }
}
}
