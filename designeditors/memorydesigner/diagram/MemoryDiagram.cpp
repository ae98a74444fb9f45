/*
 * Supplies the arithmetic and label placement that the boxes of the diagram share. Addresses and
 * row counts can span the whole 64-bit range, so the clamped operations and the conversions stop
 * at the end of their type instead of wrapping. rowsHeight() turns row counts into scene units,
 * and the label functions centre texts around x = 0.
 */
#include "MemoryDiagram.h"

#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QList>
#include <QRectF>

#include <cmath>
#include <limits>

namespace MemoryDiagram
{
void appendConnection(ConnectionMap& connections, quint64 key, MemoryConnectionItem* connection)
{
    if (!connections.contains(key))
    {
        connections.insert(key, connection);
        return;
    }
    // QMultiMap puts a new value first among equal keys: rebuild the key's run, inserting from
    // the last wanted value to the first.
    QList<MemoryConnectionItem*> wanted;
    for (auto it = connections.constFind(key); it != connections.cend() && it.key() == key; ++it)
    {
        wanted.append(it.value());
    }
    wanted.append(connection);
    connections.remove(key);
    // With A and B stored and C added, inserting C, B, A makes the run read A, B, C.
    for (int i = wanted.size() - 1; i >= 0; --i)
    {
        connections.insert(key, wanted.at(i));
    }
}

QPair<QString, QString> addressTexts(quint64 first, quint64 last)
{
    QString firstText = QString::number(first, 16).toUpper();
    QString lastText = QString::number(last, 16).toUpper();
    int length = qMax(firstText.size(), lastText.size());
    // Rounds up to a multiple of four digits: 0 and FFF become 0000 and 0FFF, and a five-digit
    // address gives eight.
    length = ((length + 3) / 4) * 4;
    return qMakePair(firstText.rightJustified(length, QLatin1Char('0')),
        lastText.rightJustified(length, QLatin1Char('0')));
}

// Bands that just touch do not overlap. Identical ones do, which the strict comparisons would miss
// without the last case.
bool bandsOverlap(qreal top1, qreal bottom1, qreal top2, qreal bottom2)
{
    return (top1 > top2 && top1 < bottom2) || (bottom1 > top2 && bottom1 < bottom2) ||
        (top1 < top2 && bottom1 > top2) || (bottom1 > bottom2 && top1 < bottom2) ||
        (top1 == top2 && bottom1 == bottom2);
}

// Gives next - previous - modifier, but not below 0. From 0x10 to 0x20 a modifier of 2 gives 14,
// -2 gives 18 and 20 gives 0.
quint64 gapBeyond(quint64 previous, quint64 next, int modifier)
{
    const quint64 magnitude = modifier < 0 ? quint64(-qint64(modifier)) : quint64(modifier);
    if (next >= previous)
    {
        const quint64 difference = next - previous;
        if (modifier < 0)
        {
            return difference + magnitude;
        }
        return difference > magnitude ? difference - magnitude : 0;
    }
    const quint64 back = previous - next;
    return modifier < 0 && magnitude > back ? magnitude - back : 0;
}

// Cuts toward zero, so -100.5 becomes -100. Converting NaN or a value out of range would be
// undefined, hence the tests.
qint64 wholeNumber(qreal value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    // 2^63 as a double; anything at or beyond it does not fit.
    constexpr qreal limit = 9223372036854775808.0;
    if (value >= limit)
    {
        return std::numeric_limits<qint64>::max();
    }
    if (value <= -limit)
    {
        return std::numeric_limits<qint64>::min();
    }
    return qint64(value);
}

quint64 wholeUnsigned(qreal value)
{
    if (std::isnan(value) || value <= 0)
    {
        return 0;
    }
    constexpr qreal limit = 18446744073709551616.0;
    if (value >= limit)
    {
        return std::numeric_limits<quint64>::max();
    }
    return quint64(value);
}

qreal rowsHeight(quint64 rows)
{
    return qreal(rows) * ADDRESS_HEIGHT;
}

qreal rowsHeight(qint64 rows)
{
    return qreal(rows) * ADDRESS_HEIGHT;
}

qreal rowsHeight(RowOffset rows)
{
    return qreal(rows) * ADDRESS_HEIGHT;
}

quint64 addClamped(quint64 first, quint64 second)
{
    return first > std::numeric_limits<quint64>::max() - second ? std::numeric_limits<quint64>::max() :
                                                                   first + second;
}

qint64 addClamped(qint64 first, qint64 second)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(first, second, &sum))
    {
        // A sum overflows only when both numbers have the same sign, so one sign tells which end
        // was passed.
        return second > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return sum;
}

qint64 subtractClamped(qint64 first, qint64 second)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(first, second, &difference))
    {
        // The direction is reversed here: taking away a negative number can only pass the upper
        // end.
        return second < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return difference;
}

quint64 multiplyClamped(quint64 first, quint64 second)
{
    quint64 product = 0;
    return __builtin_mul_overflow(first, second, &product) ? std::numeric_limits<quint64>::max() : product;
}

qint64 toSigned(quint64 rows)
{
    return rows > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(rows);
}

quint64 rowCount(quint64 range)
{
    // The result is at least 1, so a caller can take 1 off to reach the last row.
    return range == 0 ? 1 : range;
}

void placeNameAndBitRange(QGraphicsTextItem* nameLabel, QGraphicsTextItem* bitRangeLabel, const QString& fullName,
    const QRectF& bounds)
{
    const qreal nameHeight = nameLabel->boundingRect().height();
    // In bounds 40 high with a name 20 high, the name lies at 4 and the bit range at 15.
    const qreal y = bounds.height() / 2 - nameHeight / 2 - 6;
    nameLabel->setY(y);
    bitRangeLabel->setPos(-bitRangeLabel->boundingRect().width() / 2, y + nameHeight / 2 + 1);
    fitCentredName(nameLabel, fullName, bounds);
}

// Takes the full name rather than the label's text, so a shortened name grows back when the bounds
// widen.
void fitCentredName(QGraphicsTextItem* nameLabel, const QString& fullName, const QRectF& bounds)
{
    const QFontMetricsF metrics(nameLabel->font());
    const int room = int(qBound(qint64(0), wholeNumber(bounds.width() - 14), qint64(1) << 24));
    // Setting a text lays it out anew, even the same text.
    const QString fitted = metrics.elidedText(fullName, Qt::ElideRight, room);
    if (nameLabel->toPlainText() != fitted)
    {
        nameLabel->setPlainText(fitted);
    }
    // Centred last, as the width depends on the text just set.
    nameLabel->setX(-nameLabel->boundingRect().width() / 2);
}
}
